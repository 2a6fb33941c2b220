/*
 * Drives sheet windows with keys, mouse events and menu actions, and checks the cursor and cell
 * entries, the editor or chooser on screen, and the live tables behind them. Each test opens a
 * window from a spec text, and channels it needs are put into the tables before that. In the
 * sheets of bank 0 the number of the cursor's cell is the channel's index, which ties a row on
 * screen to its table entry.
 */
#include "SheetWindowFixture.h"

#include "app/sheet/CellNames.h"
#include "app/sheet/cmcClipCh.h"
#include "app/sheetwindow/gui/cuiFlector.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace sheetwindow_testing {
namespace {

using sheetwindow::cuiSheet;
using sheetwindow::GridCell;

// The action of the pop-up menu with the text.
QAction* MenuAction(sheetwindow::SheetWindow& window, const char* text)
{
    // Looks only at the menu's own entries, not into submenus, and compares the whole text, so
    // "Edit..." needs its dots. The result is null if nothing matches.
    for (QAction* action : window.PopupMenu().actions()) {
        if (action->text() == QString::fromLatin1(text))
            return action;
    }
    return nullptr;
}

QPoint CentreOf(sheetwindow::SheetWindow& window, GridCell cell)
{
    // The point is in the viewport's coordinates, where the mouse events are sent: a cell from 100
    // to 180 across and 20 to 40 down gives (140, 30).
    const sheetwindow::CellRect rect = window.Grid().Geometry().CellRectOf(cell);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The button is the one that changed, while held lists those down after the event: a press names
// the left button in both, a move only in held, a release only in button. The event is handled
// before this returns, and the point may lie outside the widget.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct VariantCase {
    const char* spec;
    // The number in the first row the cursor can reach.
    int firstNumber;
};

class SheetCursor : public SheetWindowFixture, public testing::WithParamInterface<VariantCase> {};

// Every variant: the cursor starts on the first selectable cell and moves
// by rows, pages, columns and to the ends of the row, over selectable cells
// only.
TEST_P(SheetCursor, MovesWithArrowsPagesHomeAndEnd)
{
    // A low window, so that one page down has to scroll.
    Open(GetParam().spec, {900, 200});
    const int first = GetParam().firstNumber;
    const GridCell start = Sheet().Cursor();
    ASSERT_TRUE(Sheet().IsSelectable(start.col, start.row));
    EXPECT_EQ(CursorCell().number, first);
    const int startCell = CursorCell().cell;

    Press(Qt::Key_Down);
    EXPECT_EQ(CursorCell().number, first + 1);
    Press(Qt::Key_PageDown);
    // Page Down moves ten rows: from first + 1 to first + 11.
    EXPECT_EQ(CursorCell().number, first + 11);
    EXPECT_GT(window->Grid().Geometry().TopRow(), window->Grid().Geometry().FixedRows());
    Press(Qt::Key_PageUp);
    EXPECT_EQ(CursorCell().number, first + 1);
    Press(Qt::Key_Up);
    EXPECT_EQ(CursorCell().number, first);

    Press(Qt::Key_Right);
    EXPECT_GT(Sheet().Cursor().col, start.col);
    EXPECT_TRUE(Sheet().IsSelectable(Sheet().Cursor().col, Sheet().Cursor().row));
    Press(Qt::Key_End);
    const GridCell end = Sheet().Cursor();
    // End has to stop at the last selectable column, so nothing to its right may be selectable.
    for (int col = end.col + 1; col < Sheet().ColCount(); ++col)
        EXPECT_FALSE(Sheet().IsSelectable(col, end.row)) << col;
    Press(Qt::Key_Home);
    EXPECT_EQ(Sheet().Cursor(), start);
    EXPECT_EQ(CursorCell().cell, startCell);
}

// Where a spec gives a bank and a first channel, the rows are numbered from the latter: "1, 100"
// starts at 100 and "2, 50" at 50. The specs without numbers start at 0.
INSTANTIATE_TEST_SUITE_P(Variants, SheetCursor,
                         testing::Values(VariantCase{"[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1", 0},
                                         VariantCase{"[St_ChBank]GI_Sheet_Mch, 1, 100, 0, 0, 0, 0, 0", 100},
                                         VariantCase{"[St_ChBankMcm]GI_Sheet_Mcm, 2, 50, 1, 1, 1, 1", 50},
                                         VariantCase{"[St_ChCLMch]GI_Sheet_CLMch,1,100", 100},
                                         VariantCase{"[St_ProgScan]GI_Sheet_ScPg", 0},
                                         VariantCase{"GI_Sheet_P25UnitIdList", 0}));

using SheetWindowTest = SheetWindowFixture;

TEST_F(SheetWindowTest, ShiftExtendsALineRangeThatAPlainMoveClears)
{
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    const GridCell start = Sheet().Cursor();
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(Sheet().RangeShown());
    const int lastCol = Sheet().ColCount() - 1;
    // Two steps down select the rows start to start + 2; the loop goes one row further to show
    // that the range ends there. The highlight is looked up in the last column, which the cursor
    // never visited, because a range covers whole lines.
    for (int row = start.row; row <= start.row + 3; ++row) {
        const bool inRange = row <= start.row + 2;
        EXPECT_EQ((Sheet().GetCellEntry(lastCol, row) & cuiSheet::EntryHighlight) != 0, inRange) << row;
        EXPECT_EQ((Sheet().GetCellEntry(start.col, row) & cuiSheet::EntrySelected) != 0, inRange) << row;
    }
    Press(Qt::Key_Down);
    EXPECT_FALSE(Sheet().RangeShown());
    EXPECT_EQ(Sheet().GetCellEntry(lastCol, start.row) & cuiSheet::EntryHighlight, 0);
}

TEST_F(SheetWindowTest, DraggingPastTheBottomScrollsOnATimerAndExtendsTheRange)
{
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1", {700, 220});
    QWidget* viewport = window->Grid().viewport();
    const GridCell start = Sheet().Cursor();
    const QPoint from = CentreOf(*window, start);
    SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The pointer is 20 pixels below the viewport with the button still down. No further move
    // follows, so any scrolling from here on comes from the timer.
    SendMouse(viewport, QEvent::MouseMove, {from.x(), viewport->height() + 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(window->Grid().TimedScrollRunning());
    const int visible = window->Grid().Geometry().VisibleRowCount();
    // Waiting runs the event loop and with it the timer. The goal lies beyond the rows that fit:
    // with 8 visible rows the cursor has to get past channel 10.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CursorCell().number > visible + 2; }, 5000));
    SendMouse(viewport, QEvent::MouseButtonRelease, {from.x(), viewport->height() + 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->Grid().TimedScrollRunning());
    EXPECT_TRUE(Sheet().RangeShown());
    EXPECT_GT(window->Grid().Geometry().TopRow(), window->Grid().Geometry().FixedRows());
    EXPECT_TRUE(Sheet().GetCellEntry(start.col, start.row + 1) & cuiSheet::EntrySelected);
}

TEST_F(SheetWindowTest, TypingEditsAndEnterCommitsThroughTheEngineWhileEscapeCancels)
{
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    // Two columns to the right of the name lies the frequency.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    ASSERT_EQ(CursorCell().cell, sheet::CL_Mch_Freq);
    // The first character opens the editor on the grid's behalf. Type looks up the focus for each
    // character, so the rest go into the editor.
    Type("145.5");
    ASSERT_TRUE(window->EditorShown());
    EXPECT_EQ(window->Editor()->text(), QStringLiteral("145.5"));
    Press(Qt::Key_Return);
    EXPECT_FALSE(window->EditorShown());
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Used, 1);
    // Typed in MHz, stored in Hz: 145.5 becomes 145500000. The commit also puts the empty channel
    // into use.
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Freq, 145500000u);

    Press(Qt::Key_Down);
    Type("4");
    ASSERT_TRUE(window->EditorShown());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window->EditorShown());
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 1).Used, 0);

    // Down in the editor commits and steps on.
    Type("430");
    Press(Qt::Key_Down);
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 1).Freq, 430000000u);
    EXPECT_EQ(CursorCell().number, 2);
    EXPECT_FALSE(window->EditorShown());
}

