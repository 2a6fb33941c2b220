#include "app/core/Common.h"
#include "app/program/LinkSession.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/settings/PortSelection.h"
#include "platform/PortMap.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

using settings::PortSelection;

// Found receivers and capture devices the test chooses, and a port map with
// COM1 and COM3 present.
class PortSelectionTest : public ::testing::Test {
protected:
    PortSelectionTest()
    {
        core::Common = {};
        rxlogic::ControlBar.LinkPowered = 0;
        // Port 2 is left out on purpose of the numbering: COM3 then stands at position 1 in the
        // list, so a test can tell a port number from a list position.
        for (const int number : {1, 3}) {
            const auto node = folder / ("tty" + std::to_string(number));
            std::ofstream(node) << "";
            platform::PortMap::WriteEntry(folder / "portmap", number, node.string());
        }
        // The lambda reads records when it is called, so a test may change them between searches.
        // The second argument is a size in bytes, so the count is capped at the whole records that
        // fit in the buffer, and the number copied is returned.
        sources.findReceivers = [this](PortRecord* out, int32_t bytes) {
            const size_t count = std::min(records.size(), static_cast<size_t>(bytes) / sizeof(PortRecord));
            std::copy_n(records.begin(), count, out);
            return static_cast<int32_t>(count);
        };
        sources.captureDevices = [this] { return devices; };
    }
    ~PortSelectionTest() override { core::Common = {}; }

    static PortRecord Record(const char* name, int32_t com, int32_t wave)
    {
        PortRecord record{};
        record.comPort = com;
        record.waveInDevice = wave;
        // The record starts zeroed and the copy stops one byte short of the array, so a name that
        // is too long is cut and still ends in a null.
        std::strncpy(record.name, name, sizeof(record.name) - 1);
        return record;
    }

    testing_support::TempFolder folder;
    // Must stay below folder, whose path its initialiser uses. The map file itself is written
    // later, in the constructor body.
    testing_support::ScopedEnvironment portMapFile{"DYX_PORTMAP_FILE", (folder / "portmap").string()};
    std::vector<PortRecord> records;
    std::vector<platform::CaptureDevice> devices;
    settings::PortSources sources;
    program::LinkSession session;
};

TEST_F(PortSelectionTest, ReceiverChoice)
{
    struct Case {
        const char* what;
        const char* stored;
        std::vector<PortRecord> found;
        int index;
        bool foundReceiver;
        int32_t com;
        int32_t wave;
    };
    const Case cases[] = {
        {"two equal records: the first is taken", "A1", {Record("A1", 5, 1), Record("A1", 6, 2)}, 0, true, 5, 1},
        {"stored name among three", "B", {Record("A", 4, 0), Record("B", 7, 3), Record("C", 8, 4)}, 1, true, 7, 3},
        {"not found: item 0", "Z", {Record("A", 4, 0), Record("B", 7, 3), Record("C", 8, 4)}, 0, false, 4, 0},
        {"none found: the port stays", "A", {}, -1, false, 9, 2},
    };
    for (const Case& c : cases) {
        records = c.found;
        // A fresh session for each row, with port 9 and device 2 as marks: the last row, where
        // nothing is found, must still show them after ApplySelection.
        session = {};
        session.usbid = c.stored;
        session.ComPort = 9;
        session.WaveInDevice = 2;
        PortSelection selection(session, sources);
        const PortSelection::Found found = selection.SearchPorts(true);
        EXPECT_EQ(found.receivers, static_cast<int>(c.found.size())) << c.what;
        EXPECT_EQ(found.receiver, c.foundReceiver) << c.what;
        EXPECT_EQ(selection.receiverIndex, c.index) << c.what;
        selection.ApplySelection();
        EXPECT_EQ(session.ComPort, c.com) << c.what;
        EXPECT_EQ(session.WaveInDevice, c.wave) << c.what;
    }
    // Built over the session of the last row, in which no receiver was found, so there is nothing
    // to list before a search.
    EXPECT_EQ(PortSelection(session, sources).receiverItems.size(), 0u);
}

