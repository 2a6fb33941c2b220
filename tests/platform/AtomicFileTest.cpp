/*
 * Checks that a save replaces a file as a whole or fails without leaving anything behind, also
 * through symbolic links and after another writer was killed midway. Each test works in a
 * TempFolder of its own, and where leftovers matter its entries are counted or listed afterwards.
 * The link and refusal tests draw their cases from tables. An InterruptedWriter holds a write half
 * done, so that its temporary file can be looked at before and after Kill.
 */
#include "platform/AtomicFile.h"

#include "support/InterruptedWriter.h"
#include "support/NamedCase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using testing_support::CaseName;
using testing_support::InterruptedWriter;
using testing_support::PrintTo;
using testing_support::TempFolder;
namespace fs = std::filesystem;

TEST(AtomicFile, WritesEveryByteAndReplacesWhole)
{
    TempFolder folder;
    const auto file = folder / "list.bin";
    // All 256 byte values followed by CR LF, 258 bytes in all: a zero byte that ended the text
    // early or a translated line ending would show up in the comparison.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    bytes += "\r\n";

    ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
    EXPECT_EQ(platform::ReadWholeFile(file), bytes);

    // The second text is much shorter than the first, so bytes of the old content left at the end
    // would make the comparison fail.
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
    const platform::WriteResult result = platform::WriteFileAtomically(blocker / "list.txt", "new", &error);
    EXPECT_EQ(result.failure, platform::WriteResult::Failure::Open);
    EXPECT_NE(error.find("list.txt"), std::string::npos) << error;
    EXPECT_EQ(platform::ReadWholeFile(blocker), "old");
    // The single entry is the blocker itself; a temporary file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Where a symbolic link in the written file's place leads, from the folder.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link, what it holds
    const char* target;
};

const LinkCase kLinkCases[] = {
    {"AbsoluteLink", {{"list.txt", "<folder>/real/list.txt"}}, "real/list.txt"},
    {"RelativeLink", {{"list.txt", "real/list.txt"}}, "real/list.txt"},
    {"LinkToALink", {{"list.txt", "alias.txt"}, {"alias.txt", "real/list.txt"}}, "real/list.txt"},
};

class AtomicFileThroughALink : public testing::TestWithParam<LinkCase> {};

TEST_P(AtomicFileThroughALink, ReplacesTheFileTheLinkLeadsToAndKeepsTheLink)
{
    const LinkCase& c = GetParam();
    TempFolder folder;
    fs::create_directory(folder / "real");
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "real" / "list.txt", "old"));
    // A link may be made before the file it names: in "LinkToALink", list.txt points to alias.txt,
    // which follows in the next step. Creating a symbolic link does not need its target to exist.
    for (const auto& [link, target] : c.links) {
        // The folder's path is known only at run time, so the table writes "<folder>" for it. The
        // marker has 8 characters, and substr(8) keeps the rest: "<folder>/real/list.txt" gives
        // "/real/list.txt" to append to the real path.
        const std::string held = target.starts_with("<folder>") ? folder.Path().string() + target.substr(8) : target;
        fs::create_symlink(held, folder / link);
    }

    ASSERT_TRUE(platform::WriteFileAtomically(folder / "list.txt", "new"));
    // Renaming a new file onto list.txt itself would put a plain file in the link's place and
    // leave the target old. Reading through list.txt would still give "new", so the links and the
    // target are checked separately.
    for (const auto& [link, target] : c.links)
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    EXPECT_EQ(platform::ReadWholeFile(folder / c.target), "new");
    EXPECT_EQ(platform::ReadWholeFile(folder / "list.txt"), "new");
    // Counts the target's own folder, "real", where list.txt must be the only entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(folder / c.target).parent_path()), {}), 1)
        << "nothing left beside the target";
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, AtomicFileThroughALink, testing::ValuesIn(kLinkCases),
                         CaseName());

TEST(AtomicFile, TheTemporaryFileOfAWriteIsRemovedOnceItsWriterHasGone)
{
    TempFolder folder;
    const fs::path file = folder / "list.txt";
    // Files of other names beside it stay.
    const std::vector<fs::path> others = {folder / "list.txt.bak", folder / "list.txt.tmp-notes", folder / "other"};
    for (const fs::path& other : others)
        std::ofstream(other) << "mine";
    InterruptedWriter writer(file, std::string(64 * 1024, 'x'));
    ASSERT_TRUE(writer.Stopped());
    // Without a temporary file present at this point, the check after Kill that none is left would
    // prove nothing.
    ASSERT_EQ(writer.TemporaryFiles().size(), 1u);

    // The first sweep runs while the writer still lives and must spare its file; the same call
    // after Kill must remove it. Only the state of the writer differs between the two.
    platform::RemoveStaleTemporaryFiles(folder.Path());
    EXPECT_EQ(writer.TemporaryFiles().size(), 1u) << "the write is still under way";

    writer.Kill();
    platform::RemoveStaleTemporaryFiles(folder.Path());
    EXPECT_TRUE(writer.TemporaryFiles().empty());
    for (const fs::path& other : others)
        EXPECT_EQ(platform::ReadWholeFile(other), "mine") << other;
}