TEST_F(SheetWindowTest, AClickCommitsTheEditAndMovesWhileAShiftClickExtendsARange)
{
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    const GridCell start = Sheet().Cursor();
    Type("Alpha");
    ASSERT_TRUE(window->EditorShown());
    // The cursor starts at channel 0, so a click three rows lower lands on channel 3, and the name
    // typed before it is stored in channel 0.
    QTest::mouseClick(window->Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                      CentreOf(*window, {start.col, start.row + 3}));
    EXPECT_FALSE(window->EditorShown());
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Name, "Alpha");
    EXPECT_EQ(CursorCell().number, 3);
    EXPECT_FALSE(Sheet().RangeShown());
    // Extends from channel 3, where the plain click left the cursor, to channel 5; the row between
    // them has to be selected as well.
    QTest::mouseClick(window->Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      CentreOf(*window, {start.col, start.row + 5}));
    EXPECT_TRUE(Sheet().RangeShown());
    EXPECT_TRUE(Sheet().GetCellEntry(start.col, start.row + 4) & cuiSheet::EntrySelected);
}

TEST_F(SheetWindowTest, ACommitTheEngineSendsBackKeepsTheEditorOpen)
{
    int commits = 0;
    // Hands everything to the standard engine except the first commit, which it answers by asking
    // for the editor again. The conditions before seen++ keep other calls from being counted. The
    // lambda captures nothing, so its counter arrives through data.
    const auto refuseOnce = [](void* data, cells::cmcCellCapsule& capsule, int mode) {
        int& seen = *static_cast<int*>(data);
        if (mode == 1 && capsule.Committing() && seen++ == 0) {
            // What was typed goes back as the value, so the reopened editor shows "12" instead of
            // the stored content.
            capsule.valueText = capsule.typedText;
            capsule.selection = static_cast<int32_t>(capsule.valueText.size());
            return static_cast<int>(cells::EditOpenEditor);
        }
        return sheetwindow::StandardCellEngine(nullptr, capsule, mode);
    };
    // The engine is set through the prepare callback, which Open calls before it builds the
    // window.
    Open("GI_Sheet_P25UnitIdList", {500, 300},
         [&](cuiSheet& sheet) { sheet.SetCellEngine(refuseOnce, &commits); });
    Type("12");
    Press(Qt::Key_Return);
    ASSERT_TRUE(window->EditorShown());
    EXPECT_EQ(window->Editor()->text(), QStringLiteral("12"));
    EXPECT_EQ(memory::LiveTables.P25UnitId[0].Used, 0);
    Press(Qt::Key_Return);
    EXPECT_FALSE(window->EditorShown());
    EXPECT_EQ(memory::LiveTables.P25UnitId[0].Id, 12);
}

