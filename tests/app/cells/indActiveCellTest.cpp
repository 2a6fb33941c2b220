/*
 * Runs the active cell code on complete cells, addressed by category, cell and row number, first
 * over the live tables and then over a clone image. A test builds a cell, sends it a key,
 * committed text or a menu operation, and checks the table row, the drawn text, the modified flags
 * and the events sent. Events() hands over what has gathered since its last call, so an earlier
 * call also clears the way for the next comparison. Memory channel rows are flat numbers, bank *
 * 100 + channel, so 1207 is channel 7 of bank 12.
 */
#include "app/cells/indActiveCell.h"

#include "CellEngineFixture.h"
#include "app/cells/CellHelpers.h"
#include "app/core/BandMem.h"
#include "app/core/ScanSet.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/image/BankSlotIndex.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcCellObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using cells::cmcCellCapsule;
using cells::indActiveCell;
using cells::RunActiveCellText;
using cells_testing::GotEvent;
using memory::LiveTables;
using memory::memchtable;

class CellEngine : public cells_testing::CellEngineFixture {
protected:
    sheet::cmcCellObj Cell(int category, int cell, int number)
    {
        sheet::cmcCellObj c;
        c.category = category;
        c.cell = cell;
        c.number = number;
        return c;
    }


    static memchtable& Mem(int flat) { return memory::MemChannel(LiveTables, flat); }

    // Uses the first rows of the bank and leaves the rest as they are. The name records the row
    // where a channel began, so after a move "ch10" tells where the content came from, whatever
    // row it is in now.
    void FillBank(int bank, int usedRows)
    {
        for (int ch = 0; ch < usedRows; ++ch) {
            memchtable& m = Mem(bank * 100 + ch);
            m.Used = 1;
            m.Freq = 100000000u + static_cast<uint32_t>(ch);
            m.Name = "ch" + std::to_string(ch);
        }
    }
};

TEST_F(CellEngine, TypingIntoAnEmptyRowStartsTheEditInItsKeyCell)
{
    struct Case {
        int category;
        int cell;
        int target;
    };
    // A row not yet in use can only be started from its frequency or lower edge. The key travels
    // along in redirectCommand, so the digit typed in the wrong cell is not lost, and the cell
    // that was left draws nothing.
    for (const Case& c : {Case{sheet::CT_Mch, sheet::CL_Mch_Mode, sheet::CL_Mch_Freq},
                          Case{sheet::CT_Mcm, sheet::CL_Mcm_Remk, sheet::CL_Mcm_Freq},
                          Case{sheet::CT_ScPg, sheet::CL_ScPg_Att, sheet::CL_ScPg_FreqL},
                          Case{sheet::CT_ScSk, sheet::CL_ScSk_Enable, sheet::CL_ScSk_FreqL}}) {
        const sheet::cmcCellObj cell = Cell(c.category, c.cell, 3);
        const cmcCellCapsule run = Run(cell, '1');
        EXPECT_TRUE(run.redirect) << c.cell;
        EXPECT_EQ(run.cellIndex, c.target);
        EXPECT_EQ(run.redirectCommand, '1');
        EXPECT_EQ(run.valueText, "");
    }
    // The redirect alone must not write to the row; it is created later, when the frequency is
    // committed.
    EXPECT_EQ(Mem(3).Mode, 0);
    // The number is drawn within its bank: 1203 % 100 = 3.
    EXPECT_EQ(RunActiveCellText(Cell(sheet::CT_Mch, sheet::CL_Misc_ChNo_Bank_0Base, 1203), 0), "3");
}

TEST_F(CellEngine, CommittingAFrequencyCreatesTheChannelAndTellsTheEditors)
{
    core::BandMem[core::RxMain][0].Mode = 5;
    const sheet::cmcCellObj freq = Cell(sheet::CT_Mch, sheet::CL_Mch_Freq, 1207);
    const cmcCellCapsule run = Run(freq, 0, "145.5");
    EXPECT_EQ(Mem(1207).Used, 1);
    EXPECT_EQ(Mem(1207).Freq, 145500000u);
    EXPECT_EQ(Mem(1207).Name, "");
    EXPECT_EQ(run.valueText, "145.500000");
    EXPECT_TRUE(memory::IsMemChModified());
    // The event carries the flat row split up: 1207 / 100 = 12 and 1207 % 100 = 7.
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvChannelFreqChanged, 12, 7}}));

    // A frequency where the mode cannot be used changes it and its filter.
    modes.p25Unavailable = [](uint32_t f, int mode) { return mode == 8 && f > 400000000; };
    // Mode 8 passes the check at 145.5 but not at 450, which is stored as 450000000 and lies above
    // the limit of 400000000. The commit then has to replace the filter together with the mode,
    // because a filter number chosen for one mode does not carry over to another.
    Mem(1207).Mode = 8;
    Mem(1207).Filter = 2;
    Run(freq, 0, "450");
    EXPECT_EQ(Mem(1207).Mode, 5);
    EXPECT_EQ(Mem(1207).Filter, core::GetDefaultFilterForMode(5));
}

