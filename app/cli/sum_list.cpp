#include "app/cli/sum_list.h"

#include "app/cli/console.h"
#include "app/cli/selection.h"
#include "app/cli/sum_format.h"
#include "app/cli/type_names.h"
#include "platform/system_text.h"

#include <cerrno>
#include <cstdio>
#include <map>

namespace talvex::cli {

std::optional<std::string> readSumFile(const std::string& name, std::string& error)
{
    FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        error = systemErrorText(errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int savedErrno = errno;
    if (file != stdin) {
        std::fclose(file);
    }
    if (failed) {
        error = systemErrorText(savedErrno);
        return std::nullopt;
    }
    return content;
}

SumListReader::SumListReader(
    const Options& options, std::optional<HashSelection> typeList, Console& console)
    : m_options(options), m_typeList(std::move(typeList)), m_console(console)
{
}

// The type of a GNU line: the one type of -a (or, without -a, of all) whose values have the
// value's length.
std::vector<HashKind> SumListReader::typesForLength(std::size_t length) const
{
    const HashSelection ofLength = comparableOfLength(length, m_options.hmac());
    std::vector<HashKind> kinds;
    for (const HashInfo& row : HashCatalogue::all()) {
        if (ofLength.has(row.kind) && (!m_typeList || m_typeList->has(row.kind))) {
            kinds.push_back(row.kind);
        }
    }
    return kinds;
}

// Whether a named type and its value can be checked by this run.
bool SumListReader::usable(HashKind kind, bool keyed, const std::string& value) const
{
    if (keyed != m_options.hmac() || !HashCatalogue::computedFor(kind, InputMode::File, keyed)) {
        return false;
    }
    if (kind == HashKind::Ed2kLink) {
        return parseEd2kLink(value).has_value();
    }
    if (kind == HashKind::Ed2kHtmlLink) {
        return parseEd2kHtml(value).has_value();
    }
    return value.size() == HashCatalogue::valueLength(kind) && isHexText(value);
}

SumList SumListReader::read(const std::string& content, const std::string& shown) const
{
    SumList sums;
    std::map<std::string, std::size_t> fileIndex;
    std::size_t lineNumber = 0;
    GnuSeparator separator = GnuSeparator::Unknown;
    for (std::size_t start = 0; start < content.size();) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }

        const SumFileLine parsed = parseSumFileLine(line, separator);
        std::optional<HashKind> kind = parsed.kind;
        bool wellFormed = false;
        switch (parsed.form) {
        case SumFileLine::Form::Ignored: continue;
        case SumFileLine::Form::Malformed: break;
        case SumFileLine::Form::Gnu: {
            const std::vector<HashKind> kinds = typesForLength(parsed.value.size());
            if (kinds.size() > 1) {
                m_console.error(shown + ": " + std::to_string(lineNumber) + ": a value of " +
                    std::to_string(parsed.value.size()) + " digits can be " +
                    displayNameList(kinds) + ": name its type with -a");
                sums.needsType = true;
                return sums;
            }
            if (kinds.size() == 1) {
                kind = kinds.front();
                wellFormed = true;
            }
            break;
        }
        case SumFileLine::Form::Tag: wellFormed = usable(*kind, parsed.keyed, parsed.value); break;
        case SumFileLine::Form::Link: wellFormed = usable(*kind, false, parsed.value); break;
        }
        if (!wellFormed) {
            ++sums.malformed;
            if (m_options.warn) {
                m_console.error(shown + ": " + std::to_string(lineNumber) +
                    ": improperly formatted checksum line");
            }
            continue;
        }

        const std::size_t valueIndex = sums.values.size();
        auto [found, inserted] = fileIndex.emplace(parsed.fileName, sums.files.size());
        if (inserted) {
            sums.files.push_back({parsed.fileName, {}, {}});
        }
        sums.values.push_back({*kind, parsed.fileName, parsed.value, found->second});
        ListedFile& file = sums.files[found->second];
        file.selection.set(*kind);
        file.values.push_back(valueIndex);
    }
    return sums;
}

} // namespace talvex::cli
