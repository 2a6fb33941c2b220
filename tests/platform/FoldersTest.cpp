/*
 * Checks how the configuration, documents and runtime folders are derived from environment
 * variables and from the user's XDG settings. The fixture points HOME to a temporary folder and
 * clears the other variables, so that tests start from the defaults and then add one override
 * after another.
 */
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

// The folders from a home of the test's own, with none of the variables that
// would name them elsewhere.
class FoldersTest : public ::testing::Test {
protected:
    // Must stay the first member: homeVariable takes its path from it, and members are built in
    // the order of their declaration and destroyed in reverse.
    TempFolder home;
    ScopedEnvironment homeVariable{"HOME", home.Path().string()};
    ScopedEnvironment noConfigDir{"DYX_CONFIG_DIR", std::nullopt};
    ScopedEnvironment noRuntimeDir{"DYX_RUNTIME_DIR", std::nullopt};
    ScopedEnvironment noXdgConfigHome{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnvironment noXdgRuntimeDir{"XDG_RUNTIME_DIR", std::nullopt};
    ScopedEnvironment noXdgDocumentsDir{"XDG_DOCUMENTS_DIR", std::nullopt};
};

TEST_F(FoldersTest, ConfigurationFolderFollowsTheEnvironment)
{
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / ".config" / "dyxkest");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".config" / "dyxkest"));

    // The overrides pile up within the test, each outranking those before it: HOME, then
    // XDG_CONFIG_HOME, then DYX_CONFIG_DIR. The last names the folder itself, so no "dyxkest" is
    // appended.
    const ScopedEnvironment xdgConfigHome("XDG_CONFIG_HOME", (home.Path() / "xdg").string());
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / "xdg" / "dyxkest");

    const ScopedEnvironment configDir("DYX_CONFIG_DIR", (home.Path() / "mine").string());
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / "mine");
}

TEST_F(FoldersTest, DocumentsFolderFromUserDirs)
{
    EXPECT_EQ(platform::DocumentsFolder(), home.Path() / "Documents");

    // WriteFileAtomically makes no folders, so .config has to exist before the file is written.
    std::filesystem::create_directory(home.Path() / ".config");
    ASSERT_TRUE(platform::WriteFileAtomically(home.Path() / ".config" / "user-dirs.dirs",
                                              "# written by xdg-user-dirs-update\n"
                                              "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                              "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"));
    EXPECT_EQ(platform::DocumentsFolder(), home.Path() / "Dokumente");

    // The environment variable wins over user-dirs.dirs, which is still in place.
    const ScopedEnvironment documentsDir("XDG_DOCUMENTS_DIR", "/srv/docs");
    EXPECT_EQ(platform::DocumentsFolder(), "/srv/docs");
}

TEST_F(FoldersTest, RuntimeFolderIsCreated)
{
    const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", home.Path().string());
    EXPECT_EQ(platform::RuntimeFolder(), home.Path() / "dyxkest");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / "dyxkest"));
}

} // namespace