TEST_F(CellEngine, OnlyMemoryChannelNamesTellTheMemoryEditorAboutTheirBankAndChannel)
{
    struct Case {
        int category;
        int cell;
        int number;
        std::vector<GotEvent> events;
    };
    FillBank(2, 10);
    memory::McmChannel(LiveTables, 249).Used = 1;
    memory::McmChannel(LiveTables, 249).Freq = 1000000;
    // Row 205 is announced as bank 2, channel 5. The monitor channel has the same kind of name
    // cell but must stay silent and set only its own modified flag. Reading the events inside the
    // loop keeps those of the first case out of the second.
    for (const Case& c : {Case{sheet::CT_Mch, sheet::CL_Mch_Name, 205, {{sheet::EvChannelNameChanged, 2, 5}}},
                          Case{sheet::CT_Mcm, sheet::CL_Mcm_Name, 249, {}}}) {
        Run(Cell(c.category, c.cell, c.number), 0, "LOCAL");
        EXPECT_EQ(Events(), c.events) << c.cell;
    }
    EXPECT_EQ(Mem(205).Name, "LOCAL");
    EXPECT_EQ(memory::McmChannel(LiveTables, 249).Name, "LOCAL");
    EXPECT_TRUE(memory::IsMcmModified());
}

TEST_F(CellEngine, ChannelFieldsAreDrawnEditedAndGreyed)
{
    FillBank(0, 1);
    Mem(0).Mode = 5;
    Mem(0).Canceller = 2;
    Mem(0).Dup = 0;
    struct Case {
        int cell;
        const char* typed;
        int32_t key;
        const char* shown;
        bool grey;
    };
    // The cases share one channel and build on each other. The offset is grey while Dup is 0; the
    // step to -DUP makes it live, and only then is 0.6 typed. The filter at the end is the one
    // drawn after the mode has stepped to WFM.
    for (const Case& c : {Case{sheet::CL_Mch_Canfrq, "1234", 0, "1230", false}, Case{sheet::CL_Mch_Canfrq, "295", 0, "300", false},
                          Case{sheet::CL_Mch_Canfrq, "3004", 0, "3000", false}, Case{sheet::CL_Mch_Offset, nullptr, 0, "  0.000000", true},
                          Case{sheet::CL_Mch_Dup, nullptr, cells::CmdSpace, "-DUP", false},
                          Case{sheet::CL_Mch_Offset, "0.6", 0, "  0.600000", false},
                          Case{sheet::CL_Mch_Tsql, nullptr, 0, "error", true},
                          Case{sheet::CL_Mch_Dcallsign, "ab-1/c", 0, "AB1/C", true},
                          Case{sheet::CL_Mch_Ap25tgidHex, "fffff", 0, "FFFF", true},
                          Case{sheet::CL_Mch_Mode, nullptr, cells::CmdBackspace, "WFM", false},
                          Case{sheet::CL_Mch_Filt, nullptr, 0, "50k", false}}) {
        // The canceller frequency goes to steps of ten within 300 to 3000, so 1234 becomes 1230
        // and 3004 becomes 3000. Grey affects only the drawing: the call sign and the group ID are
        // stored although their cells are grey.
        const cmcCellCapsule run = Run(Cell(sheet::CT_Mch, c.cell, 0), c.key, c.typed);
        EXPECT_EQ(run.valueText, c.shown) << c.cell;
        EXPECT_EQ(run.greyText, c.grey) << c.cell;
    }
    EXPECT_EQ(Mem(0).CancellerFreq, 3000);
    EXPECT_EQ(Mem(0).Offset, 600000u);
    // The call sign is raised to upper case, loses the hyphen and is filled with blanks to eight
    // characters.
    EXPECT_EQ(Mem(0).CallSign, "AB1/C   ");
    EXPECT_EQ(Mem(0).Tgid, 0xFFFF);
}

