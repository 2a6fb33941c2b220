/*
 * Tests clone sheet cells against a clone image: data-check cells that mark the pages of damaged
 * channels, bank cells, and common-setting cells that edit single bytes or bits. A test prepares
 * the image or the model, runs indActiveCell::Process on a capsule, then reads the capsule's
 * result or the image bytes. The bank map is derived from the image, so raw writes to the empty
 * bitmap or the bank bytes are followed by RebuildBankSlotIndex before a cell runs. The model
 * number is global and is put back after each test.
 */
#include "app/cells/indActiveCell.h"

#include "CellEngineFixture.h"
#include "app/core/Common.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageFields.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/datCh.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

namespace {

using cells::cmcCellCapsule;
using cells::indActiveCell;
using cells_testing::GotEvent;
namespace layout = image::layout;

constexpr uint8_t Warning = cmcCellCapsule::StateWarning;
constexpr uint8_t Error = cmcCellCapsule::StateError;

class CloneSheetCells : public cells_testing::CellEngineFixture {
protected:
    // Every clone channel empty, every slot free, a single-receiver model.
    CloneSheetCells()
    {
        // A set bit means an empty row; rounding up covers a last partial byte.
        for (int i = 0; i < (layout::ChannelRowCount + 7) / 8; ++i)
            image.SetByte(layout::EmptyBitmap + i, 0xFF);
        image::RebuildBankSlotIndex(image);
        core::Common.mtype = image::ModelSingle;
    }
    ~CloneSheetCells() override { core::Common.mtype = image::ModelSingle; }

    // Puts the clone channel in use at the frequency and bank place.
    void Place(int row, uint32_t frequency, int group = layout::NoBankGroup, int slot = 0)
    {
        cells_testing::PlaceCloneChannel(image, row, frequency, group, slot);
    }

    static sheet::cmcCellObj Cell(int cell, int number = 0)
    {
        sheet::cmcCellObj c;
        c.cell = cell;
        c.number = number;
        return c;
    }

    uint8_t CheckFlags(int cell)
    {
        const sheet::cmcCellObj check = Cell(cell);
        cmcCellCapsule c;
        c.cell = &check;
        indActiveCell::Process(c, false);
        return c.stateFlags & (Warning | Error);
    }

    // Runs a common-setting cell with a key, a typed text or nothing.
    cmcCellCapsule Run(int cell, int rx, int32_t key = 0, const char* typed = nullptr)
    {
        // The receiver (0 MAIN, 1 SUB) travels in the cell's number. This Run hides the base one,
        // so the call has to be qualified.
        return CellEngineFixture::Run(Cell(cell, rx), key, typed);
    }

