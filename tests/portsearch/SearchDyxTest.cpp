/*
 * Runs portsearch::SearchDyx on device trees built in a temporary folder and compares the raw
 * bytes it leaves in the caller's buffer. A row of the case table builds its tree through
 * SysfsFixture, may add a port-map line and lists the records due; one loop runs the rows one
 * after another. The tree, the capture list and the port map all reach the search through
 * SearchSources, so a row decides the result. Bytes beyond the expected records are compared too,
 * so a stray write fails the row.
 */
#include "portsearch/SearchDyx.h"

#include "SysfsFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::SysfsFixture;
using testing_support::TempFolder;

// Identities have the vendor in the upper 16 bits, as SysfsFixture::Device takes them: 0x04242502
// becomes the files idVendor 0424 and idProduct 2502.
constexpr uint32_t kHub = 0x04242502;
constexpr uint32_t kAudio = 0x08BB2901;
constexpr uint32_t kBridge = 0x10C4EA60;
// No table entry holds this identity, so nothing behind such a hub may be recorded.
constexpr uint32_t kForeignHub = 0x05E30608;
constexpr UsbIdTriple kReceiver = {kHub, kAudio, kBridge};

// The rows expect two records at most, which leaves at least 14 records of filler to show a stray
// write.
constexpr size_t kBufferRecords = 16;
// Not zero, so that zeros written by mistake show up as well.
constexpr unsigned char kUntouched = 0xA5;

// The machine's capture devices: card 0 has two, so the positions and the
// card numbers differ from card 1 on.
std::vector<platform::CaptureDevice> CaptureList()
{
    // A row starts with position, card and device: card 1 is at position 2 and card 2 at position
    // 3, the wave-input numbers that the cases expect. Card 5, which one case uses, must stay out
    // of this list.
    return {
        {0, 0, 0, "PCH", "HDA Intel PCH", "ALC892 Analog"},
        {1, 0, 2, "PCH", "HDA Intel PCH", "ALC892 Alt Analog"},
        {2, 1, 0, "CODEC", "USB Audio CODEC", "USB Audio"},
        {3, 2, 0, "CODEC_1", "USB Audio CODEC", "USB Audio"},
    };
}

// What every machine has besides the receivers: root hubs, with a keyboard on
// one and its interface folder.
void AddBackground(SysfsFixture& sysfs)
{
    // The cases must build their receivers under other names: a second Device call for one name
    // throws, because its link already exists.
    sysfs.Device("usb1", 0x1D6B0002).Device("usb2", 0x1D6B0003).Device("1-2", 0x046DC31C);
}

// A receiver behind hub: the serial bridge on port 1, the audio function on
// port 2.
void AddReceiver(SysfsFixture& sysfs, const std::string& hub, const std::string& serial, const std::string& tty,
                 int card)
{
    // Device has to come before Serial, which opens a file in the device's folder; without the
    // folder the stream fails silently and the serial number is missing.
    sysfs.Device(hub, kHub).Device(hub + ".1", kBridge).Tty(hub + ".1", tty);
    sysfs.Device(hub + ".2", kAudio).SoundCard(hub + ".2", card);
    // An empty serial leaves the file out altogether, which is what makes the search fall back on
    // the device's place.
    if (!serial.empty())
        sysfs.Serial(hub + ".1", serial);
}

// One record in plain values; BytesOf turns it into the bytes to compare.
struct Expected {
    // Position of the matching entry in the row's table, counted from 0.
    int32_t entryIndex;
    // The rows have ttyUSB0 as 33, ttyUSB1 as 34 and ttyACM1 as 66; a port-map line gives its own
    // number.
    int32_t comPort;
    // Position in CaptureList, not the card number.
    int32_t waveInDevice;
    std::string name;
};

