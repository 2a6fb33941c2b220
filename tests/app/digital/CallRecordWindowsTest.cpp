/*
 * Drives the DV call, P25 call and message windows through the store and checks their grids,
 * exports, logs and prompts. A test puts records into the store and calls Step, which delivers the
 * posted bus events, before it reads what the grid made of them. The file to write is chosen in
 * advance through files.file, and the prompts a window raises are collected in prompts.shown.
 * Files are read back row by row and compared with the store's own records, so field order and
 * quoting are covered together.
 */
#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/memory/LiveTables.h"
#include "app/widgets/LogStatusBar.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/digital/gui/TMessagePanel.h"
#include "app/digital/gui/TReceiveCallPanel.h"
#include "app/digital/gui/TReceiveCallPanel_P25.h"
#include "app/digital/indMessage.h"
#include "app/sheet/EventNumbers.h"

#include "WindowFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using digital::dst_VRig_ReceiveCallSign;
using digital::dst_VRig_ReceiveCallSign_P25;
using Row = std::vector<std::string>;

// The export and log fields of a call, in file order.
Row DvFields(const dst_VRig_ReceiveCallSign& c)
{
    return {c.Frequency, c.Mode, c.Caller, c.CallerSuffix, c.Called, c.RxRpt1, c.RxRpt2, c.Status, c.ReceivedDate, c.Bk, c.Emr};
}

Row P25Fields(const dst_VRig_ReceiveCallSign_P25& c)
{
    return {c.Frequency, c.Mode, c.CallType, c.UnitId, c.UnitName, c.Tgid, c.TgidName, c.ReceivedDate, c.Emr};
}

// Leaves frequency, status, flags and time at their defaults; the store stamps the time when the
// call is added.
dst_VRig_ReceiveCallSign ShownDvCall(const std::string& caller, const std::string& suffix = "")
{
    dst_VRig_ReceiveCallSign call;
    call.Caller = caller;
    call.CallerSuffix = suffix;
    call.Called = "CQCQCQ";
    call.Mode = "DV";
    return call;
}

dst_VRig_ReceiveCallSign_P25 ShownP25Call(const std::string& unit, const std::string& tgid)
{
    dst_VRig_ReceiveCallSign_P25 call;
    // An empty talkgroup makes an individual call, whereas "0" is still a group call.
    call.CallType = tgid.empty() ? "Individual" : "Group";
    call.UnitId = unit;
    call.Tgid = tgid;
    return call;
}

class DvCallWindowTest : public digital_testing::WindowFixture {
protected:
    // The base fixture is built before this window and destroyed after it, so what Services()
    // hands over outlives the window.
    digital::TReceiveCallPanel window{Services()};
};

TEST_F(DvCallWindowTest, TheGridShowsTheListNewestFirst)
{
    store.AddReceiveCallSign(ShownDvCall("JA1XYZ", "ID51"));
    dst_VRig_ReceiveCallSign flagged = ShownDvCall("JA2ABC");
    flagged.Bk = "*";
    flagged.Status = "RPT?";
    store.AddReceiveCallSign(flagged);
    dst_VRig_ReceiveCallSign restored = ShownDvCall("JA3DEF");
    // Written straight into row 5 instead of being added, so this call gets no time stamp.
    store.UpdateReceiveCallSign(5, restored);
    Step();
    const digital::RecordGrid& grid = window.Grid();
    // The call added last is in row 0, which moves JA1XYZ down to row 1.
    EXPECT_EQ(grid.Text(0, 1), "JA2ABC");
    EXPECT_EQ(grid.Text(0, 2), "");
    EXPECT_EQ(grid.Text(0, 6), "RPT?");
    // Flag cells start with two spaces: a set flag reads "  *", and an unset one in a filled row
    // is the two spaces alone.
    EXPECT_EQ(grid.Text(0, 10), "  *");
    EXPECT_EQ(grid.Text(1, 2), "/ID51");
    EXPECT_EQ(grid.Text(1, 7), QString::fromStdString(digital_testing::kStamp));
    EXPECT_EQ(grid.Text(1, 11), "  ");
    // A call without a time shows dashes and no digit, whereas the blank row 2 has an empty time
    // cell.
    EXPECT_TRUE(grid.Text(5, 7).contains("--")) << grid.Text(5, 7).toStdString();
    EXPECT_FALSE(grid.Text(5, 7).contains(QRegularExpression("[0-9]")));
    EXPECT_EQ(grid.Text(2, 7), "");
    EXPECT_TRUE(grid.isColumnHidden(8));
    EXPECT_TRUE(grid.isColumnHidden(9));
}

TEST_F(DvCallWindowTest, AFlaggedCallPopsTheWindowUpEvenWhenNotAsked)
{
    // With the pop-up setting off, the plain call must leave the window hidden, so that only the
    // emergency flag can have shown it later.
    core::Setting.dv.PopCallw = 0;
    store.AddReceiveCallSign(ShownDvCall("PLAIN"));
    Step();
    EXPECT_FALSE(window.isVisible());
    dst_VRig_ReceiveCallSign emergency = ShownDvCall("HELP");
    emergency.Emr = "*";
    store.AddReceiveCallSign(emergency);
    Step();
    EXPECT_TRUE(window.isVisible());
    // Being forced open did not change the user's choice: the box is still clear, and only the
    // click sets it to 1.
    EXPECT_FALSE(window.PopUpBox().isChecked());
    QTest::mouseClick(&window.PopUpBox(), Qt::LeftButton);
    EXPECT_EQ(core::Setting.dv.PopCallw, 1);
}