TEST_F(CellEngine, ChannelOperationsWorkWithinTheBankOfTheCursor)
{
    // Rows 100 to 197 are in use, which leaves exactly 198 and 199 free for the insert of two
    // rows.
    FillBank(1, 98);
    // Runs one menu operation with the cursor on the given row. A negative first row leaves the
    // range out, and the operation then works on the cursor's row alone.
    const auto Operation = [&](int row, int op, int first, int last) {
        const sheet::cmcCellObj cell = Cell(sheet::CT_Mch, sheet::CL_Mch_Name, row);
        cmcCellCapsule c;
        c.cell = &cell;
        c.operation = op;
        if (first >= 0) {
            c.rangeFlags = cmcCellCapsule::RangeGiven;
            c.rangeFirst = first;
            c.rangeLast = last;
        }
        indActiveCell::Process(c, false);
        return c;
    };

    // Insert of two rows at row 10 when the last two are free: no question.
    cmcCellCapsule insert = Operation(110, sheet::CL_PMenu_Insert, 110, 111);
    EXPECT_TRUE(prompts.shown.empty());
    // Rows 110 and 111 are now empty and everything from there on has moved down by two, so ch10
    // is in row 112 and ch97 in row 199. Row 200 belongs to the next bank and must not receive
    // anything.
    EXPECT_EQ(Mem(110).Used, 0);
    EXPECT_EQ(Mem(111).Used, 0);
    EXPECT_EQ(Mem(112).Name, "ch10");
    EXPECT_EQ(Mem(199).Name, "ch97");
    EXPECT_EQ(insert.rangeFirst, 110);
    EXPECT_EQ(insert.rangeLast, 111);
    EXPECT_EQ(Mem(200).Used, 0);
    // An insert sends more than the two events looked for here, so the list is searched and not
    // compared as a whole.
    const std::vector<GotEvent> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), GotEvent{sheet::EvChannelsEdited, 255, 255}), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), GotEvent{sheet::EvRedrawRow, 0, 111}), events.end());
    EXPECT_TRUE(memory::IsMemChModified());

    // Moving the bank's last two rows down does nothing but still tells.
    Operation(198, sheet::CL_PMenu_CarryDown, 198, 199);
    EXPECT_EQ(Mem(199).Name, "ch97");
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvCloneBankMapChanged, 0, 0}, {sheet::EvChannelsEdited, 255, 255}}));
    // After the insert, row 150 holds ch48 and row 149 holds ch47. Carrying up swaps the two, and
    // the cursor follows its channel to row 149.
    cmcCellCapsule up = Operation(150, sheet::CL_PMenu_CarryUp, -1, -1);
    EXPECT_EQ(Mem(149).Name, "ch48");
    EXPECT_EQ(Mem(150).Name, "ch47");
    EXPECT_EQ(up.number, 149);
    // Discards the events of the move, so that the status text of the copy is the first one found
    // below.
    Events();

    // Five copied channels pasted at row 97 ask first, then three fit.
    const cmcCellCapsule copy = Operation(120, sheet::CL_PMenu_Copy, 120, 124);
    EXPECT_EQ(copy.rangeFlags & cmcCellCapsule::RangeReturned, cmcCellCapsule::RangeReturned);
    EXPECT_EQ(Events().front(), (GotEvent{sheet::EvStatusText, 0x80000008, 0x8000000F}));
    // The insert and the moves have already set the flag. It is cleared so that the check after
    // the paste proves something about the paste.
    memory::ClearMemChModified();
    Operation(197, sheet::CL_PMenu_Paste, -1, -1);
    // The later checks index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text,
              "CH overflow.\nSome of the copied channel contents won't be pasted in the list.\nAre you sure?");
    EXPECT_EQ(prompts.shown[1].text, "Overwrite.");
    // The copied rows 120 to 124 held ch18 to ch22. From row 197 only three rows are left in the
    // bank, so ch18 to ch20 are pasted and the other two are dropped without reaching row 200.
    EXPECT_EQ(Mem(197).Name, "ch18");
    EXPECT_EQ(Mem(199).Name, "ch20");
    EXPECT_EQ(Mem(200).Used, 0);
    EXPECT_TRUE(memory::IsMemChModified());

    // Delete closes the gap and frees the bank's last row; Cancel keeps all.
    prompts.answer = [](const testing_support::FakePrompts::Shown&) { return core::PromptAnswer::Cancel; };
    Operation(100, sheet::CL_PMenu_Delete, -1, -1);
    EXPECT_EQ(Mem(100).Name, "ch0");
    prompts.answer = [](const testing_support::FakePrompts::Shown&) { return core::PromptAnswer::Ok; };
    Operation(100, sheet::CL_PMenu_Delete, -1, -1);
    EXPECT_EQ(Mem(100).Name, "ch1");
    EXPECT_EQ(Mem(199).Used, 0);
}

