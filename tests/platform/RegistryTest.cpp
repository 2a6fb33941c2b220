/*
 * Drives the registry store through its public calls on a temporary folder, and checks both what
 * it answers from memory and what it leaves on disk. A hive is read from its file when it is first
 * used, so tests that need a prepared, damaged or linked file put it in place before the first
 * call that touches the hive. Outside a batch a write is saved before it returns, and its result
 * tells whether the save worked. To see what was really saved, tests open a second store on the
 * same folder and read from that.
 */
#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "support/InterruptedWriter.h"
#include "support/NamedCase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

namespace {

using platform::Hive;
using platform::Registry;
using testing_support::CaseName;
using testing_support::PrintTo;
using testing_support::TempFolder;
namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr Hive kUser = Hive::CurrentUser;

// Files in the folder whose names start with prefix, sorted.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix)
{
    // A directory iterator gives its entries in no set order, so they are sorted to make the
    // result comparable.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string HiveFileText(const fs::path& file)
{
    // A file that cannot be read gives a marker text instead of stopping the test, so the
    // comparison fails and shows it.
    return platform::ReadWholeFile(file).value_or("<unreadable>");
}

class RegistryTest : public testing::Test {
protected:
    // Declared before registry_, which takes its path; in reverse order at the end, the store goes
    // before its folder is removed.
    TempFolder folder_;
    Registry registry_{folder_.Path()};
};

TEST_F(RegistryTest, NamesMatchWithoutRegardToCaseAndKeepTheirFirstCase)
{
    ASSERT_TRUE(registry_.WriteDword(kUser, "Software\\Zarn", "Top", 1));
    // Finds the key and value made by the line above, so 1 becomes 2 and no second entry appears.
    // The listings below still show the spelling of the first write.
    ASSERT_TRUE(registry_.WriteDword(kUser, "SOFTWARE\\zarn", "TOP", 2));

    EXPECT_EQ(registry_.ReadDword(kUser, "software\\ZARN", "top"), 2u);
    EXPECT_EQ(registry_.SubkeyNames(kUser, ""), Names{"Software"});
    EXPECT_EQ(registry_.SubkeyNames(kUser, "software"), Names{"Zarn"});
    EXPECT_EQ(registry_.ValueNames(kUser, "Software\\Zarn"), Names{"Top"});
}

TEST_F(RegistryTest, OnlyBackslashSeparatesKeysAndEmptySegmentsAreSkipped)
{
    // The leading, doubled and trailing backslashes leave empty segments, which are dropped. Three
    // keys remain: Software, Zarn and ZN-DYXKest/Vora, the slash being an ordinary character of
    // the last name.
    ASSERT_TRUE(registry_.WriteString(kUser, "\\Software\\\\Zarn\\ZN-DYXKest/Vora\\", "Mode", "fm"));

    EXPECT_EQ(registry_.SubkeyNames(kUser, "Software\\Zarn"), Names{"ZN-DYXKest/Vora"});
    EXPECT_EQ(registry_.ReadString(kUser, "Software\\Zarn\\zn-dyxkest/vora", "Mode"), "fm");
    EXPECT_FALSE(registry_.KeyExists(kUser, "Software\\Zarn\\ZN-DYXKest"));
}

TEST_F(RegistryTest, ReadsNeitherCreateKeysNorWriteFiles)
{
    EXPECT_FALSE(registry_.ReadDword(kUser, "A\\B", "x"));
    EXPECT_FALSE(registry_.ReadString(kUser, "A\\B", "x"));
    EXPECT_FALSE(registry_.ReadBinary(kUser, "A\\B", "x"));
    // A missing key gives no list at all, which callers can tell from the empty list of a key that
    // exists but holds nothing.
    EXPECT_FALSE(registry_.SubkeyNames(kUser, "A\\B"));
    EXPECT_FALSE(registry_.ValueNames(kUser, "A\\B"));
    EXPECT_FALSE(registry_.DeleteValue(kUser, "A\\B", "x"));
    EXPECT_FALSE(registry_.DeleteKey(kUser, "A", "B"));
    // A hive without a file is a normal empty hive, not a loading problem.
    EXPECT_EQ(registry_.LoadProblem(kUser), "");

    EXPECT_FALSE(registry_.KeyExists(kUser, "A"));
    EXPECT_TRUE(fs::is_empty(folder_.Path()));
}

TEST_F(RegistryTest, WritesCreateMissingParents)
{
    ASSERT_TRUE(registry_.WriteDword(kUser, "A\\B\\C", "x", 7));
    ASSERT_TRUE(registry_.CreateKey(kUser, "P\\Q"));

    for (const char* path : {"A", "A\\B", "A\\B\\C", "P", "P\\Q"})
        EXPECT_TRUE(registry_.KeyExists(kUser, path)) << path;
    // A was made only as a parent, and so was B: it exists and has an empty list of values.
    EXPECT_EQ(registry_.ValueNames(kUser, "A\\B"), Names{});
}

TEST_F(RegistryTest, DeletingAKeyDeletesEverythingBelowIt)
{
    registry_.WriteDword(kUser, "Root\\Gone\\Deep\\Deeper", "x", 1);
    registry_.WriteDword(kUser, "Root\\Gone", "y", 2);
    registry_.WriteDword(kUser, "Root\\Kept", "z", 3);

    // Parent and key are both matched without regard to case, and the keys two levels below go
    // with it.
    EXPECT_TRUE(registry_.DeleteKey(kUser, "root", "GONE"));

    EXPECT_EQ(registry_.SubkeyNames(kUser, "Root"), Names{"Kept"});
    EXPECT_FALSE(registry_.KeyExists(kUser, "Root\\Gone\\Deep"));
    EXPECT_EQ(registry_.ReadDword(kUser, "Root\\Kept", "z"), 3u);
    EXPECT_FALSE(registry_.DeleteKey(kUser, "Root", "Gone"));
    // A fresh store knows only the file, so this shows that the deletion was saved and not just
    // made in memory.
    EXPECT_FALSE(Registry(folder_.Path()).KeyExists(kUser, "Root\\Gone"));
}

TEST_F(RegistryTest, DeleteKeyTakesAPathBelowTheKeyAndNeverAnEmptyOne)
{
    registry_.WriteDword(kUser, "A\\B\\C", "x", 1);

    EXPECT_FALSE(registry_.DeleteKey(kUser, "A", ""));
    // A path of separators alone has no segments left and counts as empty. Taking it as valid
    // would name the parent itself, here the root of the whole hive.
    EXPECT_FALSE(registry_.DeleteKey(kUser, "", "\\"));
    EXPECT_TRUE(registry_.KeyExists(kUser, "A\\B\\C"));

    // Only the last key of the path is deleted: C goes, while B stays behind without subkeys.
    EXPECT_TRUE(registry_.DeleteKey(kUser, "A", "B\\C"));
    EXPECT_EQ(registry_.SubkeyNames(kUser, "A\\B"), Names{});
}

TEST_F(RegistryTest, DeleteValueRemovesOnlyThatValue)
{
    registry_.WriteDword(kUser, "K", "One", 1);
    registry_.WriteString(kUser, "K", "Two", "2");

    EXPECT_TRUE(registry_.DeleteValue(kUser, "k", "ONE"));
    EXPECT_FALSE(registry_.DeleteValue(kUser, "K", "One"));
    EXPECT_EQ(registry_.ValueNames(kUser, "K"), Names{"Two"});
}

TEST_F(RegistryTest, ListsNamesInCaseInsensitiveOrder)
{
    for (const char* name : {"beta", "Alpha", "GAMMA", "alpha2", "_x", "Zed"}) {
        registry_.CreateKey(kUser, std::string("Keys\\") + name);
        registry_.WriteDword(kUser, "Values", name, 0);
    }
    // The underscore tells how case is folded: its code 0x5F lies before "a" (0x61) but after "Z"
    // (0x5A), so it comes first only when names are compared in lower case. Alpha precedes alpha2
    // because it is the shorter of two names that otherwise agree.
    const Names expected{"_x", "Alpha", "alpha2", "beta", "GAMMA", "Zed"};

    EXPECT_EQ(registry_.SubkeyNames(kUser, "Keys"), expected);
    EXPECT_EQ(registry_.ValueNames(kUser, "Values"), expected);
}

TEST_F(RegistryTest, AValueReadAsAnotherTypeIsNotFound)
{
    registry_.WriteDword(kUser, "K", "Number", 5);
    registry_.WriteString(kUser, "K", "Text", "5");
    registry_.WriteBinary(kUser, "K", "Blob", {5});

    // Nothing is converted, not even the text "5" to a number; a read of the wrong type looks the
    // same as a missing value.
    EXPECT_FALSE(registry_.ReadString(kUser, "K", "Number"));
    EXPECT_FALSE(registry_.ReadBinary(kUser, "K", "Number"));
    EXPECT_FALSE(registry_.ReadDword(kUser, "K", "Text"));
    EXPECT_FALSE(registry_.ReadBinary(kUser, "K", "Text"));
    EXPECT_FALSE(registry_.ReadDword(kUser, "K", "Blob"));
    EXPECT_FALSE(registry_.ReadString(kUser, "K", "Blob"));

    // A name holds one value of one type, so writing text here replaces the number instead of
    // standing beside it.
    registry_.WriteString(kUser, "K", "Number", "now text");
    EXPECT_FALSE(registry_.ReadDword(kUser, "K", "Number"));
    EXPECT_EQ(registry_.ReadString(kUser, "K", "Number"), "now text");
}

TEST_F(RegistryTest, ValuesSurviveInAFreshStoreOnTheSameFolder)
{
    // Takes in NUL, line ends, quotes, backslashes and bytes above 0x7F, each of which the text
    // format of the file has to bring back unchanged.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    std::string keyName = everyByte;
    // A backslash in a key path would split it, so the key name has 255 of the 256 bytes. Value
    // names are not paths and keep all of them.
    std::erase(keyName, '\\');
    const std::vector<uint8_t> everyByteBinary(everyByte.begin(), everyByte.end());
    const std::string path = "Odd\\" + keyName;

    registry_.WriteDword(kUser, "", "AtRoot", 1);
    // A key without values must be written too, or it would be gone after reloading.
    registry_.CreateKey(kUser, "Empty\\Key");
    // The two larger numbers do not fit a signed 32-bit integer, whose highest value is
    // 2147483647, so they would show a signed conversion on the way to the file or back.
    for (const uint32_t number : {0u, 3000000000u, 0xFFFFFFFFu})
        registry_.WriteDword(kUser, "Numbers", std::to_string(number), number);
    registry_.WriteString(kUser, path, everyByte, everyByte);
    registry_.WriteBinary(kUser, path, "Binary", everyByteBinary);
    registry_.WriteBinary(kUser, path, "None", {});
    registry_.WriteString(kUser, path, "", "");

    Registry reopened(folder_.Path());
    EXPECT_EQ(reopened.LoadProblem(kUser), "");
    EXPECT_EQ(reopened.ReadDword(kUser, "", "AtRoot"), 1u);
    EXPECT_TRUE(reopened.KeyExists(kUser, "Empty\\Key"));
    for (const uint32_t number : {0u, 3000000000u, 0xFFFFFFFFu})
        EXPECT_EQ(reopened.ReadDword(kUser, "Numbers", std::to_string(number)), number);
    EXPECT_EQ(reopened.SubkeyNames(kUser, "Odd"), Names{keyName});
    EXPECT_EQ(reopened.ReadString(kUser, path, everyByte), everyByte);
    EXPECT_EQ(reopened.ReadBinary(kUser, path, "Binary"), everyByteBinary);
    // The value must come back as present with no bytes, not as missing.
    EXPECT_EQ(reopened.ReadBinary(kUser, path, "None"), std::vector<uint8_t>{});
    EXPECT_EQ(reopened.ReadString(kUser, path, ""), "");
}

TEST_F(RegistryTest, TheTwoHivesAreSeparateFiles)
{
    registry_.WriteDword(Hive::CurrentUser, "K", "User", 1);
    registry_.WriteDword(Hive::LocalMachine, "K", "Machine", 2);

    EXPECT_EQ(registry_.HiveFile(Hive::CurrentUser), folder_ / "HKEY_CURRENT_USER.hive");
    EXPECT_EQ(registry_.HiveFile(Hive::LocalMachine), folder_ / "HKEY_LOCAL_MACHINE.hive");
    // Both keys are named K, so a mix-up of the files would show as the wrong value name here.
    Registry reopened(folder_.Path());
    EXPECT_EQ(reopened.ValueNames(Hive::CurrentUser, "K"), Names{"User"});
    EXPECT_EQ(reopened.ValueNames(Hive::LocalMachine, "K"), Names{"Machine"});
}

TEST_F(RegistryTest, ABatchSavesOnceWhenTheOutermostBatchEnds)
{
    registry_.WriteDword(kUser, "K", "Before", 1);
    // The file's text before the batch, to be compared while changes are pending.
    const std::string before = HiveFileText(registry_.HiveFile(kUser));
    {
        Registry::Batch outer(registry_);
        {
            Registry::Batch inner(registry_);
            // Within a batch the write reports success although nothing has been saved yet.
            EXPECT_TRUE(registry_.WriteDword(kUser, "K", "During", 2));
        }
        EXPECT_TRUE(registry_.DeleteValue(kUser, "K", "Before"));
        // The inner batch has already ended here. Its end must not save, or the file would hold a
        // state halfway through the outer batch.
        EXPECT_EQ(HiveFileText(registry_.HiveFile(kUser)), before);
        // Reads answer from memory, so pending changes are seen at once.
        EXPECT_EQ(registry_.ReadDword(kUser, "K", "During"), 2u);
    }
    // The end of a batch saves only hives that changed; the untouched one gets no file.
    EXPECT_FALSE(fs::exists(registry_.HiveFile(Hive::LocalMachine)));
    Registry reopened(folder_.Path());
    EXPECT_EQ(reopened.ValueNames(kUser, "K"), Names{"During"});
}

TEST_F(RegistryTest, AFailedSaveIsReportedAndTheValueKeptInMemory)
{
    // A plain file stands where the store's folder should be, so no hive file can be made below
    // it.
    const fs::path notAFolder = folder_ / "file";
    ASSERT_TRUE(platform::WriteFileAtomically(notAFolder, "x"));
    Registry registry(notAFolder);

    EXPECT_FALSE(registry.WriteDword(kUser, "K", "x", 9));
    // The result false speaks of the save alone: the new value still holds for as long as the
    // store lives.
    EXPECT_EQ(registry.ReadDword(kUser, "K", "x"), 9u);
}

// A save that fails keeps the last good file and says why until a save
// succeeds again.
TEST_F(RegistryTest, AFailedSaveKeepsTheLastFileAndSaysWhyUntilASaveSucceeds)
{
    ASSERT_TRUE(registry_.WriteDword(kUser, "K", "x", 1));
    EXPECT_EQ(registry_.SaveProblem(kUser), "");
    const fs::path kept = folder_ / "kept";
    fs::create_directory(kept);
    const fs::path file = registry_.HiveFile(kUser);
    const std::string saved = HiveFileText(file);
    // The good file is moved out of the way and a folder takes its name, which no save can replace
    // with a file. The moved copy later shows that the failed save did not change the saved data.
    fs::rename(file, kept / "user.hive");
    fs::create_directory(file);

    EXPECT_FALSE(registry_.WriteDword(kUser, "K", "x", 2));
    const std::string problem = registry_.SaveProblem(kUser);
    EXPECT_NE(problem.find("could not be written to " + file.string()), std::string::npos) << problem;
    EXPECT_EQ(HiveFileText(kept / "user.hive"), saved);
    // Problems are kept for each hive separately.
    EXPECT_EQ(registry_.SaveProblem(Hive::LocalMachine), "");

    // Removes a folder only if it is empty and throws otherwise, so it would also show anything a
    // failed save had left inside.
    fs::remove(file);
    EXPECT_TRUE(registry_.WriteDword(kUser, "K", "x", 3));
    // The successful save clears the problem; it is not a record of past failures.
    EXPECT_EQ(registry_.SaveProblem(kUser), "");
}

TEST_F(RegistryTest, TemporaryFilesOfInterruptedSavesAreRemovedWhenTheStoreLoads)
{
    const fs::path file = registry_.HiveFile(kUser);
    {
        // A store of its own writes the file, so registry_ has not touched the hive yet and will
        // load it only further down.
        Registry saved(folder_.Path());
        ASSERT_TRUE(saved.WriteBinary(kUser, "K", "Image", std::vector<uint8_t>(16 * 1024, 0xA5)));
    }
    const std::string hive = HiveFileText(file);
    // Caught at once: a write removes what the writes of ended processes
    // left.
    std::vector<std::unique_ptr<testing_support::InterruptedWriter>> writers;
    for (int save = 0; save < 3; ++save) {
        writers.push_back(std::make_unique<testing_support::InterruptedWriter>(file, hive));
        ASSERT_TRUE(writers.back()->Stopped());
    }
    // Destroying the writers leaves their temporary files behind, one for each, as the count that
    // follows confirms.
    writers.clear();
    ASSERT_EQ(FilesStartingWith(folder_.Path(), "HKEY_CURRENT_USER.hive.").size(), 3u);

    // This first use of registry_ loads the hive and clears away the leftovers, so it has to come
    // before they are counted again. A missing value would give size 0 instead of 16384.
    EXPECT_EQ(registry_.ReadBinary(kUser, "K", "Image").value_or(std::vector<uint8_t>()).size(), 16u * 1024);
    EXPECT_EQ(FilesStartingWith(folder_.Path(), "HKEY_CURRENT_USER.hive."), std::vector<fs::path>{});
    EXPECT_EQ(registry_.LoadProblem(kUser), "");
}

TEST_F(RegistryTest, AHiveFileThatIsALinkIsSavedThroughToItsTarget)
{
    TempFolder elsewhere;
    // HiveFile only gives the path, so a store made for this one call is enough.
    const fs::path target = Registry(elsewhere.Path()).HiveFile(kUser);
    ASSERT_TRUE(Registry(elsewhere.Path()).WriteDword(kUser, "K", "x", 0));
    // The link has to stand before registry_ first uses the hive.
    fs::create_symlink(target, registry_.HiveFile(kUser));

    ASSERT_TRUE(registry_.WriteDword(kUser, "K", "x", 1));
    // The second write shows that the first left the link in place; had it put a plain file there,
    // the target would have stayed at 1.
    ASSERT_TRUE(registry_.WriteDword(kUser, "K", "x", 2));
    EXPECT_TRUE(fs::is_symlink(registry_.HiveFile(kUser)));
    EXPECT_NE(HiveFileText(target).find("dword:00000002"), std::string::npos) << HiveFileText(target);
    EXPECT_EQ(Registry(folder_.Path()).ReadDword(kUser, "K", "x"), 2u);
}

// A link in the hive file's place that leads to no file, whether it was so
// when the store loaded or became so later: nothing is written where it
// leads, no folder is made for it, and the store says so.
TEST_F(RegistryTest, AHiveFileThatIsALinkToNothingIsReportedAndNothingIsWrittenThrough)
{
    TempFolder elsewhere;
    const fs::path file = registry_.HiveFile(kUser);
    // The first target lacks even its folder; the second lacks only the file, so simply opening it
    // for writing through the link would create it.
    for (const fs::path& target : {elsewhere / "missing" / "user.hive", elsewhere / "user.hive"}) {
        fs::create_symlink(target, file);
        // Each link gets a new store, because a hive's state is settled when it is first loaded.
        Registry registry(folder_.Path());

        const std::string problem = registry.LoadProblem(kUser);
        EXPECT_NE(problem.find(file.string() + " is a link to " + target.string() + ", which does not exist"),
                  std::string::npos)
            << problem;
        EXPECT_NE(problem.find("will not be saved"), std::string::npos) << problem;
        EXPECT_FALSE(registry.WriteDword(kUser, "K", "x", 1));
        // The hive can still be used in memory although it cannot be saved.
        EXPECT_EQ(registry.ReadDword(kUser, "K", "x"), 1u);
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_TRUE(fs::is_empty(elsewhere.Path())) << target;
        // Removes the link itself and not what it leads to, freeing the name for the next round.
        fs::remove(file);
    }

    const fs::path target = Registry(elsewhere.Path()).HiveFile(kUser);
    ASSERT_TRUE(Registry(elsewhere.Path()).WriteDword(kUser, "K", "x", 0));
    fs::create_symlink(target, file);
    // The target exists at this point, so loading and saving both succeed. It vanishes only
    // afterwards, and the trouble is therefore reported by SaveProblem rather than LoadProblem.
    ASSERT_TRUE(registry_.WriteDword(kUser, "K", "x", 1));
    fs::remove(target);
    EXPECT_FALSE(registry_.WriteDword(kUser, "K", "x", 2));
    const std::string problem = registry_.SaveProblem(kUser);
    EXPECT_NE(problem.find("which does not exist"), std::string::npos) << problem;
    // Neither the target nor a temporary file beside it may have been created by the refused save.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

// The store makes its own folder at its first save; a hive file's folder
// is never made.
TEST(RegistryFolder, IsMadeAtTheFirstSave)
{
    TempFolder folder;
    Registry registry(folder / "config" / "registry");
    // Building the store makes nothing on disk; the first write then has to create both missing
    // levels.
    EXPECT_FALSE(fs::exists(folder / "config"));
    ASSERT_TRUE(registry.WriteDword(kUser, "K", "x", 1));
    EXPECT_EQ(Registry(folder / "config" / "registry").ReadDword(kUser, "K", "x"), 1u);
}

TEST_F(RegistryTest, AFolderInPlaceOfTheHiveFileIsReportedAndLeftAsItIs)
{
    const fs::path file = registry_.HiveFile(kUser);
    fs::create_directory(file);
    // Something inside the folder makes it visible if the store were to empty, replace or move it.
    std::ofstream(file / "note") << "mine";

    const std::string problem = registry_.LoadProblem(kUser);
    EXPECT_NE(problem.find(file.string() + " is a folder"), std::string::npos) << problem;
    EXPECT_NE(problem.find("will not be saved"), std::string::npos) << problem;
    EXPECT_FALSE(registry_.WriteDword(kUser, "K", "x", 1));
    EXPECT_EQ(registry_.ReadDword(kUser, "K", "x"), 1u);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(HiveFileText(file / "note"), "mine");
    // The prefix has no dot at its end, so it matches the folder itself as well as any temporary
    // or set-aside file. Only the folder may be found.
    EXPECT_EQ(FilesStartingWith(folder_.Path(), "HKEY_CURRENT_USER.hive"), std::vector<fs::path>{file});
}

TEST_F(RegistryTest, ThreadsWritingAtOnceLoseNothing)
{
    constexpr int kThreads = 4;
    constexpr int kWrites = 100;
    {
        // The threads are joined before this scope ends, so the save at the end of the batch comes
        // after the last write.
        Registry::Batch batch(registry_);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // Each thread writes to a key of its own, T0 to T3, but all of them change the same
            // hive. A lost update would leave fewer than 100 names under one of the keys.
            threads.emplace_back([this, t] {
                for (uint32_t i = 0; i < kWrites; ++i)
                    registry_.WriteDword(kUser, "T" + std::to_string(t), std::to_string(i), i);
            });
        }
        for (auto& thread : threads)
            thread.join();
    }
    Registry reopened(folder_.Path());
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(reopened.ValueNames(kUser, "T" + std::to_string(t)).value_or(Names{}).size(), size_t{kWrites});
}

// --- Damaged hive files ------------------------------------------------------

struct DamagedFile {
    const char* name;
    // Written to the hive file exactly as given; cases that need a valid first line begin with
    // kHeader.
    std::string bytes;
    const char* problem; // part of the text LoadProblem must give
};

// Holds only the folder. The test makes its own stores, since the damaged file has to be in place
// before one of them loads it.
class DamagedHiveTest : public testing::TestWithParam<DamagedFile> {
protected:
    TempFolder folder_;
};

TEST_P(DamagedHiveTest, IsKeptAsideAndTheHiveStartsEmpty)
{
    const DamagedFile& damaged = GetParam();
    const fs::path file = Registry(folder_.Path()).HiveFile(kUser);
    ASSERT_TRUE(platform::WriteFileAtomically(file, damaged.bytes));

    Registry registry(folder_.Path());
    // Asking for the problem loads the hive, and loading moves the damaged file aside, so this
    // must come before the folder is listed.
    const std::string problem = registry.LoadProblem(kUser);

    const auto kept = FilesStartingWith(folder_.Path(), "HKEY_CURRENT_USER.hive.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    // The bytes are kept unchanged, so that whatever can still be read from them is not lost.
    EXPECT_EQ(HiveFileText(kept[0]), damaged.bytes);
    EXPECT_NE(problem.find(damaged.problem), std::string::npos) << problem;
    EXPECT_NE(problem.find(kept[0].string()), std::string::npos) << problem;
    EXPECT_EQ(registry.SubkeyNames(kUser, ""), Names{});
    EXPECT_EQ(registry.ValueNames(kUser, ""), Names{});

    // With the damaged file out of the way the hive can be saved again under its usual name, and a
    // new store then loads it without a problem.
    EXPECT_TRUE(registry.WriteDword(kUser, "K", "x", 1));
    Registry reopened(folder_.Path());
    EXPECT_EQ(reopened.LoadProblem(kUser), "");
    EXPECT_EQ(reopened.ReadDword(kUser, "K", "x"), 1u);
}

const std::string kHeader = "DYX-REGISTRY-HIVE 1\n";

INSTANTIATE_TEST_SUITE_P(
    Registry, DamagedHiveTest,
    testing::Values(
        DamagedFile{"Empty", "", "the file is empty"},
        DamagedFile{"Garbage", "\x01\x02 not a hive\n", "line 1"},
        DamagedFile{"HeaderOnly", kHeader, "end marker is missing"},
        DamagedFile{"CutInsideALine", kHeader + "[\"K\"]\n\"x\"=dword:000", "line 3"},
        DamagedFile{"CutBeforeTheEnd", kHeader + "[\"K\"]\n\"x\"=dword:00000001\n", "end marker is missing"},
        DamagedFile{"BadEscape", kHeader + "[\"K\"]\n\"x\"=str:\"a\\qb\"\nend\n", "line 3: bad escape"},
        DamagedFile{"BadHexEscape", kHeader + "\"x\"=str:\"\\x4g\"\nend\n", "line 2: bad escape"},
        DamagedFile{"UnknownType", kHeader + "\"x\"=qword:0000000000000001\nend\n", "line 2: unknown value type"},
        DamagedFile{"ShortDword", kHeader + "\"x\"=dword:1\nend\n", "line 2"},
        DamagedFile{"BadBinary", kHeader + "\"x\"=hex:01,,02\nend\n", "line 2"},
        DamagedFile{"UnclosedString", kHeader + "\"x\"=str:\"abc\nend\n", "line 2"},
        DamagedFile{"KeyBeforeItsParent", kHeader + "[\"A\\\\B\"]\nend\n", "line 2"},
        DamagedFile{"DuplicateValue", kHeader + "\"x\"=dword:00000001\n\"X\"=dword:00000002\nend\n", "line 3"},
        DamagedFile{"TextAfterTheEnd", kHeader + "end\n\"x\"=dword:00000001\n", "line 3"}),
    CaseName());

TEST(DamagedHive, AStoreThatLeavesDamagedFilesNeitherMovesNorWritesThem)
{
    TempFolder folder;
    const fs::path file = Registry(folder.Path()).HiveFile(kUser);
    const std::string damaged = "damaged file\n";
    ASSERT_TRUE(platform::WriteFileAtomically(file, damaged));

    // In this mode the damaged file stays under its own name. Saving would overwrite it, so every
    // write to the hive has to be refused.
    Registry registry(folder.Path(), Registry::DamagedFiles::Leave);
    const std::string problem = registry.LoadProblem(kUser);
    EXPECT_NE(problem.find(file.string() + " is damaged"), std::string::npos) << problem;
    EXPECT_EQ(registry.ValueNames(kUser, ""), Names{});
    EXPECT_FALSE(registry.WriteDword(kUser, "K", "x", 1));
    // The refused write must also give a reason, not just the result false.
    EXPECT_NE(registry.SaveProblem(kUser), "");
    EXPECT_EQ(FilesStartingWith(folder.Path(), "HKEY_CURRENT_USER.hive.corrupt-"), std::vector<fs::path>{});
    EXPECT_EQ(HiveFileText(file), damaged);
}

TEST(DamagedHive, ASecondDamagedFileNeverReplacesTheFirstKeptOne)
{
    TempFolder folder;
    const fs::path file = Registry(folder.Path()).HiveFile(kUser);
    const std::vector<std::string> damaged{"first damaged file\n", "second damaged file\n"};

    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
        // Each temporary store moves the file aside while loading, which frees the name for the
        // next one. The two moves follow each other closely, so the names of the kept files must
        // differ even then.
        EXPECT_NE(Registry(folder.Path()).LoadProblem(kUser), "");
    }

    std::vector<std::string> kept;
    for (const fs::path& path : FilesStartingWith(folder.Path(), "HKEY_CURRENT_USER.hive.corrupt-"))
        kept.push_back(HiveFileText(path));
    // Sorted by content, so the test does not depend on how the kept files are named; "first"
    // sorts before "second", as in the expected list.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

} // namespace