// Where a write must not go: it fails as a file that cannot be opened,
// says why, and makes no folder and no file.
struct RefusedCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link, what it holds
    const char* written;
    const char* why;
};

const RefusedCase kRefusedCases[] = {
    {"MissingFolder", {}, "typo/list.txt", "cannot create a temporary file"},
    {"LinkToAMissingFolder", {{"list.txt", "elsewhere/new.txt"}}, "list.txt", "which does not exist"},
    {"LinkToAMissingFile", {{"list.txt", "new.txt"}}, "list.txt", "which does not exist"},
    {"LinkToALinkToAMissingFile", {{"list.txt", "alias.txt"}, {"alias.txt", "new.txt"}}, "list.txt",
     "which does not exist"},
    {"LinksInACircle", {{"list.txt", "alias.txt"}, {"alias.txt", "list.txt"}}, "list.txt", "which does not exist"},
};

class AtomicFileRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(AtomicFileRefused, MakesNoFolderAndNoFile)
{
    const RefusedCase& c = GetParam();
    TempFolder folder;
    // Relative targets are stored as they stand and are resolved from the folder that holds the
    // link, so "new.txt" means a file beside list.txt.
    for (const auto& [link, target] : c.links)
        fs::create_symlink(target, folder / link);

    std::string error;
    const platform::WriteResult result = platform::WriteFileAtomically(folder / c.written, "new", &error);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, platform::WriteResult::Failure::Open);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    // Paths are kept relative to the folder so that they can be compared with the bare link names
    // of the case. The search is recursive, so a folder made on the way, such as "typo", would
    // appear as well.
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        left.push_back(entry.path().lexically_relative(folder.Path()));
    std::vector<fs::path> links;
    for (const auto& [link, target] : c.links)
        links.emplace_back(link);
    // A directory iterator returns entries in no particular order, so both lists are sorted before
    // they are compared.
    std::sort(left.begin(), left.end());
    std::sort(links.begin(), links.end());
    EXPECT_EQ(left, links) << "only the links are there";
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, AtomicFileRefused, testing::ValuesIn(kRefusedCases), CaseName());

// A save killed in the middle leaves its temporary file; the next save of
// any file in that folder removes it, and only such files.
TEST(AtomicFile, ASaveRemovesWhatKilledSavesLeftInItsFolder)
{
    TempFolder folder;
    InterruptedWriter killed(folder / "list.mul", std::string(64 * 1024, 'x'));
    ASSERT_TRUE(killed.Stopped());
    ASSERT_EQ(killed.TemporaryFiles().size(), 1u);
    const fs::path leftover = killed.TemporaryFiles().front();
    // Cuts "list.mul.tmp-", 13 characters, off the leftover's name and keeps the ending that the
    // killed writer gave it. The names below reuse this ending to come as close as possible to a
    // real temporary file: with "x" or ".bak" after it, or with nothing in front of ".tmp-".
    const std::string dead = leftover.filename().string().substr(std::string("list.mul.tmp-").size());
    killed.Kill();
    // This writer stays stopped but alive through the save below, so the folder holds a temporary
    // file that must survive beside one that must go.
    InterruptedWriter underWay(folder / "clone.zcf", std::string(64 * 1024, 'x'));
    ASSERT_TRUE(underWay.Stopped());
    ASSERT_EQ(underWay.TemporaryFiles().size(), 1u);
    // Files of other names beside them stay, those named almost as a
    // temporary file of a process that has ended among them.
    const std::vector<fs::path> others = {folder / "list.mul.bak", folder / "list.mul.tmp-notes",
                                          folder / ("notes.tmp-" + dead + "x"), folder / ("notes.tmp-" + dead + ".bak"),
                                          folder / (".tmp-" + dead), folder / "other"};
    for (const fs::path& other : others)
        std::ofstream(other) << "mine";

    // The saved file has a name unlike either writer's, which shows that the clean-up covers the
    // folder and not just the temporary files of the file being saved.
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "bank.csv", "new"));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(underWay.TemporaryFiles().size(), 1u) << "the write is still under way";
    for (const fs::path& other : others)
        EXPECT_EQ(platform::ReadWholeFile(other), "mine") << other;
}

TEST(AtomicFile, MissingFileReadsAsNothing)
{
    TempFolder folder;
    // A missing file gives no value at all, which keeps it apart from an empty file.
    EXPECT_FALSE(platform::ReadWholeFile(folder / "absent").has_value());
}

} // namespace
