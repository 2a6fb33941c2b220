/*
 * Checks where user data goes, how one path is judged to lie under another, and which folder is
 * refused for recordings. The tests use real temporary folders and a temporarily replaced
 * environment variable, so the result does not depend on the user's own folders.
 */
#include "app/core/DataFolder.h"

#include "platform/DynamicLibrary.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using testing_support::ScopedEnvironment;

TEST(DataFolderTest, DataFolderLiesUnderTheDocumentsFolderAndIsNotCreated)
{
    testing_support::TempFolder documents;
    // Points the documents lookup at the temporary folder; the override must be in place before
    // GetUserDataFolder is called.
    ScopedEnvironment environment("XDG_DOCUMENTS_DIR", documents.Path().string());
    const std::filesystem::path folder = core::GetUserDataFolder();
    EXPECT_EQ(folder, documents.Path() / "Zarn" / "ZN-DYXKest_Vora");
    EXPECT_FALSE(std::filesystem::exists(documents.Path() / "Zarn"));
}

TEST(DataFolderTest, TheRunningSystemHasTheNewerSoundPlayers)
{
    EXPECT_GE(core::GetOsVersionClass(), 3);
}

TEST(DataFolderTest, PathUnderAFolderEndsItAtASeparatorAndIgnoresCase)
{
    struct Case {
        const char* path;
        const char* folder;
        bool under;
    };
    // A match must end at a separator: "/opt/Program Files (x86)/X" begins with the folder's text
    // but continues with a blank, so it is not under it. An empty path or folder never matches.
    const Case cases[] = {
        {"/opt/Program Files/X/rec", "/opt/Program Files", true},
        {"/opt/program files/x", "/opt/Program Files", true},
        {"/opt/Program Files", "/opt/Program Files", true},
        {"/opt/Program Files/", "/opt/Program Files", true},
        {"/opt/Program Files", "/opt/Program Files/", true},
        {"/opt/Program Files (x86)/X", "/opt/Program Files", false},
        {"/opt/Program Files\\X", "/opt/Program Files", false}, // a backslash is a plain character here
        {"/opt/Program", "/opt/Program Files", false},
        {"", "/opt", false},
        {"/opt", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::IsPathUnder(c.path, c.folder), c.under) << c.path << " under " << c.folder;
}

TEST(DataFolderTest, TheProgramsOwnFolderTakesNoRecordings)
{
    EXPECT_TRUE(core::IsInProgramFiles((platform::ProgramFolder() / "rec").string()));
    testing_support::TempFolder elsewhere;
    EXPECT_FALSE(core::IsInProgramFiles(elsewhere.Path().string()));
}

} // namespace
