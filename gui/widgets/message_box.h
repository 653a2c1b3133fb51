// Every message box the program shows goes through here. Tests answer boxes through the seam
// below instead of looking for modal widgets: an answered box is recorded and never shown.
#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace talvex {

class MessageBox final {
public:
    MessageBox() = delete;

    // Words for standard buttons whose own do not answer the question ("Overwrite" on Yes).
    using ButtonLabels = std::vector<std::pair<QMessageBox::StandardButton, QString>>;

    // What a box said; the test seam records each box it answers.
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        ButtonLabels labels;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    // A modal box; returns the button that closed it. Enter presses `defaultButton`, when one
    // is given.
    static QMessageBox::StandardButton exec(QWidget* parent, QMessageBox::Icon icon,
        const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok, const ButtonLabels& labels = {},
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A window-modal box that does not block: the caller goes on (a run's events keep
    // arriving) while it is open. Over a window that has not been drawn yet (see
    // holdUntilPainted) it opens once the window has, so that it stands over the window and
    // not where the window was before the desktop placed it.
    static void open(
        QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

    // Boxes opened over `watched`'s window wait until `watched` has first been painted.
    static void holdUntilPainted(QWidget* watched);

    // Test seam: the next box is answered with `answer` without being shown.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // Test seam: every box is answered with `answer` (none: shown again) without being shown.
    static void setAnswerForEveryBox(std::optional<QMessageBox::StandardButton> answer);
    [[nodiscard]] static std::optional<QMessageBox::StandardButton> answerForEveryBox();
    // The boxes the seam has answered, oldest first, and forgetting them.
    [[nodiscard]] static const std::vector<Shown>& answered();
    static void clearAnswered();
};

} // namespace talvex
