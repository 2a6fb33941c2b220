/*
 * Gives the user a private copy of the preset memory files once per installation. The install date
 * decides whether anything happens, then the data folder is made, the files are copied and a
 * stored path is moved to the copies. The file calls report into error codes that are dropped, so
 * a failing copy does not end the start-up.
 */
#include "app/program/PresetFiles.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/Common.h"
#include "app/program/ControlBarKeys.h"

namespace program {
namespace {

namespace fs = std::filesystem;

bool IsNewInstallation(const core::RegistryHelper& registry)
{
    // Stored before it is compared, so the shared state has the date even when no copy follows. An
    // empty date counts as no new installation.
    core::Common.InstallDate = registry.RegReadString(kMachine, kInstallKey, "InstallDate");
    return !core::Common.InstallDate.empty() &&
           core::Common.InstallDate != registry.RegReadString(kUser, Key(kAppKey), "InstallDate");
}

bool MakeFolder(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // create_directories returns false for a folder that already exists, so the result comes from
    // this test instead.
    return fs::is_directory(folder, ignored);
}

void CopyPresets(const fs::path& programFolder, const fs::path& dataFolder)
{
    for (const char* name : kPresetFiles) {
        std::error_code ignored; // a preset that cannot be copied is passed over
        fs::copy_file(programFolder / name, dataFolder / name, fs::copy_options::skip_existing, ignored);
    }
}

void RedirectMemoryPath(const core::RegistryHelper& registry, const fs::path& programFolder,
                        const fs::path& dataFolder)
{
    const std::string stored = registry.RegReadString(kUser, Key(kEtcKey), "MemoryPath");
    for (const char* name : kPresetFiles) {
        if (core::AnsiSameText(stored, (programFolder / name).string())) {
            registry.RegWriteString(kUser, Key(kEtcKey), "MemoryPath", (dataFolder / name).string());
            return;
        }
    }
}

} // namespace

void CopyPresetFilesAfterInstallation(const core::RegistryHelper& registry, const fs::path& programFolder,
                                      const fs::path& dataFolder)
{
    // The date test must stay first: it also reads the date, which is needed even with an empty
    // data folder.
    if (!IsNewInstallation(registry) || dataFolder.empty() || !MakeFolder(dataFolder))
        return;
    CopyPresets(programFolder, dataFolder);
    RedirectMemoryPath(registry, programFolder, dataFolder);
}

} // namespace program
