// The window's controls and modes: initial state, the File/Text and HMAC switches and the
// check boxes they disable and clear, the two menu pairs, refused requests, the open buttons,
// the editing keys against the menu shortcuts, and the priority of a live worker.
#include "gui_fixture.h"

#include "platform/thread_priority.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace talvex {
namespace {

using test::qs;
using test::shownAtFirst;
using test::WindowTest;

// The nine types a Text run never computes, and the ten more without a keyed form (BLAKE3 and
// the checksums).
const std::set<HashKind> FileOnly{HashKind::Ed2kHash, HashKind::Ed2kLink, HashKind::Ed2kHtmlLink,
    HashKind::GOST, HashKind::SizeHash32, HashKind::FCS16, HashKind::FCS32, HashKind::GHash32_3,
    HashKind::GHash32_5};
const std::set<HashKind> UnkeyedToo{HashKind::MD2, HashKind::Adler32, HashKind::CRC16,
    HashKind::CRC16CCITT, HashKind::CRC32, HashKind::BLAKE3, HashKind::XXH64, HashKind::XXH3_64,
    HashKind::XXH3_128, HashKind::CRC32C};

class WindowModes : public WindowTest {
protected:
    // Every row shown, the types added later too, and selected.
    void selectAll()
    {
        rowVisibility().fill(true);
        m_window->LayoutRows();
        for (const HashInfo& info : HashCatalogue::all()) {
            check(info.kind)->setChecked(true);
        }
    }

    // Every kind's check box: enabled as `enabled` says, and checked unless it is disabled.
    void expectChecks(const std::function<bool(HashKind)>& enabled, bool othersChecked)
    {
        for (const HashInfo& info : HashCatalogue::all()) {
            SCOPED_TRACE(std::string(info.displayName));
            EXPECT_EQ(check(info.kind)->isEnabled(), enabled(info.kind));
            if (!enabled(info.kind)) {
                EXPECT_FALSE(check(info.kind)->isChecked());
            } else {
                EXPECT_EQ(check(info.kind)->isChecked(), othersChecked);
            }
        }
    }

    QRadioButton* fileMode() const { return find<QRadioButton>("radioButton1"); }
    QRadioButton* textMode() const { return find<QRadioButton>("radioButton2"); }
    QCheckBox* hmac() const { return find<QCheckBox>("HMACCheck"); }

    // Answers the next open-file dialog with `path`, or cancels it when `path` is empty.
    void answerFileDialog(const QString& path)
    {
        QTimer::singleShot(0, m_window.get(), [this, path] { answerWhenShown(path); });
    }

    void answerWhenShown(const QString& path)
    {
        auto* dialog = m_window->findChild<QFileDialog*>(QStringLiteral("openFileDialog"));
        if (dialog == nullptr || !dialog->isVisible()) {
            QTimer::singleShot(10, m_window.get(), [this, path] { answerWhenShown(path); });
            return;
        }
        m_dialogFilters = dialog->nameFilters();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the name box, as a user would: the shared dialog still shows the last
            // choice there, and selectFile() leaves a focused name box alone.
            for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                view->clearSelection();
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    }

