/*
 * Shows message boxes either blocking, with the pressed button as the result, or non-blocking.
 * Both ways ask a shared seam first, and an answer there replaces the box. A non-blocking box may
 * also have to wait: a gate attached to a widget of the window stores such boxes until that
 * widget's first paint, then sends them through the same opening call again. Blocking boxes do not
 * consult the gate.
 */
#include "gui/widgets/message_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace talvex {

namespace {

struct Seam {
    std::optional<QMessageBox::StandardButton> next;
    std::optional<QMessageBox::StandardButton> every;
    std::vector<MessageBox::Shown> answered;
};

Seam& seam()
{
    static Seam instance;
    return instance;
}

// The seam's answer for this box, if it has one; the box is then recorded.
std::optional<QMessageBox::StandardButton> seamAnswer(const MessageBox::Shown& box)
{
    // Taking the single answer also clears it, so it serves one box and goes before the standing
    // answer, which stays in force.
    Seam& s = seam();
    std::optional<QMessageBox::StandardButton> answer = std::exchange(s.next, std::nullopt);
    if (!answer) {
        answer = s.every;
    }
    if (answer) {
        s.answered.push_back(box);
    }
    return answer;
}

QMessageBox* makeBox(QWidget* parent, const MessageBox::Shown& shown)
{
    auto* box = new QMessageBox(shown.icon, shown.caption, shown.text, shown.buttons, parent);
    // The caller gets no pointer to an opened box, so the box must free itself when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// Holds the boxes of a window until its watched widget has first been painted.
class PaintGate final : public QObject {
public:
    explicit PaintGate(QWidget* watched) : QObject(watched), m_watched(watched)
    {
        // The name is what identifies the gate in gateOf: without Q_OBJECT the class has no
        // meta-object of its own, and a search by type alone would match any QObject.
        setObjectName(QStringLiteral("paintGate"));
        watched->installEventFilter(this);
    }

    [[nodiscard]] bool painted() const { return m_painted; }
    void hold(const MessageBox::Shown& box, QWidget* parent)
    {
        // A guarded pointer, because the parent may be destroyed during the wait; its box is then
        // dropped.
        m_held.push_back({box, QPointer<QWidget>(parent)});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_watched && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After the paint has finished.
            QTimer::singleShot(0, this, [this] {
                // The list is emptied before the first box opens. The gate already counts as
                // painted, so these calls do not put the boxes back into it.
                for (auto& [box, parent] : std::exchange(m_held, {})) {
                    if (parent) {
                        MessageBox::open(parent, box.icon, box.caption, box.text);
                    }
                }
            });
        }
        // The event is only observed; returning true would keep the widget from painting.
        return false;
    }

private:
    const QObject* m_watched;
    bool m_painted = false;
    std::vector<std::pair<MessageBox::Shown, QPointer<QWidget>>> m_held;
};

PaintGate* gateOf(QWidget* parent)
{
    if (parent == nullptr) {
        return nullptr;
    }
    // The search covers the whole window, so a box is held even if its parent is not the watched
    // widget.
    return parent->window()->findChild<PaintGate*>(QStringLiteral("paintGate"));
}

} // namespace

QMessageBox::StandardButton MessageBox::exec(QWidget* parent, QMessageBox::Icon icon,
    const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
    const ButtonLabels& labels, QMessageBox::StandardButton defaultButton)
{
    const Shown shown{caption, text, icon, buttons, labels, defaultButton};
    if (const auto answer = seamAnswer(shown)) {
        return *answer;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    for (const auto& [button, label] : labels) {
        // Null for a label whose button is not among those shown; that label is skipped.
        if (QAbstractButton* shownButton = box.button(button)) {
            shownButton->setText(label);
        }
    }
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::open(
    QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    const Shown shown{caption, text, icon, QMessageBox::Ok, {}, QMessageBox::NoButton};
    // The gate comes before the seam, so a held box uses up a prepared answer, and is recorded,
    // only once it is released.
    if (PaintGate* gate = gateOf(parent); gate != nullptr && !gate->painted()) {
        gate->hold(shown, parent);
        return;
    }
    if (seamAnswer(shown)) {
        return;
    }
    makeBox(parent, shown)->open();
}

void MessageBox::holdUntilPainted(QWidget* watched)
{
    new PaintGate(watched);
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    seam().next = answer;
}

void MessageBox::setAnswerForEveryBox(std::optional<QMessageBox::StandardButton> answer)
{
    seam().every = answer;
}

std::optional<QMessageBox::StandardButton> MessageBox::answerForEveryBox()
{
    return seam().every;
}

// The reference is to the live list: boxes answered later appear in it, and clearAnswered empties
// it.
const std::vector<MessageBox::Shown>& MessageBox::answered()
{
    return seam().answered;
}

void MessageBox::clearAnswered()
{
    seam().answered.clear();
}

} // namespace talvex