    // Picks the list item of the value in the choice window of the cell.
    cmcCellCapsule Pick(int cell, int rx, int32_t value)
    {
        const sheet::cmcCellObj setting = Cell(cell, rx);
        // The picked item has a capsule of its own whose cell number holds the value; the
        // setting's capsule reaches it through parentCapsule.
        const sheet::cmcCellObj item = Cell(sheet::Flex0, value);
        cmcCellCapsule picked;
        picked.cell = &item;
        cmcCellCapsule c;
        c.cell = &setting;
        c.parentCapsule = &picked;
        c.editState = cmcCellCapsule::ItemPicked;
        indActiveCell::Process(c, false);
        // Both pointers refer to locals of this method, so they are cleared before the capsule is
        // returned.
        c.cell = nullptr;
        c.parentCapsule = nullptr;
        return c;
    }
};

struct DamagedImage {
    const char* name;
    std::function<void()> damage;
    std::map<int, uint8_t> marked;    // every other check cell finds nothing
};

TEST_F(CloneSheetCells, TheDataCheckMarksThePagesOfDamagedChannels)
{
    using namespace sheet;
    constexpr uint32_t TooHigh = 3300000000u;
    constexpr uint32_t Unreceivable = 50000000u;
    // Only 50 MHz is out of range for the band plan; it accepts 3.3 GHz, so the TooHigh cases
    // prove a separate limit.
    bandPlan.outOfRange = [](uint32_t f, int) { return f == Unreceivable ? 1 : 0; };
    // Memory pages hold 100 rows: row 150 is on CH1, row 420 on CH4, while row 1003 goes to the
    // scan-edge page CHS. A damaged channel in a bank marks the bank's page too: group 2 is C,
    // group 20 is Y.
    const DamagedImage cases[] = {
        {"clean", [this] { Place(0, 145000000, 0, 0); }, {}},
        {"unreceivable channel warns", [this] { Place(5, Unreceivable); }, {{CL_Check_MemoryCH0, Warning}}},
        {"frequency too high", [this] { Place(150, TooHigh); }, {{CL_Check_MemoryCH1, Error}}},
        {"highest frequency is fine", [this] { Place(150, 3299999999u); }, {}},
        {"scan edge too high", [this] { Place(1003, TooHigh); }, {{CL_Check_MemoryCHS, Error}}},
        {"banked channel too high", [this] { Place(999, TooHigh, 2, 7); },
         {{CL_Check_MemoryCH9, Error}, {CL_Check_BankCHC, Error}}},
        {"banked channel unreceivable", [this] { Place(420, Unreceivable, 20, 99); },
         {{CL_Check_MemoryCH4, Warning}, {CL_Check_BankCHY, Warning}}},
        {"slot claimed twice", [this] {
             // Rows 3 and 230 both claim slot 4 of bank C. The memory pages of both are in error,
             // while the bank page stays unmarked.
             Place(3, 145000000, 2, 4);
             Place(230, 145000000, 2, 4);
         }, {{CL_Check_MemoryCH0, Error}, {CL_Check_MemoryCH2, Error}}},
        {"unused channel in a bank", [this] {
             // Place puts the row in use and indexes it, so it is marked empty afterwards and the
             // map rebuilt; neither its frequency nor its slot may then count.
             Place(8, TooHigh, 2, 1);
             image::SetRowBit(image, layout::EmptyBitmap, 8, true);
             image::RebuildBankSlotIndex(image);
         }, {}},
        {"bank channel byte above 99 is no bank", [this] {
             // Row 10 first gets slot 50, then its bank channel byte becomes 150. Row 120 can now
             // take slot 50 without a clash, and bank C stays unmarked; the only error is the
             // frequency, on row 10's memory page. The second Place also rebuilds the map.
             Place(10, TooHigh, 2, 50);
             image.SetByte(layout::BankAssignment + 2 * 10 + 1, 150);
             Place(120, 145000000, 2, 50);
         }, {{CL_Check_MemoryCH0, Error}}},
    };
    for (const DamagedImage& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        for (int i = 0; i < (layout::ChannelRowCount + 7) / 8; ++i)
            image.SetByte(layout::EmptyBitmap + i, 0xFF);
        image::RebuildBankSlotIndex(image);
        damaged.damage();
        // The whole range of check cells is walked, so a mark on a page the case does not name
        // fails too.
        for (int cell = CL_Check_MemoryCH0; cell <= CL_Check_BankCHY; ++cell) {
            const auto marked = damaged.marked.find(cell);
            EXPECT_EQ(CheckFlags(cell), marked == damaged.marked.end() ? 0 : marked->second) << "cell " << cell;
        }
    }
}

TEST_F(CloneSheetCells, AChannelNumberAbove99InTheBankBytesMeansNoBankInEveryCell)
{
    Place(10, 145000000, layout::NoBankGroup);
    Place(11, 145000000, 2, 50);
    image.SetByte(layout::BankAssignment + 2 * 11 + 1, 150);
    image::RebuildBankSlotIndex(image);
    const auto shown = [this](int category, int cell, int number, std::string_view parameters = "") {
        sheet::cmcCellObj c = Cell(cell, number);
        c.category = category;
        const cmcCellCapsule capsule = CellEngineFixture::Run(c, 0, nullptr, 0, parameters);
        return std::pair(capsule.valueText, capsule.stateFlags & (Warning | Error));
    };
    // As the channel without a bank shows.
    EXPECT_EQ(shown(sheet::CT_CLMch, sheet::CL_Mch_Bank_Group, 11), shown(sheet::CT_CLMch, sheet::CL_Mch_Bank_Group, 10));
    EXPECT_EQ(shown(sheet::CT_CLMch, sheet::CL_Mch_Bank_ChNo, 11), (std::pair<std::string, int>{"", 0}));
    // Bank C's slot 50 stays empty.
    EXPECT_EQ(shown(sheet::CT_CLBankCh, sheet::CL_Mch_Select_ChNo, 50, "13,0"), (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(CheckFlags(sheet::CL_Check_BankCHC), 0);
    EXPECT_FALSE(sheet::CloneHasBankedChannel(image));
}

struct SettingCase {
    const char* name;
    int cell;
    int rx;
    int address;
    uint8_t before;
    int32_t picked;
    uint8_t after;
    const char* text;
};

TEST_F(CloneSheetCells, CommonSettingsEditTheirBytesAndBits)
{
    using namespace sheet;
    // Several settings share byte 61 of a receiver block, so the cases start with other bits set
    // and expect them kept: the memory name turns 0x04 into 0x24, AGC turns 0x34 into 0x30.
    const int mainFlags = layout::ReceiverBlockAt(0) + 61;
    const int subFlags = layout::ReceiverBlockAt(1) + 61;
    // Stored value and shown text can differ: scan edge 12 reads P11, weather channel 3 reads 4.
    // An IF shift of -3 is stored as its two's complement byte, 256 - 3 = 253 = 0xFD.
    const SettingCase cases[] = {
        {"beep", CL_Common_Beep, 0, 41255, 0, 1, 1, "ON"},
        {"SUB scan resume", CL_Common_Resume, 1, 41312, 0, 3, 3, "Pause"},
        {"SUB scan edge", CL_Common_Edge, 1, 41354, 0, 12, 12, "P11"},
        {"IF shift below zero", CL_Common_IfShift, 0, 41289, 0, -3, 0xFD, "-3"},
        {"memory name bit", CL_Common_MemoryName, 0, mainFlags, 0x04, 1, 0x24, "ON"},
        {"SUB noise blanker bit", CL_Common_NB, 1, subFlags, 0x21, 1, 0x31, "ON"},
        {"MAIN AGC bit", CL_Common_AGC, 0, mainFlags, 0x34, 0, 0x30, "SLOW"},
        {"SUB weather channel", CL_Common_WxCh, 1, layout::ReceiverBlockAt(1) + 36, 0, 3, 3, "4"},
        {"single watch stored inverted", CL_Common_SingleWatch, 0, 41305, 1, 0, 0, "ON"},
        {"DV baud", CL_Common_DV_Baud, 0, 41303, 0, 1, 1, "9600"},
    };
    for (const SettingCase& s : cases) {
        SCOPED_TRACE(s.name);
        image.SetByte(s.address, s.before);
        EXPECT_EQ(Pick(s.cell, s.rx, s.picked).valueText, s.text);
        EXPECT_EQ(image.GetByte(s.address), s.after);
    }
}

TEST_F(CloneSheetCells, BrightnessAndColourOfferTheModelsLists)
{
    EXPECT_EQ(Run(sheet::CL_Common_Dimmer, 0, cells::CmdEnter).popupList, "GI_Sheet_Sel_Com_Bright");
    EXPECT_EQ(Run(sheet::CL_Common_Color, 0, cells::CmdEnter).popupList, "GI_Sheet_Sel_Com_Color");
    core::Common.mtype = image::ModelDual;
    EXPECT_EQ(Run(sheet::CL_Common_Dimmer, 0, cells::CmdEnter).popupList, "GI_Sheet_Sel_Com_BrightVora");
    EXPECT_EQ(Run(sheet::CL_Common_Color, 0, cells::CmdEnter).popupList, "GI_Sheet_Sel_Com_ColorVora");
}

TEST_F(CloneSheetCells, BankLinkFlagsFollowTheLetterKeysAndGreyWithTheLinkOff)
{
    image.SetByte(41262, 1);
    image.SetByte(41314, 1);
    // Either letter case works. C is flag 2, but Q is flag 15 and not 16, because the bank letters
    // do not follow the alphabet without gaps.
    Run(sheet::CL_Common_AG, 0, 'c');
    Run(sheet::CL_Common_PY, 1, 'Q');
    EXPECT_EQ(image.GetByte(41263 + 2), 1);
    EXPECT_EQ(image.GetByte(41315 + 15), 1);
    EXPECT_EQ(Run(sheet::CL_Common_AG, 0).valueText, "__C____\n");
    EXPECT_EQ(Run(sheet::CL_Common_PY, 1).valueText, "_Q_____\n");

    // Switching SUB's link off posts one redraw and greys SUB's cell only, as MAIN's link byte is
    // still 1. The exact event list also shows that the letter keys before it posted nothing.
    Pick(sheet::CL_Common_Link, 1, 0);
    EXPECT_EQ(image.GetByte(41314), 0);
    EXPECT_EQ(Events(), (std::vector<GotEvent>{{sheet::EvRedrawAllCells, 0, 0}}));
    EXPECT_TRUE(Run(sheet::CL_Common_HO, 1).greyText);
    EXPECT_FALSE(Run(sheet::CL_Common_HO, 0).greyText);
}

TEST_F(CloneSheetCells, TheCommentIsSixteenCharactersOfTheImage)
{
    EXPECT_EQ(Run(sheet::CL_Common_COMMENT, 0, 0, "Field day list").valueText, "Field day list");
    // The 14 characters typed are padded with two spaces in the image, which the cell's text
    // leaves out; a longer text is cut after 16.
    EXPECT_EQ(image::ReadChars(image, layout::Comment, layout::CommentLength), "Field day list  ");
    Run(sheet::CL_Common_COMMENT, 0, 0, "A comment longer than sixteen");
    EXPECT_EQ(image::ReadChars(image, layout::Comment, layout::CommentLength), "A comment longer");
}

} // namespace
