// The MIME package the desktop installs for checksum lists (packaging/mime) against the reader:
// every name it claims is one the list window takes for a list and verifies, and the names the
// usual tools give their lists are claimed. Otherwise a double click would open a file Talvex
// then hashes instead of verifying, or a list would open in an editor.

#include "engine/lists/sum_list.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace talvex {
namespace {

std::vector<std::string> globPatterns()
{
    std::ifstream in(TALVEX_MIME_PACKAGE);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::string> patterns;
    const std::regex glob(R"re(<glob pattern="([^"]+)"\s*/>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), glob); it != std::sregex_iterator();
         ++it) {
        patterns.push_back((*it)[1].str());
    }
    return patterns;
}

// shared-mime-info matches a pattern in any case unless it says case-sensitive, which none does.
bool claimed(const std::string& name)
{
    for (const std::string& pattern : globPatterns()) {
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
            return true;
        }
    }
    return false;
}

std::string upper(std::string text)
{
    for (char& c : text) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

std::string lower(std::string text)
{
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

TEST(MimeGlobs, EveryClaimedNameIsAListTheWindowVerifies)
{
    const std::vector<std::string> patterns = globPatterns();
    ASSERT_GE(patterns.size(), 20U) << "no patterns read from " << TALVEX_MIME_PACKAGE;
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        ASSERT_EQ(pattern.find_first_of("?[]"), std::string::npos) << "a pattern beyond '*'";
        std::string sample = pattern;
        if (const std::size_t star = sample.find('*'); star != std::string::npos) {
            sample.replace(star, 1, "release-1.0");
        }
        for (const std::string& name : {sample, upper(sample), lower(sample)}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(isChecksumListName(name));
            EXPECT_TRUE(isChecksumListName("/downloads/" + name));
            // Not a list of a type other tools compute and Talvex does not: it could not be
            // verified.
            EXPECT_FALSE(foreignTypeOfListName(name).has_value());
        }
    }
}

TEST(MimeGlobs, TheUsualListNamesAreClaimed)
{
    // The names coreutils' md5sum ... sha512sum, b2sum, b3sum, xxhsum and rhash are given on
    // download pages, and Fedora's CHECKSUM files.
    for (const char* name :
        {"MD5SUMS", "SHA1SUMS", "SHA224SUMS", "SHA256SUMS", "SHA384SUMS", "SHA512SUMS", "B2SUMS",
            "B3SUMS", "sha256sums", "debian-12.iso.sha256", "x.sha256sum", "x.md5", "x.MD5",
            "x.md5sum", "x.sha1", "x.sha512", "x.sha3-256", "x.b2", "x.b3", "x.xxh64", "x.xxh3",
            "x.xxh128", "album.sfv", "album.SFV", "Fedora-Workstation-39-1.5-x86_64-CHECKSUM"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(claimed(name));
        EXPECT_TRUE(isChecksumListName(name));
    }
    // Not lists, or lists of a type Talvex does not compute (xxhsum's XXH32, rhash's TTH).
    for (const char* name :
        {"notes.txt", "a.iso", "SUMS", "sha256", "x.xxh32", "x.tth", "README.md", "checksums.c"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(claimed(name));
    }
}

} // namespace
} // namespace talvex
