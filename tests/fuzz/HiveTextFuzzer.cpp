#include "platform/RegistryHiveFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A settings hive file's text. What parses must write back as text that
// parses to the same tree, and so writes back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::RegistryKey root;
    try {
        root = platform::ParseHiveText(text);
    } catch (const platform::HiveFormatError&) {
        return 0;
    }
    const std::string written = platform::HiveText(root);
    if (platform::HiveText(platform::ParseHiveText(written)) != written)
        __builtin_trap();
    return 0;
}
