/*
 * Builds the usage, help and type list texts as strings and leaves printing them to the caller.
 * The usage lines and the long help are constants; the long help is a template whose counts and
 * type names are filled in from HashCatalogue on each call, so those follow the catalogue while
 * the rest of the prose is edited by hand. The type table is built row by row from the same
 * catalogue, with the accepted names taken from spellingsOf. No state is kept between calls, so
 * the functions can be called in any order.
 */
#include "app/cli/help_text.h"

#include "app/cli/type_names.h"
#include "engine/catalogue.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace talvex::cli {

namespace {

// Adjacent literals join into one string, so a literal without a line feed runs on into the next:
// the -m form is two literals here but one printed line. The text ends with a line feed of its
// own, which helpText counts on when it adds an empty line after it.
constexpr std::string_view Usage =
    "usage: talvexsum [OPTION]... [FILE]...\n"
    "       talvexsum [-a LIST] [--hmac-key TEXT | --hmac-key-file FILE]"
    " [--compare FILE2 | --expect VALUE [--all-of-length]] FILE\n"
    "       talvexsum [-a LIST] [--hmac-key TEXT | --hmac-key-file FILE]"
    " [--tag | --sum] -m STRING\n"
    "       talvexsum -c [-a LIST] [--quiet] [--status] [--strict] [--warn] [--ignore-missing]"
    " [SUMFILE]...\n";

// A template: {file}, {text}, {keyed} and {names} are replaced by helpText, and each has to stand
// here exactly once. It is not used as a printf format, so a percent sign needs no doubling.
// Several passages restate rules that code enforces elsewhere, and a change there needs one here:
// hash_mode.cpp refuses --sum with more than one type and --sfv with anything but CRC-32, and
// key_file_check.cpp words the warning about skipped characters and an unpaired digit in a key
// file.
constexpr std::string_view Help =
    "Computes message digests and checksums of files or of a text, optionally keyed (HMAC),\n"
    "checks them against a second file or an expected value, writes them in the forms\n"
    "sha256sum and rhash use, and verifies such sum files.\n"
    "\n"
    "With no FILE, or when FILE is -, standard input is read, unless it is a terminal.\n"
    "A pipe or FIFO named as FILE is read as a stream.\n"
    "\n"
    "Choosing types:\n"
    "  -a LIST               types to compute: a comma-separated list of type names, matched\n"
    "                        without regard to case, blanks or hyphens (SHA-256, sha256,\n"
    "                        rmd160, ed2k, ghash-32-3...), or \"all\" (the default): every\n"
    "                        type the run can compute, {file} for a file, {text} for a text,"
    " and the\n"
    "                        {keyed} keyed types with an HMAC key\n"
    "  --list                list every type with its spellings and value length, and exit\n"
    "\n"
    "Input:\n"
    "  -m, --message STRING  hash the bytes of STRING instead of files (the empty STRING too)\n"
    "  -b, --binary, -t, --text\n"
    "                        accepted as sha256sum accepts them; they change nothing, as GNU\n"
    "                        systems read text and binary files alike\n"
    "  -r, --recursive       hash every regular file under each FILE that is a folder, in\n"
    "                        sorted order; symbolic links to folders are not followed\n"
    "  --hmac-key TEXT       compute keyed digests (HMAC) with the bytes of TEXT as the key\n"
    "  --hmac-key-file FILE  the same with the key read from FILE as hexadecimal digits, two\n"
    "                        per byte; anything else is skipped (with a warning unless it is\n"
    "                        blanks and line ends) and an unpaired last digit is dropped; a\n"
    "                        file that gives no key, or is over 16 MiB, is refused\n"
    "\n"
    "Comparing (one FILE):\n"
    "  --compare FILE2       compute the same types of FILE2 and compare them with FILE's\n"
    "  --expect VALUE        compare the types with VALUE, regardless of case; without -a,\n"
    "                        only the types whose values are as long as VALUE are computed,\n"
    "                        and where one is what such a value usually is (32 digits MD5,\n"
    "                        40 SHA-1, 64 SHA-256, 96 SHA-384, 128 SHA-512, 8 CRC-32), that\n"
    "                        one alone: the others are not computed (\"Not computed: \" says\n"
    "                        so), and a wrong VALUE costs what a right one does\n"
    "  --all-of-length       with --expect and no -a: when VALUE is not the usual type's,\n"
    "                        compute the other types of its length too, to find which it is\n"
    "\n"
    "Output:\n"
    "  (default)             the report: \"File Name/Text: \" and FILE or STRING, then one line\n"
    "                        per type, its label and its value; one block per FILE, separated\n"
    "                        by an empty line. After --compare or --expect: an empty line,\n"
    "                        \"File Name/Text: \" and FILE2 or the lower-cased VALUE, the values\n"
    "                        of FILE2, an empty line, one line per type that can be compared\n"
    "                        with its label and \"match\", \"MISMATCH\" or \"not compared\" (a\n"
    "                        value that could not be computed, such as the ED2K hash of an\n"
    "                        empty file), and for --expect the line \"Matching types: \" with\n"
    "                        the types that have VALUE, or \"none\"\n"
    "  --tag                 one line per file and type: NAME (FILE) = VALUE, NAME being the\n"
    "                        name sha256sum and rhash -c read (SHA256, MD5, RMD160, GOST94,\n"
    "                        ED2K, CRC32...), the display name for a type they lack, and\n"
    "                        HMAC-NAME for a keyed value\n"
    "  --sum                 with exactly one type: VALUE  FILE, one line per file, as\n"
    "                        sha256sum writes it; for the ED2K link the bare link, as\n"
    "                        rhash -L writes it without its AICH part (h=)\n"
    "  --sfv                 an SFV list: FILE CRC32, the CRC-32 in capitals, one line per\n"
    "                        file, as rhash --sfv and cksfv write it (CRC-32 only)\n"
    "  -z, --zero            with --tag, --sum or --sfv: end each line with a NUL, not a line\n"
    "                        feed, and write names as they are, unescaped\n"
    "  --progress            show the progress line on standard error even when it is no\n"
    "                        terminal\n"
    "  --no-progress         never show it; by default it is shown when standard error is a\n"
    "                        terminal and a file takes more than a moment\n"
    "File names holding a backslash or a line end are written escaped as coreutils does: a\n"
    "backslash in front, and \\\\ for a backslash, \\n and \\r for the line ends; -c's verdicts\n"
    "escape only names with a line end, as sha256sum -c does. -m's lines name it (message).\n"
    "\n"
    "Checking sum files:\n"
    "  -c, --check           read SUMFILEs (- or none: standard input) and verify the files\n"
    "                        they list. Lines may be VALUE  FILE, VALUE *FILE or VALUE FILE\n"
    "                        (the type from -a, else from the SUMFILE's name: SHA256SUMS,\n"
    "                        *.sha256, *.md5sum..., else from the value's length, taking the\n"
    "                        usual type first where several share it: 32 digits MD5, 40\n"
    "                        SHA-1, 64 SHA-256, 128 SHA-512, 8 CRC-32, said on standard\n"
    "                        error, and the others of that length where it does not match,\n"
    "                        the verdict then naming the type; a SUMFILE named for a type\n"
    "                        talvexsum does not compute, such as *.xxh32, is refused);\n"
    "                        NAME (FILE) = VALUE with our names or the usual spellings (MD5,\n"
    "                        SHA1, SHA256, RMD160, WHIRLPOOL, TIGER, CRC32, ED2K, GOST94...);\n"
    "                        ed2k links (rhash -L's too: h=, p= and s= parts, a closing\n"
    "                        slash, %XX in the name), checked by name, size and hash, ED2K\n"
    "                        values of whole 9728000-byte blocks in rhash's form too; or SFV\n"
    "                        lines FILE CRC32, in a SUMFILE named *.sfv or whose first such\n"
    "                        line is no VALUE FILE line. Lines starting with # or ; are\n"
    "                        comments. Each file is read once for all the lines that name it;\n"
    "                        prints one verdict per line, FILE: OK, FILE: FAILED,\n"
    "                        FILE: FAILED open or read or FILE: not computed (the ED2K values\n"
    "                        of an empty file), and a summary on standard error. A signed\n"
    "                        SUMFILE (SUMFILE.gpg, .sign, .sig or .asc beside it, or one\n"
    "                        clearsigned) is checked against the gpg keyring first, and only\n"
    "                        its signed lines are read: a good signature is said with its\n"
    "                        signer and key fingerprint, a missing key with its id, and a\n"
    "                        bad signature fails the check\n"
    "  --ignore-missing      do not fail or report for listed files that do not exist\n"
    "  --quiet               do not print OK for each file that agrees\n"
    "  --status              print nothing; the exit status tells the result\n"
    "  --strict              fail when a line is improperly formatted\n"
    "  -w, --warn            warn about each improperly formatted line\n"
    "                        Of --quiet, --status and --warn the last one given holds.\n"
    "\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n"
    "  --                    end of options; the next arguments are FILEs\n"
    "\n"
    "Type names:\n"
    "{names}"
    "\n"
    "Examples:\n"
    "  talvexsum -a sha256 --sum *.iso > SHA256SUMS     list SHA-256 values as sha256sum does\n"
    "  talvexsum -c SHA256SUMS                          verify them, or sha256sum's list\n"
    "  talvexsum --sfv *.flac > album.sfv               an SFV list, as cksfv writes it\n"
    "  talvexsum --tag -a md5,sha1 -r photos > sums     several types of a whole folder\n"
    "  talvexsum -c sums                                verify a tag list of any types\n"
    "  talvexsum --expect VALUE download.iso            check a published value\n"
    "  tar c dir | talvexsum -a ed2k -                  hash a stream\n"
    "\n"
    "Exit status:\n"
    "  0  done; with --compare every compared type agrees, with --expect at least one does,\n"
    "     with --check every listed file agrees\n"
    "  1  a comparison or check failed or compared nothing, a listed file could not be read,\n"
    "     or a sum file's signature is bad\n"
    "  2  bad input, a file that could not be hashed, or a failed write; standard error names\n"
    "     the problem\n";

// The names, broken into lines that fit a terminal.
std::string wrappedTypeNames()
{
    // Lines are filled greedily: a name joins the current line while it fits and opens a new one
    // otherwise. The width counts the indent and the comma after a name, but not the line feed.
    constexpr std::size_t width = 78;
    constexpr std::string_view indent = "  ";
    // Starting with "all" lists the one word -a takes besides the type names, and it also means
    // that back() has an item to work on in the first pass of the loop.
    std::vector<std::string> items{"all"};
    for (const HashInfo& row : HashCatalogue::all()) {
        // The comma is added to the previous item once another is known to follow, so the last
        // name ends without one. As part of the item it is counted in the width and cannot be
        // wrapped away from its name.
        items.back() += ',';
        items.emplace_back(row.displayName);
    }
    std::string text;
    std::string line(indent);
    for (const std::string& item : items) {
        // A line that holds nothing but the indent counts as empty and is not written out. A name
        // too long for the width therefore gets a line to itself, uncut, with no blank line before
        // it.
        const bool lineEmpty = line.size() == indent.size();
        // The 1 is the blank between two names. With 70 characters on the line, "SHA-256," would
        // make 70 + 1 + 8 = 79 and moves to the next line; with 69 it makes 78 and stays.
        if (!lineEmpty && line.size() + 1 + item.size() > width) {
            text += line + '\n';
            line = indent;
        } else if (!lineEmpty) {
            line += ' ';
        }
        line += item;
    }
    // The loop writes a line out only when the next name does not fit, so the last line is still
    // held here. Its line feed ends the list; the empty line that follows comes from the template.
    return text + line + '\n';
}

} // namespace

