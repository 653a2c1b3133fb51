// The window as a screen reader meets it, through Qt's accessibility interfaces of the real
// window: every control has a name, the caption labels are buddies of their boxes, the
// rows are read in the order they stand, and the status change is announced.
#include "gui_fixture.h"

#include "gui/widgets/announce.h"

#include <QAccessible>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <vector>

namespace talvex {
namespace {

using test::WindowTest;

// Reads the open window through QAccessible and compares names, values, roles, descriptions and
// child order with what the widgets show. The fixture's static helpers turn a widget into its
// accessible name, its list of accessible children, or a walk over the whole tree below it; the
// tests find widgets by object name or by hash kind and pass them in. Tests that need values first
// select hash types and fill the boxes, then run to the end, because sizes and hashes are read
// from a finished run. Announcements do not come through the interfaces but through an observer,
// which the test must remove again.
class WindowAccessibility : public WindowTest {
protected:
    static QString nameOf(QObject* object)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    }

    // The objects of `object`'s accessible children, in the interface's order.
    static std::vector<QObject*> childrenOf(QObject* object)
    {
        // An object without an interface gives an empty list. A child without one still takes a
        // slot, as null, so that positions match the interface's own indexes and a gap shows up in
        // the comparison.
        std::vector<QObject*> children;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            children.push_back(child != nullptr ? child->object() : nullptr);
            if (child != nullptr) {
                // The two directions must agree: asking for child i and then for that child's
                // index has to give i again.
                EXPECT_EQ(face->indexOfChild(child), i);
            }
        }
        return children;
    }

    // Visits a node before its children, depth first. The starting interface must not be null, as
    // it is visited unchecked; null children are skipped.
    static void walk(
        QAccessibleInterface* face, const std::function<void(QAccessibleInterface*)>& visit)
    {
        visit(face);
        for (int i = 0; i < face->childCount(); ++i) {
            if (QAccessibleInterface* child = face->child(i)) {
                walk(child, visit);
            }
        }
    }
};

TEST_F(WindowAccessibility, TheBoxesAndButtonsHaveNames)
{
    open();
    const std::pair<const char*, QString> named[] = {
        {"textBox1", QStringLiteral("Input file or text")},
        {"CompareBox", QStringLiteral("Comparison file or value")},
        {"HMACBox", QStringLiteral("HMAC key")},
        {"openButton", QStringLiteral("Open the input file")},
        {"openButton2", QStringLiteral("Open the comparison file")},
        {"openButton3", QStringLiteral("Open the HMAC key file")},
    };
    for (const auto& [name, expected] : named) {
        EXPECT_EQ(nameOf(find<QWidget>(name)), expected) << name;
    }
    for (const RowTexts& texts : allRowTexts()) {
        const QString text = test::qs(texts.rowText);
        HashRowPanel* panel = m_window->row(texts.kind);
        // Both names are built from the row's own text, so for MD5 they are "Copy MD5 value" and
        // "MD5 value".
        EXPECT_EQ(nameOf(panel->copyButton()), QStringLiteral("Copy %1 value").arg(text));
        EXPECT_EQ(nameOf(panel->valueBox()), QStringLiteral("%1 value").arg(text));
    }
    EXPECT_EQ(find<QLabel>("AnalyzingLabel")->buddy(), textBox1());
    EXPECT_EQ(find<QLabel>("CompareLabel")->buddy(), compareBox());

    // Nothing a user can act on is left without a name.
    int acted = 0;
    walk(QAccessible::queryAccessibleInterface(m_window.get()),
        [&acted](QAccessibleInterface* face) {
            // Only roles a user can operate or read a value from are counted; containers and plain
            // labels may stay unnamed.
            switch (face->role()) {
            case QAccessible::PushButton:
            case QAccessible::CheckBox:
            case QAccessible::RadioButton:
            case QAccessible::EditableText:
            case QAccessible::List:
            case QAccessible::ComboBox:
            case QAccessible::ProgressBar:
            case QAccessible::ScrollBar:
                ++acted;
                EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
                    << face->object()->metaObject()->className() << " "
                    << face->object()->objectName().toStdString() << " role " << face->role();
                break;
            default: break;
            }
        });
    // Keeps the walk from passing by finding nothing: 28 rows with a check box, a value box and a
    // copy button each make 84, and at least 6 controls outside them bring it to 90.
    EXPECT_GE(acted, 3 * 28 + 6);
}

