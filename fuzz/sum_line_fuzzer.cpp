// Sum-file lines: every line talvexsum writes (the tag form, keyed or not, and the GNU form) for
// any file name and any value of the type's length, or the file's ED2K link or anchor, parses
// back to the same type, name and value; and any line at all parses without harm.
#include "engine/catalogue.h"
#include "engine/lists/sum_format.h"
#include "engine/text/ed2k_link.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The name is written by talvexsum as given on the command line: any bytes but NUL.
std::string fileNameOf(const std::uint8_t* data, std::size_t size)
{
    std::string name;
    for (std::size_t i = 0; i < size; ++i) {
        name += data[i] == 0 ? '_' : static_cast<char>(data[i]);
    }
    return name.empty() ? std::string("-") : name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)talvex::parseSumFileLine(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < 3) {
        return 0;
    }
    using talvex::HashCatalogue;
    const auto kind = HashCatalogue::kindAt(data[0] % talvex::HashKindCount);
    const auto& info = HashCatalogue::info(kind);
    const bool keyed = (data[1] & 1) != 0 && HashCatalogue::isKeyed(kind);
    const std::string name = fileNameOf(data + 3, size - 3);
    std::string value;
    if (info.format.digits == 0) {
        // The link rows: the link (or its anchor) of the file's own name, in the tag form only.
        std::string hash;
        for (std::size_t i = 0; i < 32; ++i) {
            hash += "0123456789abcdef"[(data[2] + i * 7) % 16];
        }
        const std::uint32_t length = data[1] * 65537U;
        const std::string base = talvex::ed2kFileNameOf(name);
        if (base.empty()) {
            return 0; // a name ending in "/" is a folder's: no link is ever written for it
        }
        value = kind == talvex::HashKind::Ed2kLink ? talvex::makeEd2kLink(base, length, hash)
                                                   : talvex::makeEd2kHtml(base, length, hash);
        const auto parsed = talvex::parseSumFileLine(talvex::tagLine(kind, false, name, value));
        FUZZ_CHECK(parsed.form == talvex::SumFileLine::Form::Tag);
        FUZZ_CHECK(parsed.kind == kind);
        FUZZ_CHECK(parsed.fileName == name);
        FUZZ_CHECK(parsed.value == value);
        return 0;
    }
    const char* digits = info.format.letterCase == talvex::LetterCase::Lower ? "0123456789abcdef"
                                                                             : "0123456789ABCDEF";
    for (std::size_t i = 0; i < info.format.digits; ++i) {
        value += digits[(data[2] + i * 7) % 16];
    }

    const std::string tag = talvex::tagLine(kind, keyed, name, value);
    FUZZ_CHECK(tag.find('\n') == std::string::npos);
    const auto parsedTag = talvex::parseSumFileLine(tag);
    FUZZ_CHECK(parsedTag.form == talvex::SumFileLine::Form::Tag);
    FUZZ_CHECK(parsedTag.kind == kind);
    FUZZ_CHECK(parsedTag.keyed == keyed);
    FUZZ_CHECK(parsedTag.fileName == name);
    FUZZ_CHECK(parsedTag.value == value);

    const std::string sum = talvex::sumLine(value, name);
    FUZZ_CHECK(sum.find('\n') == std::string::npos);
    const auto parsedSum = talvex::parseSumFileLine(sum);
    FUZZ_CHECK(parsedSum.form == talvex::SumFileLine::Form::Gnu);
    FUZZ_CHECK(parsedSum.fileName == name);
    FUZZ_CHECK(parsedSum.value == value);
    return 0;
}
