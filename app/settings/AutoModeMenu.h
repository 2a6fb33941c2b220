#pragma once

#include "app/core/Prompts.h"
#include "app/memorylists/ListFileContext.h"

#include <filesystem>

namespace settings {

// The Setting dialog's "&Auto Mode" menu over the working auto-mode table:
// import and export of its CSV file, and the defaults of the receiver's
// region after asking. The file errors are told by the list files.
class AutoModeMenu {
public:
    explicit AutoModeMenu(core::Prompts& prompts);

    bool Import(const std::filesystem::path& path);
    bool Export(const std::filesystem::path& path);
    // Asks "Auto Mode Settings will return to default. Are you sure?"; on OK
    // the region's defaults (the built-in list for region 0, none else) and
    // the sheets are told to redraw. False when the user cancelled.
    bool Default();

    // The list files' setting as the program's locale and prompts give it.
    memorylists::ListFileContext Context() const;

private:
    core::Prompts& prompts_;
};

} // namespace settings
