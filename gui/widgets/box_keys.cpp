/*
 * Adds key handling to line edits and buttons through event filters, with no need to subclass
 * them. Each public function creates a filter object that installs itself on the widget and
 * becomes its child, so Qt deletes it with the widget and the caller keeps nothing. A filter that
 * returns true ends the event there, while false lets the widget handle it as usual.
 */
#include "gui/widgets/box_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace talvex {

namespace {

class EnterKey final : public QObject {
public:
    EnterKey(QLineEdit* box, std::function<void()> pressed)
        : QObject(box), m_box(box), m_pressed(std::move(pressed))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Modifiers are not looked at here, so Shift+Enter counts as well.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_pressed();
                return true;
            }
        }
        return false;
    }

private:
    const QObject* m_box;
    std::function<void()> m_pressed;
};

class ButtonEnterKey final : public QObject {
public:
    explicit ButtonEnterKey(QAbstractButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, so that bit is masked out first; Ctrl+Enter
        // still has a modifier left and goes on to the button.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        if (m_button->isEnabled()) {
            m_button->click();
        }
        // The key is consumed even when the button is disabled and no click was made.
        return true;
    }

private:
    QAbstractButton* m_button;
};

class EditingKeys final : public QObject {
public:
    explicit EditingKeys(QLineEdit* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        for (const QKeySequence::StandardKey standard :
            {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
                QKeySequence::Undo, QKeySequence::Redo}) {
            if (key->matches(standard)) {
                // Accepting a ShortcutOverride makes Qt deliver the key to the box as a normal key
                // press instead of triggering a shortcut bound to the same keys.
                key->accept();
                return true;
            }
        }
        return false;
    }

private:
    const QObject* m_box;
};

} // namespace

void onEnter(QLineEdit* box, std::function<void()> pressed)
{
    new EnterKey(box, std::move(pressed));
}

void clickOnEnter(QAbstractButton* button)
{
    new ButtonEnterKey(button);
}

void keepEditingKeys(QLineEdit* box)
{
    new EditingKeys(box);
}

} // namespace talvex
