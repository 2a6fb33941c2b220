/*
 * Runs the monitor list editor as a user would, through its menus, bank controls and keyboard, and
 * compares the live tables, the list file and the modified flag afterwards. The fixture fills the
 * tables with blank banks and then opens the window; Start is separate so that a test can destroy
 * the window and open a new one, as a restart does. File dialogs are answered in advance and
 * questions go to the prompts object, whose texts the tests read back through Shown. Tests that
 * change the tables directly raise the modified flag themselves where they need it.
 */
#include "app/editors/gui/TFormMcm.h"

#include "../MemChEditorFixture.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/ListFileHead.h"
#include "app/memorylists/McmListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "support/EditorKeyboard.h"
#include "support/FileDialogAnswer.h"
#include "support/FileText.h"
#include "support/UsersDay.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

using core::PromptAnswer;
using memory::LiveTables;
using testing_support::AnswerFileDialog;

class TFormMcmTest : public editors_testing::MemChEditorFixture, public testing_support::EditorKeyboard {
protected:
    TFormMcmTest()
    {
        memorylists::FillBlankTemplate();
        LiveTables.McmBank = memory::BlankTemplate.McmBank;
        Start();
    }

    // The program starts: the window is created and shown.
    void Start()
    {
        form = std::make_unique<editors::TFormMcm>(prompts, registry, [] { return std::string(AppTitle); }, fontScale);
        form->show();
        // The simulated keys need an active window, otherwise the grid could not hold the keyboard
        // focus.
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }

    // The item is named with its ampersand, as in the menu, and is triggered without the menu
    // being opened.
    void Pick(const char* item) { form->MenuAction(QString::fromUtf8(item))->trigger(); }

    // Window and Grid tell the shared keyboard helper which widgets it works on.
    QWidget& Window() override { return *form; }
    QWidget& Grid() override { return form->SheetWindow().Grid(); }

    static memory::memchtable& Monitor(size_t bank, size_t channel) { return LiveTables.McmBank[bank].Ch[channel]; }

    static void UseMonitor(size_t bank, size_t channel, const char* name, uint32_t freq)
    {
        memory::memchtable& record = Monitor(bank, channel);
        record.Used = 1;
        record.Name = name;
        record.Freq = freq;
    }

    // A list saved to a file and then changed without saving.
    std::filesystem::path SavedAndChanged()
    {
        UseMonitor(0, 0, "Saved", 118700000);
        const std::filesystem::path path = folder / "saved.mul";
        // The answer is prepared before the menu item is triggered, since the dialog opens within
        // that call. Channel 0 is then in the file and channel 1 in memory alone, which lets a
        // test tell the two states apart. The flag is set by hand because a direct write to the
        // table does not raise it.
        AnswerFileDialog(*form, path);
        Pick("Save &As...");
        UseMonitor(0, 1, "Unsaved", 127000000);
        memory::SetMcmModified();
        return path;
    }

    int32_t fontScale = 80;
    std::unique_ptr<editors::TFormMcm> form;
};

TEST_F(TFormMcmTest, AUsersDayEndsWithTheTypedListInTheFileAndBackAfterARestart)
{
    UseMonitor(0, 0, "Tower", 118700000);
    LiveTables.McmBank[0].Name = "Air";
    const std::filesystem::path path = folder / "airband.mul";
    // Written past the editor and followed by an empty list, so Tower can come back only by
    // opening the file.
    ASSERT_TRUE(memorylists::WriteMcmFile(LiveTables, path, Context()));
    form->Editor().NewList();
    EXPECT_EQ(Monitor(0, 0).Used, 0);

    AnswerFileDialog(*form, path);
    Pick("&Open...");
    EXPECT_EQ(Monitor(0, 0).Name, "Tower");
    EXPECT_EQ(form->BankNameBox().currentText(), QStringLiteral("Air"));

    testing_support::TypeAUsersDay(*this, form->BankNameBox());
    EXPECT_TRUE(memory::IsMcmModified());

    Pick("&Save");
    EXPECT_FALSE(memory::IsMcmModified());
    // A copy taken after saving; it is compared with the tables after the restart and with the
    // file itself.
    const memory::mcmbanktable typed = LiveTables.McmBank[0];
    EXPECT_EQ(typed.Name, "Airband");
    EXPECT_EQ(typed.Ch[0].Name, "Approach");
    EXPECT_EQ(typed.Ch[1].Used, 1);
    EXPECT_EQ(typed.Ch[1].Freq, 133450000u);

    form.reset();
    // Clearing the tables makes sure the list is read from the file and is not simply still in
    // memory. The new window is not told the path, so it has to find the one kept from the first
    // run.
    memory::ClearTables(LiveTables);
    Start();
    memory::RequestMcmReload();
    form->Editor().OpenLastFile();
    EXPECT_EQ(form->Editor().LastFile(), path);
    EXPECT_TRUE(LiveTables.McmBank[0] == typed);
    EXPECT_EQ(form->BankNameBox().currentText(), QStringLiteral("Airband"));
    memory::cmap_eepPc filed;
    ASSERT_TRUE(memorylists::ReadMcmFile(filed, path, Context()));
    EXPECT_TRUE(filed.McmBank[0] == typed);
    EXPECT_TRUE(Shown().empty());
}

