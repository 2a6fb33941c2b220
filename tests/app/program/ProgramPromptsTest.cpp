#include "ControlBarFormFixture.h"

#include "app/clone/gui/TFormCloneConv.h"
#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/ModelKind.h"
#include "app/core/RegistryHelper.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/TableReset.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/Tuning.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "support/FakeLink.h"
#include "support/FileDialogAnswer.h"
#include "support/NamedCase.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The program's message boxes as main() makes them, over the control bar
// and the editors' windows: each box is owned by the window in which the
// user asked and opens centred on it.
namespace program_testing {
namespace {

using testing_support::PrintTo;

// A message box as it opened, and the button that answered it.
struct SeenBox {
    std::string text;
    const QWidget* owner = nullptr;
    QPoint centre;
    int width = 0;
};

class ProgramPromptsTest : public ControlBarFormTest {
protected:
    ProgramPromptsTest() : ControlBarFormTest(core::ModelDual)
    {
        prompts_.emplace([this] { return form_->Logic().GetAppTitle(); }, form_.get());
        editors_ = std::make_unique<program::EditorWindows>(*form_, *prompts_);
        link_.emplace();
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        memory::ClearTables(memory::LiveTables);
        memorylists::FillBlankTemplate();
        form_->move(0, 0);
        form_->show();
    }

    // The window placed at the right of the screen, shown and active, as the
    // user's click there leaves it.
    static void ShowActive(QWidget& window, QRect place)
    {
        window.setGeometry(place);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The message boxes the next steps open are answered with these
    // buttons, in turn (Enter, for kEnter); each one is recorded as it
    // opened.
    static constexpr QMessageBox::StandardButton kEnter = QMessageBox::NoButton;
    void AnswerBoxes(std::vector<QMessageBox::StandardButton> answers)
    {
        auto* poll = new QTimer(form_.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, answers, next = std::size_t{0}]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen_.push_back(
                {box->text().toStdString(), box->parentWidget(), box->frameGeometry().center(), box->width()});
            if (answers[next] == kEnter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(answers[next])->click();
            if (++next == answers.size())
                poll->deleteLater();
        });
        poll->start(5);
    }

    // The memory channel in use on the frequency.
    static memory::memchtable& UseChannel(size_t bank, size_t ch, uint32_t hz)
    {
        memory::memchtable& channel = memory::LiveTables.Bank[bank].Ch[ch];
        channel = memory::BlankTemplate.Bank[bank].Ch[ch];
        channel.Used = 1;
        channel.Freq = hz;
        return channel;
    }

    // The box centred on the window, within a pixel of rounding.
    static void ExpectCentredOn(const SeenBox& box, const QWidget& window)
    {
        const QPoint offset = box.centre - window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << box.text << " opened off the window's centre by " << offset.x()
                                               << ", " << offset.y();
    }

    std::optional<program::MessageBoxPrompts> prompts_;
    std::unique_ptr<program::EditorWindows> editors_;
    // Made after the control bar, whose link binding it stands in for.
    std::optional<testing_support::FakeLink> link_;
    std::vector<SeenBox> seen_;
    testing_support::TempFolder folder_;
};

// MW in the memory editor at the right of the screen over a channel in use
// asks on the editor, not on the control bar at the left.
TEST_F(ProgramPromptsTest, TheMemoryEditorsOverwriteQuestionOpensOnTheEditor)
{
    rxlogic::SetFrequency(145000000, core::RxMain);
    const memory::memchtable& channel = UseChannel(2, 11, 439000000);
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    ShowActive(editor, {360, 140, 420, 320});
    editor.Editor().SelectBank(2);
    static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(editor.SheetWindow().Sheet()).GoToChannel(211);

    AnswerBoxes({QMessageBox::Cancel});
    QTest::mouseClick(&editor.MwButton(), Qt::LeftButton);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].text, "Overwrite.");
    EXPECT_EQ(seen_[0].owner, &editor);
    ExpectCentredOn(seen_[0], editor);
    EXPECT_EQ(channel.Freq, 439000000u);
}

