// What the command line says about an HMAC key file whose decoding skips characters.

#include "app/cli/key_file_check.h"

#include <gtest/gtest.h>

namespace talvex {
namespace {

TEST(KeyFileWarning, SaysWhatTheKeyLeftOut)
{
    EXPECT_FALSE(cli::keyFileWarning("k", "6b 65\t79\r\n").has_value());
    EXPECT_FALSE(cli::keyFileWarning("k", "").has_value());
    EXPECT_EQ(cli::keyFileWarning("k", "secret\n"),
        "warning: k: skipped 3 characters that are no hexadecimal digit, blank or line end (the "
        "first, 's', at offset 0); dropped the unpaired last of 3 digits; the key is 1 byte long");
    EXPECT_EQ(cli::keyFileWarning("k", "0x41\x80"),
        "warning: k: skipped 2 characters that are no hexadecimal digit, blank or line end (the "
        "first, 'x', at offset 1); dropped the unpaired last of 3 digits; the key is 1 byte long");
}

} // namespace
} // namespace talvex