// Closing, New and Open ask first; Cancel keeps the list, its file and its
// flag, and opens no dialog.
TEST_F(TFormMcmTest, CancelInTheSaveQuestionKeepsEverything)
{
    const std::filesystem::path path = SavedAndChanged();
    const auto before = LiveTables.McmBank;
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    Pick("&New");
    Pick("&Open...");
    EXPECT_FALSE(form->Editor().QuerySaveChanges());
    const std::vector<std::string> shown = Shown();
    // One question each from New, Open and QuerySaveChanges, and nothing after them.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Multi CH Monitor Data have changed.\nSave the changes?");
    EXPECT_TRUE(LiveTables.McmBank == before);
    EXPECT_EQ(form->Editor().LastFile(), path);
    EXPECT_TRUE(memory::IsMcmModified());
}

// A file the reader refuses must not become the list's file: the next Save
// would otherwise overwrite it with the list still shown.
TEST_F(TFormMcmTest, ARefusedFileLeavesTheListItsFileAndItsFlag)
{
    const std::filesystem::path path = SavedAndChanged();
    const std::filesystem::path foreign = folder / "notes.mul";
    // Binary mode keeps the line ends as written, so the later comparison can be byte for byte.
    std::ofstream(foreign, std::ios::binary) << "shopping list\r\nmilk\r\n";
    const auto before = LiveTables.McmBank;
    // No drops the changes and lets Open go on to the file, so two messages are shown: the save
    // question and then the format error.
    prompts.answer = [](const auto&) { return PromptAnswer::No; };
    AnswerFileDialog(*form, foreign);
    Pick("&Open...");
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], memorylists::FormatErrorText);
    EXPECT_TRUE(LiveTables.McmBank == before);
    EXPECT_EQ(form->Editor().LastFile(), path);
    EXPECT_TRUE(memory::IsMcmModified());

    // Save must write to the earlier path: the foreign file keeps its text, and the list file now
    // gains the channel that was missing from it.
    Pick("&Save");
    EXPECT_EQ(testing_support::FileText(foreign), "shopping list\r\nmilk\r\n");
    memory::cmap_eepPc filed;
    ASSERT_TRUE(memorylists::ReadMcmFile(filed, path, Context()));
    EXPECT_EQ(filed.McmBank[0].Ch[1].Name, "Unsaved");
}

// The bank controls wrap round the 10 banks and show the number without a
// leading zero; a committed name reaches the bank list at once.
TEST_F(TFormMcmTest, TheBankControlsWrapAndShowNamesAtOnce)
{
    LiveTables.McmBank[9].Name = "Last";
    // The arrow is found by its direction. One step down from bank 0 wraps to bank 9, and the
    // sheet has to move along with the bank number and the name.
    for (QToolButton* arrow : form->findChildren<QToolButton*>())
        if (arrow->arrowType() == Qt::DownArrow)
            QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(form->BankNumber().text(), QStringLiteral("9"));
    EXPECT_EQ(form->BankNameBox().currentText(), QStringLiteral("Last"));
    EXPECT_EQ(form->SheetWindow().Sheet().GetCurrentNumber(), 225);

    RenameBank(form->BankNameBox(), QStringLiteral("Marine"));
    EXPECT_EQ(LiveTables.McmBank[9].Name, "Marine");
    EXPECT_EQ(form->BankNameBox().itemText(9), QStringLiteral("Marine"));
    EXPECT_TRUE(memory::IsMcmModified());
}

} // namespace
