// What the main-window tests share: a window built against a registry file and a settings
// folder of its own in a temporary folder (never the user's), controls found by objectName,
// input files, and waiting for the window to come back to idle.
#pragma once

#include "engine/catalogue.h"
#include "gui/hash_row_panel.h"
#include "gui/row_visibility.h"
#include "gui/talvex_gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace talvex::testing_support {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs `act` on the next modal dialog (a message box, a file dialog or the type configuration)
// once it shows.
inline void onNextModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(10, qApp, [act = std::move(act)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            onNextModal(std::move(act));
            return;
        }
        act(modal);
    });
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_registry = m_dir.filePath(QStringLiteral("registry.ini"));
        writeRegistry(QStringLiteral("Install_Dir=") + m_dir.path() + QStringLiteral("\n"));
        qputenv("TALVEX_REGISTRY", QFile::encodeName(m_registry));
        qputenv("TALVEX_PLACEMENT_FILE",
            QFile::encodeName(m_dir.filePath(QStringLiteral("placement.ini"))));
    }

    void TearDown() override
    {
        if (m_window) {
            closeWindow();
        }
    }

    void writeRegistry(const QString& text)
    {
        QFile file(m_registry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Builds and shows the window, as the program does.
    TalvexGUI& open(const QString& initialPath = {})
    {
        m_window = std::make_unique<TalvexGUI>(initialPath);
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }

    // Lets any worker go first, so that no test leaves a thread behind.
    void closeWindow()
    {
        for (QMessageBox* box : m_window->findChildren<QMessageBox*>()) {
            box->close();
        }
        if (m_window->isRunning()) {
            m_window->RequestHash();
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->workerAlive(); }, 20000));
        m_window.reset();
    }

    template <class Widget> Widget* find(const char* name) const
    {
        auto* widget = m_window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit* textBox1() const { return find<QLineEdit>("textBox1"); }
    QLineEdit* compareBox() const { return find<QLineEdit>("CompareBox"); }
    QLineEdit* hmacBox() const { return find<QLineEdit>("HMACBox"); }
    QPushButton* button1() const { return find<QPushButton>("button1"); }
    QLabel* statLabel() const { return find<QLabel>("statLabel"); }
    QProgressBar* progress() const { return find<QProgressBar>("progressBar1"); }
    QAction* menuItem(const char* name) const { return find<QAction>(name); }

    QCheckBox* check(HashKind kind) const { return m_window->row(kind)->checkBox(); }
    QStringList entries(HashKind kind) const { return m_window->row(kind)->entries(); }
    void select(std::initializer_list<HashKind> kinds)
    {
        for (const HashKind kind : kinds) {
            check(kind)->setChecked(true);
        }
    }

    QString file(const QString& name, const QByteArray& content) const
    {
        QString path = m_dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        return path;
    }

    // config.xml in the installation folder, holding these sections.
    void writeConfig(const QByteArray& sections) const
    {
        file(QStringLiteral("config.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections>" + sections + "</sections>");
    }

    // A file of `size` bytes that takes no room on disk.
    QString sparseFile(const QString& name, qint64 size) const
    {
        QString path = m_dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_TRUE(out.resize(size));
        return path;
    }

    // "Hash It!" and wait until the window is idle again.
    void hashAndWait()
    {
        QTest::mouseClick(button1(), Qt::LeftButton);
        ASSERT_TRUE(waitIdle());
    }

    bool waitIdle(int milliseconds = 30000) const
    {
        return QTest::qWaitFor(
            [this] {
                return !m_window->isRunning() && statLabel()->text() == QStringLiteral("IDLE");
            },
            milliseconds);
    }

    bool waitRunning(int milliseconds = 10000) const
    {
        return QTest::qWaitFor(
            [this] { return statLabel()->text() == QStringLiteral("WORKING"); }, milliseconds);
    }

    QStringList messageBoxTexts() const
    {
        QStringList texts;
        for (const QMessageBox* box : m_window->findChildren<QMessageBox*>()) {
            if (box->isVisible()) {
                texts.append(box->windowTitle() + QStringLiteral(" | ") + box->text());
            }
        }
        return texts;
    }

    QTemporaryDir m_dir;
    QString m_registry;
    std::unique_ptr<TalvexGUI> m_window;
};

// A drag of local files, as a file manager makes it.
inline std::unique_ptr<QMimeData> fileDrag(const QStringList& paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    mime->setUrls(urls);
    return mime;
}

// Delivers a drag and a drop at `pos` in `window` the way Qt routes them: to the innermost
// widget there that accepts drops, or its nearest ancestor that does. Returns whether the
// drag was accepted and, through `action`, the drop action it was given.
inline bool dragAndDrop(
    QWidget* window, QPoint pos, const QMimeData* mime, Qt::DropAction* action = nullptr)
{
    QWidget* target = window->childAt(pos);
    if (target == nullptr) {
        target = window;
    }
    // The nearest widget that accepts drops; Qt itself passes a drag on from a disabled one to
    // its parents, as the window's drop rule expects.
    while (target != window && !target->acceptDrops()) {
        target = target->parentWidget();
    }
    if (!target->acceptDrops()) {
        return false;
    }
    const QPoint local = target->mapFrom(window, pos);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(local, offered, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDragMoveEvent move(local, offered, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        return false;
    }
    QDropEvent drop(local, offered, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    if (action != nullptr) {
        *action = drop.dropAction();
    }
    return drop.isAccepted();
}

} // namespace talvex::testing_support

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
