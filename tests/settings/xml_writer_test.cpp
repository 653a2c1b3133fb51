// The text the store saves: a fixed layout and attribute order, a round trip that keeps every
// section, item and comment, and the encoding the declaration names.
#include "settings/ini_file_reader.h"
#include "settings/xml_writer.h"
#include "settings_support.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QString>

#include <vector>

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

// What the reader accepts comes back the same after a save: the saved text loads into the same
// document (its nodes written out in full, blanks, instructions and comments included), and
// saving that again gives the same bytes.
TEST_F(XmlWriterTest, LoadSaveLoadIsTheIdentity)
{
    const std::vector<QByteArray> documents{
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sections/>",
        QByteArray(
            "<?xml version='1.0' standalone='yes'?><sections><?app?><?app  x  y ?><!----><!-- - -->"
            "</sections>"),
        "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.css\"?><sections/>",
        "<!DOCTYPE sections SYSTEM \"x.dtd\"><sections><section name=\"a\"/></sections>",
        "<!DOCTYPE sections [<!ENTITY e \"text\">]><sections><comment>&e;</comment></sections>",
        QByteArray("<sections><comment>&#xd;</comment><comment> &#xd;&#xa;\t </comment>"
                   "<comment><![CDATA[ \n ]]></comment><comment>   "
                   "</comment><comment>&#xa0;&#x2028;</comment>"
                   "<note>\r\n</note></sections>"),
        QByteArray("<sections><section name=\"s\"><item key=\"k\" value=\"&#x9;&#xa;&#xd; "
                   "&lt;&amp;&quot;'\"/>"
                   "<comment>a<b/>c&#xd;</comment></section></sections>"),
        "<sections><comment>&#x85;&#x2028;&#xFFFD;&#x10FFFF;\xF0\x9F\x98\x80</comment></sections>",
        QByteArray(
            "<sections><section name=\"]]>\"><comment><![CDATA[a]]]]><![CDATA[>b]]></comment>"
            "</section></sections>"),
        QByteArray("<sections>\n  <section name=\"a\">\n  </section>\n  <item key=\"k\" "
                   "value=\"v\"> </item>\n"
                   "</sections>\n"),
    };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.constData());
        const QString file = fileWith(document);
        QString first;
        {
            IniFileReader store(file, m_messages.callback());
            ASSERT_TRUE(store.Initialized());
            first = documentText(store.Document());
            ASSERT_EQ(store.Save(), SaveOutcome::Written);
        }
        const QByteArray saved = readBytes(file);
        {
            IniFileReader store(file, m_messages.callback());
            ASSERT_TRUE(store.Initialized()) << saved.constData();
            EXPECT_EQ(documentText(store.Document()), first) << saved.constData();
            ASSERT_EQ(store.Save(), SaveOutcome::Written);
        }
        EXPECT_EQ(readBytes(file), saved);
    }
    EXPECT_TRUE(m_messages.shown.isEmpty()) << m_messages.shown.join('\n').toStdString();
}

// Blanks are content only where nothing else is: the comment's blanks are kept, those that lay
// out the store's own elements are not.
TEST_F(XmlWriterTest, BlanksAreKeptInCommentsAndDroppedFromTheLayout)
{
    const QString file =
        fileWith("<sections>\n  <comment>&#xd;</comment>\n  <comment> \n </comment>\n"
                 "  <section name=\"a\">\n  </section>\n</sections>\n");
    const IniFileReader store(file, m_messages.callback());
    ASSERT_TRUE(store.Initialized());
    const QDomElement root = store.Document().documentElement();
    const QDomNodeList comments = root.elementsByTagName(QStringLiteral("comment"));
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments.at(0).toElement().text(), QStringLiteral("\r"));
    EXPECT_EQ(comments.at(1).toElement().text(), QStringLiteral(" \n "));
    EXPECT_FALSE(root.firstChildElement(QStringLiteral("section")).hasChildNodes());
    EXPECT_FALSE(root.firstChild().isText());
}