TEST_F(WindowAccessibility, TheRowsAreReadInTheOrderTheyStand)
{
    open();
    std::vector<QObject*> expected;
    std::vector<QWidget*> shown;
    for (QWidget* child : m_window->rowArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true only for a child that is itself hidden, so rows scrolled out of view
        // still count.
        if (!child->isHidden()) {
            shown.push_back(child);
        }
    }
    // The expected order comes from the positions on screen, not from the order of creation.
    // Children at the same height keep their order from findChildren.
    std::stable_sort(shown.begin(), shown.end(),
        [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    expected.assign(shown.begin(), shown.end());
    ASSERT_GE(expected.size(), 28U);
    EXPECT_EQ(childrenOf(m_window->rowArea()), expected);
    // Pins the top row by kind, since the comparison above would also hold for rows standing in
    // some other order.
    EXPECT_EQ(expected.front()->objectName(), m_window->row(HashKind::MD2)->objectName());

    // Within a row: the check box, the value, the copy button.
    HashRowPanel* md5 = m_window->row(HashKind::MD5);
    EXPECT_EQ(childrenOf(md5),
        (std::vector<QObject*>{md5->checkBox(), md5->valueBox(), md5->copyButton()}));
}

TEST_F(WindowAccessibility, TheReturnToIdleIsAnnounced)
{
    open();
    select({HashKind::MD5});
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    QStringList said;
    // The observer captures the local list by reference, so it must be gone before this test
    // returns. It is removed right after the run, ahead of the first assertion that could leave
    // the function early.
    setAnnouncementObserverForTests([&](QWidget* widget, const QString& text) {
        if (widget == statLabel()) {
            said.append(text);
        }
    });
    hashAndWait();
    setAnnouncementObserverForTests({});
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), QStringLiteral("IDLE"));
    // Without this, a label that announced only IDLE and never the start of the run would pass.
    EXPECT_TRUE(said.contains(QStringLiteral("WORKING")));
}

// The controls that showed only their value, or nothing, are named by what they show, and
// the value is their value.
TEST_F(WindowAccessibility, ValuesAreNamedByWhatTheyShow)
{
    open();
    const auto face = [this](const char* name) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(find<QWidget>(name));
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this lambda returns a pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    QAccessibleInterface* priority = face("PriorityList");
    EXPECT_EQ(priority->role(), QAccessible::ComboBox);
    EXPECT_EQ(priority->text(QAccessible::Name), QStringLiteral("Priority"));
    EXPECT_EQ(priority->text(QAccessible::Value), QStringLiteral("Normal"));
    // The interface fetched above is kept across the change, so the checks that follow show that
    // the value is read afresh while the name stays.
    find<QComboBox>("PriorityList")->setCurrentIndex(0);
    EXPECT_EQ(priority->text(QAccessible::Name), QStringLiteral("Priority"));
    EXPECT_EQ(priority->text(QAccessible::Value), QStringLiteral("Lowest"));
    // Its text too, where screen readers on Linux read what a named drop-down list shows.
    ASSERT_NE(priority->textInterface(), nullptr);
    EXPECT_EQ(priority->textInterface()->text(0, priority->textInterface()->characterCount()),
        QStringLiteral("Lowest"));
    ASSERT_EQ(priority->childCount(), 1); // its list, as Qt has it
    EXPECT_EQ(priority->child(0)->childCount(), 5);
    ASSERT_NE(priority->actionInterface(), nullptr);
    EXPECT_TRUE(priority->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));

    EXPECT_EQ(face("progressBar1")->text(QAccessible::Name), QStringLiteral("Progress"));
    auto* panel = find<QScrollArea>("MainPanel");
    EXPECT_EQ(nameOf(panel->verticalScrollBar()), QStringLiteral("Scroll the hash types"));

    select({HashKind::MD5});
    // Comparing with a file has to be chosen before the run; the second size label is then filled
    // from the one-byte file, which also covers the singular "byte".
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    compareBox()->setText(file(QStringLiteral("a.txt"), "a"));
    hashAndWait();
    QAccessibleInterface* size = face("sizeLabel");
    EXPECT_EQ(size->role(), QAccessible::StaticText);
    EXPECT_EQ(size->text(QAccessible::Name), QStringLiteral("File Size"));
    EXPECT_EQ(size->text(QAccessible::Value), QStringLiteral("3 bytes"));
    ASSERT_NE(size->textInterface(), nullptr);
    EXPECT_EQ(size->textInterface()->text(0, size->textInterface()->characterCount()),
        QStringLiteral("3 bytes"));
    QAccessibleInterface* size2 = face("sizeLabel2");
    EXPECT_EQ(size2->text(QAccessible::Name), QStringLiteral("Comparison Size"));
    EXPECT_EQ(size2->text(QAccessible::Value), QStringLiteral("1 byte"));
    // Its tooltip is the form's, the input's; its description is its own.
    EXPECT_EQ(
        size2->text(QAccessible::Description), QStringLiteral("Size of the comparison file."));
    EXPECT_EQ(face("sizeLabel2a")->text(QAccessible::Description),
        QStringLiteral("Size of the comparison file."));
    EXPECT_EQ(face("sizeLabel")->text(QAccessible::Description),
        QStringLiteral("Size of the selected file or text string."));
}

