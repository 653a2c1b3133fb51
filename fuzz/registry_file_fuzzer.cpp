// The registry file: any file reads without harm; after setting a value the file reads back
// with that value, and every other name keeps the value it had.
#include "fuzz_check.h"
#include "platform/registry_file.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    const auto path = fuzz::writeScratch("registry.ini", content);
    setenv("TALVEX_REGISTRY", path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", fuzz::scratchFolder().c_str(), 1);

    auto key = talvex::RegistryKey::open();
    if (!key) {
        return 0;
    }
    // The names the file's lines give, and what each reads as before the write.
    std::vector<std::string> names{"Install_Dir", "Remember Window Location 2"};
    for (std::size_t start = 0; start < content.size();) {
        const auto end = content.find('\n', start);
        const std::string line =
            content.substr(start, end == std::string::npos ? end : end - start);
        const auto equals = line.find('=');
        if (equals != std::string::npos && equals > 0) {
            names.push_back(line.substr(0, equals));
        }
        start = end == std::string::npos ? content.size() : end + 1;
    }
    std::map<std::string, std::optional<std::string>> before;
    for (const auto& name : names) {
        before[name] = key->value(name);
    }

    const std::string written = "/opt/talvex " + std::to_string(size);
    std::string error;
    if (!key->setValue(talvex::RememberWindowValue, written, &error)) {
        return 0;
    }
    const auto again = talvex::RegistryKey::open();
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->value(talvex::RememberWindowValue) == written);
    for (const auto& [name, value] : before) {
        if (name != talvex::RememberWindowValue && name.find('\r') == std::string::npos) {
            FUZZ_CHECK(again->value(name) == value);
        }
    }
    return 0;
}