TEST_F(DvCallWindowTest, ExportReadsBackRowByRowAgainstTheStore)
{
    core::Ram.ListSeparator = ';';
    dst_VRig_ReceiveCallSign odd = ShownDvCall("JA1XYZ");
    // Holds both the list separator and quotes, so it comes back whole only if the export quotes
    // the field and doubles the quotes.
    odd.Status = "RPT;UP \"x\"";
    store.AddReceiveCallSign(odd);
    // Together with odd this makes 31 calls; the other 69 of the 100 exported rows are compared as
    // blank records.
    for (int i = 0; i < 30; ++i)
        store.AddReceiveCallSign(ShownDvCall("JA" + std::to_string(i), "ID51"));
    files.file = folder / "sub" / "export.csv";
    std::filesystem::create_directory(folder / "sub");
    QTest::mouseClick(&window.ExportButton(), Qt::LeftButton);

    const auto rows = FileRows(*files.file, ';');
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[0], (Row{"Frequency", "Mode", "Caller", "/", "Called", "Rx RPT1", "Rx RPT2", "Status",
                            "Received date", "BK", "EMR"}));
    for (size_t n = 0; n < 100; ++n)
        EXPECT_EQ(rows[n + 1], DvFields(store.DvCalls()[n])) << n;
    // The folder of the chosen file is remembered, not the one above it.
    EXPECT_EQ(exportFolder, folder / "sub");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(DvCallWindowTest, AnExportThatCannotBeWrittenSaysSo)
{
    // A plain file stands where the path needs a folder, so opening the target must fail.
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "plain-file", "x"));
    files.file = folder / "plain-file" / "x.csv";
    window.btnSaveAsClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nCannot open the file.");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Warning);
}

TEST_F(DvCallWindowTest, TheLogKeepsEveryCallAcrossClearsUntilStopped)
{
    files.file = folder / "a-rather-long-log-file-name-for-the-panel.csv";
    QTest::mouseClick(&window.LogButton(), Qt::LeftButton);
    ASSERT_TRUE(window.IsLogging());
    EXPECT_EQ(files.folders.back(), folder.Path());
    std::vector<Row> logged;
    for (int i = 0; i < 150; ++i) {
        store.AddReceiveCallSign(ShownDvCall("C" + std::to_string(i)));
        Step();
        // Copied after every call, because the clear at i = 70 takes the earlier ones out of the
        // list before the file is compared.
        logged.push_back(DvFields(store.DvCalls()[0]));
        // Clearing in the middle of the run empties the grid, but the log must go on counting and
        // keep the 71 lines already written.
        if (i == 70) {
            QTest::mouseClick(&window.ClearButton(), Qt::LeftButton);
            Step();
            EXPECT_EQ(window.Grid().Text(0, 1), "");
        }
    }
    EXPECT_EQ(window.LogCount(), 150);
    EXPECT_EQ(window.StatusBar().SecondText(), " 150");
    // The long file name does not fit its part of the status bar, so FitText has to shorten it: it
    // must end in dots and still keep within the width it was given.
    const QString shown = widgets::LogStatusBar::FitText(window.StatusBar().fontMetrics(),
                                                         window.StatusBar().NameText(),
                                                         digital::CallRecordPanel::LogNameWidth - 4);
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LE(window.StatusBar().fontMetrics().horizontalAdvance(shown), digital::CallRecordPanel::LogNameWidth - 4);

    // Logging stops before AFTER is added, so the file ends with 150 calls and the header, 151
    // rows.
    window.ToggleLog();
    store.AddReceiveCallSign(ShownDvCall("AFTER"));
    Step();
    const auto rows = FileRows(*files.file);
    ASSERT_EQ(rows.size(), 151u);
    EXPECT_EQ(rows[0][2], "Caller");
    for (std::size_t i = 0; i < logged.size(); ++i)
        EXPECT_EQ(rows[i + 1], logged[i]) << i;
    EXPECT_EQ(window.StatusBar().SecondText(), "");
}

class P25CallWindowTest : public digital_testing::WindowFixture {
protected:
    digital::TReceiveCallPanel_P25 window{Services()};
};

