// Shared by the tests of the row menus, the desktop launcher, the About box and the saved
// report: a catcher for the message boxes these pieces open, and the 28 rows on their own.
#pragma once

#include "gui/hash_row_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace talvex::test {

// What a message box showed before the catcher closed it.
struct SeenMessage {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// While it lives, every modal message box that opens is recorded and closed with its OK
// button (a box without one with Escape), so code that calls exec() returns.
class MessageCatcher final {
public:
    MessageCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    [[nodiscard]] const std::vector<SeenMessage>& seen() const { return m_seen; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box may reuse the address of one closed before, so the mark sits on the box.
        if (box == nullptr || !box->isVisible() || box->property("caught").toBool()) {
            return;
        }
        box->setProperty("caught", true);
        m_seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer m_timer;
    std::vector<SeenMessage> m_seen;
};

// Answers the next save dialog: with `name` typed into it, or cancelled when `name` is empty.
// Records the dialog's settings as it finds it.
class DialogAnswer final {
public:
    explicit DialogAnswer(QString name) : m_name(std::move(name))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    QString suffix;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString objectName;
    int answered = 0;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (answered > 0 || dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        ++answered;
        suffix = dialog->defaultSuffix();
        filters = dialog->nameFilters();
        mode = dialog->acceptMode();
        objectName = dialog->objectName();
        if (m_name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name box as a user would; that wins over what the reused dialog
        // still has selected from the last time.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            edit->setText(m_name);
        } else {
            dialog->selectFile(m_name);
        }
        // Queued: accept may open a box of its own (replace the file?), and a box opened from
        // inside this timer's slot would run with every timer stopped.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }

    QString m_name;
    QTimer m_timer;
};

// The 28 rows of the window, by HashKind, in a plain parent.
class RowSet final {
public:
    RowSet() : m_parent(std::make_unique<QWidget>())
    {
        QPixmap picture(16, 15);
        picture.fill(Qt::darkGreen);
        for (std::size_t i = 0; i < HashKindCount; ++i) {
            m_rows[i] = new HashRowPanel(HashCatalogue::kindAt(i), QIcon(picture), m_parent.get());
        }
    }

    [[nodiscard]] HashRowPanel* row(HashKind kind) const
    {
        return m_rows[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] const std::array<HashRowPanel*, HashKindCount>& rows() const { return m_rows; }
    [[nodiscard]] QWidget* parent() const { return m_parent.get(); }

private:
    std::unique_ptr<QWidget> m_parent;
    std::array<HashRowPanel*, HashKindCount> m_rows{};
};

// Makes `dir` the current folder until the end of the scope.
class CurrentFolder final {
public:
    explicit CurrentFolder(const QString& dir) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(dir));
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

} // namespace talvex::test