// Enter in the question before a TV preset replaces a bank in use keeps
// the bank: Cancel is the box's default button.
TEST_F(ProgramPromptsTest, EnterInTheTvPresetsQuestionKeepsTheBank)
{
    const memory::memchtable& channel = UseChannel(0, 7, 439000000);
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    ShowActive(editor, {360, 140, 420, 320});
    editor.Editor().SelectBank(0);
    QAction* japan = editor.MenuAction(QStringLiteral("JAPAN"));
    ASSERT_NE(japan, nullptr);

    AnswerBoxes({kEnter});
    japan->trigger();
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].text, "All TV CH will be replaced with 'JAPAN' table.");
    EXPECT_EQ(channel.Freq, 439000000u);
    EXPECT_FALSE(memory::IsMemChModified());
}

// A box that follows a file dialog, when no window is active for a moment,
// still opens on the editor that asks, wide enough for a title bar to show
// its whole caption: the caption in a bold font beside a window's icon and
// three buttons, each about two lines of text wide.
struct FileBoxCase {
    const char* name;
    // The window: 0 the memory editor, 1 the clone window.
    int window;
    const char* item;
    // The file chosen and its contents.
    const char* file;
    const char* contents;
    // The clone document has changes.
    bool changed;
    const char* text;
    QMessageBox::StandardButton answer;
};

class ProgramFileBoxTest : public ProgramPromptsTest, public ::testing::WithParamInterface<FileBoxCase> {};

TEST_P(ProgramFileBoxTest, OpensOnTheWindowThatAskedWithItsWholeCaption)
{
    const FileBoxCase& c = GetParam();
    const std::filesystem::path file = folder_ / c.file;
    std::ofstream(file, std::ios::binary) << c.contents;
    QWidget* window = c.window == 0 ? static_cast<QWidget*>(&editors_->MemoryEditor()) : &editors_->Clone();
    ShowActive(*window, {300, 120, 480, 360});
    QAction* item = c.window == 0 ? editors_->MemoryEditor().MenuAction(QString::fromUtf8(c.item))
                                  : editors_->Clone().MenuAction(QString::fromUtf8(c.item));
    ASSERT_NE(item, nullptr);
    if (c.changed)
        editors_->Clone().Editor().Image().SetByte(0x100, 0x5A);

    testing_support::AnswerFileDialog(*form_, file);
    AnswerBoxes({c.answer});
    item->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !seen_.empty(); }));
    EXPECT_EQ(seen_[0].text, c.text);
    EXPECT_EQ(seen_[0].owner, window);
    ExpectCentredOn(seen_[0], *window);
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(seen_[0].width, metrics.horizontalAdvance(QStringLiteral("ZN-DYXVora")) + 8 * metrics.height());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ProgramFileBoxTest,
    ::testing::Values(
        FileBoxCase{"DamagedList", 0, "&Open...", "damaged.mch", "not a list\r\n", false,
                    "File error.\r\nIllegal data format.", QMessageBox::Ok},
        FileBoxCase{"EmptyList", 0, "&Open...", "empty.mch", "", false, "File error.\r\nIllegal data format.", QMessageBox::Ok},
        FileBoxCase{"DamagedCsv", 0, "&Import...", "damaged.csv", "a,b\r\n1\r\n", false,
                    "File error.\r\nIllegal data format.", QMessageBox::Ok},
        FileBoxCase{"DamagedCloneFile", 1, "&Open...", "damaged.zcf", "garbage\r\n", false,
                    "File error.\n\nIllegal data.", QMessageBox::Ok},
        FileBoxCase{"CloneChanges", 1, "&Open...", "other.zcf", "garbage\r\n", true,
                    "Clone Data have changed.\nSave the changes to Untitled?", QMessageBox::Cancel}),
    testing_support::CaseName());

// The clone key closes a clone window with changes as its close box does:
// the window asks first on itself; Cancel keeps the window and its image,
// No closes it and drops the changes, Yes saves them through Save As and
// closes it.
struct CloneKeyCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool staysOpen;
    bool saved;
};