// A value box reads as a read-only text field holding its values, not as a list of items.
TEST_F(WindowAccessibility, AValueBoxIsAReadOnlyTextField)
{
    open();
    select({HashKind::MD5, HashKind::Ed2kHash});
    menuItem("CompareFileItem")->trigger();
    textBox1()->setText(file(QStringLiteral("abc.txt"), "abc"));
    // An empty file separates the two hashes: MD5 has a value for it, ED2K has none and gives a
    // reason instead.
    compareBox()->setText(file(QStringLiteral("empty.txt"), QByteArray()));
    hashAndWait();
    QAccessibleInterface* md5 =
        QAccessible::queryAccessibleInterface(m_window->row(HashKind::MD5)->valueBox());
    ASSERT_NE(md5, nullptr);
    EXPECT_EQ(md5->role(), QAccessible::EditableText);
    EXPECT_TRUE(md5->state().readOnly);
    EXPECT_FALSE(md5->state().editable);
    EXPECT_EQ(md5->childCount(), 0);
    EXPECT_EQ(md5->text(QAccessible::Name), QStringLiteral("MD5 value"));
    // The input's value, then the comparison file's (RFC 1321: MD5 of "abc" and of "").
    const QString both =
        QStringLiteral("900150983cd24fb0d6963f7d28e17f72\nd41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5->text(QAccessible::Value), both);
    EXPECT_TRUE(md5->state().multiLine);
    ASSERT_NE(md5->textInterface(), nullptr);
    // Two values of 32 digits and the line break between them: 32 + 1 + 32 = 65 characters.
    EXPECT_EQ(md5->textInterface()->characterCount(), both.size());
    EXPECT_EQ(md5->textInterface()->text(0, 32), both.left(32));

    // Why a value is missing is its description, not only its tooltip.
    QAccessibleInterface* ed2k =
        QAccessible::queryAccessibleInterface(m_window->row(HashKind::Ed2kHash)->valueBox());
    // Section 0 to 0 is the first line, the input's value; what stands for the comparison file is
    // left to the description check.
    EXPECT_EQ(ed2k->text(QAccessible::Value).section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("a448017aaf21d8525fc10ae87aa6729d")); // rhash --ed2k
    EXPECT_TRUE(ed2k->text(QAccessible::Description)
                    .contains(QStringLiteral("not computed: an empty file has no ED2K hash")))
        << ed2k->text(QAccessible::Description).toStdString();
}

// What the boxes and buttons are described as follows what they do now.
TEST_F(WindowAccessibility, DescriptionsSayWhatTheControlsDoNow)
{
    open();
    const auto description = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    // A typed value by default, a file with "Compare To" "File"; the tooltip stays the form's.
    EXPECT_EQ(description(compareBox()),
        QStringLiteral("OPTIONAL: Enter the hash value the original file is expected to have."));
    menuItem("CompareFileItem")->trigger();
    EXPECT_EQ(description(compareBox()),
        QStringLiteral("OPTIONAL: Enter a file to be compared with the original file."));
    EXPECT_EQ(compareBox()->toolTip(),
        QStringLiteral("OPTIONAL: Enter a file to be compared with the original file."));
    // Switching back must restore the first text, so the description follows the menu in both
    // directions.
    menuItem("CompareHashItem")->trigger();
    EXPECT_EQ(description(compareBox()),
        QStringLiteral("OPTIONAL: Enter the hash value the original file is expected to have."));

    // Description and tooltip are compared with separate texts, so a description merely copied
    // from the tooltip would fail.
    EXPECT_EQ(description(find<QWidget>("openButton3")),
        QStringLiteral("Open a file to use as an HMAC key."));
    EXPECT_EQ(
        find<QWidget>("openButton3")->toolTip(), QStringLiteral("Open a file use as an HMAC key."));

    const QString hashIt =
        QStringLiteral("Calculate selected hashes for the currently entered data.");
    EXPECT_EQ(description(button1()), hashIt);
    select({HashKind::MD2});
    // 64 << 20 is 67,108,864 bytes. MD2 is slow enough that the run is still going while the
    // button is read.
    textBox1()->setText(sparseFile(QStringLiteral("long.bin"), 64 << 20));
    QTest::mouseClick(button1(), Qt::LeftButton);
    ASSERT_TRUE(waitRunning());
    EXPECT_EQ(button1()->text(), QStringLiteral("Abort"));
    EXPECT_EQ(description(button1()),
        QStringLiteral("Stop the run in progress; its values so far stay."));
    QTest::mouseClick(button1(), Qt::LeftButton);
    // Checked straight after the click, with no wait: stopping has to bring back the idle
    // description at once, whether or not the worker has ended.
    EXPECT_EQ(description(button1()), hashIt);
}

} // namespace
} // namespace talvex
