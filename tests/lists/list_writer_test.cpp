// Checksum lists written for a set of files and verified by the tools that read them:
// sha256sum -c and cksum -c (GNU lines and BSD tags, names escaped as coreutils escapes them),
// rhash -c (tags, SFV and ed2k links) and cksfv -f (SFV).

#include "engine/lists/list_jobs.h"
#include "engine/lists/list_writer.h"
#include "lists/list_support.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

using namespace testing::known;
using testing::JobRecord;
using testing::TempFolder;
using testing::toolStatus;

// Files with an ordinary name, a blank, a backslash, a line end, and one in a folder below.
const std::vector<std::string> Names{
    "plain.bin", "two words.txt", "back\\slash", "line\nend", "sub/inner.txt"};

class ListWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.root().empty());
        for (std::size_t i = 0; i < Names.size(); ++i) {
            m_paths.push_back(
                m_folder.write(Names[i], i == 0 ? Abc : "content " + std::to_string(i)));
        }
    }

    // The entries of the files as the hashing job gives them, named relative to the folder.
    std::vector<ListEntry> entries(const HashSelection& types) const
    {
        JobRecord record;
        hashFiles({m_paths, types}, record.sink());
        std::vector<ListEntry> out;
        for (const std::string& path : m_paths) {
            const std::string name = nameRelativeTo(m_folder.root().string(), path);
            out.push_back({name, record.resultOf(name).values});
        }
        return out;
    }

    // Writes the list into the folder; the entries it refused by name.
    std::vector<std::string> save(const std::string& name, const ListWriting& writing,
        const std::vector<ListEntry>& list) const
    {
        const WrittenList written = listText(writing, list);
        std::string reason;
        EXPECT_TRUE(saveListFile(m_folder.path(name), written.text, reason)) << reason;
        std::vector<std::string> refused;
        for (const WrittenList::Refused& entry : written.refused) {
            refused.push_back(list[entry.entry].name);
        }
        return refused;
    }

    TempFolder m_folder;
    std::vector<std::string> m_paths;
};

HashSelection typesOf(std::initializer_list<HashKind> kinds)
{
    HashSelection types;
    for (const HashKind kind : kinds) {
        types.set(kind);
    }
    return types;
}

TEST_F(ListWriterTest, NamesAreRelativeToTheListsFolder)
{
    const std::string root = m_folder.root().string();
    EXPECT_EQ(nameRelativeTo(root, root + "/a.iso"), "a.iso");
    EXPECT_EQ(nameRelativeTo(root, root + "/disc 1/a.iso"), "disc 1/a.iso");
    EXPECT_EQ(nameRelativeTo(root + "/sub", root + "/b.iso"), "../b.iso");
    EXPECT_EQ(nameRelativeTo(root + "/", root + "/./x/../c"), "c");
}

TEST_F(ListWriterTest, GnuListVerifiesWithSha256sum)
{
    const std::vector<ListEntry> list = entries(typesOf({HashKind::SHA256}));
    ASSERT_EQ(list.front().values.size(), 1U);
    EXPECT_EQ(list.front().values.front().value, AbcSha256);
    ListWriting writing;
    writing.style = ListStyle::Gnu;
    writing.type = HashKind::SHA256;
    EXPECT_TRUE(save("SHA256SUMS", writing, list).empty());
    // sha256sum's own form: two blanks, and the escaped lines it writes itself.
    const std::string text = testing::readAll(m_folder.path("SHA256SUMS"));
    EXPECT_TRUE(text.starts_with(AbcSha256 + "  plain.bin\n")) << text;
    EXPECT_NE(text.find("  back\\\\slash\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  line\\nend\n"), std::string::npos) << text;
    EXPECT_EQ(toolStatus(m_folder.root(), "sha256sum --strict -c SHA256SUMS"), 0) << text;

    // A changed file is found by the same tool: the list says something.
    m_folder.write("two words.txt", "changed");
    EXPECT_EQ(toolStatus(m_folder.root(), "sha256sum -c SHA256SUMS"), 1);
}

