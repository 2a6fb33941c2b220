#include "app/core/RecoveryFile.h"

#include <cerrno>
#include <cstdio>
#include <optional>

namespace core {
namespace {

// Names tried before giving up: far more than runs leave.
constexpr int MaxRecoveryFiles = 999;

std::filesystem::path RecoveryName(const std::filesystem::path& folder, const std::string& name,
                                   std::string_view extension, int number)
{
    const std::string suffix = number == 1 ? " (recovered)" : " (recovered " + std::to_string(number) + ")";
    return folder / (name + suffix + "." + std::string(extension));
}

// A new, empty file of the folder under the first free recovery name, made
// at once, so that nothing else takes the name; nothing when none can be.
std::optional<std::filesystem::path> ReserveRecoveryFile(const std::filesystem::path& folder, const std::string& name,
                                                         std::string_view extension)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int number = 1; number <= MaxRecoveryFiles; ++number) {
        const std::filesystem::path path = RecoveryName(folder, name, extension, number);
        if (std::FILE* file = std::fopen(path.c_str(), "wx")) {
            std::fclose(file);
            return path;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void KeepInRecoveryFile(Prompts& prompts, const std::filesystem::path& folder, const std::string& name,
                        std::string_view extension, std::string_view what,
                        const std::function<bool(const std::filesystem::path&)>& write)
{
    const std::optional<std::filesystem::path> file = ReserveRecoveryFile(folder, name, extension);
    if (file && write(*file)) {
        prompts.Show(std::string(what) + "\nThe changes are kept in " + file->string(), PromptIcon::Information,
                     PromptButtons::Ok);
        return;
    }
    if (file) {
        std::error_code error;
        std::filesystem::remove(*file, error);
    }
    prompts.Show(std::string(what) + "\nThe changes could not be kept in " + folder.string(), PromptIcon::Error,
                 PromptButtons::Ok);
}

} // namespace core