TEST_F(PortSelectionTest, ManualChoiceTakesDeviceNumbersNotPositions)
{
    core::Common.PortSelType = 1;
    // The second device has number 3 but position 1. The test expects audioIndex 1 and
    // WaveInDevice 3, so storing the position by mistake would fail.
    devices = {{0, 0, 0, "PCH", "Line In", "Analog"}, {3, 2, 0, "CODEC", "USB Audio CODEC", "USB Audio"}};
    // COM9 is not in the port map. It stays as text beside the listed COM1 and COM3, and
    // ApplySelection takes the number 9 from that text.
    session.Com = "COM9";
    PortSelection selection(session, sources);
    const PortSelection::Found found = selection.SearchPorts(false);
    EXPECT_EQ(found.receivers, 0) << "the receiver list is left in the manual mode";
    EXPECT_FALSE(found.com);
    EXPECT_EQ(selection.comItems, (std::vector<std::string>{"COM1", "COM3"}));
    EXPECT_EQ(selection.comText, "COM9");
    EXPECT_EQ(selection.audioIndex, 1) << "the USB audio device when no name is stored";
    selection.ApplySelection();
    EXPECT_EQ(session.ComPort, 9);
    EXPECT_EQ(session.WaveInDevice, 3);
    EXPECT_EQ(session.Audio, "USB Audio CODEC");

    // The same object is searched again, so the lists must follow what the session holds now and
    // not the earlier choice.
    session.Com = "COM3";
    session.Audio = "Line In";
    selection.SearchPorts(false);
    EXPECT_EQ(selection.comIndex, 1);
    EXPECT_EQ(selection.audioIndex, 0);
    session.Com.clear();
    selection.SearchPorts(false);
    EXPECT_EQ(selection.comText, "COM1") << "no stored port: the first";
}

// An empty device list keeps the device chosen before: no -1 is stored
// for the next power-on to open.
TEST_F(PortSelectionTest, WithoutDevicesThePreviousDeviceStays)
{
    core::Common.PortSelType = 1;
    session.Audio = "USB Audio CODEC";
    session.ManualWaveInDevice = 3;
    session.WaveInDevice = 3;
    PortSelection selection(session, sources);
    selection.SearchPorts(true);
    ASSERT_EQ(selection.audioIndex, -1);
    selection.ApplySelection();
    EXPECT_EQ(session.WaveInDevice, 3);
    EXPECT_EQ(session.ManualWaveInDevice, 3);
    EXPECT_EQ(session.Audio, "USB Audio CODEC");
}

TEST_F(PortSelectionTest, NoDeviceStoresNoneAndEnablesFollowTheModes)
{
    core::Common.PortSelType = 1;
    PortSelection selection(session, sources);
    selection.SearchPorts(true);
    selection.ApplySelection();
    // Unlike the test above, this session never had a device, so the empty list ends as -1.
    EXPECT_EQ(session.WaveInDevice, -1);

    struct Case {
        uint8_t powered;
        bool manual;
        bool audio;
        bool select, search, comm, audioEnabled;
    };
    // The rows show the rules: the receiver list needs automatic mode, the port list manual mode,
    // and the audio list manual mode with the audio box ticked. In the first row the audio box is
    // ticked, yet the audio list stays disabled. Power on disables them all, the search and the
    // mode controls included.
    const Case cases[] = {
        {0, false, true, true, true, false, false},
        {0, true, false, false, true, true, false},
        {0, true, true, false, true, true, true},
        {1, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        rxlogic::ControlBar.LinkPowered = c.powered;
        PortSelection::SetModes(c.manual, c.audio);
        const PortSelection::Enables enables = PortSelection::EnabledControls();
        EXPECT_EQ(enables.select, c.select);
        EXPECT_EQ(enables.search, c.search);
        EXPECT_EQ(enables.modes, c.powered == 0);
        EXPECT_EQ(enables.comm, c.comm);
        EXPECT_EQ(enables.audio, c.audioEnabled);
    }
    // The fixture's destructor does not clear this flag, so the test puts it back for whatever
    // runs next in the process.
    rxlogic::ControlBar.LinkPowered = 0;
}

} // namespace
