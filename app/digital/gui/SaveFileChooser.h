#pragma once

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace digital {

// Asks the user for the CSV file to write. The windows take one in; the
// program's opens the save dialog, tests hand in one that answers at once.
class SaveFileChooser {
public:
    virtual ~SaveFileChooser() = default;
    // The chosen file; nullopt when the user cancelled.
    virtual std::optional<std::filesystem::path> ChooseCsvFile(QWidget* owner, const QString& title,
                                                              const std::filesystem::path& folder) = 0;
};

// The save dialog: default extension "csv", CSV files and all files, asks
// before overwriting.
class DialogSaveFileChooser final : public SaveFileChooser {
public:
    std::optional<std::filesystem::path> ChooseCsvFile(QWidget* owner, const QString& title,
                                                      const std::filesystem::path& folder) override;
};

} // namespace digital
