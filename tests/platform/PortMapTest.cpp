/*
 * Checks the mapping between COM numbers and device paths: fixed ranges for the usual serial
 * devices, overridden or extended by lines of the form number=path in a text file. Most tests
 * write such a file, load it into a PortMap and query it in both directions. Others edit the file
 * through WriteEntry and RemoveEntry, compare its text and, for the edits that must take effect
 * together, load it again.
 */
#include "platform/PortMap.h"

#include "platform/AtomicFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::PortMap;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file)
{
    // A missing file gives a text that no test writes, so it cannot be mistaken for an empty one.
    return platform::ReadWholeFile(file).value_or("<missing>");
}

PortMap LoadText(const TempFolder& folder, const std::string& text)
{
    WriteText(folder / "portmap", text);
    return PortMap::Load(folder / "portmap");
}

bool Contains(const std::vector<int>& numbers, int number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(PortMapTest, FixedRangesNumberTheSerialDevices)
{
    // A file that does not exist is no error: the map then holds just the fixed ranges.
    const PortMap map = PortMap::Load("/no/such/portmap");
    // Three blocks of 32 numbers follow each other: 1 to 32 are ttyS, 33 to 64 ttyUSB and 65 to 96
    // ttyACM, each counting its devices from 0. So 64 is ttyUSB31, as 64 - 33 = 31. Numbers
    // outside have no device and give an empty path.
    const struct {
        int comNumber;
        std::string devicePath;
    } cases[] = {
        {1, "/dev/ttyS0"},    {32, "/dev/ttyS31"},   {33, "/dev/ttyUSB0"}, {64, "/dev/ttyUSB31"},
        {65, "/dev/ttyACM0"}, {96, "/dev/ttyACM31"}, {0, ""},              {97, ""},
        {-1, ""},             {255, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comNumber);
        EXPECT_EQ(map.DevicePath(c.comNumber), c.devicePath);
        // Several numbers share the empty path, so the way back is checked only for real devices.
        if (!c.devicePath.empty()) {
            EXPECT_EQ(map.ComNumber(c.devicePath), c.comNumber);
        }
    }
}

TEST(PortMapTest, FileEntriesOverrideAndAdd)
{
    TempFolder folder;
    const PortMap map = LoadText(folder, "1=/dev/pts/7\n# the bench\n\n120=/dev/pts/8\n");

    EXPECT_EQ(map.DevicePath(1), "/dev/pts/7");
    EXPECT_EQ(map.DevicePath(120), "/dev/pts/8");
    EXPECT_EQ(map.DevicePath(2), "/dev/ttyS1");
    // Once the file gives COM1 another device, /dev/ttyS0 belongs to no number, and 0 says so.
    EXPECT_EQ(map.ComNumber("/dev/ttyS0"), 0) << "COM1 is no longer /dev/ttyS0";
    EXPECT_EQ(map.ComNumber("/dev/pts/8"), 120);
}

TEST(PortMapTest, ToleratesBlanksAndCrLfAndTheLaterLineWins)
{
    TempFolder folder;
    const PortMap map = LoadText(folder, "  202 = /dev/spaced \r\n203=/dev/first\r\n203=/dev/second\r\n");

    EXPECT_EQ(map.DevicePath(202), "/dev/spaced");
    EXPECT_EQ(map.DevicePath(203), "/dev/second");
}

TEST(PortMapTest, IgnoresMalformedLines)
{
    const char* lines[] = {
        "200",           "200:/dev/bad",   "x200=/dev/bad",  "200x=/dev/bad",
        "0=/dev/bad",    "256=/dev/bad",   "-200=/dev/bad",  "99999999999=/dev/bad",
        "=/dev/bad",     "200=",           "200=   ",        "#200=/dev/bad",
        "# 200=/dev/bad",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        TempFolder folder;
        // The good line after the bad one shows that a malformed line is skipped by itself and
        // does not end the reading. "99999999999" also has too many digits for a 32-bit int, and
        // must not wrap round to some valid number.
        const PortMap map = LoadText(folder, std::string(line) + "\n201=/dev/good\n");
        EXPECT_EQ(map.DevicePath(200), "");
        EXPECT_EQ(map.ComNumber("/dev/bad"), 0);
        EXPECT_EQ(map.DevicePath(201), "/dev/good");
    }
}

TEST(PortMapTest, DefaultFileIsNamedByTheEnvironmentElseInTheConfigurationFolder)
{
    TempFolder folder;
    const ScopedEnvironment configDir("DYX_CONFIG_DIR", folder.Path().string());
    const ScopedEnvironment noMapFile("DYX_PORTMAP_FILE", std::nullopt);
    EXPECT_EQ(PortMap::DefaultFile(), folder / "portmap");

    WriteText(folder / "map", "210=/dev/pts/3\n");
    // From here on both variables are set, and the one that names the file outranks the
    // configuration folder.
    const ScopedEnvironment mapFile("DYX_PORTMAP_FILE", (folder / "map").string());
    EXPECT_EQ(PortMap::DefaultFile(), folder / "map");
    EXPECT_EQ(PortMap::Load().DevicePath(210), "/dev/pts/3");
}

TEST(PortMapTest, WriteAndRemoveEntriesKeepOtherLines)
{
    TempFolder folder;
    const fs::path file = folder / "portmap";
    WriteText(file, "# the bench\n5=/dev/a\n\n6=/dev/b\nnot an entry\n");

    // A number already present is replaced where it stands, while a new one, 7 below, is added at
    // the end. Comments, blank lines and even lines that are no entries survive both.
    ASSERT_TRUE(PortMap::WriteEntry(file, 5, "/dev/c"));
    EXPECT_EQ(ReadText(file), "# the bench\n5=/dev/c\n\n6=/dev/b\nnot an entry\n");
    ASSERT_TRUE(PortMap::WriteEntry(file, 7, "/dev/d"));
    EXPECT_EQ(ReadText(file), "# the bench\n5=/dev/c\n\n6=/dev/b\nnot an entry\n7=/dev/d\n");
    ASSERT_TRUE(PortMap::RemoveEntry(file, 6));
    EXPECT_EQ(ReadText(file), "# the bench\n5=/dev/c\n\nnot an entry\n7=/dev/d\n");

    const PortMap map = PortMap::Load(file);
    EXPECT_EQ(map.DevicePath(5), "/dev/c");
    // With its entry removed, 6 falls back to the fixed range, where it is /dev/ttyS5.
    EXPECT_EQ(map.DevicePath(6), "/dev/ttyS5");
    EXPECT_EQ(map.DevicePath(7), "/dev/d");
}

TEST(PortMapTest, WriteEntryCreatesTheFileAndRemoveEntryLeavesAMissingFileMissing)
{
    TempFolder folder;
    // The "config" folder does not exist yet, so WriteEntry has to make it as well as the file.
    const fs::path file = folder / "config" / "portmap";

    // Removing from a missing file succeeds, as the entry is already absent.
    EXPECT_TRUE(PortMap::RemoveEntry(file, 9));
    EXPECT_FALSE(fs::exists(file));

    ASSERT_TRUE(PortMap::WriteEntry(file, 9, "/dev/pts/4"));
    EXPECT_EQ(ReadText(file), "9=/dev/pts/4\n");
}

TEST(PortMapTest, WriteEntryRefusesWhatWouldNotReadBack)
{
    TempFolder folder;
    const fs::path file = folder / "portmap";
    WriteText(file, "5=/dev/a\n");
    // Numbers run from 1 to 255. A path with a line break would smuggle in a second entry,
    // 6=/dev/y, and a leading blank would be stripped on loading, so the path read back would
    // differ from the one written.
    const struct {
        int comNumber;
        std::string devicePath;
    } cases[] = {
        {0, "/dev/x"}, {256, "/dev/x"}, {5, ""}, {5, "/dev/x\n6=/dev/y"}, {5, " /dev/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.devicePath);
        EXPECT_FALSE(PortMap::WriteEntry(file, c.comNumber, c.devicePath));
        EXPECT_EQ(ReadText(file), "5=/dev/a\n");
    }
    EXPECT_FALSE(PortMap::RemoveEntry(file, 0));
}

TEST(PortMapTest, ProcessesEditingAtOnceLoseNothingOfEachOther)
{
    // Each process enters its own numbers, then removes every other one.
    constexpr int kProcesses = 4;
    // Four processes of 60 numbers need 1 to 240, which stays within the highest number allowed,
    // 255.
    constexpr int kNumbersEach = 60;
    TempFolder folder;
    const fs::path file = folder / "portmap";
    const auto device = [](int comNumber) { return "/dev/pts/" + std::to_string(comNumber); };

    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The call stands before "&& ok" in the loops below, so a failure is remembered but
            // the remaining entries are still written or removed.
            bool ok = true;
            for (int n = 1 + p * kNumbersEach; n <= (p + 1) * kNumbersEach; ++n)
                ok = PortMap::WriteEntry(file, n, device(n)) && ok;
            // Starts at the second number of the process's range, which is even because 60 is:
            // process 1 owns 61 to 120 and removes 62, 64 and so on up to 120. The parent can
            // therefore tell removed numbers by parity alone.
            for (int n = 2 + p * kNumbersEach; n <= (p + 1) * kNumbersEach; n += 2)
                ok = PortMap::RemoveEntry(file, n) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const PortMap map = PortMap::Load(file);
    int lost = 0;
    int kept = 0;
    for (int n = 1; n <= kProcesses * kNumbersEach; ++n) {
        const bool removed = n % 2 == 0;
        // A removed number need not give an empty path: 2 falls back to /dev/ttyS1. Both counts
        // therefore compare with the path that was written, which lies under /dev/pts and so never
        // equals a fixed one.
        lost += !removed && map.DevicePath(n) != device(n);
        kept += removed && map.DevicePath(n) == device(n);
    }
    EXPECT_EQ(lost, 0) << "entries written and lost";
    EXPECT_EQ(kept, 0) << "entries removed and back";
}

TEST(PortMapTest, ComNumberResolvesLinksOnBothSides)
{
    TempFolder folder;
    WriteText(folder / "device1", "");
    WriteText(folder / "device2", "");
    fs::create_symlink(folder / "device1", folder / "alias1");
    fs::create_symlink(folder / "device2", folder / "alias2");
    // The entry for 150 names a link and is asked for by its target, while 151 names the target
    // and is asked for by its link.
    const PortMap map = LoadText(folder, "150=" + (folder / "alias1").string() + "\n151="
                                             + (folder / "device2").string() + "\n");

    EXPECT_EQ(map.ComNumber((folder / "device1").string()), 150);
    EXPECT_EQ(map.ComNumber((folder / "alias2").string()), 151);
    EXPECT_EQ(map.ComNumber((folder / "other").string()), 0);
    EXPECT_EQ(map.ComNumber(""), 0);
}

TEST(PortMapTest, PresentPortsListsNumbersWhoseDeviceExists)
{
    TempFolder folder;
    WriteText(folder / "present", "");
    const std::string present = (folder / "present").string();
    const std::string absent = (folder / "absent").string();
    const PortMap map = LoadText(folder, "140=" + present + "\n141=" + absent + "\n2=" + present + "\n3=" + absent + "\n");

    // The list also holds whatever serial devices this machine has in the fixed ranges, so the
    // test looks for single numbers instead of comparing the whole list.
    const std::vector<int> ports = map.PresentPorts();

    EXPECT_TRUE(Contains(ports, 2));
    EXPECT_TRUE(Contains(ports, 140));
    EXPECT_FALSE(Contains(ports, 141));
    EXPECT_FALSE(Contains(ports, 3)) << "COM3 is the absent device now, whatever /dev/ttyS2 is";
    // With greater_equal, adjacent_find stops at the first neighbours where the left is not
    // smaller than the right, so a number listed twice fails as well as a wrong order.
    EXPECT_TRUE(std::adjacent_find(ports.begin(), ports.end(), std::greater_equal<int>()) == ports.end())
        << "not strictly ascending";
}

} // namespace
