#include "app/cli/check_mode.h"
#include "platform/system_text.h"

#include "app/cli/console.h"
#include "app/cli/file_hasher.h"
#include "app/cli/hash_mode.h"
#include "app/cli/ordered_hashing.h"
#include "app/cli/progress_line.h"
#include "app/cli/selection.h"
#include "app/cli/sum_format.h"
#include "app/cli/type_names.h"
#include "engine/text/name_escape.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex::cli {

namespace {

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitNeedsType = 2;

// One line to verify.
struct Entry {
    HashKind kind{};
    std::string fileName;
    std::string value;
};

// A listed file and every line that names it, so that it is read once for all of them.
struct ListedFile {
    std::string name;
    HashSelection selection;
    std::vector<std::size_t> entries; // indexes into the entry list, in line order
};

struct SumFile {
    std::vector<Entry> entries;
    std::vector<ListedFile> files; // in the order of their first line
    std::size_t malformed = 0;
    bool needsType = false;
};

std::string plural(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// The whole sum file; no value (and the system's reason) when it cannot be read.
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

class Checker {
public:
    Checker(const Options& options, Console& console, ProgressLine& progress)
        : m_options(options), m_console(console), m_progress(progress)
    {
    }

    bool prepare()
    {
        if (m_options.typeList) {
            std::string problem;
            const std::optional<HashSelection> selection =
                parseTypeList(*m_options.typeList, InputMode::File, m_options.hmac(), problem);
            if (!selection) {
                m_console.error(problem);
                return false;
            }
            m_typeList = *selection;
        }
        if (m_options.hmacKeyFile) {
            warnAboutKeyFile(*m_options.hmacKeyFile, m_console);
        }
        return true;
    }

    int check(const std::string& name)
    {
        const std::string shown = name == "-" ? "standard input" : escapedNameField(name);
        std::string error;
        const std::optional<std::string> content = readSumFile(name, error);
        if (!content) {
            m_console.error(shown + ": " + error);
            return ExitFailed;
        }
        const SumFile sums = parse(*content, shown);
        if (sums.needsType) {
            return ExitNeedsType;
        }
        if (sums.entries.empty()) {
            m_console.error(shown + ": no properly formatted checksum lines found");
            return ExitFailed;
        }
        return verify(sums, shown);
    }

private:
    // The type of a GNU line: the one type of -a (or, without -a, of all) whose values have the
    // value's length.
    std::vector<HashKind> typesForLength(std::size_t length) const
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
    bool usable(HashKind kind, bool keyed, const std::string& value) const
    {
        if (keyed != m_options.hmac() ||
            !HashCatalogue::computedFor(kind, InputMode::File, keyed)) {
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

    SumFile parse(const std::string& content, const std::string& shown)
    {
        SumFile sums;
        std::map<std::string, std::size_t> fileIndex;
        std::size_t lineNumber = 0;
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

            const SumFileLine parsed = parseSumFileLine(line);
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
            case SumFileLine::Form::Tag:
                wellFormed = usable(*kind, parsed.keyed, parsed.value);
                break;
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

            const std::size_t entryIndex = sums.entries.size();
            sums.entries.push_back({*kind, parsed.fileName, parsed.value});
            auto [found, inserted] = fileIndex.emplace(parsed.fileName, sums.files.size());
            if (inserted) {
                sums.files.push_back({parsed.fileName, {}, {}});
            }
            ListedFile& file = sums.files[found->second];
            file.selection.set(*kind);
            file.entries.push_back(entryIndex);
        }
        return sums;
    }

    // Why a listed file cannot be read, before the request is made, in the system's words as
    // coreutils gives them; none when it looks readable.
    static std::optional<std::string> unreadable(const std::string& name, bool& missing)
    {
        missing = false;
        if (name == "-") {
            return std::nullopt;
        }
        struct stat info { };
        if (::stat(name.c_str(), &info) != 0) {
            missing = errno == ENOENT;
            return std::string(systemErrorText(errno));
        }
        if (S_ISDIR(info.st_mode)) {
            return std::string(systemErrorText(EISDIR));
        }
        return std::nullopt;
    }

    int verify(const SumFile& sums, const std::string& shown)
    {
        std::size_t mismatches = 0;
        std::size_t unreadableFiles = 0;
        std::size_t verified = 0;
        // What can be told before reading: missing files, folders.
        struct Precheck {
            std::optional<std::string> problem;
            bool missing = false;
        };
        std::vector<Precheck> prechecks(sums.files.size());
        for (std::size_t i = 0; i < sums.files.size(); ++i) {
            prechecks[i].problem = unreadable(sums.files[i].name, prechecks[i].missing);
        }

        const auto requestAt = [&](std::size_t index) -> std::optional<HashRequest> {
            if (prechecks[index].problem) {
                return std::nullopt;
            }
            HashRequest request;
            request.input = sums.files[index].name;
            request.selection = sums.files[index].selection;
            setKey(request, m_options);
            return request;
        };
        const auto deliver = [&](std::size_t index, std::optional<HashResult> result) {
            const ListedFile& file = sums.files[index];
            const std::string name = escapedNameField(file.name);
            const Precheck& precheck = prechecks[index];
            if (precheck.missing && m_options.ignoreMissing) {
                return;
            }
            bool readable = true;
            if (precheck.problem) {
                m_console.error(name + ": " + *precheck.problem);
                readable = false;
            } else if (result->status != HashResult::Status::Completed) {
                m_console.error(result->message);
                readable = false;
            }
            if (!readable) {
                ++unreadableFiles;
                if (!m_options.status) {
                    m_console.out(name + ": FAILED open or read\n");
                }
                return;
            }

            ++verified;
            std::size_t failedHere = 0;
            for (const std::size_t entryIndex : file.entries) {
                const Entry& entry = sums.entries[entryIndex];
                const std::vector<std::string>& values = result->entriesOf(entry.kind);
                if (values.empty() || !valuesAgree(entry.kind, values.front(), entry.value)) {
                    ++failedHere;
                }
            }
            mismatches += failedHere;
            if (m_options.status || (failedHere == 0 && m_options.quiet)) {
                return;
            }
            m_console.out(name + (failedHere == 0 ? ": OK\n" : ": FAILED\n"));
        };
        hashInOrder(sums.files.size(), requestAt, deliver, m_progress);

        if (!m_options.status) {
            if (sums.malformed > 0) {
                m_console.error("WARNING: " +
                    plural(sums.malformed, "line is improperly formatted",
                        "lines are improperly formatted"));
            }
            if (unreadableFiles > 0) {
                m_console.error("WARNING: " +
                    plural(unreadableFiles, "listed file could not be read",
                        "listed files could not be read"));
            }
            if (mismatches > 0) {
                m_console.error("WARNING: " +
                    plural(mismatches, "computed checksum did NOT match",
                        "computed checksums did NOT match"));
            }
        }
        if (m_options.ignoreMissing && verified == 0 && unreadableFiles == 0) {
            m_console.error(shown + ": no file was verified");
            return ExitFailed;
        }
        const bool passed =
            mismatches == 0 && unreadableFiles == 0 && !(m_options.strict && sums.malformed > 0);
        return passed ? ExitPassed : ExitFailed;
    }

    const Options& m_options;
    Console& m_console;
    ProgressLine& m_progress;
    std::optional<HashSelection> m_typeList;
};

} // namespace

int runCheckMode(const Options& options, Console& console, ProgressLine& progress)
{
    Checker checker(options, console, progress);
    if (!checker.prepare()) {
        return ExitNeedsType;
    }
    int status = ExitPassed;
    for (const std::string& name : options.operands) {
        const int fileStatus = checker.check(name);
        status = fileStatus > status ? fileStatus : status;
    }
    return status;
}

} // namespace talvex::cli
