/*
 * Tests the P25 ID list window, which edits two lists, unit IDs and talkgroup IDs, kept together
 * in one file. The fixture turns the P25 option on and fills both lists with blanks before it
 * opens the window, and Start can be called again after a reset to play a restart. Besides tables,
 * file and modified flag, the tests follow the events that announce a list change. ListChanges
 * collects these and starts afresh with each call, so tests also call it just to discard what
 * their preparation raised.
 */
#include "app/editors/gui/TFormP25IdList.h"

#include "../MemChEditorFixture.h"
#include "app/core/Ram.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/P25IdListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "support/EditorKeyboard.h"
#include "support/FileDialogAnswer.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using core::PromptAnswer;
using memory::LiveTables;
using testing_support::AnswerFileDialog;

class TFormP25IdListTest : public editors_testing::MemChEditorFixture, public testing_support::EditorKeyboard {
protected:
    TFormP25IdListTest()
    {
        // Must be set before the lists are opened, because without the option OpenLastFile leaves
        // them empty.
        core::Ram.P25Option = 1;
        memorylists::FillBlankTemplate();
        LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
        LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
        Start();
    }

    // The program starts: the window is created and shown.
    void Start()
    {
        form = std::make_unique<editors::TFormP25IdList>(prompts, registry, [] { return std::string(AppTitle); });
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }

    void Pick(const char* item) { form->MenuAction(QString::fromUtf8(item))->trigger(); }

    QWidget& Window() override { return *form; }
    // This is the unit sheet whichever tab is shown. Keys meant for the talkgroup sheet depend on
    // the focus given by FocusSheet.
    QWidget& Grid() override { return form->UnitSheet().Grid(); }

    // The tab shown and the keyboard on its sheet.
    void FocusSheet(int tab)
    {
        // The tab comes first, since a grid on a hidden page cannot hold the keyboard focus.
        form->Tabs().setCurrentIndex(tab);
        QApplication::setActiveWindow(form.get());
        (tab == 0 ? form->UnitSheet() : form->TgidSheet()).Grid().setFocus();
        QApplication::processEvents();
    }

    // The events of the list changes since the last call.
    std::vector<std::pair<intptr_t, intptr_t>> ListChanges()
    {
        std::vector<std::pair<intptr_t, intptr_t>> changes;
        for (const auto& event : Events())
            if (event.number == sheet::EvP25IdListChanged)
                changes.emplace_back(event.a, event.b);
        return changes;
    }

    std::unique_ptr<editors::TFormP25IdList> form;
};

using Changes = std::vector<std::pair<intptr_t, intptr_t>>;