TEST_F(CellEngine, MonitorChannelsAreCopiedWithinTheirBank)
{
    // Monitor banks have 25 rows, so row 37 lies in the bank from 25 to 49. The requested range of
    // 20 to 60 reaches past both ends and is cut to those 25 rows.
    const sheet::cmcCellObj cell = Cell(sheet::CT_Mcm, sheet::CL_Mcm_Name, 37);
    cmcCellCapsule c;
    c.cell = &cell;
    c.operation = sheet::CL_PMenu_Copy;
    c.rangeFlags = cmcCellCapsule::RangeGiven;
    c.rangeFirst = 20;
    c.rangeLast = 60;
    indActiveCell::Process(c, false);
    EXPECT_EQ(sheet::SharedClipboard().FirstRow(), 25);
    EXPECT_EQ(sheet::SharedClipboard().Count(), 25);
    // The cut range is also written back to the capsule, so the caller learns which rows were
    // really copied.
    EXPECT_EQ(c.rangeFirst, 25);
    EXPECT_EQ(c.rangeLast, 49);
    EXPECT_FALSE(memory::IsMcmModified());
}

TEST_F(CellEngine, RangeAndBankCellsOverTheLiveTables)
{
    // The lower edge creates an auto-mode range; its user step steps by 1 Hz.
    Run(Cell(sheet::CT_ScAt, sheet::CL_ScAt_FreqL, 4), 0, "7.05");
    EXPECT_EQ(LiveTables.Auto[4].Used, 1);
    EXPECT_EQ(LiveTables.Auto[4].FreqLow, 7050000u);
    // 9999999 is 9999.999 with three decimals, the top of the range, so one step up wraps to 1,
    // drawn as 0.001.
    LiveTables.Auto[4].UserTs = 9999999;
    LiveTables.Auto[4].Ts = 26;
    const cmcCellCapsule step = Run(Cell(sheet::CT_ScAt, sheet::CL_ScAt_UserTs, 4), cells::CmdSpace);
    EXPECT_EQ(step.valueText, "  0.001");
    EXPECT_FALSE(step.greyText);
    EXPECT_EQ(LiveTables.Auto[4].UserTs, 1);

    // A name creates a skip range at the default frequency.
    Run(Cell(sheet::CT_ScSk, sheet::CL_ScSk_Name, 2), 0, "AIRPORT ");
    EXPECT_EQ(LiveTables.Skip[2].Used, 1);
    // The trailing blank of the typed name is dropped before it is stored.
    EXPECT_EQ(LiveTables.Skip[2].Name, "AIRPORT");

    // A bank name hands any key to the bank's select cell.
    LiveTables.Bank[5].Name = "AIR";
    EXPECT_EQ(RunActiveCellText(Cell(sheet::CT_ScBk, sheet::CL_ScBk_Name, 5), 0), "AIR");
    const cmcCellCapsule name = Run(Cell(sheet::CT_ScBk, sheet::CL_ScBk_Name, 5), cells::CmdSpace);
    EXPECT_TRUE(name.redirect);
    EXPECT_EQ(name.cellIndex, sheet::CL_ScBk_Sel);
    EXPECT_EQ(name.redirectCommand, cells::CmdSpace);
    // The selection is kept in the scan settings and not in the bank table that holds the name, so
    // it is set and checked there.
    core::ScanSet[0].banksel[5] = 0;
    EXPECT_EQ(Run(Cell(sheet::CT_ScBk, sheet::CL_ScBk_Sel, 5), cells::CmdSpace).valueText, "ON");
    EXPECT_EQ(core::ScanSet[0].banksel[5], 1);
    // Edits of ranges and bank selections must not mark the memory channels as modified.
    EXPECT_FALSE(memory::IsMemChModified());
}