// Comments set through the store, white space and line ends alone included, come back as they
// were set.
TEST_F(XmlWriterTest, CommentsOfWhiteSpaceAndLineEndsSurvive)
{
    const QStringList texts{QStringLiteral("\r"), QStringLiteral(" \r\n "), QStringLiteral("\t"),
        QStringLiteral("\n\n"), QStringLiteral("a\rb")};
    const QString file = path(QStringLiteral("config.xml"));
    for (int round = 0; round < 2; ++round) {
        IniFileReader store(file, m_messages.callback());
        if (round == 0) {
            ASSERT_TRUE(store.SetComments(std::nullopt, texts));
        }
        QStringList found;
        for (QDomElement comment = store.Document().documentElement().firstChildElement();
             !comment.isNull(); comment = comment.nextSiblingElement()) {
            found.append(comment.text());
        }
        EXPECT_EQ(found, texts) << round;
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
}

// Characters no XML 1.0 text can hold, even as references, reach the document through the INI
// import (a control byte in a line) or the store's own calls. They are left out of the saved
// text, with a message saying how many, so that the file loads again.
TEST_F(XmlWriterTest, CharactersXmlCannotHoldAreLeftOutWithAMessage)
{
    const QString file = fileWith("[s]\nk=a\x01"
                                  "b\x1F"
                                  "c\n");
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.SetValue(QStringLiteral("s"), QStringLiteral("lone"),
            QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xFFFE)));
        ASSERT_TRUE(store.SetValue(
            QStringLiteral("s"), QStringLiteral("pair"), QString::fromUtf8("\xF0\x9F\x98\x80")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    // One box: the import's note, then the count.
    EXPECT_EQ(m_messages.shown,
        QStringList{QStringLiteral("%1 held classic INI text. It now holds the same settings as "
                                   "XML; the previous text was kept as %1.bak.\n\n"
                                   "4 characters that an XML file cannot hold were left out of %1.")
                        .arg(file)});
    m_messages.shown.clear();
    const IniFileReader again(file, m_messages.callback());
    ASSERT_TRUE(again.Initialized());
    EXPECT_EQ(again.GetValue(QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("abc"));
    EXPECT_EQ(again.GetValue(QStringLiteral("s"), QStringLiteral("lone")), QStringLiteral("xy"));
    EXPECT_EQ(again.GetValue(QStringLiteral("s"), QStringLiteral("pair")),
        QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(m_messages.shown.isEmpty());

    // A file that was XML already: only the count, here of one.
    {
        IniFileReader store(file, m_messages.callback());
        ASSERT_TRUE(store.SetValue(QStringLiteral("s"), QStringLiteral("k"), QString(QChar(0x7))));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    EXPECT_EQ(m_messages.shown,
        QStringList{QStringLiteral("1 character that an XML file cannot hold was left out of %1.")
                        .arg(file)});
    EXPECT_EQ(IniFileReader(file).GetValue(QStringLiteral("s"), QStringLiteral("k")), QString());
}

// Comments and processing instructions made through the document are written in a form the
// reader accepts.
TEST_F(XmlWriterTest, CommentsAndInstructionsAreWrittenSoTheyLoad)
{
    const QString file = path(QStringLiteral("config.xml"));
    {
        IniFileReader store(file, m_messages.callback());
        QDomDocument document = store.Document();
        QDomElement root = document.documentElement();
        root.appendChild(document.createComment(QStringLiteral("a--b-")));
        root.appendChild(document.createProcessingInstruction(QStringLiteral("app"), QString()));
        root.appendChild(
            document.createProcessingInstruction(QStringLiteral("app"), QStringLiteral("x?>y")));
        ASSERT_EQ(store.Save(), SaveOutcome::Written);
    }
    const IniFileReader again(file, m_messages.callback());
    ASSERT_TRUE(again.Initialized()) << readBytes(file).constData();
    EXPECT_TRUE(m_messages.shown.isEmpty()) << m_messages.shown.join('\n').toStdString();
}

// A document nested far deeper than any file the reader accepts (built through the document
// itself) is written without recursion, its indentation capped, and its text grows only in
// step with the depth. The store does not save it, since the reader would refuse that file at
// every later load; the file keeps what it held.
TEST_F(XmlWriterTest, ADeepDocumentIsWrittenWithoutRecursionButNotSaved)
{
    constexpr int Depth = 100000;
    const QString file = fileWith("<sections><section name=\"kept\"/></sections>");
    const QByteArray old = readBytes(file);
    IniFileReader store(file, m_messages.callback());
    QDomDocument document = store.Document();
    // Built from the bottom up: QDom walks to the top of a tree on every append, which would
    // make building it top down take time that grows with the square of the depth.
    QDomElement top = document.createElement(QStringLiteral("x"));
    for (int i = 1; i < Depth; ++i) {
        QDomElement parent = document.createElement(QStringLiteral("x"));
        parent.appendChild(top);
        top = parent;
    }
    document.documentElement().appendChild(top);

    const QByteArray text = documentText(document).toUtf8();
    // "<x>\n" and "</x>\n" per level, with at most 64 blanks before each.
    EXPECT_LT(text.size(), qsizetype(Depth) * (9 + 2 * 64) + 200);
    EXPECT_TRUE(text.contains(QByteArray(64, ' ') + "<x>")) << text.left(400).constData();
    EXPECT_FALSE(text.contains(QByteArray(65, ' ') + "<x>"));

    QString error;
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    EXPECT_EQ(error,
        QStringLiteral("Cannot write %1: as saved, its elements are nested more than 256 levels "
                       "deep")
            .arg(file));
    EXPECT_EQ(readBytes(file), old);

    // Nor one that would be over 16 MiB.
    top.parentNode().removeChild(top);
    ASSERT_TRUE(
        store.SetComments(std::nullopt, {QString(qsizetype{16} * 1024 * 1024, QLatin1Char('x'))}));
    EXPECT_EQ(store.Save(&error), SaveOutcome::WriteFailed);
    EXPECT_EQ(
        error, QStringLiteral("Cannot write %1: as saved, it is larger than 16 MiB").arg(file));
    EXPECT_EQ(readBytes(file), old);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

} // namespace
} // namespace talvex::test
