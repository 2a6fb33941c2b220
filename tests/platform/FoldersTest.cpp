#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testing_support::TempFolder;

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* variable : {"DYX_CONFIG_DIR", "DYX_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR"})
            ::unsetenv(variable);
        ::setenv("HOME", home.Path().c_str(), 1);
    }
    TempFolder home;
};

TEST_F(FoldersTest, ConfigurationFolderFollowsTheEnvironment)
{
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / ".config" / "dyxkest");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / ".config" / "dyxkest"));

    ::setenv("XDG_CONFIG_HOME", (home.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / "xdg" / "dyxkest");

    ::setenv("DYX_CONFIG_DIR", (home.Path() / "mine").c_str(), 1);
    EXPECT_EQ(platform::ConfigFolder(), home.Path() / "mine");
}

TEST_F(FoldersTest, DocumentsFolderFromUserDirs)
{
    EXPECT_EQ(platform::DocumentsFolder(), home.Path() / "Documents");

    ASSERT_TRUE(platform::WriteFileAtomically(home.Path() / ".config" / "user-dirs.dirs",
                                              "# written by xdg-user-dirs-update\n"
                                              "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                              "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"));
    EXPECT_EQ(platform::DocumentsFolder(), home.Path() / "Dokumente");

    ::setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
    EXPECT_EQ(platform::DocumentsFolder(), "/srv/docs");
}

TEST_F(FoldersTest, RuntimeFolderIsCreated)
{
    ::setenv("XDG_RUNTIME_DIR", home.Path().c_str(), 1);
    EXPECT_EQ(platform::RuntimeFolder(), home.Path() / "dyxkest");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / "dyxkest"));
}

} // namespace
