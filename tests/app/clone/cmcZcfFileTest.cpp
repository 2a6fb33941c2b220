/*
 * Checks writing and reading clone files, and what the user is told when either fails. A clone
 * file is text: a line of model codes, lines starting with #, then data lines of a four-digit hex
 * address, a two-digit byte count and the bytes. FileFor binds a cmcZcfFile to an image and sets
 * the codes and the revision check before it is used; the tests then write to a temporary folder
 * or read texts made by hand. Failures come back as a result code and as one message in the fake
 * prompts, with the image or the old file left as it was.
 */
#include "app/clone/cmcZcfFile.h"

#include "app/clone/DefaultImages.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheet/datCh.h"
#include "platform/AtomicFile.h"
#include "support/FakePrompts.h"
#include "support/InterruptedWriter.h"
#include "support/NamedCase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace cloning;
using namespace image;
using testing_support::FakePrompts;
using testing_support::PrintTo;
using testing_support::TempFolder;

// Accepts any revision under 2. That includes -1, which MapRevisionRead gives for a file without a
// revision line.
bool BelowRevision2(void*, int revision)
{
    return revision < 2;
}

// The four lines that a file from FileFor starts with for the single-receiver model. The
// dual-receiver model's first line is 37460101 instead.
const std::string Header = "37460001\r\n#\r\n#MapRev=1\r\n#CloneVer=2.20-000\r\n";

class cmcZcfFileTest : public ::testing::Test {
protected:
    // The tests compare whole messages, so the built-in texts are put in place first.
    cmcZcfFileTest() { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }

    // A clone file over image with the model's codes, revision 1 and the
    // editor's revision check.
    cmcZcfFile FileFor(cmcEeprom& image, int model)
    {
        // The file works on the caller's image and the fixture's prompts, so both must outlive it.
        cmcZcfFile file(prompts);
        file.SetImage(image);
        file.SetModelCode1(ModelCode1);
        file.SetModelCode2(ModelCode2(model));
        file.SetMapRevision(1);
        file.SetMapRevisionCheck(BelowRevision2, nullptr);
        return file;
    }

    // Each call replaces the same file. A failure is noted with EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    std::filesystem::path Put(const std::string& bytes)
    {
        const std::filesystem::path path = folder / "test.zcf";
        EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        return path;
    }

    // An unreadable file gives a text that none of the tests expects, so the comparison fails and
    // shows why.
    std::string Got(const std::filesystem::path& path) { return platform::ReadWholeFile(path).value_or("(none)"); }

    TempFolder folder;
    FakePrompts prompts;
};