std::string usageText()
{
    return std::string(Usage);
}

std::string helpText()
{
    std::string help(Help);
    // Replaces the first occurrence only. The placeholder must be present: for a missing one find
    // gives npos, and replace then throws std::out_of_range, so renaming a placeholder means
    // changing both the template and the call below.
    const auto fill = [&help](std::string_view placeholder, const std::string& text) {
        help.replace(help.find(placeholder), placeholder.size(), text);
    };
    fill("{file}", std::to_string(HashCatalogue::countComputedFor(InputMode::File, false)));
    fill("{text}", std::to_string(HashCatalogue::countComputedFor(InputMode::Text, false)));
    // One keyed count serves the help sentence, which makes no difference between files and texts
    // there; it is the count for files.
    fill("{keyed}", std::to_string(HashCatalogue::countComputedFor(InputMode::File, true)));
    // Filled last, so that the searches for the counts run over the template's own text and not
    // over inserted type names.
    fill("{names}", wrappedTypeNames());
    // Usage has already ended its last line, so this line feed shows as an empty line before the
    // description.
    return std::string(Usage) + '\n' + help;
}

std::string typeListText()
{
    // The headings start where the row format below puts its columns: Value at 15 + 1 = 16,
    // Computed for at 16 + 17 = 33, Spellings at 33 + 19 = 52. A width changed in the format has
    // to be changed in this literal too.
    std::string text =
        "Names are matched without regard to case, blanks, hyphens or underscores.\n\n"
        "Type            Value            Computed for       Spellings\n";
    for (const HashInfo& row : HashCatalogue::all()) {
        const std::size_t digits = HashCatalogue::valueLength(row.kind);
        // A value length of 0 means there is no digit count to print, and the row says "link text"
        // instead.
        const std::string value =
            digits == 0 ? std::string("link text") : std::to_string(digits) + " hex digits";
        // Files are named for every type; only texts are looked up. The longest result, "files,
        // texts, HMAC", is 18 characters, exactly the width of its column, so longer wording would
        // push the spellings out of line.
        std::string modes =
            HashCatalogue::computedFor(row.kind, InputMode::Text, false) ? "files, texts" : "files";
        if (row.keyed) {
            modes += ", HMAC";
        }
        std::string spellings;
        for (const std::string& spelling : spellingsOf(row.kind)) {
            // The separator goes in front of each spelling after the first, so the list does not
            // end with a comma.
            spellings += spellings.empty() ? "" : ", ";
            spellings += spelling;
        }
        // The three padded columns take 52 characters, the line feed and the closing NUL two more,
        // which leaves 202 for the spellings. snprintf stays within the buffer by cutting a longer
        // row at its end, line feed included.
        char line[256];
        // The widths are minimums: a longer name is not cut but shifts the rest of its row to the
        // right. The temporary string made from the display name lives until the statement ends,
        // so its pointer holds for the call.
        std::snprintf(line, sizeof line, "%-15s %-16s %-18s %s\n",
            std::string(row.displayName).c_str(), value.c_str(), modes.c_str(), spellings.c_str());
        text += line;
    }
    return text;
}

} // namespace talvex::cli
