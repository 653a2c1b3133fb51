/*
 * Carries the window's state into a report on disk: the texts and rows are copied into a
 * ReportState, buildReport makes the text from it, and the resulting bytes replace the target file
 * in one step. saveReportWithDialog joins the ends, asking for a path, calling back for the state
 * and showing a box when the write fails. Failures travel as a false result with a reason beside
 * it.
 */
#include "gui/dialogs/report_file.h"

#include "gui/rows/hash_row_panel.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/qt_text.h"
#include "platform/atomic_file.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

#include <memory>

namespace talvex {

QByteArray reportFileBytes(const ReportState& state)
{
    const std::string text = buildReport(state, "\r\n", FinalLineEnd::Omitted);
    // The size goes along with the pointer, so a zero byte in the text would not cut the report
    // short. QByteArray makes its own copy, which it needs because text is gone after the return.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool writeReportFile(const QString& path, const ReportState& state, QString* error)
{
    // Lets each failing step end in one return; a caller that passes a null error gets only the
    // false.
    const auto fail = [error](const QString& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    };
    if (path.isEmpty()) {
        return fail(QCoreApplication::translate("ReportFile", "No file name given"));
    }
    // The file is replaced by renaming a finished copy over it, which would also get past a
    // file the user made read-only (for root, whom the mode bits do not stop, too); refuse that
    // as writing into it would.
    if (const int refusal = writeRefusal(QFile::encodeName(path).toStdString()); refusal != 0) {
        // A refusal other than zero is a system error number, and strerror words it in the
        // locale's encoding, hence fromLocal8Bit.
        return fail(QString::fromLocal8Bit(std::strerror(refusal)));
    }

    const QByteArray bytes = reportFileBytes(state);
    std::string reason;
    if (!replaceFileAtomically(QFile::encodeName(path).toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &reason)) {
        return fail(QString::fromStdString(reason));
    }
    return true;
}

ReportState reportStateOf(const std::array<HashRowPanel*, HashKindCount>& rows,
    const QString& inputText, const QString& compareText, InputMode inputMode,
    bool compareRequested)
{
    ReportState state;
    state.inputText = toUtf8(inputText);
    state.compareText = toUtf8(compareText);
    state.inputMode = inputMode;
    state.compareRequested = compareRequested;
    // The index is the hash kind on both sides, so a null row is skipped but keeps its slot: if
    // only rows[1] is null, rows[2] still fills state.rows[2].
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HashRowPanel* row = rows[i];
        if (row == nullptr) {
            continue;
        }
        ReportRow& reportRow = state.rows[i];
        reportRow.checked = row->checkBox()->isChecked();
        for (const QString& entry : row->entries()) {
            reportRow.entries.push_back(toUtf8(entry));
        }
    }
    return state;
}

namespace {

QFileDialog* makeSaveDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("saveFileDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: report becomes report.txt, while report.log stays
    // as it is.
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setNameFilters({QCoreApplication::translate("ReportFile", "Text Files (*.txt)"),
        QCoreApplication::translate("ReportFile", "All Files (*)")});
    return dialog;
}

} // namespace

QString saveReportWithDialog(QWidget* parent, const std::function<ReportState()>& currentState)
{
    // The window keeps its dialog; without a window the dialog serves this one save.
    std::unique_ptr<QFileDialog> ownDialog;
    QFileDialog* dialog = nullptr;
    if (parent != nullptr) {
        // Found by the object name that makeSaveDialog sets, so both strings must stay equal;
        // otherwise each save would build another dialog and forget the folder.
        dialog = parent->findChild<QFileDialog*>(
            QStringLiteral("saveFileDialog1"), Qt::FindDirectChildrenOnly);
        if (dialog == nullptr) {
            dialog = makeSaveDialog(parent);
        }
    } else {
        ownDialog.reset(makeSaveDialog(nullptr));
        dialog = ownDialog.get();
    }
    if (dialog->exec() != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) {
        return {};
    }

    QString path = chosen.front();
    QString reason;
    if (!writeReportFile(path, currentState(), &reason)) {
        MessageBox::exec(parent, QMessageBox::Critical,
            QCoreApplication::translate("ReportFile", "Save Error"),
            QCoreApplication::translate("ReportFile", "Cannot save the report to %1: %2")
                .arg(path, reason));
        return {};
    }
    return path;
}

} // namespace talvex
