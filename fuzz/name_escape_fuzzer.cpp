// Name escaping: unescaping the escaped body gives the name back, the escaped field never
// holds a line end, and a name that needs nothing is written as it is.
#include "engine/text/name_escape.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string body = talvex::escapeNameBody(name);
    const auto back = talvex::unescapeNameBody(body);
    FUZZ_CHECK(back.has_value() && *back == name);
    FUZZ_CHECK(body.find('\n') == std::string::npos && body.find('\r') == std::string::npos);

    const std::string field = talvex::escapedNameField(name);
    FUZZ_CHECK(field.find('\n') == std::string::npos && field.find('\r') == std::string::npos);
    if (!talvex::nameNeedsEscape(name)) {
        FUZZ_CHECK(field == name);
    } else {
        FUZZ_CHECK(field == "\\" + body);
    }
    const std::string text = talvex::escapedTextField(name);
    FUZZ_CHECK(text.find('\n') == std::string::npos && text.find('\r') == std::string::npos);

    // Any text at all: unescaping never fails other than by saying so.
    (void)talvex::unescapeNameBody(name);
    return 0;
}
