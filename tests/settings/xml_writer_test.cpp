// The text the store saves: a fixed layout and attribute order, a round trip that keeps every
// section, item and comment, and the encoding the declaration names.
#include "settings/ini_file_reader.h"
#include "settings_support.h"

#include <QString>

#include <gtest/gtest.h>

namespace talvex::test {
namespace {

TEST_F(XmlWriterTest, SavedFileLoadsAgainWithTheSameSectionsItemsAndComments)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("One"), QStringLiteral("k"), QStringLiteral("  blanks kept  ")));
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("One"), QStringLiteral("lines"), QStringLiteral("a\r\nb\tc")));
        ASSERT_TRUE(store.SetValue(QStringLiteral("Two"), QStringLiteral("k"), QString()));
        ASSERT_TRUE(store.SetComments(QStringLiteral("one"),
            {QStringLiteral(" padded "), QStringLiteral("   "), QString(),
                QStringLiteral("x < y & \"z\"")}));
        ASSERT_TRUE(store.SetComments(std::nullopt, {QStringLiteral("root")}));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const QByteArray saved = readBytes(file);
    const QStringList expected{
        QStringLiteral("sections"),
        QStringLiteral("  comment [root]"),
        QStringLiteral("  section name=[one]"),
        QStringLiteral("    comment [ padded ]"),
        QStringLiteral("    comment [   ]"),
        QStringLiteral("    comment []"),
        QStringLiteral("    comment [x < y & \"z\"]"),
        QStringLiteral("    item key=[k] value=[  blanks kept  ]"),
        QStringLiteral("    item key=[lines] value=[a\r\nb\tc]"),
        QStringLiteral("  section name=[two]"),
        QStringLiteral("    item key=[k] value=[]"),
    };
    EXPECT_EQ(describeFile(file), expected);

    IniFileReader again(file, m_messages.callback());
    EXPECT_EQ(again.GetValue(QStringLiteral("one"), QStringLiteral("lines")),
        QStringLiteral("a\r\nb\tc"));
    ASSERT_EQ(again.Save(), SaveOutcome::Written);
    EXPECT_EQ(readBytes(file), saved);
    EXPECT_TRUE(saved.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<sections>\n  <comment>"))
        << saved.constData();
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

// The exact text of a saved file, written out by hand: attributes in name order whatever order
// the file or the program gave them (so that every run writes the same bytes for the same
// content), one element per line, text and CDATA kept on their element's line, markup and line
// ends in values as references, XML comments and other processing instructions kept.
TEST_F(XmlWriterTest, SavedTextHasAFixedLayoutAndAttributeOrder)
{
    const QString file = fileWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!-- kept by hand -->\n"
                                  "<sections><?app hint?>"
                                  "<section zeta=\"1\" name=\"s\" alpha=\"2\">"
                                  "<item value=\"v\" mid=\"3\" key=\"k\" zeta=\"4\" alpha=\"5\"/>"
                                  "<comment>a &lt; b</comment></section>"
                                  "<section name=\"empty\"/></sections>");
    IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.SetValue(
        QStringLiteral("New"), QStringLiteral("Text"), QStringLiteral("x\"<>&\r\n\ty")));
    ASSERT_TRUE(store.SetComments(QStringLiteral("new"), {QStringLiteral("  "), QString()}));
    ASSERT_EQ(store.Save(), SaveOutcome::Written);
    const QByteArray expected =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<!-- kept by hand -->\n"
        "<sections>\n"
        "  <?app hint?>\n"
        "  <section alpha=\"2\" name=\"s\" zeta=\"1\">\n"
        "    <item alpha=\"5\" key=\"k\" mid=\"3\" value=\"v\" zeta=\"4\"/>\n"
        "    <comment>a &lt; b</comment>\n"
        "  </section>\n"
        "  <section name=\"empty\"/>\n"
        "  <section name=\"new\">\n"
        "    <comment><![CDATA[  ]]></comment>\n"
        "    <comment/>\n"
        "    <item key=\"text\" value=\"x&quot;&lt;&gt;&amp;&#xd;&#xa;&#x9;y\"/>\n"
        "  </section>\n"
        "</sections>\n";
    EXPECT_EQ(readBytes(file), expected);

    const IniFileReader again(file, m_messages.callback());
    EXPECT_EQ(again.GetValue(QStringLiteral("new"), QStringLiteral("text")),
        QStringLiteral("x\"<>&\r\n\ty"));
    EXPECT_EQ(again.GetValue(QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(XmlWriterTest, SaveWritesTheEncodingTheDeclarationNamesWhenItCanHoldTheText)
{
    const QString file = fileWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sections>"
                                  "<section name=\"caf\xE9\"><item key=\"k\" value=\"\xE9t\xE9\"/>"
                                  "</section></sections>");
    {
        IniFileReader store(file, m_messages.callback());
        EXPECT_EQ(store.GetValue(QString::fromUtf8("café"), QStringLiteral("k")),
            QString::fromUtf8("été"));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        const QByteArray bytes = readBytes(file);
        EXPECT_TRUE(bytes.contains("encoding='ISO-8859-1'")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("value=\"\xE9t\xE9\"")) << bytes.constData();

        // The euro sign has no Latin-1 byte: the file becomes UTF-8 and says so.
        ASSERT_TRUE(
            store.SetValue(QStringLiteral("k2"), QStringLiteral("k"), QString::fromUtf8("10 €")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
        const QByteArray utf8 = readBytes(file);
        EXPECT_TRUE(utf8.contains("encoding='UTF-8'")) << utf8.constData();
        EXPECT_TRUE(utf8.contains("value=\"10 \xE2\x82\xAC\"")) << utf8.constData();
    }
    const IniFileReader again(file, m_messages.callback());
    EXPECT_EQ(again.GetValue(QStringLiteral("k2"), QStringLiteral("k")), QString::fromUtf8("10 €"));
    EXPECT_EQ(
        again.GetValue(QString::fromUtf8("café"), QStringLiteral("k")), QString::fromUtf8("été"));
}

TEST_F(XmlWriterTest, AnEncodingQtCannotWriteBecomesUtf8)
{
    // 0x80 is the euro sign in windows-1252 (Python: b"\x80".decode("cp1252")).
    const QString file = fileWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?><sections>"
                                  "<section name=\"s\"><item key=\"k\" value=\"\x80\"/></section>"
                                  "</sections>");
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const QByteArray bytes = readBytes(file);
    EXPECT_TRUE(bytes.contains("encoding='UTF-8'")) << bytes.constData();
    EXPECT_EQ(IniFileReader(file).GetValue(QStringLiteral("s"), QStringLiteral("k")),
        QString::fromUtf8("€"));
}

} // namespace
} // namespace talvex::test
