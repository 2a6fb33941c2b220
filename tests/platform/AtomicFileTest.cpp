#include "platform/AtomicFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempFolder;

TEST(AtomicFile, WritesEveryByteAndReplacesWhole)
{
    TempFolder folder;
    const auto file = folder / "sub" / "list.bin";
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    bytes += "\r\n";

    ASSERT_TRUE(platform::WriteFileAtomically(file, bytes)); // creates "sub"
    EXPECT_EQ(platform::ReadWholeFile(file), bytes);

    ASSERT_TRUE(platform::WriteFileAtomically(file, "short"));
    EXPECT_EQ(platform::ReadWholeFile(file), "short");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(AtomicFile, FailureSaysWhyAndLeavesNoTrace)
{
    TempFolder folder;
    const auto blocker = folder / "plain";
    ASSERT_TRUE(platform::WriteFileAtomically(blocker, "old"));
    // A file where a folder should be: nothing can be created below it.
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(blocker / "list.txt", "new", &error));
    EXPECT_NE(error.find("list.txt"), std::string::npos) << error;
    EXPECT_EQ(platform::ReadWholeFile(blocker), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(AtomicFile, MissingFileReadsAsNothing)
{
    TempFolder folder;
    EXPECT_FALSE(platform::ReadWholeFile(folder / "absent").has_value());
}

} // namespace
