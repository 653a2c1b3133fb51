/*
 * Builds a modal dialog on the stack, fills it with the kept lines as read-only text and blocks in
 * exec() until it is closed. The count may exceed the lines kept, and then the heading says how
 * many are shown.
 */
#include "gui/list/lines_dialog.h"

#include "gui/list/shown_name.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace talvex {

void showLinesNotUnderstood(QWidget* parent, std::size_t count, const std::vector<TextLine>& kept)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("LinesNotUnderstood"));
    dialog.setWindowTitle(QCoreApplication::translate("LinesDialog", "Lines Not Understood"));
    auto* column = new QVBoxLayout(&dialog);
    // English has a sentence of its own for one line; the translations have their plural forms.
    const int n = static_cast<int>(count);
    QString heading = count == 1
        ? QCoreApplication::translate("LinesDialog",
              "1 line of the checksum file is not a checksum line this program can verify; it "
              "was not used.")
        : QCoreApplication::translate("LinesDialog",
              "%n lines of the checksum file are not checksum lines this program can verify; "
              "they were not used.",
              nullptr, n);
    // With a count of 250 and 100 lines kept, the heading ends with "The first 100 are shown."
    if (kept.size() < count) {
        heading +=
            QCoreApplication::translate("LinesDialog", " The first %1 are shown.").arg(kept.size());
    }
    auto* label = new QLabel(heading, &dialog);
    label->setWordWrap(true);
    column->addWidget(label);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("LinesText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString lines;
    for (const TextLine& line : kept) {
        // The number goes in first, then the text and the dots in a single call. That call
        // replaces both places at once, so a "%3" inside the file's own text stays as it is.
        lines += QStringLiteral("%1: %2%3\n")
                     .arg(line.number)
                     .arg(shownName(line.text), line.cut ? QStringLiteral("...") : QString());
    }
    text->setPlainText(lines);
    text->setAccessibleName(QCoreApplication::translate("LinesDialog", "Lines not understood"));
    column->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it is this signal that ends exec().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog.resize(620, 360);
    dialog.exec();
}

} // namespace talvex
