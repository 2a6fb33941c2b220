#pragma once

#include <cstdint>
#include <string_view>

namespace core {
class RegistryHelper;
}

namespace settings {

// A dialog's stored position under its own subkey of "\Display"; each
// coordinate reads 30583 when it was never stored.
struct DialogPosition {
    int32_t left;
    int32_t top;
};

DialogPosition LoadDialogPosition(const core::RegistryHelper& registry, std::string_view subkey);
void SaveDialogPosition(const core::RegistryHelper& registry, std::string_view subkey, DialogPosition position);

} // namespace settings
