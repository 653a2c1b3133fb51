// What a list's reader makes of its name and of GNU lines whose type only their length gives.

#include "engine/lists/sum_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace talvex {
namespace {

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

bool has(const std::vector<HashKind>& kinds, HashKind kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Every spelling the catalogue has for a type names a list of it in each of the usual ways, so
// a type gets its list names with its row.
TEST(SumListNames, EverySpellingOfATypeNamesItsList)
{
    for (const HashInfo& row : HashCatalogue::all()) {
        std::vector<std::string_view> spellings{row.displayName, row.tagName};
        spellings.insert(spellings.end(), row.aliases.begin(), row.aliases.end());
        for (const std::string_view spelling : spellings) {
            // A slash cannot stand in a file's name, and a dot would start the extension.
            if (spelling.empty() || spelling.find('/') != std::string_view::npos) {
                continue;
            }
            std::vector<std::string> names{
                std::string(spelling) + "SUMS", "dir.d/" + std::string(spelling) + "SUMS"};
            if (spelling.find('.') == std::string_view::npos) {
                names.push_back("release." + lowered(spelling));
                names.push_back("release." + lowered(spelling) + "sum");
                names.push_back("a/b.c/release." + std::string(spelling));
            }
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                EXPECT_EQ(typeOfListName(name), row.kind);
                EXPECT_FALSE(foreignTypeOfListName(name));
            }
        }
    }
}

TEST(SumListNames, TypesTalvexDoesNotComputeAreToldFromOthers)
{
    ASSERT_FALSE(foreignTypeNames().empty());
    for (const std::string_view foreign : foreignTypeNames()) {
        SCOPED_TRACE(foreign);
        // A type that has become one of ours leaves the table.
        EXPECT_FALSE(HashCatalogue::kindFromName(foreign));
        for (const std::string& name : {std::string(foreign) + "SUMS", "x." + lowered(foreign),
                 "x." + lowered(foreign) + "sum"}) {
            EXPECT_EQ(foreignTypeOfListName(name), foreign) << name;
            EXPECT_FALSE(typeOfListName(name)) << name;
        }
    }
    // Names that say no type at all.
    for (const char* name : {"CHECKSUMS", "SUMS", "x.txt", "list", "-", "album.sfv", ".xxh32",
             "x.xxh32.txt", "xxh32"}) {
        EXPECT_FALSE(foreignTypeOfListName(name)) << name;
        EXPECT_FALSE(typeOfListName(name)) << name;
    }
}

// A GNU line whose length several types share is taken for the usual one, with the others to
// try where it does not match; the list's name or -a leaves nothing to try.
TEST(SumListReader, TheUsualTypeComesWithTheOthersOfItsLength)
{
    const std::string sha1 = "f7c3bc1d808e04732adf679965ccc34ca7ae3441";
    const std::string sha256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";
    const std::string crc = "cbf43926";

    SumListReader reader(ListTypes{}, "list");
    const ListLine first = reader.next(sha1 + "  a");
    ASSERT_EQ(first.kind, ListLine::Kind::Value);
    EXPECT_EQ(first.type, HashKind::SHA1);
    EXPECT_EQ(first.assumed, HashKind::SHA1);
    EXPECT_EQ(first.alternatives, std::vector<HashKind>{HashKind::RIPEMD160});
    const ListLine second = reader.next(sha1 + "  b");
    EXPECT_FALSE(second.assumed); // said once per list
    EXPECT_EQ(second.alternatives, std::vector<HashKind>{HashKind::RIPEMD160});

    const ListLine wide = reader.next(sha256 + "  c");
    EXPECT_EQ(wide.type, HashKind::SHA256);
    EXPECT_EQ(wide.assumed, HashKind::SHA256);
    for (const HashKind other :
        {HashKind::RIPEMD256, HashKind::HAVAL, HashKind::Panama, HashKind::GOST}) {
        EXPECT_TRUE(has(wide.alternatives, other));
    }
    EXPECT_FALSE(has(wide.alternatives, HashKind::SHA256));

    // FCS-32 is CRC-32 under another name: no second chance of the same value.
    const ListLine checksum = reader.next(crc + "  d");
    EXPECT_EQ(checksum.type, HashKind::CRC32);
    EXPECT_TRUE(has(checksum.alternatives, HashKind::Adler32));
    EXPECT_TRUE(has(checksum.alternatives, HashKind::SizeHash32));
    EXPECT_FALSE(has(checksum.alternatives, HashKind::FCS32));
    EXPECT_FALSE(has(checksum.alternatives, HashKind::CRC32));

    // Tiger alone has 48 digits.
    const ListLine only = reader.next("0672665140a491bb35040aa9943d769a47be83fef2126e50  e");
    EXPECT_EQ(only.type, HashKind::Tiger);
    EXPECT_FALSE(only.assumed);
    EXPECT_TRUE(only.alternatives.empty());

    SumListReader named(ListTypes{}, "SHA1SUMS");
    const ListLine byName = named.next(sha1 + "  a");
    EXPECT_EQ(byName.type, HashKind::SHA1);
    EXPECT_FALSE(byName.assumed);
    EXPECT_TRUE(byName.alternatives.empty());

    HashSelection ripemd;
    ripemd.set(HashKind::RIPEMD160);
    SumListReader typed(ListTypes{false, ripemd}, "list");
    const ListLine byOption = typed.next(sha1 + "  a");
    EXPECT_EQ(byOption.type, HashKind::RIPEMD160);
    EXPECT_TRUE(byOption.alternatives.empty());

    // A tag line names its own type.
    SumListReader tags(ListTypes{}, "list");
    EXPECT_TRUE(tags.next("SHA1 (a) = " + sha1).alternatives.empty());

    // The values to verify keep what to try.
    SumList sums;
    sums.add(reader.next(sha1 + "  f"));
    ASSERT_EQ(sums.values.size(), 1U);
    EXPECT_EQ(sums.values[0].alternatives, std::vector<HashKind>{HashKind::RIPEMD160});
}

} // namespace
} // namespace talvex
