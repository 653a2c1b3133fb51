// The window as a screen reader meets it, through Qt's accessibility interfaces of the real
// window: every control has a name, the caption labels are buddies of their boxes, the
// rows are read in the order they stand, and the status change is announced.
#include "gui_fixture.h"

#include "gui/widgets/announce.h"

#include <QAccessible>
#include <QToolButton>

#include <vector>

namespace talvex {
namespace {

using test::WindowTest;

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
        std::vector<QObject*> children;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            children.push_back(child != nullptr ? child->object() : nullptr);
            if (child != nullptr) {
                EXPECT_EQ(face->indexOfChild(child), i);
            }
        }
        return children;
    }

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
        EXPECT_EQ(nameOf(panel->copyButton()), QStringLiteral("Copy %1 value").arg(text));
        EXPECT_EQ(nameOf(panel->valueBox()), QStringLiteral("%1 value").arg(text));
    }
    EXPECT_EQ(find<QLabel>("AnalyzingLabel")->buddy(), textBox1());
    EXPECT_EQ(find<QLabel>("CompareLabel")->buddy(), compareBox());

    // Nothing a user can act on is left without a name.
    int acted = 0;
    walk(QAccessible::queryAccessibleInterface(m_window.get()),
        [&acted](QAccessibleInterface* face) {
            switch (face->role()) {
            case QAccessible::PushButton:
            case QAccessible::CheckBox:
            case QAccessible::RadioButton:
            case QAccessible::EditableText:
            case QAccessible::List:
            case QAccessible::ComboBox:
                ++acted;
                EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
                    << face->object()->metaObject()->className() << " "
                    << face->object()->objectName().toStdString() << " role " << face->role();
                break;
            default: break;
            }
        });
    EXPECT_GE(acted, 3 * 28 + 6);
}

TEST_F(WindowAccessibility, TheRowsAreReadInTheOrderTheyStand)
{
    open();
    std::vector<QObject*> expected;
    std::vector<QWidget*> shown;
    for (QWidget* child : m_window->rowArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            shown.push_back(child);
        }
    }
    std::stable_sort(shown.begin(), shown.end(),
        [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    expected.assign(shown.begin(), shown.end());
    ASSERT_GE(expected.size(), 28U);
    EXPECT_EQ(childrenOf(m_window->rowArea()), expected);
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
    setAnnouncementObserverForTests([&](QWidget* widget, const QString& text) {
        if (widget == statLabel()) {
            said.append(text);
        }
    });
    hashAndWait();
    setAnnouncementObserverForTests({});
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), QStringLiteral("IDLE"));
    EXPECT_TRUE(said.contains(QStringLiteral("WORKING")));
}

} // namespace
} // namespace talvex