TEST_F(SheetWindowTest, RangesCopyPasteClearAndDeleteThroughTheChannelClipboard)
{
    UseChannel(0, "Alpha", 145000000);
    UseChannel(1, "Bravo", 146000000);
    // A marker below the paste area, which shows later how far deleting moves the rows.
    UseChannel(8, "Keep", 147000000);
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    ASSERT_EQ(Sheet().LoadedMenuName(), "GI_PMenu_Mch");
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(sheet::SharedClipboard().Count(), 2);

    // The Shift step left the cursor on channel 1, so three more steps reach channel 4.
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Down);
    ASSERT_EQ(CursorCell().number, 4);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 4).Name, "Alpha");
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 5).Name, "Bravo");
    EXPECT_TRUE(Sheet().RangeShown());

    // The pasted rows stay selected: Del deletes them and the rows below
    // move up.
    Press(Qt::Key_Delete);
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 4).Used, 0);
    // Deleting the two pasted rows moves Keep up by two, from channel 8 to 6.
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 6).Name, "Keep");

    // A plain move also drops the range, so that Clear below acts on channel 0 alone.
    Press(Qt::Key_Up, Qt::NoModifier);
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Up);
    ASSERT_EQ(CursorCell().number, 0);
    ASSERT_NE(MenuAction(*window, "Clear"), nullptr);
    MenuAction(*window, "Clear")->trigger();
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Used, 0);
    // Unlike Del, Clear empties the channel in place: Bravo stays at 1 and does not move up.
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 1).Name, "Bravo");
}