TEST_F(TFormP25IdListTest, AUsersDayEndsWithTheTypedListsInTheFileAndBackAfterARestart)
{
    // The three values are the used mark, the ID and the name.
    LiveTables.P25UnitId[0] = {1, 1001, "Dispatch"};
    LiveTables.P25Tgid[0] = {1, 100, "County"};
    const std::filesystem::path path = folder / "county.pid";
    ASSERT_TRUE(memorylists::WriteP25IdFile(LiveTables, path, Context()));
    form->Editor().NewList();
    EXPECT_EQ(LiveTables.P25UnitId[0].Used, 0);
    // Discards the events raised by NewList, so the next check sees those of Open alone.
    ListChanges();

    AnswerFileDialog(*form, path);
    Pick("&Open...");
    EXPECT_EQ(LiveTables.P25UnitId[0].Name, "Dispatch");
    // Opening one file raises exactly two events, told apart by their second value, 0 and 1.
    EXPECT_EQ(ListChanges(), (Changes{{0, 0}, {0, 1}}));

    FocusSheet(0);
    // Down leaves the row loaded from the file, so the typed ID goes into entry 1 and marks it
    // used, while entry 0 stays as it was.
    Press(Qt::Key_Down);
    Type("2002");
    Press(Qt::Key_Return);
    FocusSheet(1);
    Press(Qt::Key_Down);
    Type("4660");
    Press(Qt::Key_Return);
    EXPECT_TRUE(memory::IsP25IdModified());

    Pick("&Save");
    EXPECT_FALSE(memory::IsP25IdModified());
    // Copies of both lists as saved, to be compared with the tables after the restart and with the
    // file.
    const auto units = LiveTables.P25UnitId;
    const auto talkgroups = LiveTables.P25Tgid;
    EXPECT_EQ(units[1].Used, 1);
    EXPECT_EQ(units[1].Id, 2002);
    EXPECT_EQ(talkgroups[1].Id, 4660);
    // Empties the record again, so that the events checked after the restart come from the reload
    // and not from typing.
    ListChanges();

    form.reset();
    memory::ClearTables(LiveTables);
    Start();
    memory::RequestP25IdReload();
    form->Editor().OpenLastFile();
    EXPECT_EQ(form->Editor().LastFile(), path);
    EXPECT_TRUE(LiveTables.P25UnitId == units);
    EXPECT_TRUE(LiveTables.P25Tgid == talkgroups);
    EXPECT_EQ(ListChanges(), (Changes{{0, 0}, {0, 1}}));
    memory::cmap_eepPc filed;
    ASSERT_TRUE(memorylists::ReadP25IdFile(filed, path, Context()));
    EXPECT_TRUE(filed.P25UnitId == units);
    EXPECT_TRUE(filed.P25Tgid == talkgroups);
    EXPECT_TRUE(Shown().empty());
}

// Closing, New and Open ask first; Cancel keeps the lists, the file and the
// flag, and tells nobody the lists changed.
TEST_F(TFormP25IdListTest, CancelInTheSaveQuestionKeepsEverything)
{
    LiveTables.P25UnitId[3] = {1, 77, "Unsaved"};
    memory::SetP25IdModified();
    // Clears earlier events, because the last check expects none at all from three cancelled
    // actions.
    ListChanges();
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    Pick("&New");
    Pick("&Open...");
    EXPECT_FALSE(form->Editor().QuerySaveChanges());
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "P25 ID List has changed.\nSave the changes?");
    EXPECT_EQ(LiveTables.P25UnitId[3].Name, "Unsaved");
    EXPECT_TRUE(memory::IsP25IdModified());
    EXPECT_TRUE(ListChanges().empty());
}

// On a receiver without the P25 option the lists start empty, but the path
// survives for the next start with the option.
TEST_F(TFormP25IdListTest, WithoutTheOptionTheListsAreEmptiedAndThePathKept)
{
    LiveTables.P25UnitId[0] = {1, 1001, "Dispatch"};
    const std::filesystem::path path = folder / "kept.pid";
    AnswerFileDialog(*form, path);
    // Saving makes the path the list's file, which is what has to survive the start without the
    // option.
    Pick("Save &As...");
    form.reset();
    // Changed while no window exists, so the next Start runs as on a receiver without the option.
    core::Ram.P25Option = 0;
    Start();
    memory::RequestP25IdReload();
    form->Editor().OpenLastFile();
    EXPECT_EQ(LiveTables.P25UnitId[0].Used, 0);
    EXPECT_EQ(form->Editor().LastFile(), path);
    // The reload request counts as dealt with even though nothing was loaded; it must not stay
    // pending.
    EXPECT_FALSE(memory::IsP25IdReloadPending());
    // The window is closed before the registry is read, so the check shows that the path outlives
    // a whole run without the option.
    form.reset();
    EXPECT_EQ(registry.RegReadString(platform::Hive::CurrentUser, "Software\\Zarn\\ZN-DYXKest\\Setting\\etc", "PidPath"),
              path.string());
}

TEST_F(TFormP25IdListTest, TheWidthIsFixedAndTheHeightFree)
{
    // The width asked for, 600, is refused and stays at 343, while the height of 500 is taken as
    // given.
    form->resize(600, 500);
    EXPECT_EQ(form->width(), 343);
    EXPECT_EQ(form->height(), 500);
}

} // namespace
