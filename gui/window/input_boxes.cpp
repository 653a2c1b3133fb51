#include "gui/window/input_boxes.h"

#include "gui/widgets/box_keys.h"
#include "gui/widgets/file_drop.h"
#include "gui/widgets/qt_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

namespace talvex {

namespace {

// The program's message a box shows, set when the request writes it there.
constexpr const char* ShownMessageProperty = "talvexShownMessage";
// The bytes of a path the box was given, and the text it showed them as.
constexpr const char* PathBytesProperty = "talvexPathBytes";
constexpr const char* PathShownProperty = "talvexPathShown";
// The box's tooltip and description without the reason of a refusal, and that reason.
constexpr const char* PlainToolTipProperty = "talvexPlainToolTip";
constexpr const char* PlainDescriptionProperty = "talvexPlainDescription";
constexpr const char* ReasonProperty = "talvexRefusalReason";

QString withReason(const QString& plain, const QString& reason)
{
    if (reason.isEmpty()) {
        return plain;
    }
    return plain.isEmpty() ? reason : plain + QLatin1Char('\n') + reason;
}

// Takes the tooltip and description the box has now as its plain ones, once.
void keepPlainTexts(QLineEdit* box)
{
    if (!box->property(PlainToolTipProperty).isValid()) {
        box->setProperty(PlainToolTipProperty, box->toolTip());
        box->setProperty(PlainDescriptionProperty, box->accessibleDescription());
    }
}

void applyReason(QLineEdit* box, const QString& reason)
{
    keepPlainTexts(box);
    box->setProperty(ReasonProperty, reason);
    const QString toolTip = box->property(PlainToolTipProperty).toString();
    const QString description = box->property(PlainDescriptionProperty).toString();
    box->setToolTip(withReason(toolTip, reason));
    // Without a description of its own the box is described by its tooltip.
    box->setAccessibleDescription(reason.isEmpty()
            ? description
            : withReason(description.isEmpty() ? toolTip : description, reason));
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
        QObject::connect(box, &QLineEdit::textEdited, box, [box] {
            box->setProperty(ShownMessageProperty, QVariant());
            box->setProperty(PathBytesProperty, QVariant());
            if (box->property(PlainToolTipProperty).isValid()) {
                applyReason(box, QString());
            }
        });
        // A message's reason goes with it, whoever changes the text.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            if (text != box->property(ShownMessageProperty).toString() &&
                box->property(PlainToolTipProperty).isValid()) {
                applyReason(box, QString());
            }
        });
    }
    for (QLineEdit* box : {m_input, m_comparison, m_key}) {
        onEnter(box, entered);
    }
}

void InputBoxes::wireDrops(
    QWidget* window, const std::function<bool(const QList<QByteArray>& paths)>& elsewhere) const
{
    // The report written after a run names the file that was hashed, so a box that takes no
    // typing takes no path either. The key box takes a key file, whatever else is dropped.
    for (QLineEdit* box : {m_input, m_comparison, m_key}) {
        const bool keyBox = box == m_key;
        FileDrop::install(
            box, [box] { return !box->isReadOnly(); },
            [box, keyBox, elsewhere](const QList<QByteArray>& paths) {
                if (keyBox || !elsewhere || !elsewhere(paths)) {
                    givePath(box, paths.first());
                }
            });
    }
    QLineEdit* const input = m_input;
    QLineEdit* const comparison = m_comparison;
    FileDrop::install(
        window, [input] { return !input->isReadOnly(); },
        [input, comparison, elsewhere](const QList<QByteArray>& paths) {
            if (elsewhere && elsewhere(paths)) {
                return;
            }
            givePath(input, paths.at(0));
            if (paths.size() > 1) {
                givePath(comparison, paths.at(1));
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

std::string InputBoxes::requestNarrow(RequestInput which) const
{
    const QString text = requestText(which);
    const QLineEdit* const shown = box(which);
    const QVariant bytes = shown->property(PathBytesProperty);
    if (bytes.isValid() && !text.isEmpty() && text == shown->property(PathShownProperty)) {
        return bytes.toByteArray().toStdString();
    }
    return toNarrow(text);
}

void InputBoxes::setPath(RequestInput which, const QByteArray& path) const
{
    givePath(box(which), path);
}

void InputBoxes::givePath(QLineEdit* box, const QByteArray& path)
{
    const QString shown = fromNarrow(std::string_view(path.constData(), path.size()));
    box->setText(shown);
    box->setProperty(PathBytesProperty, path);
    box->setProperty(PathShownProperty, shown);
}

void InputBoxes::showReason(RequestInput which, const QString& reason) const
{
    applyReason(box(which), reason);
}

void InputBoxes::clearReasons() const
{
    for (QLineEdit* shown : {m_input, m_comparison, m_key}) {
        if (shown->property(PlainToolTipProperty).isValid()) {
            applyReason(shown, QString());
        }
    }
}

void InputBoxes::setDescription(RequestInput which, const QString& description) const
{
    QLineEdit* const shown = box(which);
    keepPlainTexts(shown);
    shown->setProperty(PlainDescriptionProperty, description);
    applyReason(shown, shown->property(ReasonProperty).toString());
}

void InputBoxes::describeComparison(CompareMode mode) const
{
    setDescription(RequestInput::Comparison,
        mode == CompareMode::HashValue
            ? QCoreApplication::translate("InputBoxes",
                  "OPTIONAL: Enter the hash value the original file is expected to have.")
            : QString());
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
    if (!reason.isEmpty()) {
        applyReason(shown, reason);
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
