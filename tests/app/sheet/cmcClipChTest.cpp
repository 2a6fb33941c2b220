/*
 * Copies rows out of the channel and scan tables into a clipboard and pastes them into tables or
 * into a clone image. The tests settle which kinds of table accept the content, how many rows a
 * paste may write, and that the content survives a paste. They also show that a plain paste checks
 * channels which a row move carries over untouched.
 */
#include "app/sheet/cmcClipCh.h"

#include "app/image/ImageLayout.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/ChannelKind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using image::cmcEeprom;
using sheet::cmcClipCh;
using sheet::datClipCh;

constexpr int Paste = sheet::CL_PMenu_Paste;
constexpr int MoveDown = sheet::CL_PMenu_CarryDown;

class cmcClipChTest : public ::testing::Test {
protected:
    cmcClipChTest()
    {
        memory::ClearTables(tables);
        for (int i = 0; i < memory::MemChCount; ++i) {
            // Each channel is named after its row and has its own frequency, so a pasted record
            // tells which row it came from.
            memory::memchtable& channel = memory::MemChannel(tables, i);
            channel.Used = 1;
            channel.Name = "ch" + std::to_string(i);
            channel.Freq = 100000000 + static_cast<uint32_t>(i);
        }
    }

    std::string NameAt(int flat) const { return memory::MemChannel(tables, flat).Name; }

    memory::cmap_eepPc tables;
};

TEST_F(cmcClipChTest, ChannelsPasteIntoEveryChannelTableOfTheSharedClipboard)
{
    datClipCh shared;
    cmcClipCh plain;
    // The list needs one common pointer type, hence the cast. Both clipboards get the same three
    // rows, so the different answers below come from their classes: the shared one lets a memory
    // channel into the Mcm and clone tables, the plain one only into the kind it was copied from.
    for (cmcClipCh* clip : {static_cast<cmcClipCh*>(&shared), &plain})
        clip->Copy(&tables, sheet::KindMemCh, 10, 3);

    for (int kind : {sheet::KindMemCh, sheet::KindMcmCh, sheet::KindCloneCh})
        EXPECT_TRUE(shared.CanPaste(kind)) << kind;
    EXPECT_FALSE(shared.CanPaste(sheet::KindProgScan));
    EXPECT_TRUE(plain.CanPaste(sheet::KindMemCh));
    EXPECT_FALSE(plain.CanPaste(sheet::KindMcmCh));
    EXPECT_EQ(shared.Kind(), sheet::KindMemCh);
    EXPECT_EQ(shared.FirstRow(), 10);
    EXPECT_EQ(shared.Count(), 3);
}

TEST_F(cmcClipChTest, AnEmptyClipboardPastesNothing)
{
    datClipCh clip;
    for (int kind = 0; kind <= sheet::KindP25Tgid; ++kind)
        EXPECT_FALSE(clip.CanPaste(kind)) << kind;

    // A filled clipboard has to refuse again after Clear, not just one that was never used.
    clip.Copy(&tables, sheet::KindMemCh, 0, 2);
    clip.Clear();
    EXPECT_FALSE(clip.CanPaste(sheet::KindMemCh));
    EXPECT_EQ(clip.Count(), 0);
}

TEST_F(cmcClipChTest, APasteWritesNoMoreThanTheCountOrTheRecordsHeld)
{
    struct Case {
        int held;
        int count;
        int written;
    };
    // The smaller of the two numbers decides: five held with a count of 3 writes three rows, two
    // held with a count of 5 writes two.
    for (const Case& c : {Case{5, 3, 3}, Case{2, 5, 2}}) {
        memory::cmap_eepPc target;
        memory::ClearTables(target);
        datClipCh clip;
        clip.Copy(&tables, sheet::KindMemCh, 0, c.held);
        clip.Paste(Paste, &target, sheet::KindMemCh, 100, c.count);
        // Six rows are read, one more than the larger count, so a row written too many would show
        // as a name where none belongs.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(memory::MemChannel(target, 100 + i).Name, i < c.written ? "ch" + std::to_string(i) : "")
                << c.held << " held, count " << c.count << ", row " << 100 + i;
    }
}

TEST_F(cmcClipChTest, APasteAtTheEndOfATableStopsAtItsLastRow)
{
    datClipCh clip;
    clip.Copy(&tables, sheet::KindMemCh, 0, 3);
    const int last = memory::MemChCount - 1;
    const int at = last - 1;
    // Two rows are left, so of the three records held ch0 and ch1 land in the last two rows and
    // ch2 is dropped. The row before them must stay as it was.
    clip.Paste(Paste, &tables, sheet::KindMemCh, at, last - at + 1);   // the rows left up to the end

    EXPECT_EQ(NameAt(last - 2), "ch" + std::to_string(last - 2));
    EXPECT_EQ(NameAt(last - 1), "ch0");
    EXPECT_EQ(NameAt(last), "ch1");

    memory::EntryAt(tables.Scan, 0) = {1, "low", 1000, 2000, 0};
    memory::EntryAt(tables.Scan, 1) = {1, "high", 3000, 4000, 1};
    clip.Copy(&tables, sheet::KindProgScan, 0, 2);
    // A count of 1 keeps the second record, \"high\", from being written behind the last entry.
    clip.Paste(Paste, &tables, sheet::KindProgScan, memory::ProgScanCount - 1, 1);
    EXPECT_EQ(tables.Scan.back().Name, "low");
}

TEST_F(cmcClipChTest, TheContentStaysForAnotherPaste)
{
    datClipCh clip;
    clip.Copy(&tables, sheet::KindMemCh, 7, 1);
    clip.Paste(Paste, &tables, sheet::KindMemCh, 20, 1);
    clip.Paste(Paste, &tables, sheet::KindMcmCh, 3, 1);
    EXPECT_EQ(NameAt(20), "ch7");
    EXPECT_EQ(memory::McmChannel(tables, 3).Name, "ch7");
}

TEST_F(cmcClipChTest, APastedChannelNoChannelMayHoldBecomesEmpty)
{
    // The value fits the 32-bit field but lies outside what a channel may hold, so only the check
    // made while pasting can catch it.
    memory::MemChannel(tables, 0).Freq = 3300000000u;
    cmcEeprom image(image::ImageSize);
    datClipCh clip;
    clip.Copy(&tables, sheet::KindMemCh, 0, 1);

    // A paste into the image empties such a channel and takes it out of its bank group.
    clip.Paste(Paste, &image, sheet::KindCloneCh, 4, 1);
    sheet::datCh pasted(&image);
    pasted.Load(sheet::KindCloneCh, 4);
    EXPECT_EQ(pasted.Used, 0);
    EXPECT_EQ(pasted.BankGroup, image::layout::NoBankGroup);

    // Moving rows down uses the same Paste call with another command and must not lose a record,
    // so the channel arrives in use and with its frequency intact.
    clip.Paste(MoveDown, &image, sheet::KindCloneCh, 5, 1);
    pasted.Load(sheet::KindCloneCh, 5);
    EXPECT_EQ(pasted.Used, 1);
    EXPECT_EQ(pasted.Freq, 3300000000u);

    // In the tables only the Used mark is cleared; the name still comes across.
    clip.Paste(Paste, &tables, sheet::KindMemCh, 9, 1);
    EXPECT_EQ(memory::MemChannel(tables, 9).Used, 0);
    EXPECT_EQ(memory::MemChannel(tables, 9).Name, "ch0");
}

} // namespace
