// A sum file as --check reads it: the lines it can verify, grouped by the file they name so
// that each file is read once for all of them, and the count of lines it cannot use.
#pragma once

#include "app/cli/options.h"
#include "engine/catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace talvex::cli {

class Console;

// One line to verify.
struct ListedValue {
    HashKind kind{};
    std::string fileName;
    std::string value;
    std::size_t file = 0; // index into SumList::files
};

// A listed file and every line that names it.
struct ListedFile {
    std::string name;
    HashSelection selection;
    std::vector<std::size_t> values; // indexes into SumList::values, in line order
};

struct SumList {
    std::vector<ListedValue> values;
    std::vector<ListedFile> files; // in the order of their first line
    std::size_t malformed = 0;
    bool needsType = false; // a GNU line's type cannot be told; the message was given
};

// The whole sum file ("-": standard input); no value (and the system's reason) when it cannot
// be read.
[[nodiscard]] std::optional<std::string> readSumFile(const std::string& name, std::string& error);

// Reads the lines of sum files with the types -a allows (none: all) and the options' key.
class SumListReader final {
public:
    SumListReader(const Options& options, std::optional<HashSelection> typeList, Console& console);

    // `listName` is the sum file's path ("-" for standard input), whose name may say the type
    // of its GNU lines; `shown` names it in messages.
    [[nodiscard]] SumList read(
        const std::string& content, const std::string& listName, const std::string& shown) const;

private:
    // The types a GNU line's value of `length` digits can be: those of -a, else the one the
    // list's name says, else all of that length, or the one convention gives that length
    // (`assumed` then set).
    [[nodiscard]] std::vector<HashKind> typesForLength(
        std::size_t length, std::optional<HashKind> namedType, bool& assumed) const;
    [[nodiscard]] bool usable(HashKind kind, bool keyed, const std::string& value) const;

    const Options& m_options;
    std::optional<HashSelection> m_typeList;
    Console& m_console;
};

} // namespace talvex::cli