    QStringList m_dialogFilters;
};

TEST_F(WindowModes, InitialStateOfTheControls)
{
    open();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Talvex"));
    EXPECT_FALSE(m_window->windowIcon().isNull());
    EXPECT_TRUE(m_window->acceptDrops());

    struct Expected {
        const char* name;
        const char* text;
        const char* toolTip;
        bool enabled;
    };
    const Expected table[] = {
        {"AnalyzingLabel", "Analyzing:", "", true},
        {"textBox1", "", "Enter a file path or text string here.", true},
        {"openButton", "", "Open a file to hash.", true},
        {"CompareLabel", "Compare To:", "", true},
        {"CompareBox", "", "OPTIONAL: Enter a file to be compared with the original file.", true},
        {"openButton2", "", "Open a file to compare with the original.", false},
        {"HMACCheck", "HMAC:", "", true},
        {"HMACBox", "", "OPTIONAL: Enter a file or text to use as an HMAC key.", false},
        {"openButton3", "", "Open a file use as an HMAC key.", false},
        {"panel4", "", "Size of the selected file or text string.", true},
        {"sizeLabel1a", "File Size:", "Size of the selected file or text string.", true},
        {"sizeLabel", "", "Size of the selected file or text string.", true},
        {"panel5", "", "Size of the selected file or text string.", true},
        {"sizeLabel2a", "Comparison Size:", "Size of the selected file or text string.", true},
        {"sizeLabel2", "", "Size of the selected file or text string.", true},
        {"TypePanel", "", "Type of item to hash.", true},
        {"TypeLabel", "Hash Object:", "Type of item to hash.", true},
        {"radioButton1", "File", "Type of item to hash.", true},
        {"radioButton2", "Text", "Type of item to hash.", true},
        {"PriorityPanel", "", "Processor priority of the worker thread.", true},
        {"PriorityLabel", "Priority:", "Processor priority of the worker thread.", true},
        {"PriorityList", "Normal", "Processor priority of the worker thread.", true},
        {"StatusPanel", "", "Status of current operation.", true},
        {"StatusLabel", "Status:", "Status of current operation.", true},
        {"statLabel", "IDLE", "Status of current operation.", true},
        {"progressBar1", "", "Status of current operation.", true},
        {"button1", "Hash It!", "Calculate selected hashes for the currently entered data.", true},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.name);
        auto* widget = find<QWidget>(expected.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(expected.toolTip));
        EXPECT_EQ(widget->isEnabled(), expected.enabled);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            text = box->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            text = list->currentText();
        }
        EXPECT_EQ(text, QString::fromUtf8(expected.text));
    }

    EXPECT_TRUE(fileMode()->isChecked());
    EXPECT_FALSE(textMode()->isChecked());
    EXPECT_FALSE(hmac()->isChecked());
    auto* priority = find<QComboBox>("PriorityList");
    QStringList items;
    for (int i = 0; i < priority->count(); ++i) {
        items.append(priority->itemText(i));
    }
    EXPECT_EQ(items,
        (QStringList{QStringLiteral("Lowest"), QStringLiteral("Below Normal"),
            QStringLiteral("Normal"), QStringLiteral("Above Normal"), QStringLiteral("Highest")}));
    EXPECT_FALSE(priority->isEditable());
    EXPECT_EQ(progress()->maximum(), 0);
    EXPECT_EQ(progress()->value(), 0);
    EXPECT_FALSE(progress()->isTextVisible());

    // Fonts: the sans-serif face, captions bold, the status text at 8 points, the button at 10.
    EXPECT_TRUE(find<QLabel>("AnalyzingLabel")->font().bold());
    EXPECT_TRUE(hmac()->font().bold());
    EXPECT_FALSE(find<QLabel>("sizeLabel")->font().bold());
    EXPECT_DOUBLE_EQ(find<QLabel>("AnalyzingLabel")->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(statLabel()->font().pointSizeF(), 8.0);
    EXPECT_FALSE(statLabel()->font().bold());
    EXPECT_DOUBLE_EQ(button1()->font().pointSizeF(), 10.0);
    EXPECT_TRUE(button1()->font().bold());
    EXPECT_EQ(button1()->palette().color(QPalette::Button), QColor(192, 192, 255));
    EXPECT_EQ(find<QToolButton>("openButton")->iconSize(), QSize(16, 16));
    EXPECT_FALSE(find<QToolButton>("openButton")->icon().isNull());

    // Every row is there under its name, unchecked, and shown if it is one of the first 28.
    for (const HashInfo& info : HashCatalogue::all()) {
        const std::string_view name = rowTextsOf(info.kind).rowName;
        auto* row = m_window->findChild<HashRowPanel*>(qs(name));
        ASSERT_NE(row, nullptr) << name;
        EXPECT_FALSE(row->checkBox()->isChecked());
        EXPECT_EQ(row->isVisibleTo(m_window.get()), shownAtFirst(info.kind)) << name;
    }
}

