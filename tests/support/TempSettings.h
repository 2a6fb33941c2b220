#pragma once

#include "app/core/RegistryHelper.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace testing_support {

// A test's own settings: a fresh temporary folder, the settings store in
// its "registry" folder, and the helper through which the program's
// classes read and write the store. For a fixture to take on as a base, so
// that the settings are made before the members given them and outlive
// them.
struct TempSettings {
    TempFolder folder;
    platform::Registry store{folder / "registry"};
    core::RegistryHelper registry{store};
};

} // namespace testing_support
