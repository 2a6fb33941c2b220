#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace editors {

// The kinds of file a list editor's dialogs offer: its list file or the
// CSV file of one bank.
enum class FileKind { List, Csv };

// The file dialogs of a list editor. Each starts in the folder given (the
// user's data folder, or the folder of the path given) and gives the chosen
// path, or nothing when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file must exist.
    virtual std::optional<std::filesystem::path> ChooseOpen(FileKind kind, const std::filesystem::path& start) = 0;
    virtual std::optional<std::filesystem::path> ChooseSave(FileKind kind, const std::filesystem::path& start) = 0;
};

// The printing of a list editor's sheets, given by its window: the sheet
// a spec names, or one page per spec. By default nothing is printed.
class EditorPrinting {
public:
    virtual ~EditorPrinting() = default;
    virtual void PrintSheet(const std::string& /*spec*/) {}
    virtual void PrintAll(const std::vector<std::string>& /*specs*/) {}
};

} // namespace editors
