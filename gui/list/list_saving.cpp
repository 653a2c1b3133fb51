/*
 * Turns the rows of a list into text and writes it where the user chooses. For a checksum file the
 * forms on offer follow from the model's types, the user picks one as the dialog's name filter,
 * and only then is the text made, because the names in it depend on the folder chosen. Rows that
 * cannot be written are collected with their reasons and shown in a box after the save. A
 * comparison takes the shorter way: one text form, holding the rows that have an outcome.
 */
#include "gui/list/list_saving.h"

#include "engine/lists/folder_compare.h"
#include "gui/list/list_model.h"
#include "gui/list/list_paths.h"
#include "gui/list/list_reports.h"
#include "gui/list/row_actions.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/engine_words.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <optional>

namespace talvex {

namespace {

// How many left-out files a box names; the rest are counted.
constexpr qsizetype NamedInBox = 10;

// Finds the dialog by its object name among the direct children of `parent`, or makes it there, so
// it lives as long as its parent and is used again by the next save. A second kind of save needs a
// name of its own, or the two would share filters and title. `parent` must not be null.
QFileDialog* saveDialog(QWidget* parent, const char* name)
{
    auto* dialog =
        parent->findChild<QFileDialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new QFileDialog(parent);
        dialog->setObjectName(QString::fromLatin1(name));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    return dialog;
}

// The file chosen in `dialog`, as bytes; none when cancelled.
std::optional<std::string> chosenFile(QFileDialog* dialog)
{
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(chosen.front()).toStdString();
}

void saveFailed(QWidget* parent, const std::string& path, const std::string& reason)
{
    MessageBox::exec(parent, QMessageBox::Critical,
        QCoreApplication::translate("ListSaving", "Save Error"),
        QCoreApplication::translate("ListSaving", "Cannot save %1: %2")
            .arg(shownName(path), shownName(reason)));
}

QString gnuFileName(HashKind kind)
{
    // SHA256SUMS, MD5SUMS, as the tools' own lists are named.
    const std::string_view tag = HashCatalogue::info(kind).tagName;
    // A type without a tag still gets a name to suggest.
    return tag.empty() ? QStringLiteral("CHECKSUMS") : toQString(tag) + QStringLiteral("SUMS");
}

} // namespace

// The order is GNU forms in the order of `types`, then BSD tags, then SFV and links. The BSD form
// is added whatever the types are, so the result is never empty, and the dialog code counts on
// that when it falls back to index 0. GNU choices differ by type but share one format word.
std::vector<SaveChoice> saveChoices(const std::vector<HashKind>& types, const QString& folderName)
{
    std::vector<SaveChoice> choices;
    for (const HashKind kind : types) {
        if (gnuWritable(kind)) {
            SaveChoice choice;
            choice.filter = QCoreApplication::translate(
                "ListSaving", "%1 values, GNU form as sha256sum writes it (*)")
                                .arg(toQString(HashCatalogue::info(kind).displayName));
            choice.format = GnuFormat;
            choice.writing.style = ListStyle::Gnu;
            choice.writing.type = kind;
            choice.fileName = gnuFileName(kind);
            choices.push_back(choice);
        }
    }
    SaveChoice tags;
    tags.filter =
        QCoreApplication::translate("ListSaving", "BSD tags, every digest and checksum (*)");
    tags.format = BsdFormat;
    tags.writing.style = ListStyle::Tag;
    tags.fileName = QStringLiteral("CHECKSUMS");
    choices.push_back(tags);
    const auto has = [&types](HashKind kind) {
        return std::find(types.begin(), types.end(), kind) != types.end();
    };
    if (has(HashKind::CRC32)) {
        SaveChoice sfv;
        sfv.filter = QCoreApplication::translate("ListSaving", "SFV, CRC-32 values (*.sfv)");
        sfv.format = SfvFormat;
        sfv.writing.style = ListStyle::Sfv;
        sfv.fileName = folderName + QStringLiteral(".sfv");
        choices.push_back(sfv);
    }
    if (has(HashKind::Ed2kLink)) {
        SaveChoice links;
        links.filter = QCoreApplication::translate("ListSaving", "ed2k links (*.ed2k)");
        links.format = Ed2kFormat;
        links.writing.style = ListStyle::Ed2kLinks;
        links.fileName = folderName + QStringLiteral(".ed2k");
        choices.push_back(links);
    }
    return choices;
}

// `entries` and `rows` grow together, so the index in a refusal finds the row it speaks of; a row
// skipped for want of values must enter neither. With 5 rows, one of them without values and one
// refused by the writer, 4 entries go to the writer, `entries` of the result is 3 and `leftOut`
// has 2 lines.
SavedText checksumFileText(
    const ListModel& model, const ListWriting& writing, const std::string& listFolder)
{
    SavedText saved;
    std::vector<ListEntry> entries;
    std::vector<const FileRow*> rows;
    for (int i = 0; i < model.shownRows(); ++i) {
        const FileRow& row = model.rowAt(i);
        ListEntry entry = entryOf(row, model.types(), nameRelativeTo(listFolder, row.path));
        // Done before the test for values, so that an entry left with none by this step is also
        // reported as left out.
        if (writing.style == ListStyle::Tag) {
            entry = taggable(std::move(entry));
        }
        if (entry.values.empty()) {
            saved.leftOut.append(shownName(row.name()) + QStringLiteral(": ") +
                stateText(row.state, row.percent, row.reason));
            continue;
        }
        entries.push_back(std::move(entry));
        // Points into the model, which must not change until the refusals below have been named.
        rows.push_back(&row);
    }
    WrittenList written = listText(writing, entries);
    for (const WrittenList::Refused& refused : written.refused) {
        saved.leftOut.append(shownName(rows[refused.entry]->name()) + QStringLiteral(": ") +
            engineReason(toQString(refused.reason)));
    }
    saved.entries = entries.size() - written.refused.size();
    saved.text = std::move(written.text);
    return saved;
}

// An empty return covers both a cancelled dialog and a failed write, and the caller then keeps the
// format it had. A file saved with some rows left out still counts as saved.
QString saveChecksumFileWithDialog(
    QWidget* parent, const ListModel& model, const QString& lastFormat)
{
    const std::string& folder = model.folder();
    // The last part of the path: "/data/photos" gives "photos". Without a slash rfind() gives
    // npos, and npos + 1 wraps to 0, so the whole text is taken. For "/" nothing is left and
    // "files" stands in below.
    const QString folderName = shownName(folder.substr(folder.rfind('/') + 1));
    const std::vector<SaveChoice> choices =
        saveChoices(model.types(), folderName.isEmpty() ? QStringLiteral("files") : folderName);
    QFileDialog* dialog = saveDialog(parent, "saveListDialog");
    dialog->setWindowTitle(QCoreApplication::translate("ListSaving", "Save Checksum File"));
    QStringList filters;
    for (const SaveChoice& choice : choices) {
        filters.append(choice.filter);
    }
    dialog->setNameFilters(filters);
    // The dialog reports its filter only as text, so the choice is found by comparing texts; a
    // text that matches none means the first choice.
    const auto chosenIndex = [&choices, dialog] {
        const QString filter = dialog->selectedNameFilter();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i].filter == filter) {
                return i;
            }
        }
        return std::size_t{0};
    };
    // A new list starts where the files are, in the form last saved.
    dialog->setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
    // The first match wins: with several GNU forms, "GNU" preselects the one of the first type. If
    // the last format is not on offer for these types, nothing is selected here.
    for (const SaveChoice& choice : choices) {
        if (choice.format == lastFormat) {
            dialog->selectNameFilter(choice.filter);
            break;
        }
    }
    // Asked for after the filter is preselected, so that the suggested name belongs to that form.
    dialog->selectFile(choices[chosenIndex()].fileName);
    // A change of filter replaces the suggested name. The slot holds references to locals of this
    // call while the dialog outlives it, so the connection must be cut before any return.
    const QMetaObject::Connection renamed = QObject::connect(dialog, &QFileDialog::filterSelected,
        dialog,
        [&choices, chosenIndex, dialog] { dialog->selectFile(choices[chosenIndex()].fileName); });
    const std::optional<std::string> path = chosenFile(dialog);
    QObject::disconnect(renamed);
    if (!path) {
        return {};
    }
    const SaveChoice& choice = choices[chosenIndex()];
    // Names are made relative to the folder of the file chosen, not the folder the list started
    // from.
    const SavedText saved =
        checksumFileText(model, choice.writing, folderOf(absolutePathOf(*path)));
    std::string reason;
    if (!saveListFile(*path, saved.text, reason)) {
        saveFailed(parent, *path, reason);
        return {};
    }
    if (!saved.leftOut.isEmpty()) {
        // With 13 files left out, 10 are named and a last line says "and 3 more".
        QStringList named = saved.leftOut.mid(0, NamedInBox);
        if (saved.leftOut.size() > NamedInBox) {
            named.append(QCoreApplication::translate("ListSaving", "and %1 more")
                             .arg(saved.leftOut.size() - NamedInBox));
        }
        MessageBox::exec(parent, QMessageBox::Information,
            QCoreApplication::translate("ListSaving", "Save Checksum File"),
            QCoreApplication::translate("ListSaving", "%1 holds %2 of the files. Left out:\n%3")
                .arg(shownName(*path))
                .arg(saved.entries)
                .arg(named.join(QLatin1Char('\n'))));
    }
    return choice.format;
}

