#include "gui/window/input_boxes.h"

#include "gui/widgets/box_keys.h"
#include "gui/widgets/file_drop.h"

#include <QLineEdit>
#include <QVariant>

namespace talvex {

namespace {

// The program's message a box shows, set when the request writes it there.
constexpr const char* ShownMessageProperty = "talvexShownMessage";
// The box's own tooltip while a message's reason stands in its place.
constexpr const char* OwnToolTipProperty = "talvexOwnToolTip";

void restoreToolTip(QLineEdit* box)
{
    const QVariant own = box->property(OwnToolTipProperty);
    if (own.isValid()) {
        box->setToolTip(own.toString());
        box->setProperty(OwnToolTipProperty, QVariant());
    }
}

// Replaces the box's text as an edit of its own, so that undo brings back what was there.
void replaceAsEdit(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->insert(text);
    box->deselect();
}

} // namespace

InputBoxes::InputBoxes(QLineEdit* input, QLineEdit* comparison, QLineEdit* key)
    : m_input(input), m_comparison(comparison), m_key(key)
{
}

void InputBoxes::wireKeys(const std::function<void()>& entered) const
{
    for (QLineEdit* box : {m_input, m_comparison, m_key}) {
        keepEditingKeys(box);
        QObject::connect(box, &QLineEdit::textEdited, box,
            [box] { box->setProperty(ShownMessageProperty, QVariant()); });
        // A message's reason goes with it, whoever changes the text.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            if (text != box->property(ShownMessageProperty).toString()) {
                restoreToolTip(box);
            }
        });
    }
    for (QLineEdit* box : {m_input, m_comparison, m_key}) {
        onEnter(box, entered);
    }
}

void InputBoxes::wireDrops(QWidget* window) const
{
    // The report written after a run names the file that was hashed, so a box that takes no
    // typing takes no path either.
    for (QLineEdit* box : {m_input, m_comparison, m_key}) {
        FileDrop::install(
            box, [box] { return !box->isReadOnly(); },
            [box](const QStringList& paths) { box->setText(paths.first()); });
    }
    QLineEdit* const input = m_input;
    QLineEdit* const comparison = m_comparison;
    FileDrop::install(
        window, [input] { return !input->isReadOnly(); },
        [input, comparison](const QStringList& paths) {
            input->setText(paths.at(0));
            if (paths.size() > 1) {
                comparison->setText(paths.at(1));
            }
        });
}

QLineEdit* InputBoxes::box(RequestInput which) const
{
    switch (which) {
    case RequestInput::Input: return m_input;
    case RequestInput::Comparison: return m_comparison;
    case RequestInput::Key: break;
    }
    return m_key;
}

QString InputBoxes::requestText(RequestInput which) const
{
    // A disabled box takes no part in the request, whatever it still holds; nor does one of the
    // program's own messages, which was never typed.
    const QLineEdit* const shown = box(which);
    if (!shown->isEnabled() || shown->text() == shown->property(ShownMessageProperty).toString()) {
        return {};
    }
    return shown->text();
}

void InputBoxes::showMessage(
    RequestInput which, const QString& message, const QString& reason) const
{
    QLineEdit* const shown = box(which);
    if (shown->text() != message) {
        replaceAsEdit(shown, message);
    }
    // After the edit, which would otherwise count as the user's.
    shown->setProperty(ShownMessageProperty, message);
    restoreToolTip(shown);
    if (!reason.isEmpty()) {
        shown->setProperty(OwnToolTipProperty, shown->toolTip());
        shown->setToolTip(reason);
    }
}

void InputBoxes::trimComparison(CompareMode mode) const
{
    // A pasted value often carries a blank or a line end that is no part of it; a file name
    // may well end in a blank, so the comparison path is taken as it is.
    if (mode != CompareMode::HashValue || !m_comparison->isEnabled() ||
        m_comparison->isReadOnly()) {
        return;
    }
    const QString trimmed = m_comparison->text().trimmed();
    if (trimmed != m_comparison->text()) {
        replaceAsEdit(m_comparison, trimmed);
    }
}

} // namespace talvex
