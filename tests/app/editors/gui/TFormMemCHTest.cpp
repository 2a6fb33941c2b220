/*
 * Tests the memory channel editor through its window: the file menus, the two buttons that
 * exchange a channel with the receiver, the sheet's pop-up menu, the TV presets and the font size.
 * The fixture opens the window in its constructor, and a test can reset the form and call Start
 * again to play a restart. CursorTo chooses the channel that the buttons act on, and
 * prompts.answer decides each question before the action that asks it. Results are read from the
 * live tables, the receiver state, the calls recorded on the link and the texts returned by Shown.
 */
#include "app/editors/gui/TFormMemCH.h"

#include "../MemChEditorFixture.h"
#include "app/core/Sys.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/TvPresets.h"
#include "app/program/CommandFlush.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiFlector.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "support/EditorKeyboard.h"
#include "support/FileDialogAnswer.h"
#include "support/UsersDay.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using core::PromptAnswer;
using memory::LiveTables;
using testing::ElementsAre;
using testing_support::AnswerFileDialog;

class TFormMemCHTest : public editors_testing::MemChEditorFixture, public testing_support::EditorKeyboard {
protected:
    TFormMemCHTest() { Start(); }

    // The program starts: the window is created and shown.
    void Start()
    {
        // The window works on this very variable: a size picked in the View menu shows up in
        // fontScale, which the font size test relies on.
        form = std::make_unique<editors::TFormMemCH>(prompts, registry, [] { return std::string(AppTitle); }, fontScale);
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }

    void Pick(const char* item) { form->MenuAction(QString::fromUtf8(item))->trigger(); }

    QWidget& Window() override { return *form; }
    QWidget& Grid() override { return form->SheetWindow().Grid(); }

    void CursorTo(int entry)
    {
        // Entries count through the banks, 100 to each: 210 / 100 gives bank 2, and the sheet then
        // goes to entry 210, which is channel 10 of that bank. The cast is unchecked and holds as
        // long as this window's sheet is of that type.
        form->Editor().SelectBank(entry / 100);
        static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(form->SheetWindow().Sheet()).GoToChannel(entry);
    }

    int32_t fontScale = 80;
    std::unique_ptr<editors::TFormMemCH> form;
};

TEST_F(TFormMemCHTest, AUsersDayEndsWithTheTypedListInTheFileAndBackAfterARestart)
{
    UseChannel(0, 0, "Tower", 118700000);
    LiveTables.Bank[0].Name = "Air";
    const std::filesystem::path path = folder / "airband.mch";
    ASSERT_TRUE(memorylists::WriteMemChFile(LiveTables, path, Context()));
    // Empties the list after the file is written, so the name Tower can return only through Open.
    form->Editor().NewList();

    AnswerFileDialog(*form, path);
    Pick("&Open...");
    EXPECT_EQ(Channel(0, 0).Name, "Tower");
    EXPECT_EQ(form->BankNameBox().currentText(), QStringLiteral("Air"));

    testing_support::TypeAUsersDay(*this, form->BankNameBox());
    EXPECT_TRUE(memory::IsMemChModified());

    Pick("&Save");
    EXPECT_FALSE(memory::IsMemChModified());
    const memory::banktable typed = LiveTables.Bank[0];
    EXPECT_EQ(typed.Name, "Airband");
    EXPECT_EQ(typed.Ch[0].Name, "Approach");
    EXPECT_EQ(typed.Ch[1].Used, 1);
    EXPECT_EQ(typed.Ch[1].Freq, 133450000u);

    form.reset();
    // With the window gone and the tables cleared, the typed list can come back only from the file
    // whose path the first run kept.
    memory::ClearTables(LiveTables);
    Start();
    memory::RequestMemChReload();
    form->Editor().OpenLastFile();
    EXPECT_EQ(form->Editor().LastFile(), path);
    EXPECT_TRUE(LiveTables.Bank[0] == typed);
    EXPECT_EQ(form->BankNameBox().currentText(), QStringLiteral("Airband"));
    memory::cmap_eepPc filed;
    ASSERT_TRUE(memorylists::ReadMemChFile(filed, path, Context()));
    EXPECT_TRUE(filed.Bank[0] == typed);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TFormMemCHTest, RxEntryRecallsTheChannelUnderTheCursorIntoTheReceiver)
{
    UseChannel(2, 10, "Repeater", 439000000);
    CursorTo(210);
    QTest::mouseClick(&form->RxEntryButton(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[core::RxMain].Bank, 2);
    EXPECT_EQ(core::Sys[core::RxMain].Ch, 10);
    // Drops the calls recorded so far, so the check covers the flush alone: it must send exactly
    // one frequency, that of the recalled channel.
    link.Clear();
    program::FlushFrequencies();
    EXPECT_THAT(link.CallsTo("RsSetFrequency"), ElementsAre(ElementsAre(439000000)));
}

TEST_F(TFormMemCHTest, MwAsksBeforeOverwritingAChannelInUse)
{
    UseChannel(2, 11, "Busy", 439000000);
    CursorTo(211);
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    QTest::mouseClick(&form->MwButton(), Qt::LeftButton);
    // Shown hands over the messages since its last call, so the later checks count from here
    // again.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Overwrite."}));
    EXPECT_EQ(Channel(2, 11).Freq, 439000000u);
    EXPECT_FALSE(memory::IsMemChModified());

    prompts.answer = [](const auto&) { return PromptAnswer::Ok; };
    QTest::mouseClick(&form->MwButton(), Qt::LeftButton);
    EXPECT_EQ(Channel(2, 11).Freq, 145000000u);
    // Overwriting replaces the frequency but leaves the name the channel already had.
    EXPECT_EQ(Channel(2, 11).Name, "Busy");
    EXPECT_TRUE(memory::IsMemChModified());
    EXPECT_EQ(Shown().size(), 1u);

    // Channel 12 is free, so MW fills it without asking and marks it used.
    CursorTo(212);
    QTest::mouseClick(&form->MwButton(), Qt::LeftButton);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Channel(2, 12).Used, 1);
}