TEST_F(WindowModes, MenusInOrderWithShortcutsAndChecks)
{
    open();
    struct Entry {
        const char* text;
        QKeySequence shortcut;
    };
    // The texts as shown: a mnemonic's marker is not drawn.
    const auto shown = [](const QAction* action) {
        return QString(action->text()).remove(QLatin1Char('&'));
    };
    const auto texts = [&shown](const QMenu* menu) {
        QStringList list;
        for (const QAction* action : menu->actions()) {
            list.append(action->isSeparator() ? QStringLiteral("-") : shown(action));
        }
        return list;
    };
    const QList<QAction*> top = m_window->menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(shown(top[0]), QStringLiteral("File"));
    EXPECT_EQ(shown(top[1]), QStringLiteral("Options"));
    EXPECT_EQ(shown(top[2]), QStringLiteral("Help"));
    EXPECT_EQ(texts(top[0]->menu()),
        (QStringList{QStringLiteral("Hash Files..."), QStringLiteral("Verify Checksum File..."),
            QStringLiteral("Compare Folders..."), QStringLiteral("-"),
            QStringLiteral("Type Config"), QStringLiteral("-"), QStringLiteral("Save Config"),
            QStringLiteral("-"), QStringLiteral("Save Data"), QStringLiteral("-"),
            QStringLiteral("Exit")}));
    EXPECT_EQ(texts(top[1]->menu()),
        (QStringList{QStringLiteral("HMAC Type"), QStringLiteral("-"), QStringLiteral("Compare To"),
            QStringLiteral("-"), QStringLiteral("Remember Window Position")}));
    EXPECT_EQ(texts(top[2]->menu()),
        (QStringList{QStringLiteral("Help Topics"), QStringLiteral("About")}));
    EXPECT_EQ(texts(top[1]->menu()->actions()[0]->menu()),
        (QStringList{QStringLiteral("Text"), QStringLiteral("File")}));
    EXPECT_EQ(texts(top[1]->menu()->actions()[2]->menu()),
        (QStringList{QStringLiteral("Hash Value"), QStringLiteral("File")}));

    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"TypeConfigItem", QKeySequence(QStringLiteral("Ctrl+T"))},
        {"SaveConfigItem", QKeySequence(QStringLiteral("Ctrl+L"))},
        {"SaveDataItem", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"ExitItem", QKeySequence(QStringLiteral("Ctrl+X"))},
        {"RememberItem", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"HelpTopicsItem", QKeySequence(QStringLiteral("Ctrl+H"))},
        {"AboutItem", QKeySequence(QStringLiteral("Ctrl+A"))},
    };
    for (const auto& [name, shortcut] : shortcuts) {
        EXPECT_EQ(menuItem(name)->shortcut(), shortcut) << name;
    }
    EXPECT_TRUE(menuItem("HmacTextItem")->isChecked());
    EXPECT_FALSE(menuItem("HmacFileItem")->isChecked());
    EXPECT_TRUE(menuItem("CompareHashItem")->isChecked());
    EXPECT_FALSE(menuItem("CompareFileItem")->isChecked());
    EXPECT_FALSE(menuItem("RememberItem")->isChecked());
}

