// What the window tests share: a window built against a registry file and a settings folder
// of its own in a temporary folder (never the user's), controls found by objectName, input
// files, waiting for the window to come back to idle, the 28 rows on their own, and answers
// for the program's dialogs. Message boxes are answered through MessageBox's test seam and
// recorded; the one helper for other modal dialogs (file dialogs, the type configuration)
// acts on them once they show.
#pragma once

#include "engine/catalogue.h"
#include "gui/rows/hash_row_panel.h"
#include "gui/rows/row_texts.h"
#include "gui/rows/row_visibility.h"
#include "gui/widgets/message_box.h"
#include "gui/window/talvex_gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace talvex::test {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a new window shows the type's row: the first 28 types, MD2 to CRC-32, are shown; the
// ones added later wait in Type Config.
inline bool shownAtFirst(HashKind kind)
{
    return static_cast<std::size_t>(kind) <= static_cast<std::size_t>(HashKind::CRC32);
}

// Runs `act` on the next modal dialog (a file dialog or the type configuration) once it shows.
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

using SeenMessage = MessageBox::Shown;

// While it lives, every message box is answered with OK (through the seam: none is shown) and
// recorded.
class MessageCatcher final {
public:
    MessageCatcher() : m_before(MessageBox::answerForEveryBox())
    {
        MessageBox::clearAnswered();
        MessageBox::setAnswerForEveryBox(QMessageBox::Ok);
    }
    ~MessageCatcher() { MessageBox::setAnswerForEveryBox(m_before); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    [[nodiscard]] const std::vector<SeenMessage>& seen() const { return MessageBox::answered(); }

private:
    std::optional<QMessageBox::StandardButton> m_before;
};

// Answers the next file dialog: with `name` typed into it, or cancelled when `name` is empty.
// Records the dialog's settings as it finds it.
class DialogAnswer final {
public:
    explicit DialogAnswer(QString name) : m_state(std::make_shared<State>())
    {
        onNextModal([state = m_state, name = std::move(name)](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            ++state->answered;
            state->suffix = dialog->defaultSuffix();
            state->filters = dialog->nameFilters();
            state->mode = dialog->acceptMode();
            state->objectName = dialog->objectName();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name box as a user would; that wins over what the reused dialog
            // still has selected from the last time.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                edit->setText(name);
            } else {
                dialog->selectFile(name);
            }
            // Queued: accept may open a box of its own (replace the file?).
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    }

    [[nodiscard]] int answered() const { return m_state->answered; }
    [[nodiscard]] const QString& suffix() const { return m_state->suffix; }
    [[nodiscard]] const QStringList& filters() const { return m_state->filters; }
    [[nodiscard]] QFileDialog::AcceptMode mode() const { return m_state->mode; }
    [[nodiscard]] const QString& objectName() const { return m_state->objectName; }

private:
    struct State {
        int answered = 0;
        QString suffix;
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString objectName;
    };
    std::shared_ptr<State> m_state;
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
        // Data folders of the test's own (empty unless a test puts a user guide there), never
        // the user's or the system's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data-home"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        // No box ever waits for a click: each is answered with OK and recorded.
        MessageBox::clearAnswered();
        MessageBox::setAnswerForEveryBox(QMessageBox::Ok);
        // A saved selection of nothing, so that each test selects exactly the types it names;
        // the tests of a start without settings remove it (withoutSettingsFile).
        writeConfig(QByteArray());
    }

    // No config.xml in the installation folder: a new user's first start.
    void withoutSettingsFile() const
    {
        QFile::remove(m_dir.filePath(QStringLiteral("config.xml")));
    }

    void TearDown() override
    {
        if (m_window) {
            closeWindow();
        }
        MessageBox::setAnswerForEveryBox(std::nullopt);
        MessageBox::clearAnswered();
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
    RowVisibility& rowVisibility() const { return m_window->rowVisibility(); }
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

    // The boxes answered since the test began (or since the last forgetMessages), as
    // "caption | text".
    static QStringList messageBoxTexts()
    {
        QStringList texts;
        for (const SeenMessage& box : MessageBox::answered()) {
            texts.append(box.caption + QStringLiteral(" | ") + box.text);
        }
        return texts;
    }
    static void forgetMessages() { MessageBox::clearAnswered(); }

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

} // namespace talvex::test

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