void saveComparisonWithDialog(
    QWidget* parent, const ListModel& model, const std::string& first, const std::string& second)
{
    QFileDialog* dialog = saveDialog(parent, "saveReportDialog");
    dialog->setWindowTitle(QCoreApplication::translate("ListSaving", "Save Report"));
    dialog->setNameFilters({QCoreApplication::translate("ListSaving", "Text files (*.txt)"),
        QCoreApplication::translate("ListSaving", "All Files (*)")});
    // A name typed without an ending gets this one: "result" is saved as "result.txt".
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->selectFile(QStringLiteral("comparison.txt"));
    const std::optional<std::string> path = chosenFile(dialog);
    if (!path) {
        return;
    }
    std::vector<ComparedName> names;
    for (int i = 0; i < model.shownRows(); ++i) {
        const FileRow& row = model.rowAt(i);
        // Rows still waiting or being read have no outcome and do not enter the report, so a
        // comparison that was stopped gives a report of the finished rows only.
        if (const std::optional<RowOutcome> outcome = outcomeOf(row.state)) {
            names.push_back({std::string(row.name()), *outcome, toUtf8(row.reason)});
        }
    }
    std::string reason;
    if (!saveListFile(*path, comparisonReport(first, second, names), reason)) {
        saveFailed(parent, *path, reason);
    }
}

} // namespace talvex