TEST_F(WindowModes, FileAndTextSwitchTheFileOnlyRows)
{
    open();
    selectAll();
    compareBox()->setText(QStringLiteral("kept"));
    menuItem("CompareFileItem")->trigger();
    ASSERT_TRUE(find<QWidget>("openButton2")->isEnabled());

    textBox1()->setText(QStringLiteral("/some/file"));
    textMode()->setChecked(true);
    EXPECT_FALSE(fileMode()->isChecked());
    // The hint is drawn by the box; the box itself holds nothing.
    EXPECT_TRUE(textBox1()->text().isEmpty());
    EXPECT_EQ(textBox1()->placeholderText(), QStringLiteral("[Type Here]"));
    EXPECT_FALSE(compareBox()->isEnabled());
    EXPECT_EQ(compareBox()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(find<QWidget>("openButton2")->isEnabled());
    expectChecks([](HashKind kind) { return !FileOnly.contains(kind); }, true);

    fileMode()->setChecked(true);
    EXPECT_TRUE(textBox1()->text().isEmpty());
    EXPECT_TRUE(textBox1()->placeholderText().isEmpty());
    EXPECT_TRUE(compareBox()->isEnabled());
    EXPECT_TRUE(find<QWidget>("openButton2")->isEnabled());
    for (const HashKind kind : FileOnly) {
        EXPECT_TRUE(check(kind)->isEnabled());
        EXPECT_TRUE(check(kind)->isChecked()); // the check it had before the switch
    }

    // With "Compare To" "Hash Value", the comparison button stays off in File mode.
    menuItem("CompareHashItem")->trigger();
    textMode()->setChecked(true);
    fileMode()->setChecked(true);
    EXPECT_FALSE(find<QWidget>("openButton2")->isEnabled());
}

TEST_F(WindowModes, HmacDisablesTheUnkeyedTypes)
{
    open();
    selectAll();
    hmac()->setChecked(true);
    EXPECT_TRUE(hmacBox()->isEnabled());
    EXPECT_FALSE(find<QWidget>("openButton3")->isEnabled()); // "HMAC Type" is "Text"
    expectChecks([](HashKind kind) { return HashCatalogue::isKeyed(kind); }, true);
    // The keyed types are the ones left: the first 28's fourteen and ten of the added ones.
    int keyed = 0;
    for (const HashInfo& info : HashCatalogue::all()) {
        keyed += check(info.kind)->isEnabled() ? 1 : 0;
    }
    EXPECT_EQ(keyed, 14 + 10);
    for (const HashKind kind : UnkeyedToo) {
        EXPECT_FALSE(check(kind)->isEnabled()) << HashCatalogue::info(kind).displayName;
    }
    EXPECT_TRUE(textBox1()->isEnabled());
    EXPECT_TRUE(compareBox()->isEnabled());

    hmacBox()->setText(QStringLiteral("secret"));
    hmac()->setChecked(false);
    EXPECT_FALSE(hmacBox()->isEnabled());
    EXPECT_TRUE(hmacBox()->text().isEmpty());
    EXPECT_FALSE(find<QWidget>("openButton3")->isEnabled());
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_TRUE(check(info.kind)->isEnabled()) << info.displayName;
    }
    // Each gets back the check it had before HMAC was ticked.
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_TRUE(check(info.kind)->isChecked()) << info.displayName;
    }
}

// A row withdrawn by a mode and offered again gets back its own check, checked or not; a
// change made meanwhile (Select None) stands.
TEST_F(WindowModes, SwitchingBackRestoresTheChecksUnlessChangedMeanwhile)
{
    open();
    select({HashKind::MD5, HashKind::GOST, HashKind::Ed2kHash, HashKind::MD2});
    textMode()->setChecked(true);
    hmac()->setChecked(true); // MD2 withdrawn too
    hmac()->setChecked(false);
    fileMode()->setChecked(true);
    for (const HashInfo& info : HashCatalogue::all()) {
        const bool selected = info.kind == HashKind::MD5 || info.kind == HashKind::GOST ||
            info.kind == HashKind::Ed2kHash || info.kind == HashKind::MD2;
        EXPECT_EQ(check(info.kind)->isChecked(), selected) << info.displayName;
        EXPECT_TRUE(check(info.kind)->isEnabled()) << info.displayName;
    }

    textMode()->setChecked(true);
    m_window->SetAllChecks(false); // "Select None" while the file-only rows are withdrawn
    fileMode()->setChecked(true);
    for (const HashInfo& info : HashCatalogue::all()) {
        EXPECT_FALSE(check(info.kind)->isChecked()) << info.displayName;
    }
}

TEST_F(WindowModes, HmacInTextModeKeepsTheFileOnlyRowsDisabled)
{
    open();
    textMode()->setChecked(true);
    hmac()->setChecked(true);
    hmac()->setChecked(false);
    expectChecks([](HashKind kind) { return !FileOnly.contains(kind); }, false);
    for (const HashKind kind : UnkeyedToo) {
        EXPECT_TRUE(check(kind)->isEnabled());
    }
}

