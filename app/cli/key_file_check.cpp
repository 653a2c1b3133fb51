/*
 * Counts a key file's hexadecimal digits and its characters that are neither digit, blank nor line
 * end, and words one warning from these counts, closing with the resulting key length; the key
 * itself is not decoded here.
 */
#include "app/cli/key_file_check.h"

#include <cstdio>

namespace talvex::cli {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string characterText(unsigned char c)
{
    char text[16];
    // Visible ASCII is quoted as it is; other bytes are given by number, so that a control
    // character does not reach the terminal.
    if (c >= 0x21 && c < 0x7F) {
        std::snprintf(text, sizeof text, "'%c'", c);
    } else {
        std::snprintf(text, sizeof text, "byte 0x%02X", c);
    }
    return text;
}

} // namespace

std::optional<std::string> keyFileWarning(std::string_view path, std::string_view content)
{
    std::size_t digits = 0;
    std::size_t others = 0;
    std::size_t firstOther = 0;
    // For "secret" this finds 3 digits (e, c, e) and 3 others, the first at offset 0: one key byte
    // and a dropped digit.
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (isHexDigit(c)) {
            ++digits;
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            if (others++ == 0) {
                firstOther = i;
            }
        }
    }
    const bool unpaired = digits % 2 != 0;
    if (others == 0 && !unpaired) {
        return std::nullopt;
    }
    std::string text = "warning: " + std::string(path) + ":";
    if (others > 0) {
        text += " skipped " + std::to_string(others) +
            (others == 1 ? " character that is" : " characters that are") +
            " no hexadecimal digit, blank or line end (the first, " +
            characterText(static_cast<unsigned char>(content[firstOther])) + ", at offset " +
            std::to_string(firstOther) + ");";
    }
    if (unpaired) {
        text += " dropped the unpaired last of " + std::to_string(digits) + " digits;";
    }
    const std::size_t bytes = digits / 2;
    text += " the key is " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") + " long";
    return text;
}

} // namespace talvex::cli
