#pragma once

#include "app/digital/gui/CallRecordPanel.h"
#include "app/digital/gui/SaveFileChooser.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"
#include "platform/AtomicFile.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include "CsvRows.h"
#include "DigitalFixture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace digital_testing {

// Answers the save dialog with the file the test chose; nullopt cancels.
class ChosenFile final : public digital::SaveFileChooser {
public:
    std::optional<std::filesystem::path> ChooseCsvFile(QWidget*, const QString& title,
                                                      const std::filesystem::path& folder) override
    {
        titles.push_back(title.toStdString());
        folders.push_back(folder);
        return file;
    }

    std::optional<std::filesystem::path> file;
    std::vector<std::string> titles;
    std::vector<std::filesystem::path> folders;
};

// The store and bus of DigitalFixture with what the record windows need:
// message boxes, the save dialog, a data folder and the keyed texts.
class WindowFixture : public DigitalFixture {
protected:
    WindowFixture() { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }

    digital::CallRecordServices Services()
    {
        return {store, prompts, files, folder.Path(),
                {[this] { return exportFolder; }, [this](const std::filesystem::path& f) { exportFolder = f; }}};
    }

    // The rows of a CSV file the windows wrote.
    std::vector<std::vector<std::string>> FileRows(const std::filesystem::path& file, char separator = ',') const
    {
        const std::optional<std::string> text = platform::ReadWholeFile(file);
        return text ? CsvRows(*text, separator) : std::vector<std::vector<std::string>>{};
    }

    testing_support::FakePrompts prompts;
    ChosenFile files;
    testing_support::TempFolder folder;
    std::filesystem::path exportFolder = folder.Path();
};

} // namespace digital_testing
