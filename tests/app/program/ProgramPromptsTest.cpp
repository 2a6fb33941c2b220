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

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The program's message boxes as main() makes them, over the control bar
// and the editors' windows: each box is owned by the window in which the
// user asked and opens centred on it.
namespace program_testing {
namespace {

// A message box as it opened, and the button that answered it.
struct SeenBox {
    std::string text;
    const QWidget* owner = nullptr;
    QPoint centre;
};

class ProgramPromptsTest : public ControlBarFormTest {
protected:
    ProgramPromptsTest() : ControlBarFormTest(core::ModelDual)
    {
        prompts_.emplace([this] { return form_->Logic().GetAppTitle(); }, form_.get());
        editors_ = std::make_unique<program::EditorWindows>(*form_, *prompts_);
        link_.emplace();
        core::ControlBar.LinkPowered = 1;
        core::ControlBar.PowerOnComplete = 1;
        memory::ClearTables(memory::LiveTables);
        memory::FillBlankTemplate();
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
            seen_.push_back({box->text().toStdString(), box->parentWidget(), box->frameGeometry().center()});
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
    static memory::memchtable& UseChannel(int bank, int ch, uint32_t hz)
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
};

// MW in the memory editor at the right of the screen over a channel in use
// asks on the editor, not on the control bar at the left.
TEST_F(ProgramPromptsTest, TheMemoryEditorsOverwriteQuestionOpensOnTheEditor)
{
    core::SetFrequency(core::RxMain, 145000000);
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
    conversion.btnDyx2R_Start->click();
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