TEST_F(CellEngine, RxEntryAndMemoryWriteAreHandedToTheMemoryEditor)
{
    FillBank(3, 5);
    const sheet::cmcCellObj cell = Cell(sheet::CT_Mch, sheet::CL_Mch_Name, 304);
    // Neither operation is finished by the cell. It sends an event with bank 3 and channel 4 for
    // row 304 and marks the memory channels as modified.
    Run(cell, 0, nullptr, sheet::CL_PMenu_RxEntry);
    Run(cell, 0, nullptr, sheet::CL_PMenu_MemoryWrite);
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvRxEntry, 3, 4}, {sheet::EvMemoryWriteRequest, 3, 4}}));
    EXPECT_TRUE(memory::IsMemChModified());
}

TEST_F(CellEngine, P25IdCellsCreateEntriesAndTellTheStore)
{
    const sheet::cmcCellObj id = Cell(sheet::CT_P25TGIDList, sheet::CL_P25TGIDList_IdDec, 4);
    // On an unused entry there is no number to step from, so the cell is drawn empty and space
    // opens the editor instead.
    EXPECT_EQ(Run(id, 0).valueText, "");
    EXPECT_EQ(Run(id, cells::CmdSpace).editRequest, cells::EditOpenEditor);
    // The ID has 16 bits, so 70000 is clamped to 65535, which the hex cell of the same entry shows
    // as FFFF. The single event expected below also shows that drawing the cell and opening the
    // editor send none.
    Run(id, 0, "70000");
    EXPECT_EQ(LiveTables.P25Tgid[4].Used, 1);
    EXPECT_EQ(LiveTables.P25Tgid[4].Id, 65535);
    EXPECT_EQ(RunActiveCellText(Cell(sheet::CT_P25TGIDList, sheet::CL_P25TGIDList_IdHex, 4), 0), "FFFF");
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvP25IdListChanged, 0, 1}}));
    EXPECT_TRUE(memory::IsP25IdModified());
}

TEST_F(CellEngine, ACloneBankSheetOutsideTheBanksShowsEmptySlots)
{
    const sheet::cmcCellObj slot = Cell(sheet::CT_CLBankCh, sheet::CL_Misc_ChNo_0Base, 99);
    // By the numbering from 11 to 31 the first three strings select no bank, while "31" selects
    // the last one. The slot number has to be drawn in both situations.
    for (const char* parameters : {"110, 1", "99", "", "31"}) {
        cmcCellCapsule c;
        c.cell = &slot;
        c.sheetParameters = parameters;
        indActiveCell::Process(c, false);
        EXPECT_EQ(c.valueText, "99") << parameters;
    }
}

TEST_F(CellEngine, NumberAndDrawingCells)
{
    struct Case {
        int cell;
        int number;
        const char* text;
    };
    // Row 1057 is edge 57, and 57 / 2 = 28 with remainder 1 gives "28B". Monitor row 37 is 37 % 25
    // = 12 within its bank, drawn from one as 13.
    for (const Case& c : {Case{sheet::CL_Misc_ChNo_ScanEdge, 1057, "28B"}, Case{sheet::CL_Misc_ChNo_ScanEdge, 1000, "00A"},
                          Case{sheet::CL_Misc_ChNo_1Base, 7, "8"}, Case{sheet::CL_Misc_ChNo_McmBank_1Base, 37, "13"},
                          Case{sheet::CL_FBits, 0, "157 *Yet*"}})
        EXPECT_EQ(RunActiveCellText(Cell(sheet::CT_Null, c.cell, c.number), 0), c.text) << c.cell;
    // This cell answers with a fill and a colour instead of a text, so the test keeps the capsule
    // to read them.
    cmcCellCapsule pillar;
    const sheet::cmcCellObj cell = Cell(sheet::CT_Null, sheet::CL_Misc_QuarterPillar, 0);
    pillar.cell = &cell;
    indActiveCell::Process(pillar, false);
    EXPECT_EQ(pillar.fill, cells::CellFill::LowerPart);
    EXPECT_EQ(pillar.fillColour, 0x808080u);
}

} // namespace