TEST_F(WindowModes, WithHmacSetBothModesWriteTypeHere)
{
    open();
    hmac()->setChecked(true);
    textMode()->setChecked(true);
    EXPECT_TRUE(textBox1()->text().isEmpty());
    EXPECT_EQ(textBox1()->placeholderText(), QStringLiteral("[Type Here]"));
    EXPECT_FALSE(compareBox()->isEnabled());
    textBox1()->setText(QStringLiteral("changed"));
    fileMode()->setChecked(true);
    EXPECT_TRUE(textBox1()->text().isEmpty());
    EXPECT_EQ(textBox1()->placeholderText(), QStringLiteral("[Type Here]"));
    // The comparison box follows the input mode: a keyed File run compares too.
    EXPECT_TRUE(compareBox()->isEnabled());
}

TEST_F(WindowModes, CompareAndKeyMenusBehaveAsPairs)
{
    open();
    QAction* hashValue = menuItem("CompareHashItem");
    QAction* compareFile = menuItem("CompareFileItem");
    compareBox()->setText(QStringLiteral("untouched"));
    compareFile->trigger();
    EXPECT_TRUE(compareFile->isChecked());
    EXPECT_FALSE(hashValue->isChecked());
    EXPECT_TRUE(find<QWidget>("openButton2")->isEnabled());
    compareFile->trigger(); // clicking the checked item keeps it
    EXPECT_TRUE(compareFile->isChecked());
    hashValue->trigger();
    EXPECT_TRUE(hashValue->isChecked());
    EXPECT_FALSE(compareFile->isChecked());
    EXPECT_FALSE(find<QWidget>("openButton2")->isEnabled());
    EXPECT_EQ(compareBox()->text(), QStringLiteral("untouched"));

    QAction* keyText = menuItem("HmacTextItem");
    QAction* keyFile = menuItem("HmacFileItem");
    keyFile->trigger();
    EXPECT_TRUE(keyFile->isChecked());
    EXPECT_FALSE(keyText->isChecked());
    EXPECT_FALSE(find<QWidget>("openButton3")->isEnabled()); // HMAC is off
    hmac()->setChecked(true);
    EXPECT_TRUE(find<QWidget>("openButton3")->isEnabled());
    keyText->trigger();
    EXPECT_FALSE(find<QWidget>("openButton3")->isEnabled());
    keyFile->trigger();
    EXPECT_TRUE(find<QWidget>("openButton3")->isEnabled());
}

