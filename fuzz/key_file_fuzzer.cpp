// The HMAC key file: the key is the file's hexadecimal digits taken in pairs (decoded as the run
// decodes them), and the command line warns exactly when the file holds anything else or an
// unpaired last digit, naming the key's length in bytes.
#include "app/cli/key_file_check.h"
#include "fuzz_check.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);

    // The key, worked out digit by digit.
    std::string expected;
    bool clean = true;
    int high = -1;
    for (const char c : content) {
        const int value = digitValue(c);
        if (value >= 0) {
            if (high < 0) {
                high = value;
            } else {
                expected += static_cast<char>(high * 16 + value);
                high = -1;
            }
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            clean = false;
        }
    }
    clean = clean && high < 0;

    std::string key;
    CryptoPP::StringSource decode(
        content, true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(key)));
    FUZZ_CHECK(key == expected);

    const auto warning = talvex::cli::keyFileWarning("key", content);
    FUZZ_CHECK(warning.has_value() != clean);
    if (warning) {
        const std::string length = " the key is " + std::to_string(expected.size()) +
            (expected.size() == 1 ? " byte long" : " bytes long");
        FUZZ_CHECK(warning->size() >= length.size() &&
            warning->compare(warning->size() - length.size(), length.size(), length) == 0);
    }
    return 0;
}