class ProgramCloneKeyTest : public ProgramPromptsTest, public ::testing::WithParamInterface<CloneKeyCase> {};

TEST_P(ProgramCloneKeyTest, ClosesAWindowWithChangesAsItsCloseBoxDoes)
{
    const CloneKeyCase& c = GetParam();
    cloneeditor::TFormClone& clone = editors_->Clone();
    QWidget* cloneKey = form_->MenuKey(panels::KeyMenuClone);
    QTest::mouseClick(cloneKey, Qt::LeftButton);
    ASSERT_TRUE(clone.isVisible());
    clone.Editor().Image().SetByte(0x100, 0x5A);
    const std::filesystem::path file = folder_ / "kept.zcf";
    if (c.saved)
        testing_support::AnswerFileDialog(*form_, file);

    AnswerBoxes({c.answer});
    QTest::mouseClick(cloneKey, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return seen_.size() == 1u && clone.isVisible() == c.staysOpen; }))
        << seen_.size() << clone.isVisible();
    EXPECT_EQ(seen_[0].text, "Clone Data have changed.\nSave the changes to Untitled?");
    EXPECT_EQ(seen_[0].owner, &clone);
    EXPECT_EQ(std::filesystem::exists(file), c.saved);
    EXPECT_EQ(clone.Editor().Image().GetByte(0x100) == 0x5A, c.staysOpen);
    EXPECT_EQ(clone.Editor().IsModified(), c.staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProgramCloneKeyTest,
                         ::testing::Values(CloneKeyCase{"Cancel", QMessageBox::Cancel, true, false},
                                           CloneKeyCase{"No", QMessageBox::No, false, false},
                                           CloneKeyCase{"Yes", QMessageBox::Yes, false, true}),
                         testing_support::CaseName());

// The conversion's question opens on the conversion dialog, which stands
// centred on the clone window; the clone window's own question on closing
// with changes opens on the clone window.
TEST_F(ProgramPromptsTest, TheCloneWindowsQuestionsOpenOnTheWindowThatAsks)
{
    memory::memchtable& channel = memory::MemChannel(memory::LiveTables, 0);
    channel = memory::MemChannel(memory::BlankTemplate, 0);
    channel.Used = 1;
    channel.Freq = 145000000;
    cloneeditor::TFormClone& clone = editors_->Clone();
    ShowActive(clone, {300, 120, 480, 360});
    clone.MenuAction(QStringLiteral("&PC -> Receiver"))->trigger();
    cloning::TFormCloneConv& conversion = clone.Conversion();
    ASSERT_TRUE(conversion.isVisible());
    conversion.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&conversion));

    AnswerBoxes({QMessageBox::Ok, QMessageBox::Cancel});
    conversion.ToReceiverStartButton().click();
    ASSERT_TRUE(clone.Editor().IsModified());
    clone.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&clone));
    clone.close();
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].text, "Data Convert\r\nPC --> Receiver\r\nAre you sure?");
    EXPECT_EQ(seen_[0].owner, &conversion);
    ExpectCentredOn(seen_[0], clone);
    EXPECT_EQ(seen_[1].text, "Clone Data have changed.\nSave the changes to Untitled?");
    EXPECT_EQ(seen_[1].owner, &clone);
    ExpectCentredOn(seen_[1], clone);
    EXPECT_TRUE(clone.isVisible());
}

// The Power key on the control bar asks on the bar while the clone window
// is open elsewhere.
TEST_F(ProgramPromptsTest, ThePowerKeysQuestionOpensOnTheControlBar)
{
    cloneeditor::TFormClone& clone = editors_->Clone();
    ShowActive(clone, {300, 120, 480, 360});
    hooks_.cloneVisible = true;
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));

    AnswerBoxes({QMessageBox::Ok});
    QTest::mouseClick(form_->MenuKey(panels::KeyMenuPower), Qt::LeftButton);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].text, "Please close Clone window first.");
    EXPECT_EQ(seen_[0].owner, form_.get());
}

} // namespace
} // namespace program_testing
