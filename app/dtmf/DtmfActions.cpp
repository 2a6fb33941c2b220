/*
 * Carries out the action of one DTMF entry through the hooks in force. A message goes straight to
 * the hooks, because its Path is text and not a file name; the file actions first need the path
 * resolved to an existing file. An Action outside the three known values shows, opens and plays
 * nothing.
 */
#include "app/dtmf/DtmfActions.h"

#include "app/core/Installed.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramStart.h"

#include <optional>

namespace dtmf {

namespace {

DtmfActionHooks defaultHooks;
core::Installed<DtmfActionHooks> installedHooks;

// The file an entry names, relative names taken in the program's folder;
// nullopt when there is no such file.
std::optional<std::filesystem::path> ExistingFile(const std::string& path, const std::filesystem::path& folder)
{
    if (path.empty())
        return std::nullopt;
    // An absolute path replaces the folder here, while a relative one is appended to it.
    const std::filesystem::path file = folder / std::filesystem::path(path);
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; a directory is
    // turned down too.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

} // namespace

void DtmfActionHooks::ShellOpen(const std::filesystem::path& file, const std::string& parameter)
{
    platform::ShellOpen(file, parameter);
}

std::filesystem::path DtmfActionHooks::ProgramFolder() const
{
    return platform::ProgramFolder();
}

DtmfActionHooks& ActionHooks()
{
    return installedHooks.Or(defaultHooks);
}

void InstallDtmfActionHooks(DtmfActionHooks* hooks)
{
    installedHooks.Install(hooks);
}

void RunDtmfAction(const core::DtmfActionEntry& entry)
{
    DtmfActionHooks& hooks = ActionHooks();
    if (entry.Action == ActionMessage) {
        hooks.ShowMessage(entry.Path);
        return;
    }
    const std::filesystem::path folder = hooks.ProgramFolder();
    const std::optional<std::filesystem::path> file = ExistingFile(entry.Path, folder);
    if (!file)
        return;
    // Appending an empty path leaves a trailing separator on the folder that is passed as the
    // argument.
    if (entry.Action == ActionShell)
        hooks.ShellOpen(*file, (folder / "").string());
    else if (entry.Action == ActionSound)
        hooks.PlaySound(*file);
}

} // namespace dtmf