// RX Entry and MW act on one channel: the sheet's pop-up menu greys them
// while rows are selected as a range and offers them again for one row.
TEST_F(TFormMemCHTest, ThePopupMenuGreysRxEntryAndMwWhileARangeIsSelected)
{
    UseChannel(0, 0, "Alpha", 145000000);
    UseChannel(0, 1, "Bravo", 146000000);
    CursorTo(0);
    FocusGrid();
    QMenu& menu = form->SheetWindow().PopupMenu();
    const auto enabled = [&](const char* text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == QString::fromLatin1(text))
                return action->isEnabled();
        }
        // A missing item is reported as a failure of its own. The false returned below would
        // otherwise pass for a greyed item.
        ADD_FAILURE() << "no menu item " << text;
        return false;
    };
    // The menu key, as the platform hands it to the grid.
    const auto openMenu = [&] {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(&form->SheetWindow().Grid(), &key);
        EXPECT_TRUE(menu.isVisible());
    };
    const auto closeMenu = [&] {
        menu.hide();
        // Puts the keyboard back on the grid, so that the next key press reaches the sheet.
        FocusGrid();
    };

    // Shift and Down stretch the selection from row 0 to row 1. Copy works on a range and stays
    // enabled.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    openMenu();
    EXPECT_FALSE(enabled("RX Entry"));
    EXPECT_FALSE(enabled("MW"));
    EXPECT_TRUE(enabled("Copy"));
    closeMenu();

    // Down without Shift gives up the range and leaves a single row selected.
    Press(Qt::Key_Down);
    openMenu();
    EXPECT_TRUE(enabled("RX Entry"));
    EXPECT_TRUE(enabled("MW"));
    EXPECT_TRUE(enabled("Copy"));
    closeMenu();
}

// The Preset TV CH menu names the presets as the text table does, in its
// order; the one picked fills the current bank.
TEST_F(TFormMemCHTest, APresetPickedFromTheTvMenuFillsTheBank)
{
    prompts.answer = [](const auto&) { return PromptAnswer::Ok; };
    // A reference into the live table, so each pick is seen through it. The bank is read once,
    // before the first pick.
    const auto& channels = LiveTables.Bank[static_cast<std::size_t>(form->Editor().CurrentBank())].Ch;
    // The number is the item's place in the table of presets. The first, one from the middle and a
    // late one would show a menu whose order had slipped.
    const std::pair<const char*, int> picks[] = {{"ANGOLA", 0}, {"IVORY COAST", 9}, {"USA", 17}};
    for (const auto& [item, preset] : picks) {
        Pick(item);
        EXPECT_EQ(channels[0].Freq, memorylists::TvPresetTable(preset)[0].Freq) << item;
    }
}

TEST_F(TFormMemCHTest, CancelInTheSaveQuestionKeepsEverything)
{
    UseChannel(0, 4, "Unsaved", 127000000);
    memory::SetMemChModified();
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    Pick("&New");
    EXPECT_FALSE(form->Editor().QuerySaveChanges());
    // Two questions, one from New and one from QuerySaveChanges.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Channel(0, 4).Name, "Unsaved");
    EXPECT_TRUE(memory::IsMemChModified());
}

// A choice pop-up opened in the memory sheet is drawn at the font size of
// the View menu, like the sheet, also after the size was changed.
TEST_F(TFormMemCHTest, AChoicePopUpTakesTheEditorsFontSize)
{
    UseChannel(0, 0, "Alpha", 145000000);
    struct Case {
        const char* item;
        int percent;
    };
    std::map<int, int> heights;
    for (const Case& c : {Case{"&1 (Small)", 64}, Case{"&5 (Big)", 120}}) {
        Pick(c.item);
        ASSERT_EQ(fontScale, c.percent);
        FocusGrid();
        form->SheetWindow().Sheet().SelectCell(sheet::CT_Mch, sheet::CL_Mch_Dup, 0);
        Press(Qt::Key_Return);
        // A QPointer turns null when its object is destroyed, which lets the end of the loop check
        // that Escape really got rid of the pop-up.
        QPointer<sheetwindow::cuiFlector> chooser = form->SheetWindow().Chooser();
        ASSERT_TRUE(chooser) << c.item;
        const sheet::cmcCellObj& basic = chooser->Sheet().Sheet().BasicCell();
        ASSERT_TRUE(basic.font) << c.item;
        heights[c.percent] = basic.font->height;
        EXPECT_EQ(basic.font->height, form->SheetWindow().Sheet().BasicCell().font->height) << c.item;
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Escape);
        // Deletion put off with deleteLater waits for the event loop, which does not run here, so
        // those events are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(chooser);
    }
    // Font heights are held as negative numbers, so they are negated to compare sizes: -10 against
    // -20 becomes 10 < 20.
    EXPECT_LT(-heights[64], -heights[120]);
}

} // namespace