// Each refused request: its message in its box, the rows emptied, no run, no dialog.
TEST_F(WindowModes, RefusedRequestsWriteTheirMessage)
{
    open();
    const QString input = file(QStringLiteral("in.txt"), "abc");
    const QString other = file(QStringLiteral("other.txt"), "abd");
    const QString folder = m_dir.path();
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));

    struct Case {
        const char* what;
        bool text;
        QString input;
        QString compare;
        bool compareWithFile;
        bool keyFile;
        QString key;
        const char* box;
        const char* message;
        const char* sizeShown;
    };
    const Case cases[] = {
        {"empty text", true, QString(), QString(), false, false, QString(), "textBox1",
            "---> Enter Text To Hash <---", ""},
        {"text with a missing key file", true, QStringLiteral("abc"), QString(), false, true,
            missing, "HMACBox", "Invalid HMAC File!", ""},
        {"empty file name", false, QString(), QString(), false, false, QString(), "textBox1",
            "Invalid File Name!", ""},
        {"folder", false, folder, QString(), false, false, QString(), "textBox1",
            "Invalid File Name!", ""},
        {"missing file", false, missing, QString(), false, false, QString(), "textBox1",
            "Invalid File Name!", ""},
        {"missing comparison file", false, input, missing, true, false, QString(), "CompareBox",
            "Invalid File Name!", "3 bytes"},
        {"same file", false, input, input, true, false, QString(), "CompareBox",
            "Same file selected.", "3 bytes"},
        {"missing key file", false, input, QString(), false, true, missing, "HMACBox",
            "Invalid HMAC File!", "3 bytes"},
        {"missing key file after a typed value", false, input, QStringLiteral("ABC"), false, true,
            missing, "HMACBox", "Invalid HMAC File!", "3 bytes"},
        {"missing key file after a comparison file", false, input, other, true, true, missing,
            "HMACBox", "Invalid HMAC File!", "3 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A run first, so that there is something to clear.
        hmac()->setChecked(false);
        fileMode()->setChecked(true);
        menuItem("CompareHashItem")->trigger();
        compareBox()->clear();
        textBox1()->setText(input);
        check(HashKind::MD5)->setChecked(true);
        hashAndWait();
        ASSERT_EQ(entries(HashKind::MD5).size(), 1);

        if (c.text) {
            textMode()->setChecked(true);
        }
        if (c.keyFile) {
            hmac()->setChecked(true);
            menuItem("HmacFileItem")->trigger();
            hmacBox()->setText(c.key);
        }
        check(HashKind::MD5)->setChecked(true);
        menuItem(c.compareWithFile ? "CompareFileItem" : "CompareHashItem")->trigger();
        textBox1()->setText(c.input);
        compareBox()->setText(c.compare);
        QTest::mouseClick(button1(), Qt::LeftButton);

        EXPECT_EQ(find<QLineEdit>(c.box)->text(), QString::fromUtf8(c.message));
        EXPECT_TRUE(entries(HashKind::MD5).isEmpty());
        EXPECT_FALSE(m_window->isRunning());
        EXPECT_EQ(button1()->text(), QStringLiteral("Hash It!"));
        EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
        EXPECT_EQ(progress()->maximum(), 0);
        EXPECT_EQ(progress()->value(), 0);
        EXPECT_EQ(find<QLabel>("sizeLabel")->text(), QString::fromUtf8(c.sizeShown));
        EXPECT_TRUE(find<QLabel>("sizeLabel2")->text().isEmpty());
        EXPECT_TRUE(messageBoxTexts().isEmpty());
        QTest::qWait(20); // a run, had one started, would show itself now
        EXPECT_EQ(statLabel()->text(), QStringLiteral("IDLE"));
        menuItem("HmacTextItem")->trigger();
    }
}

TEST_F(WindowModes, OpenButtonsFillTheirBoxes)
{
    open();
    const QString input = file(QStringLiteral("input.bin"), "abc");
    const QString other = file(QStringLiteral("other.bin"), "abd");

    textMode()->setChecked(true);
    answerFileDialog(input);
    QTest::mouseClick(find<QToolButton>("openButton"), Qt::LeftButton);
    EXPECT_TRUE(fileMode()->isChecked());
    EXPECT_EQ(QDir::cleanPath(textBox1()->text()), QDir::cleanPath(input));
    EXPECT_EQ(m_dialogFilters, QStringList{QStringLiteral("All Files (*)")});

    answerFileDialog(QString()); // cancelled: nothing changes
    QTest::mouseClick(find<QToolButton>("openButton"), Qt::LeftButton);
    EXPECT_EQ(QDir::cleanPath(textBox1()->text()), QDir::cleanPath(input));

    menuItem("CompareFileItem")->trigger();
    answerFileDialog(other);
    QTest::mouseClick(find<QToolButton>("openButton2"), Qt::LeftButton);
    EXPECT_EQ(QDir::cleanPath(compareBox()->text()), QDir::cleanPath(other));
    EXPECT_EQ(QDir::cleanPath(textBox1()->text()), QDir::cleanPath(input));

    hmac()->setChecked(true);
    menuItem("HmacFileItem")->trigger();
    textMode()->setChecked(true);
    answerFileDialog(other);
    QTest::mouseClick(find<QToolButton>("openButton3"), Qt::LeftButton);
    EXPECT_EQ(QDir::cleanPath(hmacBox()->text()), QDir::cleanPath(other));
    EXPECT_TRUE(textMode()->isChecked()); // the key button leaves the mode alone
}