namespace {

// Adds an image whose clone channels are all free, so that the places a test hands out are the
// only ones taken.
class CloneBankCells : public CellEngine {
protected:
    // Every clone channel empty, every slot free.
    CloneBankCells()
    {
        // A set bit marks an empty channel. 1100 bits need 137.5 bytes, and adding 7 before the
        // division rounds this up to 138.
        for (int i = 0; i < (1100 + 7) / 8; ++i)
            image.SetByte(image::layout::EmptyBitmap + i, 0xFF);
        // The slot index is derived from the image, so it has to be rebuilt after the bitmap was
        // written directly; otherwise it would still describe the earlier contents.
        image::RebuildBankSlotIndex(image);
    }

    // Puts the clone channel in use at the bank place (group 255: no bank).
    void Place(int row, int group, int slot, uint32_t frequency = 145000000)
    {
        cells_testing::PlaceCloneChannel(image, row, frequency, group, slot);
    }

    // Loads the channel anew on each call, so a check sees what the image holds now and not a copy
    // from before the operation.
    sheet::datCh Channel(int row)
    {
        sheet::datCh channel(&image);
        channel.Load(sheet::KindCloneCh, row);
        return channel;
    }

    // On the sheet of bank B.
    cmcCellCapsule OnBankSheet(int cell, int slot, int32_t key, const char* typed = nullptr, int operation = 0)
    {
        // The first number, 12, selects the bank: 12 - 11 = 1, which is B.
        return Run(Cell(sheet::CT_CLBankCh, cell, slot), key, typed, operation, "12, 0");
    }
};

TEST_F(CloneBankCells, ASlotTakesTheChannelTypedIntoIt)
{
    EXPECT_EQ(OnBankSheet(sheet::CL_Mch_Select_ChNo, 5, 0).valueText, "");
    const cmcCellCapsule put = OnBankSheet(sheet::CL_Mch_Select_ChNo, 5, 0, "7");
    EXPECT_EQ(put.valueText, "7");
    EXPECT_EQ(Channel(7).Used, 1);
    // 3300000000 lies just above 3299.999999, so it can stand for a frequency still to be entered.
    // Typing a channel number into the slot is enough to create the channel with it.
    EXPECT_EQ(Channel(7).Freq, 3300000000u);
    EXPECT_EQ(Channel(7).BankGroup, 1);
    EXPECT_EQ(Channel(7).BankCh, 5);
    EXPECT_EQ(image::GetBankSlot(image, 1, 5), 7);
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvCloneBankMapChanged, 0, 0}}));

    // The channel has no valid frequency yet: typing elsewhere asks for one.
    const cmcCellCapsule mode = OnBankSheet(sheet::CL_CLMch_Mode, 5, '1');
    EXPECT_TRUE(mode.redirect);
    EXPECT_EQ(mode.cellIndex, sheet::CL_CLMch_Freq);

    // Another channel in the slot sends the first one out of the bank.
    Place(20, 255, 0);
    OnBankSheet(sheet::CL_Mch_Select_ChNo, 5, 0, "20");
    // A slot holds one channel. The one pushed out gets group 255, so two channels never claim the
    // slot after an edit.
    EXPECT_EQ(Channel(7).BankGroup, 255);
    EXPECT_EQ(Channel(20).BankCh, 5);
}

TEST_F(CloneBankCells, SlotsClaimedTwiceShowTheErrorIcon)
{
    Place(3, 1, 4);
    Place(9, 1, 4);
    // Both views have to report the clash: the slot on the bank sheet and the group cell in the
    // channel list, which still draws its letter. Only the error bit is tested, as the flags may
    // hold others.
    EXPECT_NE(OnBankSheet(sheet::CL_Mch_Select_ChNo, 4, 0).stateFlags & cmcCellCapsule::StateError, 0);
    const sheet::cmcCellObj group = Cell(sheet::CT_CLMch, sheet::CL_Mch_Bank_Group, 3);
    cmcCellCapsule c;
    c.cell = &group;
    indActiveCell::Process(c, false);
    EXPECT_EQ(c.valueText, "B");
    EXPECT_NE(c.stateFlags & cmcCellCapsule::StateError, 0);
}

