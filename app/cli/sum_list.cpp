/*
 * Turns the text of a sum file into the values a check can verify, grouped by file name.
 * readSumFile() loads the bytes; SumListReader::read() then cuts them into lines, has
 * parseSumFileLine() split each one and settles its type. A GNU line gets its type from
 * typesForLength(), while a line that names its type only has to pass usable(). Lines that fail
 * are counted and skipped, but a GNU value that fits several types ends the reading at once.
 */
#include "app/cli/sum_list.h"

#include "app/cli/console.h"
#include "app/cli/selection.h"
#include "app/cli/sum_format.h"
#include "app/cli/type_names.h"
#include "platform/system_text.h"

#include <algorithm>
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
    // fread gives 0 both at the end and on an error, so only ferror tells them apart. errno is
    // kept before fclose, which may change it.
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

namespace {

char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    if (text.size() < end.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (lowered(tail[i]) != lowered(end[i])) {
            return false;
        }
    }
    return true;
}

// The type a sum file's name gives its lines, as the usual names do: "SHA256SUMS",
// "MD5SUMS", "x.sha256", "x.sha256sum", "x.md5"...
std::optional<HashKind> typeOfListName(const std::string& path)
{
    if (path == "-") {
        return std::nullopt;
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    // For "dir/SHA256SUMS" the last four letters go and "SHA256" is looked up; a bare "SUMS" would
    // leave nothing to look up. An unknown prefix falls through to the extension.
    if (endsWithIgnoringCase(name, "SUMS") && name.size() > 4) {
        if (std::optional<HashKind> kind = typeFromName(name.substr(0, name.size() - 4))) {
            return kind;
        }
    }
    const std::size_t dot = name.rfind('.');
    // A name such as ".sha256" is a hidden file without an extension, so it gives no type.
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    std::string_view extension = name.substr(dot + 1);
    if (endsWithIgnoringCase(extension, "sum") && extension.size() > 3) {
        extension.remove_suffix(3);
    }
    return typeFromName(extension);
}

bool isSfvListName(const std::string& path)
{
    return path != "-" && endsWithIgnoringCase(path, ".sfv");
}

} // namespace

SumListReader::SumListReader(
    const Options& options, std::optional<HashSelection> typeList, Console& console)
    : m_options(options), m_typeList(typeList), m_console(console)
{
}

std::vector<HashKind> SumListReader::typesForLength(
    std::size_t length, std::optional<HashKind> namedType, bool& assumed) const
{
    assumed = false;
    const HashSelection ofLength = comparableOfLength(length, m_options.hmac());
    std::vector<HashKind> kinds;
    for (const HashInfo& row : HashCatalogue::all()) {
        // -a outranks the list's name, and the length must fit as well: in "x.sha256" without -a,
        // a value of 32 digits matches nothing, as SHA-256 takes 64, and read() counts the line as
        // malformed.
        const bool allowed = m_typeList ? m_typeList->has(row.kind)
            : namedType                 ? row.kind == *namedType
                                        : true;
        if (ofLength.has(row.kind) && allowed) {
            kinds.push_back(row.kind);
        }
    }
    // Convention decides only when several types remain and neither -a nor the name has spoken.
    // When -a allows two types of one length, both are returned and read() stops to ask for the
    // type.
    if (kinds.size() > 1 && !m_typeList && !namedType) {
        if (const std::optional<HashKind> usual = HashCatalogue::conventionalTypeOf(length);
            usual && ofLength.has(*usual)) {
            assumed = true;
            return {*usual};
        }
    }
    return kinds;
}

// Whether a named type and its value can be checked by this run.
bool SumListReader::usable(HashKind kind, bool keyed, const std::string& value) const
{
    // A keyed value cannot be checked without the key, nor a plain one in a run with a key, so the
    // two must match.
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

SumList SumListReader::read(
    const std::string& content, const std::string& listName, const std::string& shown) const
{
    SumList sums;
    const std::optional<HashKind> namedType = typeOfListName(listName);
    std::vector<std::size_t> toldLengths; // the assumptions said already
    std::map<std::string, std::size_t> fileIndex;
    std::size_t lineNumber = 0;
    // SFV lines cannot always be told from `md5 -r` ones; the usual name settles it.
    ListForm form = isSfvListName(listName) ? ListForm::Sfv : ListForm::Unknown;
    for (std::size_t start = 0; start < content.size();) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        // Ignored lines count too, so that messages give the line's number in the file.
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }

        const SumFileLine parsed = parseSumFileLine(line, form);
        std::optional<HashKind> kind = parsed.kind;
        bool wellFormed = false;
        switch (parsed.form) {
        case SumFileLine::Form::Ignored: continue;
        case SumFileLine::Form::Malformed: break;
        case SumFileLine::Form::Gnu: {
            bool assumed = false;
            const std::vector<HashKind> kinds =
                typesForLength(parsed.value.size(), namedType, assumed);
            if (assumed && !m_options.status &&
                std::find(toldLengths.begin(), toldLengths.end(), parsed.value.size()) ==
                    toldLengths.end()) {
                toldLengths.push_back(parsed.value.size());
                m_console.error(shown + ": values of " + std::to_string(parsed.value.size()) +
                    " digits taken for " + displayNameList(kinds) +
                    ", as neither -a nor the file's name gives their type");
            }
            if (kinds.size() > 1) {
                m_console.error(shown + ": " + std::to_string(lineNumber) + ": a value of " +
                    std::to_string(parsed.value.size()) + " digits can be " +
                    displayNameList(kinds) + ": name its type with -a");
                // The lines read so far are returned as well, so `values` may hold entries while
                // this flag is set.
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
        case SumFileLine::Form::Link:
        // Both are passed as not keyed, so in an HMAC run they count as malformed.
        case SumFileLine::Form::Sfv: wellFormed = usable(*kind, false, parsed.value); break;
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
        // The index offered is that of a new file; emplace keeps the old one when the name is
        // known. For lines naming a, b, a the files are a (0) and b (1), and a gets the values 0
        // and 2. Names are compared byte for byte, so "./a" and "a" are two files.
        auto [found, inserted] = fileIndex.emplace(parsed.fileName, sums.files.size());
        if (inserted) {
            sums.files.push_back({parsed.fileName, {}, {}});
        }
        sums.values.push_back({*kind, parsed.fileName, parsed.value, found->second});
        // Taken only after the push_back on `files`, which may move its elements.
        ListedFile& file = sums.files[found->second];
        file.selection.set(*kind);
        file.values.push_back(valueIndex);
    }
    return sums;
}

} // namespace talvex::cli
