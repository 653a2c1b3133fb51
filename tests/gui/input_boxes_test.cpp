// The input boxes on their own, without the window: which box a request reads, the program's
// messages counting as an empty box until the user edits it, undo taking a message or a trim
// back, and which comparison values are trimmed.
#include "gui/window/input_boxes.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace talvex {
namespace {

// Puts three real line edits into a shown window and hands them to InputBoxes, with a counter in
// place of the request that Enter starts. Each test gets a fresh set, so no text or undo history
// passes from one test to another.
class InputBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_host);
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself. The host window owns the line edits.
        for (QLineEdit*& box : m_lines) {
            box = new QLineEdit(&m_host);
            layout->addWidget(box);
        }
        m_host.show();
        // The object made from null pointers is replaced before wireKeys is called, so the handler
        // is tied to the real line edits.
        m_boxes = InputBoxes(m_lines[0], m_lines[1], m_lines[2]);
        m_boxes.wireKeys([this] { ++m_entered; });
    }

    QLineEdit* line(RequestInput which) const
    {
        // The enum's value is the index, so m_lines has to follow the order of RequestInput. A
        // value outside the array throws from at() instead of reading past the end.
        return m_lines.at(static_cast<std::size_t>(which));
    }

    // Sends real key presses, because to a QLineEdit setText is not an edit by the user: it emits
    // no textEdited and clears the undo history. Selecting everything first makes the typing
    // replace the old text.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    static void undo(QLineEdit* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    }

    // Declared first and so destroyed last: the line edits belong to it and outlive m_boxes, which
    // was given pointers to them.
    QWidget m_host;
    std::array<QLineEdit*, 3> m_lines{}; // by RequestInput
    InputBoxes m_boxes{nullptr, nullptr, nullptr};
    int m_entered = 0;
};

const struct {
    RequestInput which;
    const char* typed;
    const char* message;
} MessageCases[] = {
    {RequestInput::Input, "/tmp/abd.txt", "Invalid File Name!"},
    {RequestInput::Comparison, "/tmp/a.txt", "Same file selected."},
    {RequestInput::Key, "/tmp/key.bin", "Invalid HMAC File!"},
};

TEST_F(InputBoxesTest, AProgramMessageCountsAsEmptyUntilTheUserEditsTheBox)
{
    for (const auto& c : MessageCases) {
        SCOPED_TRACE(c.message);
        // The previous case leaves its text behind, and the check further down expects the other
        // two boxes to be empty.
        for (QLineEdit* box : m_lines) {
            box->clear();
        }
        QLineEdit* const box = line(c.which);
        ASSERT_EQ(m_boxes.box(c.which), box);
        const QString typed = QString::fromUtf8(c.typed);
        const QString message = QString::fromUtf8(c.message);
        type(box, typed);
        EXPECT_EQ(m_boxes.requestText(c.which), typed);

        m_boxes.showMessage(c.which, message);
        EXPECT_EQ(box->text(), message);
        EXPECT_TRUE(m_boxes.requestText(c.which).isEmpty());
        // The same message again is no second edit: one undo still brings back the typing.
        m_boxes.showMessage(c.which, message);
        EXPECT_TRUE(m_boxes.requestText(c.which).isEmpty());
        for (QLineEdit* other : m_lines) {
            if (other != box) {
                EXPECT_TRUE(other->text().isEmpty());
            }
        }
        undo(box);
        EXPECT_EQ(box->text(), typed);
        EXPECT_EQ(m_boxes.requestText(c.which), typed);

        // Typed by the user, the message's text is input.
        m_boxes.showMessage(c.which, message);
        // The box ends up with the same characters as the message, yet they now count as input.
        // What matters is who put the text there, so comparing the text with known messages would
        // not be enough.
        type(box, message);
        EXPECT_EQ(m_boxes.requestText(c.which), message);
    }
}

TEST_F(InputBoxesTest, ADisabledBoxTakesNoPartAndEnterInAnyBoxRequests)
{
    for (const auto& c : MessageCases) {
        QLineEdit* const box = line(c.which);
        box->setText(QString::fromUtf8(c.typed));
        // Disabling hides the text from a request without deleting it; the same text is read again
        // once the box is enabled.
        box->setEnabled(false);
        EXPECT_TRUE(m_boxes.requestText(c.which).isEmpty()) << c.typed;
        box->setEnabled(true);
        EXPECT_EQ(m_boxes.requestText(c.which), QString::fromUtf8(c.typed));
    }
    // Counts from the value at this point, so only the three key presses below matter, one for
    // each box.
    const int before = m_entered;
    for (QLineEdit* box : m_lines) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(m_entered - before, 3);
}

TEST_F(InputBoxesTest, OnlyAnEditableComparisonValueIsTrimmedAsAnEditUndoTakesBack)
{
    QLineEdit* const box = line(RequestInput::Comparison);
    const QString pasted = QStringLiteral(" \t900150983cd24fb0d6963f7d28e17f72\r\n");
    const QString value = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // Only the first case meets all three conditions: hash value mode, an enabled box and one that
    // isn't read-only. Each of the others breaks exactly one of them, so a failure names the
    // condition that was ignored.
    const struct {
        const char* name;
        CompareMode mode;
        bool enabled;
        bool readOnly;
        bool trimmed;
    } cases[] = {
        {"hash value", CompareMode::HashValue, true, false, true},
        {"comparison file", CompareMode::File, true, false, false},
        {"disabled box", CompareMode::HashValue, false, false, false},
        {"read-only box", CompareMode::HashValue, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both states are reset first, as the case before may have left the box disabled or
        // read-only.
        box->setEnabled(true);
        box->setReadOnly(false);
        box->setText(pasted); // as a paste would, with the line end
        box->setEnabled(c.enabled);
        box->setReadOnly(c.readOnly);
        m_boxes.trimComparison(c.mode);
        EXPECT_EQ(box->text(), c.trimmed ? value : pasted);
        if (c.trimmed) {
            // setText has cleared the undo history, so the only step there is to take back is the
            // trim. One undo must bring back the blanks at both ends together.
            undo(box);
            EXPECT_EQ(box->text(), pasted);
        }
    }
    // The input and the key are never trimmed.
    line(RequestInput::Input)->setText(pasted);
    line(RequestInput::Key)->setText(pasted);
    m_boxes.trimComparison(CompareMode::HashValue);
    EXPECT_EQ(line(RequestInput::Input)->text(), pasted);
    EXPECT_EQ(line(RequestInput::Key)->text(), pasted);
}

} // namespace
} // namespace talvex
