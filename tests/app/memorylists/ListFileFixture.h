#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"
#include "app/memorylists/TableReset.h"
#include "platform/DynamicLibrary.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace memorylists_testing {

// The list files against real files in a temporary folder: the blank
// template filled, every mode usable, the message boxes recorded. The
// context has every optional column on and the '.' / ',' separators unless a
// test changes them.
class ListFileFixture : public ::testing::Test {
protected:
    ListFileFixture()
    {
        memory::ClearTables(memory::LiveTables);
        memorylists::FillBlankTemplate();
        context.appTitle = "ZN-DYXVora";
        context.cancellerColumns = true;
        context.dvColumns = true;
        context.p25Columns = true;
        context.prompts = &prompts;
    }
    ~ListFileFixture() override
    {
        memory::ClearTables(memory::LiveTables);
        memory::ClearTables(memory::BlankTemplate);
    }

    std::filesystem::path Path(const std::string& name) const { return folder / name; }

    // A list file kept with the tests.
    static std::filesystem::path Fixture(const std::string& name)
    {
        return platform::ProgramFolder() / MEMORYLISTS_FIXTURES / name;
    }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    std::string Read(const std::string& name) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    void UseSeparators(char decimal, char list)
    {
        context.decimalSeparator = decimal;
        context.listSeparator = list;
    }

    // The texts of the message boxes shown so far, and none from now on.
    std::vector<std::string> TakeMessages() { return prompts.TakeTexts(); }

    testing_support::TempFolder folder;
    testing_support::FakePrompts prompts;
    testing_support::FakeModeAvailability modes;
    memorylists::ListFileContext context;
};

inline const std::string FormatError(memorylists::FormatErrorText);
inline const std::string ReadAsBlank(memorylists::ReadAsBlankText);
inline const std::string Corrected(memorylists::CorrectedText);
inline const std::string FileOpenError(memorylists::FileOpenErrorText);

} // namespace memorylists_testing