TEST_F(P25CallWindowTest, IdsShowInDecimalOrHexAndExportInDecimal)
{
    // Gives unit 4660 the name Base, which the grid looks up for the name column.
    memory::LiveTables.P25UnitId[0] = {1, 4660, "Base"};
    store.AddReceiveCallSignP25(ShownP25Call("0", "0"));
    store.AddReceiveCallSignP25(ShownP25Call("12345678", ""));
    store.AddReceiveCallSignP25(ShownP25Call("4660", "255"));
    Step();
    EXPECT_EQ(window.Grid().Text(0, 2), "4660");
    EXPECT_EQ(window.Grid().Text(0, 3), "Base");
    EXPECT_EQ(window.Grid().Text(1, 2), "12345678");
    EXPECT_EQ(window.Grid().Text(1, 4), "");
    // Unit 0 shows as an empty cell, but talkgroup 0 shows as 0.
    EXPECT_EQ(window.Grid().Text(2, 2), "");
    EXPECT_EQ(window.Grid().Text(2, 4), "0");

    window.show();
    QTest::mouseClick(&window.HexBox(), Qt::LeftButton);
    EXPECT_EQ(core::Setting.p25.HexID, 1);
    Step();
    // Units take six hex digits and talkgroups four: 4660 is 001234 and 255 is 00FF.
    EXPECT_EQ(window.Grid().Text(0, 2), "001234");
    EXPECT_EQ(window.Grid().Text(0, 4), "00FF");
    EXPECT_EQ(window.Grid().Text(1, 2), "BC614E");

    files.file = folder / "p25.csv";
    window.btnSaveAsClick();
    const auto rows = FileRows(*files.file);
    ASSERT_EQ(rows.size(), 101u);
    for (size_t n = 0; n < 100; ++n)
        EXPECT_EQ(rows[n + 1], P25Fields(store.P25Calls()[n])) << n;
    // Hex display is still on here, yet the file has the decimal ID, as the store does.
    EXPECT_EQ(rows[1][3], "4660");
}

TEST_F(P25CallWindowTest, TheLogWritesEachNewCallAndClearAsksFirst)
{
    files.file = folder / "p25log.csv";
    window.btnLogClick();
    for (int i = 0; i < 20; ++i) {
        store.AddReceiveCallSignP25(ShownP25Call(std::to_string(100 + i), std::to_string(i)));
        Step();
    }
    // Answering Cancel must keep the list. The question "All Clear." comes from btnReplyClick,
    // whatever its name suggests, and unit 119, the last of the twenty, stays on top.
    prompts.answer = [](const auto&) { return core::PromptAnswer::Cancel; };
    window.btnReplyClick();
    Step();
    EXPECT_EQ(window.Grid().Text(0, 2), "119");
    const auto rows = FileRows(*files.file);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0], (Row{"Frequency", "Mode", "Call Type", "Unit ID", "Unit ID Name", "TGID", "TGID Name",
                            "Received date", "EMR"}));
    // The log runs from oldest to newest and the store the other way, so the last row matches
    // entry 0.
    EXPECT_EQ(rows[20], P25Fields(store.P25Calls()[0]));
    EXPECT_EQ(prompts.shown.back().text, "All Clear.");
}

class MessageWindowTest : public digital_testing::WindowFixture {
protected:
    // Puts a message at the top of the store's data and posts the event, which the window sees at
    // the next Step. Text and caller are inserted by separate calls, so both must use the same
    // index or they would end up in different rows.
    void Receive(const std::string& caller, const std::string& suffix, const std::string& text)
    {
        digital::indMessage messages(store.GetMessageData());
        messages.InsertMessage(0, text);
        messages.InsertCaller(0, caller, suffix);
        store.SetMessageData(messages.Data());
        bus.Post(sheet::EvDvMessageReceived);
    }

    digital::TMessagePanel window{store, prompts};
};

TEST_F(MessageWindowTest, RepeatsAreRemovedFromTheStoreAndTheGrid)
{
    core::Setting.dv.PopRMesw = 1;
    Receive("JA1XYZ  ", "", "Hello");
    for (int i = 0; i < 3; ++i)
        Receive("JA2ABC  ", "ID51", "QRV 145.00");
    // Four messages came in, three of them alike. After this step one JA2ABC row and the Hello row
    // are left.
    Step();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Grid().Text(0, 1), "JA2ABC  ");
    EXPECT_EQ(window.Grid().Text(0, 2), "/ID51");
    EXPECT_EQ(window.Grid().Text(1, 2), "");
    EXPECT_EQ(window.Grid().Text(1, 3), "Hello");
    EXPECT_EQ(window.Grid().Text(2, 3), "");
    // The repeats are gone from the store as well, not just left out of the grid.
    EXPECT_EQ(store.GetMessageData().Message[1], "Hello");
    EXPECT_EQ(store.GetMessageData().Message[2], "");
}

TEST_F(MessageWindowTest, WithoutPopUpAHiddenWindowStaysHiddenAndClearEmptiesTheStore)
{
    core::Setting.dv.PopRMesw = 0;
    Receive("JA1XYZ  ", "", "Hi");
    Step();
    EXPECT_FALSE(window.isVisible());
    // The grid is filled even while the window is hidden.
    EXPECT_EQ(window.Grid().Text(0, 3), "Hi");
    // No Step follows, so the button must empty the store and the grid at once.
    QTest::mouseClick(&window.ClearButton(), Qt::LeftButton);
    EXPECT_EQ(store.GetMessageData(), digital::dst_VRig_MessageData{});
    EXPECT_EQ(window.Grid().Text(0, 3), "");
}

} // namespace