TEST_F(CloneBankCells, BankAndSlotCellsMoveTheChannelToFreeSlots)
{
    Place(1, 2, 0);
    Place(2, 2, 1);
    Place(5, 255, 0);
    uint32_t flags = 0;
    // Calls the cell code directly, because the result flags arrive only through the callback.
    // Each callback overwrites the variable, so it has to be checked before the next run.
    const auto run = [&](int cell, int row, int32_t key, const char* typed) {
        const sheet::cmcCellObj c = Cell(sheet::CT_CLMch, cell, row);
        cmcCellCapsule capsule;
        capsule.cell = &c;
        capsule.keyMode = key != 0;
        capsule.command = key;
        capsule.callback = [](void* user, cmcCellCapsule&, uint32_t value) { *static_cast<uint32_t*>(user) = value; };
        capsule.userData = &flags;
        if (typed) {
            capsule.typedText = typed;
            capsule.editState = cmcCellCapsule::EditClosed;
        }
        indActiveCell::Process(capsule, true);
        return capsule.valueText;
    };
    EXPECT_EQ(run(sheet::CL_Mch_Bank_ChNo, 5, 0, nullptr), "");
    EXPECT_EQ(run(sheet::CL_Mch_Bank_Group, 5, 0, " c"), "C");
    EXPECT_EQ(Channel(5).BankGroup, 2);
    // Slots 0 and 1 of bank C are taken by channels 1 and 2, so the newcomer gets the first free
    // one, 2.
    EXPECT_EQ(Channel(5).BankCh, 2);
    EXPECT_NE(flags & cells::ResultBankChanged, 0u);
    // Stepping skips taken slots. From slot 0, space passes 1 and 2 and stops at 3; backspace then
    // passes 2 and 1 and returns to 0, which the first step had freed.
    EXPECT_EQ(run(sheet::CL_Mch_Bank_ChNo, 1, cells::CmdSpace, nullptr), "3");
    EXPECT_EQ(run(sheet::CL_Mch_Bank_ChNo, 1, cells::CmdBackspace, nullptr), "0");
}

TEST_F(CloneBankCells, BankOperationsMoveTheChannelsPlaces)
{
    for (int slot = 0; slot < 3; ++slot)
        Place(10 + slot, 1, slot);
    const auto operation = [&](int slot, int op) { return OnBankSheet(sheet::CL_Mch_Select_ChNo, slot, 0, nullptr, op); };

    // Channels 10 and 11 trade slots while their rows in the image stay the same, and the cursor
    // moves on to slot 1 with channel 10.
    const cmcCellCapsule down = operation(0, sheet::CL_PMenu_CarryDown);
    EXPECT_EQ(down.number, 1);
    EXPECT_EQ(Channel(10).BankCh, 1);
    EXPECT_EQ(Channel(11).BankCh, 0);

    // Slot 1 now holds channel 10, so this one is cleared, not merely taken out of the bank, and
    // channel 12 closes the gap. The one prompt belongs to the delete; carrying down asked
    // nothing.
    operation(1, sheet::CL_PMenu_Delete);
    EXPECT_EQ(Channel(10).Used, 0);
    EXPECT_EQ(Channel(12).BankCh, 1);
    EXPECT_EQ(prompts.shown.size(), 1u);

    // Inserting at slot 0 pushes channel 11 to slot 1 and channel 12 to slot 2, and slot 0 stays
    // empty.
    operation(0, sheet::CL_PMenu_Insert);
    EXPECT_EQ(Channel(11).BankCh, 1);
    EXPECT_EQ(Channel(12).BankCh, 2);
    EXPECT_EQ(image::GetBankSlot(image, 1, 0), image::layout::SlotEmpty);

    // Page 12 is bank B, which still holds channels, and page 11 is the empty bank A. Page 32 lies
    // beyond the last bank and reports no data.
    EXPECT_TRUE(cells::ClonePageHasData(0));
    EXPECT_TRUE(cells::ClonePageHasData(12));
    EXPECT_FALSE(cells::ClonePageHasData(1));
    EXPECT_FALSE(cells::ClonePageHasData(11));
    EXPECT_FALSE(cells::ClonePageHasData(32));

    // A page that is no bank offers nothing to act on.
    const sheet::cmcCellObj cell = Cell(sheet::CT_CLBankCh, sheet::CL_Mch_Select_ChNo, 1);
    cmcCellCapsule outside;
    outside.cell = &cell;
    outside.sheetParameters = "99";
    outside.operation = sheet::CL_PMenu_Delete;
    indActiveCell::Process(outside, false);
    // Channel 11 sits in the very slot the cell names, so it would be gone if the delete had
    // fallen back to bank B.
    EXPECT_EQ(Channel(11).BankCh, 1);
}

} // namespace