TEST_F(ListWriterTest, TagListVerifiesWithCksumAndRhash)
{
    const std::vector<ListEntry> list = entries(typesOf({HashKind::SHA256, HashKind::MD5}));
    ListWriting writing;
    writing.style = ListStyle::Tag;
    EXPECT_TRUE(save("all.tags", writing, list).empty());
    const std::string text = testing::readAll(m_folder.path("all.tags"));
    // Report order: SHA-256 before MD5.
    EXPECT_TRUE(text.starts_with(
        "SHA256 (plain.bin) = " + AbcSha256 + "\nMD5 (plain.bin) = " + AbcMd5 + "\n"))
        << text;
    EXPECT_EQ(toolStatus(m_folder.root(), "cksum --strict -c all.tags"), 0) << text;

    // rhash reads no coreutils escapes: the names without a backslash or a line end.
    std::vector<ListEntry> plain;
    for (const ListEntry& entry : list) {
        if (entry.name.find_first_of("\\\n") == std::string::npos) {
            plain.push_back(entry);
        }
    }
    ASSERT_EQ(plain.size(), 3U);
    EXPECT_TRUE(save("plain.tags", writing, plain).empty());
    EXPECT_EQ(toolStatus(m_folder.root(), "rhash -c plain.tags"), 0);
}

TEST_F(ListWriterTest, SfvListVerifiesWithCksfvAndRhash)
{
    const std::vector<ListEntry> list = entries(typesOf({HashKind::CRC32}));
    ListWriting writing;
    writing.style = ListStyle::Sfv;
    // SFV knows no escaping: the name with a line end is left out and said.
    EXPECT_EQ(save("files.sfv", writing, list), std::vector<std::string>{"line\nend"});
    const std::string text = testing::readAll(m_folder.path("files.sfv"));
    EXPECT_TRUE(text.starts_with("plain.bin 352441C2\n")) << text;
    EXPECT_EQ(toolStatus(m_folder.root(), "cksfv -q -f files.sfv"), 0) << text;
    // rhash takes the backslash for a folder separator, as SFV lists from Windows have it.
    std::vector<ListEntry> plain;
    for (const ListEntry& entry : list) {
        if (entry.name.find_first_of("\\\n") == std::string::npos) {
            plain.push_back(entry);
        }
    }
    EXPECT_TRUE(save("plain.sfv", writing, plain).empty());
    EXPECT_EQ(toolStatus(m_folder.root(), "rhash -c plain.sfv"), 0);
}

TEST_F(ListWriterTest, Ed2kLinksVerifyWithRhash)
{
    const std::vector<ListEntry> list = entries(typesOf({HashKind::Ed2kLink}));
    ListWriting writing;
    writing.style = ListStyle::Ed2kLinks;
    // A link names the file alone, so the one in a folder below cannot be listed; nor can a
    // name with a line end.
    EXPECT_EQ(save("links.ed2k", writing, list),
        (std::vector<std::string>{"line\nend", "sub/inner.txt"}));
    const std::string text = testing::readAll(m_folder.path("links.ed2k"));
    EXPECT_TRUE(text.starts_with("ed2k://|file|plain.bin|3|a448017aaf21d8525fc10ae87aa6729d|\n"))
        << text;
    std::vector<ListEntry> plain;
    for (const ListEntry& entry : list) {
        if (entry.name.find_first_of("\\\n/") == std::string::npos) {
            plain.push_back(entry);
        }
    }
    EXPECT_TRUE(save("plain.ed2k", writing, plain).empty());
    EXPECT_EQ(toolStatus(m_folder.root(), "rhash -c plain.ed2k"), 0);
}

TEST_F(ListWriterTest, WhatAListCannotHoldIsRefusedWithItsReason)
{
    ListWriting gnu;
    gnu.style = ListStyle::Gnu;
    gnu.type = HashKind::SHA1;
    const ListEntry noSha1{"a", {{HashKind::MD5, AbcMd5}}};
    ASSERT_TRUE(entryRefusal(gnu, noSha1).has_value());
    EXPECT_NE(entryRefusal(gnu, noSha1)->find("SHA-1"), std::string::npos);
    EXPECT_EQ(entryLines(gnu, noSha1), "");
    // The ED2K values of an empty file are none.
    ListWriting links;
    links.style = ListStyle::Ed2kLinks;
    EXPECT_TRUE(entryRefusal(links, {"empty", {}}).has_value());
    ListWriting tags;
    tags.style = ListStyle::Tag;
    EXPECT_TRUE(entryRefusal(tags, {"empty", {}}).has_value());
    // With NUL-ended lines a name is written as it is, line end and all.
    ListWriting zero;
    zero.style = ListStyle::Sfv;
    zero.lineEnd = '\0';
    zero.escaping = NameEscaping::Never;
    const ListEntry lineEnd{"a\nb", {{HashKind::CRC32, NineCrc32}}};
    EXPECT_FALSE(entryRefusal(zero, lineEnd).has_value());
    EXPECT_EQ(entryLines(zero, lineEnd), std::string("a\nb CBF43926") + '\0');
}

} // namespace
} // namespace talvex