TEST_F(cmcZcfFileTest, WritesASpanByteForByte)
{
    cmcEeprom image(ImageSize);
    // Each byte holds the low byte of its address, so the data in the written lines can be checked
    // against their addresses.
    for (int a = 0; a < 0x300; ++a)
        image.SetByte(a, static_cast<uint8_t>(a));
    cmcZcfFile file = FileFor(image, ModelSingle);
    // Both ends of a range are included, and a range whose start is above its end closes the list:
    // 0x0200 after {1, 0} is not written. Lines break at multiples of 16, so 0x0008 to 0x0027
    // becomes three lines of 8, 16 and 8 bytes.
    const AddressRange ranges[] = {{0x0008, 0x0027}, {0x0100, 0x0102}, {1, 0}, {0x0200, 0x0201}};
    const std::filesystem::path path = folder / "span.zcf";

    ASSERT_EQ(file.Write(path, ranges), ZcfOk);

    EXPECT_EQ(Got(path), "37460001\r\n"
                         "#\r\n"
                         "#MapRev=1\r\n"
                         "#CloneVer=2.20-000\r\n"
                         "00080808090A0B0C0D0E0F\r\n"
                         "001010101112131415161718191A1B1C1D1E1F\r\n"
                         "0020082021222324252627\r\n"
                         "010003000102\r\n");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(cmcZcfFileTest, AnImageWrittenIsReadBackForBothModels)
{
    for (int model : {ModelSingle, ModelDual}) {
        cmcEeprom written(ImageSize);
        LoadDefaultImage(model, 0, written);
        sheet::datCh channel(&written);
        channel.Load(sheet::KindCloneCh, 7);
        channel.Used = 1;
        channel.Freq = 145500000;
        channel.SubName = {'C', 'A', 'L', 'L', ' ', ' '};
        channel.StoreCurrent();
        const std::filesystem::path path = folder / ("model" + std::to_string(model) + ".zcf");
        ASSERT_EQ(FileFor(written, model).Write(path, FileRanges(model)), ZcfOk);

        const int partSize = ReceiverPartSize(model);
        const std::string text = Got(path);
        // Four header lines plus one line for each 16 bytes of the receiver part; a part of 64
        // bytes would give 4 + 4 = 8.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + partSize / 16) << model;

        cmcEeprom read(ImageSize);
        cmcZcfFile reader = FileFor(read, model);
        EXPECT_EQ(reader.Read(path, FileRanges(model)), ZcfOk) << model;
        EXPECT_EQ(reader.MapRevisionRead(), 1);
        // Bytes past the receiver part are not in the file, so they must still be zero in the new
        // image even where the written image holds something.
        std::vector<uint8_t> expected(static_cast<std::size_t>(ImageSize), 0);
        written.ReadBytes(0, std::span(expected).first(static_cast<std::size_t>(partSize)));
        std::vector<uint8_t> got(static_cast<std::size_t>(ImageSize));
        read.ReadBytes(0, got);
        EXPECT_EQ(got, expected) << model;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

// Each case has a single fault, and the results tell the kinds apart: unreadable text, wrong
// model, wrong map, misplaced data and missing data.
TEST_F(cmcZcfFileTest, TheReaderReportsEachFaultOnceAndKeepsTheImage)
{
    const std::string line0 = "000010000102030405060708090A0B0C0D0E0F";
    const std::string line1 = "001010101112131415161718191A1B1C1D1E1F";
    const std::string body = line0 + "\r\n" + line1 + "\r\n";
    struct Case {
        const char* what;
        std::optional<std::string> file;
        int result;
        const char* message;
    };
    // The count case promises 0x10 bytes but carries 5. Data at 0x3F with 2 bytes runs past the
    // 0x40-byte image, while 0x30 lies inside it but outside the expected range. The last case's
    // second line has 15 bytes, so only 0x1F is missing.
    const Case cases[] = {
        {"no file", std::nullopt, ZcfFileOpen, "Cannot open the file."},
        {"empty file", "", ZcfFormat, "Illegal data."},
        {"hex letter in the model codes", "3746000A\r\n#MapRev=1\r\n" + body, ZcfFormat, "Illegal data."},
        {"short model codes", "3746001\r\n#MapRev=1\r\n" + body, ZcfFormat, "Illegal data."},
        {"another family", "12340001\r\n#MapRev=1\r\n" + body, ZcfModel, "Illegal data."},
        {"the dual-receiver model's file", "37460101\r\n#MapRev=1\r\n" + body, ZcfExtra, "Illegal data."},
        {"a newer map", "37460001\r\n#MapRev=2\r\n" + body, ZcfMapRev, "Incompatible data."},
        {"not a hex digit", Header + "000010000102030405060708090A0B0C0D0E0G\r\n" + line1, ZcfFormat, "Illegal data."},
        {"count and length disagree", Header + "0000100001020304\r\n" + line1, ZcfFormat, "Illegal data."},
        {"too short a data line", Header + "0000\r\n" + body, ZcfFormat, "Illegal data."},
        {"bytes beyond the image", Header + body + "003F02AABB\r\n", ZcfData, "Illegal data."},
        {"bytes nobody expects", Header + body + "003002AABB\r\n", ZcfData, "Illegal data."},
        {"a line missing", Header + line0 + "\r\n", ZcfCoverage, "There is not enough data."},
        {"a byte missing", Header + line0 + "\r\n" + "00100F101112131415161718191A1B1C1D1E\r\n", ZcfCoverage,
         "There is not enough data."},
    };
    // The reader expects exactly the bytes 0x00 to 0x1F; {1, 0} closes the list.
    const AddressRange ranges[] = {{0, 0x1F}, {1, 0}};
    for (const Case& c : cases) {
        cmcEeprom image(0x40);
        // No case's data contains 0xAB, so even one byte stored before the fault was found would
        // show up in the comparison below.
        image.Fill(0xAB);
        prompts.shown.clear();
        // An absent text means that no file is made. Put never uses this name, so it differs from
        // the case of an empty file.
        const std::filesystem::path path = c.file ? Put(*c.file) : folder / "missing.zcf";

        EXPECT_EQ(FileFor(image, ModelSingle).Read(path, ranges), c.result) << c.what;

        cmcEeprom untouched(0x40);
        untouched.Fill(0xAB);
        EXPECT_TRUE(image.IsEqual(untouched)) << c.what;
        ASSERT_EQ(prompts.shown.size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown[0].text, std::string("File error.\n\n") + c.message) << c.what;
        EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Warning) << c.what;
    }
}

TEST_F(cmcZcfFileTest, TheReaderTakesAnyLayoutOfValidLines)
{
    struct Case {
        const char* what;
        std::string file;
        int revision;
    };
    const std::string line0 = "000010000102030405060708090A0B0C0D0E0F";
    const std::string line1 = "001010101112131415161718191A1B1C1D1E1F";
    // In the last case a line of 5 bytes is followed by one of 0x1B = 27, which together cover the
    // 32 bytes; a line may hold more than 16 bytes.
    const Case cases[] = {
        {"as written", Header + line0 + "\r\n" + line1 + "\r\n", 1},
        {"no map revision", "37460001\r\n" + line0 + "\r\n" + line1 + "\r\n", -1},
        {"lines in any order, lower case", Header + "001010101112131415161718191a1b1c1d1e1f\r\n" + line0 + "\r\n", 1},
        {"bare line feeds", "37460001\n#MapRev=0\n" + line0 + "\n" + line1 + "\n", 0},
        {"blank and comment lines anywhere", Header + "\r\n" + line0 + "\r\n#note\r\n\r\n" + line1 + "\r\n", 1},
        {"last line without a line end", Header + line0 + "\r\n" + line1, 1},
        {"uneven lines", Header + "0000050001020304\r\n00051B05060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n", 1},
    };
    const AddressRange ranges[] = {{0, 0x1F}, {1, 0}};
    for (const Case& c : cases) {
        cmcEeprom image(0x40);
        cmcZcfFile file = FileFor(image, ModelSingle);
        ASSERT_EQ(file.Read(Put(c.file), ranges), ZcfOk) << c.what;
        EXPECT_EQ(file.MapRevisionRead(), c.revision) << c.what;
        // Each byte of the data equals its address, so bytes stored in the wrong place are
        // noticed.
        for (int a = 0; a < 0x20; ++a)
            ASSERT_EQ(image.GetByte(a), a) << c.what << " at " << a;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(cmcZcfFileTest, WithoutARevisionCheckNoDataIsTaken)
{
    cmcEeprom image(0x40);
    cmcZcfFile file = FileFor(image, ModelSingle);
    // Revision 1 passes the fixture's check, so the refusal comes from having no check at all.
    file.SetMapRevisionCheck(nullptr, nullptr);
    EXPECT_EQ(file.Read(Put(Header + "00000100\r\n")), ZcfMapRev);
}

TEST_F(cmcZcfFileTest, DataBeyondTheReceiverPartFailsOnlyTheCoverage)
{
    cmcEeprom image(ImageSize);
    LoadDefaultImage(ModelSingle, 0, image);
    const std::filesystem::path path = folder / "single.zcf";
    ASSERT_EQ(FileFor(image, ModelSingle).Write(path, FileRanges(ModelSingle)), ZcfOk);
    // Adds one data line: address 0xC540, one byte, value 0xFF.
    const std::string extended = Got(path) + "C54001FF\r\n";

    cmcEeprom read(ImageSize);
    // Without a list of ranges the reader takes data anywhere in the image. With the model's
    // ranges, below, the same file is refused and the byte stays 0.
    EXPECT_EQ(FileFor(read, ModelSingle).Read(Put(extended)), ZcfOk);
    EXPECT_EQ(read.GetByte(0xC540), 0xFF);

    cmcEeprom checked(ImageSize);
    EXPECT_EQ(FileFor(checked, ModelSingle).Read(Put(extended), FileRanges(ModelSingle)), ZcfData);
    EXPECT_EQ(checked.GetByte(0xC540), 0);
}

// While it lives, files this process writes cannot grow beyond a few bytes:
// a write past them fails as on a full disk.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns an error instead, and the code under test can handle it.
    explicit FileSizeLimit(rlim_t bytes)
        : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again.
        const rlimit limited{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit goes back before the handler does, so the signal is never active while the low
    // limit still holds.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit a second time, possibly while the other object still needs
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// Where a clone file cannot be written, and what the user is told. No
// folder is made for it.
struct FailedWriteCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    const char* path; // below the test's folder
    bool fullDisk;
    int result;
    const char* message;
};

// The first three cases fail before any data can be written and are reported as a failed open. On
// the full disk the file can be opened, and only the writing fails.
const FailedWriteCase kFailedWrites[] = {
    {"MissingFolder", "no such folder/clone.zcf", false, ZcfFileOpen, "File error.\n\nCannot open the file."},
    {"FileInPlaceOfTheFolder", "blocker/clone.zcf", false, ZcfFileOpen, "File error.\n\nCannot open the file."},
    {"FolderInPlaceOfTheFile", "folder", false, ZcfFileOpen, "File error.\n\nCannot open the file."},
    {"FullDisk", "clone.zcf", true, ZcfFileAccess, "File error.\n\nCannot access the file."},
};

// Adds the parameter to the existing fixture, so these tests share its folder, prompts and
// helpers.
class cmcZcfFileFailedWrite : public cmcZcfFileTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(cmcZcfFileFailedWrite, IsReportedAndLeavesWhatWasThere)
{
    const FailedWriteCase& c = GetParam();
    // Each case finds the same three entries in the folder: two files with known content and an
    // empty folder.
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "blocker", "old"));
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "clone.zcf", "old"));
    std::filesystem::create_directory(folder / "folder");
    cmcEeprom image(ImageSize);

    int result = ZcfOk;
    {
        // The limit holds for the whole process, so it lives only in this block, around the write,
        // and is gone before the checks.
        std::optional<FileSizeLimit> limit;
        if (c.fullDisk)
            limit.emplace(1000);
        result = FileFor(image, ModelSingle).Write(folder / c.path, FileRanges(ModelSingle));
    }

    EXPECT_EQ(result, c.result);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, c.message);
    EXPECT_EQ(Got(folder / "blocker"), "old");
    EXPECT_EQ(Got(folder / "clone.zcf"), "old");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
    // Still the same three entries: no folder was created for the path and no temporary file
    // remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              3)
        << "nothing made, nothing left";
}