TEST_F(SheetWindowTest, TheRightButtonMovesTheCursorAndTheMenuItemsAct)
{
    UseChannel(2, "Charlie", 145000000);
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    const GridCell start = Sheet().Cursor();
    const QPoint at = CentreOf(*window, {start.col, start.row + 2});
    QTest::mouseClick(window->Grid().viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(CursorCell().number, 2);
    EXPECT_TRUE(window->PopupMenu().isVisible());
    // The menu is put away and the grid focused again, because Press sends its keys to whichever
    // widget has the focus. The actions below are triggered directly and do not need the menu
    // open.
    window->PopupMenu().hide();
    window->Grid().setFocus();

    MenuAction(*window, "Edit...")->trigger();
    ASSERT_TRUE(window->EditorShown());
    EXPECT_EQ(window->Editor()->text(), QStringLiteral("Charlie"));
    Press(Qt::Key_Escape);

    // This item moves the channel itself, not just the cursor: Charlie goes from 2 to 3, the
    // unused entry takes its place, and the cursor follows.
    MenuAction(*window, "Down")->trigger();
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 3).Name, "Charlie");
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 2).Used, 0);
    EXPECT_EQ(CursorCell().number, 3);
}

TEST_F(SheetWindowTest, EnterOnAChoiceCellOpensTheChooserWhosePickIsStored)
{
    UseChannel(0, "Alpha", 145000000);
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Right);
    ASSERT_EQ(CursorCell().cell, sheet::CL_Mch_Dup);
    Press(Qt::Key_Return);
    // The guarded pointer turns null when the chooser is deleted, which is how the test sees that
    // it has gone.
    QPointer<sheetwindow::cuiFlector> chooser = window->Chooser();
    ASSERT_TRUE(chooser);
    sheetwindow::cuiSheet& list = chooser->Sheet().Sheet();
    const auto listCell = [&list] { return list.GetCell(list.Cursor().col, list.Cursor().row).GetText(); };
    // The list has three items, so three steps are enough to meet each of them, and a missing text
    // cannot loop forever.
    for (int i = 0; i < 3 && listCell() != "+DUP"; ++i)
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Down);
    ASSERT_EQ(listCell(), "+DUP");
    QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Return);
    // Objects marked with deleteLater normally wait for the event loop, which does not run here,
    // so their deletion is forced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser);
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Dup, 2);

    Press(Qt::Key_Return);
    chooser = window->Chooser();
    ASSERT_TRUE(chooser);
    // The three items wrap around: Down three times comes back.
    sheetwindow::cuiSheet& reopened = chooser->Sheet().Sheet();
    const GridCell first = reopened.Cursor();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Down);
        // Only the third step may land on the first item again; the first two have to be on other
        // items.
        EXPECT_EQ(reopened.Cursor() == first, i == 2) << i;
    }
    QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser);
    // Escape closes the chooser without storing anything, so the 2 picked earlier as "+DUP"
    // remains.
    EXPECT_EQ(memory::MemChannel(memory::LiveTables, 0).Dup, 2);
}

} // namespace
} // namespace sheetwindow_testing
