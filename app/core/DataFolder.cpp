/*
 * Locates the user and program folders and decides by text comparison whether a path lies inside a
 * folder.
 */
#include "app/core/DataFolder.h"

#include "app/core/AnsiCodePage.h"
#include "platform/DynamicLibrary.h"
#include "platform/Folders.h"

namespace core {
namespace {

constexpr char Separator = '/';
constexpr int NewestVersionClass = 255;

std::string_view WithoutTrailingSeparator(std::string_view text)
{
    // Removes one separator at most; a lone "/" becomes empty, which IsPathUnder answers with
    // false.
    if (!text.empty() && text.back() == Separator)
        text.remove_suffix(1);
    return text;
}

} // namespace

std::filesystem::path GetUserDataFolder()
{
    const std::filesystem::path documents = platform::DocumentsFolder();
    if (documents.empty())
        return {};
    return documents / "Zarn" / "ZN-DYXKest_Vora";
}

int GetOsVersionClass()
{
    return NewestVersionClass;
}

std::filesystem::path GetProgramFilesFolder()
{
    return platform::ProgramFolder();
}

bool IsPathUnder(std::string_view path, std::string_view folder)
{
    path = WithoutTrailingSeparator(path);
    folder = WithoutTrailingSeparator(folder);
    // The length test also guarantees that the prefix taken below has the folder's full length.
    if (path.empty() || folder.empty() || path.size() < folder.size())
        return false;
    if (!AnsiSameText(path.substr(0, folder.size()), folder))
        return false;
    // Equal lengths must be tested first, since only a longer path has a character at
    // folder.size().
    return path.size() == folder.size() || path[folder.size()] == Separator;
}

bool IsInProgramFiles(std::string_view path)
{
    return IsPathUnder(path, GetProgramFilesFolder().string());
}

} // namespace core