INSTANTIATE_TEST_SUITE_P(Cases, cmcZcfFileFailedWrite, ::testing::ValuesIn(kFailedWrites),
                         testing_support::CaseName());

TEST_F(cmcZcfFileTest, AWriteReplacesTheOldFileWhole)
{
    // The old file is far longer than the new one, so writing over it in place would leave a tail
    // of x characters.
    const std::filesystem::path path = Put(std::string(100000, 'x'));
    cmcEeprom image(ImageSize);
    // Start and end are equal, which makes a range of one byte, not an empty one.
    const AddressRange ranges[] = {{0, 0}, {1, 0}};

    ASSERT_EQ(FileFor(image, ModelSingle).Write(path, ranges), ZcfOk);

    EXPECT_EQ(Got(path), Header + "00000100\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1);
}

// A save of the clone file killed in the middle leaves its temporary file
// beside it; the next save there removes it.
TEST_F(cmcZcfFileTest, ASaveRemovesWhatAKilledSaveLeft)
{
    const std::filesystem::path path = folder / "clone.zcf";
    testing_support::InterruptedWriter killed(path, std::string(256 * 1024, 'x'));
    ASSERT_TRUE(killed.Stopped());
    killed.Kill();
    // Makes sure that there is a leftover file to remove; without it the check after the save
    // would prove nothing.
    ASSERT_EQ(killed.TemporaryFiles().size(), 1u);
    cmcEeprom image(ImageSize);

    // The save under test goes to the path of the killed one, since the cleaning up belongs to the
    // next save of that file.
    ASSERT_EQ(FileFor(image, ModelSingle).Write(path, FileRanges(ModelSingle)), ZcfOk);

    EXPECT_TRUE(killed.TemporaryFiles().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(cmcZcfFileTest, OnlyResults1To9HaveABox)
{
    // Takes the codes just outside both ends of the range, 0 and 10, and a negative one; none of
    // them may open a box.
    for (int code : {0, 10, -1})
        ShowFileError(prompts, code);
    EXPECT_TRUE(prompts.shown.empty());
    ShowFileError(prompts, ZcfNewer);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nPlease update to the latest version.");
}

} // namespace