// The defaults describe an ordinary search, so a row names just what differs from it. A row
// without records expects a count of 0 and an untouched buffer.
struct SearchCase {
    const char* what;
    // A plain function pointer, so the lambdas in the rows cannot capture anything.
    void (*build)(SysfsFixture&);
    std::vector<Expected> records;
    // The size the search is told. The real buffer stays at kBufferRecords, which this must not
    // exceed.
    int32_t bufferBytes = kBufferRecords * sizeof(PortRecord);
    std::vector<UsbIdTriple> table = {kReceiver};
    int32_t tableBytesShort = 0; // bytes the size given falls short of the table
    std::string portMapLine = "";
};

const SearchCase kCases[] = {
    {.what = "one receiver",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1B2C3", "ttyUSB0", 1); },
     .records = {{0, 33, 2, "A1B2C3"}}},
    {.what = "two receivers into a buffer with room for one",
     .build =
         [](SysfsFixture& s) {
             // The size given is one byte short of two records, so the second receiver is left out
             // whole rather than cut.
             AddReceiver(s, "1-1", "FIRST", "ttyUSB0", 1);
             AddReceiver(s, "2-1", "SECOND", "ttyUSB1", 2);
         },
     .records = {{0, 33, 2, "FIRST"}},
     .bufferBytes = sizeof(PortRecord) * 2 - 1},
    {.what = "two receivers come in bus order, port 9 before port 10",
     .build =
         [](SysfsFixture& s) {
             // Port 10 is built first, and as plain text "1-10" sorts before "1-9", so neither
             // order of creation nor text order would pass.
             AddReceiver(s, "1-10", "TEN", "ttyUSB1", 2);
             AddReceiver(s, "1-9", "NINE", "ttyUSB0", 1);
         },
     .records = {{0, 33, 2, "NINE"}, {0, 34, 3, "TEN"}}},
    {.what = "a bridge without its audio function",
     .build =
         [](SysfsFixture& s) {
             s.Device("1-1", kHub).Device("1-1.1", kBridge).Serial("1-1.1", "A1").Tty("1-1.1", "ttyUSB0");
         }},
    {.what = "an audio function without its bridge",
     .build = [](SysfsFixture& s) { s.Device("1-1", kHub).Device("1-1.2", kAudio).SoundCard("1-1.2", 1); }},
    {.what = "the right devices under a foreign hub",
     .build =
         [](SysfsFixture& s) {
             // Apart from the hub's identity and the serial number this is what AddReceiver
             // builds.
             s.Device("1-1", kForeignHub).Device("1-1.1", kBridge).Tty("1-1.1", "ttyUSB0");
             s.Device("1-1.2", kAudio).SoundCard("1-1.2", 1);
         }},
    {.what = "the right devices one hub further down",
     .build =
         [](SysfsFixture& s) {
             // The outer hub matches, but both functions hang on the foreign hub at its port 4.
             // Matching by the name's start, "1-1.", would wrongly accept them.
             s.Device("1-1", kHub).Device("1-1.4", kForeignHub);
             s.Device("1-1.4.1", kBridge).Tty("1-1.4.1", "ttyUSB0");
             s.Device("1-1.4.2", kAudio).SoundCard("1-1.4.2", 1);
         }},
    {.what = "no serial-number file: the device's place names it",
     .build = [](SysfsFixture& s) { AddReceiver(s, "3-2", "", "ttyUSB0", 1); },
     .records = {{0, 33, 2, "3-2.1"}}},
    {.what = "a long serial number is cut to 63 characters",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", std::string(70, 'S'), "ttyUSB0", 1); },
     .records = {{0, 33, 2, std::string(63, 'S')}}},
    {.what = "a character beyond ASCII in the serial number",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "RX-\xC3\x84-7", "ttyUSB0", 1); },
     .records = {{0, 33, 2, "RX-?-7"}}},
    {.what = "an ACM-style tty",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyACM1", 1); },
     .records = {{0, 66, 2, "A1"}}},
    {.what = "a tty that the port-map file numbers",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyXR0", 1); },
     .records = {{0, 7, 2, "A1"}},
     .portMapLine = "7=/dev/ttyXR0"},
    {.what = "a tty without a COM number is no port",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyXR0", 1); }},
    {.what = "a sound card missing from the capture list",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyUSB0", 5); }},
    {.what = "the wave-input device is the card's first capture device",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyUSB0", 0); },
     .records = {{0, 33, 0, "A1"}}},
    {.what = "a buffer too small for one record",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyUSB0", 1); },
     .bufferBytes = sizeof(PortRecord) - 1},
    {.what = "a table too short for one entry",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyUSB0", 1); },
     .tableBytesShort = 1},
    {.what = "the first entry whose three identities match gives the index",
     .build = [](SysfsFixture& s) { AddReceiver(s, "1-1", "A1", "ttyUSB0", 1); },
     .records = {{1, 33, 2, "A1"}},
     .table = {{kHub, 0x08BB2902, kBridge}, kReceiver, kReceiver}},
};

// The bytes of a record as the caller sees them: the name padded with zeros.
std::vector<unsigned char> BytesOf(const Expected& expected)
{
    // The zeros set here remain behind the copied name as its padding.
    PortRecord record{};
    record.entryIndex = expected.entryIndex;
    record.comPort = expected.comPort;
    record.waveInDevice = expected.waveInDevice;
    // Neither a terminator nor a length check: an expected name must fit the field, and the
    // longest in the table has 63 characters.
    std::memcpy(record.name, expected.name.data(), expected.name.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return {bytes, bytes + sizeof record};
}

std::string Describe(const PortRecord& record)
{
    // The length is bounded because a record left with filler need not hold a terminating zero.
    const std::string name(record.name, strnlen(record.name, sizeof record.name));
    return std::to_string(record.entryIndex) + " COM" + std::to_string(record.comPort) + " wave "
           + std::to_string(record.waveInDevice) + " \"" + name + "\"";
}

TEST(SearchDyx, RecordsTheReceiversOfEachFixtureTree)
{
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row; in a shared tree the second AddBackground would throw on the
        // links of the first.
        TempFolder folder;
        SysfsFixture sysfs(folder / "sys");
        AddBackground(sysfs);
        c.build(sysfs);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // PortMap::Load reads it.
        std::ofstream(folder / "portmap") << c.portMapLine << '\n';
        const portsearch::SearchSources sources{folder / "sys", CaptureList(),
                                                platform::PortMap::Load(folder / "portmap")};

        std::vector<PortRecord> buffer(kBufferRecords);
        std::memset(buffer.data(), kUntouched, buffer.size() * sizeof(PortRecord));
        // Taking a byte off leaves the last entry incomplete, and with a single entry the search
        // has none to match.
        const int32_t tableBytes = static_cast<int32_t>(c.table.size() * sizeof(UsbIdTriple)) - c.tableBytesShort;
        const int32_t count = portsearch::SearchDyx(buffer.data(), c.bufferBytes, c.table.data(), tableBytes, sources);

        EXPECT_EQ(count, static_cast<int32_t>(c.records.size()));
        // The wrong count is already reported; the loop goes on so that the remaining rows still
        // run.
        if (count != static_cast<int32_t>(c.records.size()))
            continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (size_t i = 0; i < c.records.size(); ++i) {
            const std::vector<unsigned char> expected = BytesOf(c.records[i]);
            // Comparing bytes rather than fields checks the zeros behind the name as well.
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes + i * sizeof(PortRecord)))
                << "record " << i << " is " << Describe(buffer[i]);
        }
        const auto rest = bytes + c.records.size() * sizeof(PortRecord);
        // Checked up to the buffer's real end, not to bufferBytes, so a write past the size given
        // is seen too.
        EXPECT_TRUE(std::all_of(rest, bytes + buffer.size() * sizeof(PortRecord),
                                [](unsigned char b) { return b == kUntouched; }))
            << "the buffer beyond the records was written";
    }
}

} // namespace
