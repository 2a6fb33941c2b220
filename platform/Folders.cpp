/*
 * Picks each folder from a chain of sources, the environment first and a default last. A variable
 * set to an empty text counts as unset. The configuration and runtime folders are created whenever
 * they are asked for, which changes nothing when they exist; home and documents are only looked
 * up.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Created(const std::filesystem::path& folder)
{
    std::error_code ignored; // a folder that cannot be made shows up when it is used
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

std::filesystem::path HomeFolder()
{
    if (auto home = FolderFromEnvironment("HOME"); !home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

namespace {

std::filesystem::path XdgConfigHome()
{
    auto xdg = FolderFromEnvironment("XDG_CONFIG_HOME");
    return xdg.empty() ? HomeFolder() / ".config" : xdg;
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" from user-dirs.dirs; "" when absent.
std::filesystem::path DocumentsFromUserDirs()
{
    std::ifstream file(XdgConfigHome() / "user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // The line must start with the key and end with a quote; the length test keeps the key's
        // own opening quote from being taken for the closing one.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // $HOME is replaced by hand: with /home/u as the home folder, $HOME/Texts loses six
        // characters and gives /home/u/Texts. The slash has to go too, since joining an absolute
        // path would discard the home folder.
        if (value.rfind("$HOME", 0) == 0)
            return HomeFolder() / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
        // A value that is neither under $HOME nor absolute is passed over, and the search goes on
        // with the next line.
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return {};
}

} // namespace

std::filesystem::path DocumentsFolder()
{
    if (auto folder = FolderFromEnvironment("XDG_DOCUMENTS_DIR"); !folder.empty())
        return folder;
    if (auto folder = DocumentsFromUserDirs(); !folder.empty())
        return folder;
    return HomeFolder() / "Documents";
}

std::filesystem::path ConfigFolder()
{
    if (auto folder = FolderFromEnvironment("DYX_CONFIG_DIR"); !folder.empty())
        return Created(folder);
    return Created(XdgConfigHome() / "dyxkest");
}

std::filesystem::path RuntimeFolder()
{
    if (auto folder = FolderFromEnvironment("DYX_RUNTIME_DIR"); !folder.empty())
        return Created(folder);
    if (auto xdg = FolderFromEnvironment("XDG_RUNTIME_DIR"); !xdg.empty())
        return Created(xdg / "dyxkest");
    // The user id in the name keeps the users of one temporary folder apart.
    return Created(std::filesystem::temp_directory_path() / ("dyxkest-" + std::to_string(::getuid())));
}

} // namespace platform