TEST_F(WindowModes, EditingKeysStayWithAFocusedBox)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy about(menuItem("AboutItem"), &QAction::triggered);
    QSignalSpy exit(menuItem("ExitItem"), &QAction::triggered);

    textBox1()->setText(QStringLiteral("some/path"));
    textBox1()->setFocus();
    QTest::keyClick(textBox1(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(textBox1()->selectedText(), QStringLiteral("some/path"));
    EXPECT_EQ(about.count(), 0);
    QTest::keyClick(textBox1(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(textBox1()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("some/path"));
    EXPECT_EQ(exit.count(), 0);
    EXPECT_TRUE(m_window->isVisible());
    QTest::keyClick(textBox1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textBox1()->text(), QStringLiteral("some/path"));

    // Elsewhere the menu shortcuts act.
    button1()->setFocus();
    QTest::keyClick(button1(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(about.count(), 1);
    QTest::keyClick(button1(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(m_window->isVisible());
}

// The name of a focused control: a row's controls as "<row>/<control>".
QString focusName(const QWidget* widget)
{
    if (widget == nullptr) {
        return QStringLiteral("(none)");
    }
    const auto* row = qobject_cast<const HashRowPanel*>(widget->parentWidget());
    return row != nullptr ? row->objectName() + QLatin1Char('/') + widget->objectName()
                          : widget->objectName();
}

// The shown rows, top to bottom, each with its check box, value box and copy button, the ED2K
// link buttons after the ED2K Link row.
QList<QStringList> stackedLines()
{
    const char* stacked[] = {"MD2Panel", "MD4Panel", "MD5Panel", "SHA1Panel", "SHA256Panel",
        "SHA384Panel", "SHA512Panel", "RIPE128Panel", "RIPE160Panel", "RIPE256Panel",
        "RIPE320Panel", "WHIRLPanel", "HAVALPanel", "PANPanel", "TIGERPanel", "ADLERPanel",
        "CRC16Panel", "CRC16CPanel", "CRC32Panel", "G3Panel", "G5Panel", "FCS16Panel", "FCS32Panel",
        "GOSTPanel", "SIZEPanel", "EDHPanel", "EDLPanel", "EDUPanel"};
    QList<QStringList> lines;
    for (const char* row : stacked) {
        QStringList line;
        for (const char* part : {"CK", "BOX", "CPY"}) {
            line.append(QString::fromLatin1(row) + QLatin1Char('/') + QLatin1String(part));
        }
        lines.append(line);
        if (QLatin1String(row) == QLatin1String("EDLPanel")) {
            lines.append({QStringLiteral("edButton"), QStringLiteral("edButton2")});
        }
    }
    return lines;
}

// Tab visits the boxes, the row area once, "Hash It!" and the modes; the row area is entered at
// the first row's check box.
TEST_F(WindowModes, TabVisitsTheBoxesTheRowAreaOnceHashItThenTheModes)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // Everything enabled but the key box and its button (Tab skips disabled controls).
    menuItem("CompareFileItem")->trigger();
    find<QPushButton>("edButton")->setEnabled(true);
    find<QPushButton>("edButton2")->setEnabled(true);

    const QStringList expected{QStringLiteral("textBox1"), QStringLiteral("openButton"),
        QStringLiteral("CompareBox"), QStringLiteral("openButton2"), QStringLiteral("HMACCheck"),
        QStringLiteral("PriorityList"), QStringLiteral("MD2Panel/CK"), QStringLiteral("button1"),
        QStringLiteral("radioButton1"), QStringLiteral("textBox1")};
    textBox1()->setFocus();
    QStringList visited{focusName(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusName(QApplication::focusWidget()));
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
        expected.join(QLatin1Char(' ')).toStdString());

    // Backwards, the same stops.
    QStringList back{focusName(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.append(focusName(QApplication::focusWidget()));
    }
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(
        back.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

// From the comparison box to "Hash It!" with the rows every window starts with: the key
// controls are disabled, so four presses (HMAC:, Priority, the rows, "Hash It!").
TEST_F(WindowModes, FromTheComparisonBoxToHashItIsFourTabs)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    compareBox()->setFocus();
    int presses = 0;
    while (QApplication::focusWidget() != button1() && presses < 100) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++presses;
    }
    EXPECT_EQ(presses, 4);
}

// Inside the row area the arrow keys reach every control of every shown row in the order
// they stand: down the first column, along each row, and up again; Tab leaves at "Hash It!"
// and comes back to the control last used.
TEST_F(WindowModes, TheArrowKeysReachEveryControlOfTheRows)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    find<QPushButton>("edButton")->setEnabled(true);
    find<QPushButton>("edButton2")->setEnabled(true);
    const QList<QStringList> lines = stackedLines();
    auto* panel = find<QScrollArea>("MainPanel");

    find<QComboBox>("PriorityList")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(QApplication::focusWidget()), lines.first().first());
    QStringList down{lines.first().first()};
    QStringList downExpected{lines.first().first()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        down.append(focusName(QApplication::focusWidget()));
        downExpected.append(lines[i].first());
        // The focused control is scrolled into sight (the last check box's frame reaches 3
        // pixels past the end of the rows, which no scrolling shows).
        QWidget* focused = QApplication::focusWidget();
        const QRect shown(focused->mapTo(panel->viewport(), QPoint()), focused->size());
        EXPECT_TRUE(panel->viewport()->rect().contains(shown.adjusted(0, 0, 0, -3)))
            << down.back().toStdString() << " at " << shown.y() << " in "
            << panel->viewport()->height();
    }
    EXPECT_EQ(down.join(QLatin1Char(' ')).toStdString(),
        downExpected.join(QLatin1Char(' ')).toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // no row below: stays
    EXPECT_EQ(focusName(QApplication::focusWidget()), lines.last().first());

    // Each row along and back, from the last up to the first.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        SCOPED_TRACE(lines[i].first().toStdString());
        ASSERT_EQ(focusName(QApplication::focusWidget()), lines[i].first());
        for (qsizetype c = 1; c < lines[i].size(); ++c) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_EQ(focusName(QApplication::focusWidget()), lines[i][c]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the row's end: stays
        EXPECT_EQ(focusName(QApplication::focusWidget()), lines[i].last());
        for (qsizetype c = lines[i].size() - 2; c >= 0; --c) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        }
        EXPECT_EQ(focusName(QApplication::focusWidget()), lines[i].first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }

    // Up and down keep the column; Ctrl+End and Ctrl+Home go to the last and the first row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // MD2Panel/BOX
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("MD4Panel/BOX"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("EDUPanel/BOX"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // the strip has two buttons
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("edButton2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("MD2Panel/BOX"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("MD2Panel/BOX"));

    // Space still ticks the focused check box; a disabled control is passed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ASSERT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("MD2Panel/CK"));
    const bool before = check(HashKind::MD2)->isChecked();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_NE(check(HashKind::MD2)->isChecked(), before);
    check(HashKind::MD4)->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("MD4Panel/BOX"));
}

// The Tab stop of the rows is always a control that can take the focus: in Text mode the
// first row whose check box is enabled... or, with only file-only rows shown, another control.
TEST_F(WindowModes, TheRowsStayOneTabStopWhenTheirCheckBoxesAreDisabled)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    for (std::size_t i = 0; i < HashKindCount; ++i) {
        rowVisibility()[i] = HashCatalogue::isFileOnly(HashCatalogue::kindAt(i));
    }
    m_window->LayoutRows();
    textMode()->setChecked(true); // disables every shown check box
    find<QComboBox>("PriorityList")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(QApplication::focusWidget()), QStringLiteral("G3Panel/BOX"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button1());
}

// Nice value of each thread of this process other than the calling one.
std::vector<int> otherThreadNiceValues()
{
    std::vector<int> values;
    const long self = currentThreadId();
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        if (task.toLong() != self) {
            values.push_back(threadNiceValue(task.toLong()));
        }
    }
    return values;
}

TEST_F(WindowModes, PriorityOfALiveWorkerChangesAtOnce)
{
    open();
    textBox1()->setText(sparseFile(QStringLiteral("long.bin"), 256 << 20));
    select({HashKind::MD2});
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitRunning());
    const auto hasLowest = [] {
        const std::vector<int> nice = otherThreadNiceValues();
        return std::find(nice.begin(), nice.end(), 19) != nice.end();
    };
    EXPECT_FALSE(hasLowest());
    find<QComboBox>("PriorityList")->setCurrentIndex(0); // "Lowest"
    EXPECT_TRUE(QTest::qWaitFor(hasLowest, 2000));
}

} // namespace
} // namespace talvex
