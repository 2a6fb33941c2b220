/*
 * Drives the conversion dialog as a user would, with mouse clicks and the Esc key, and checks its
 * widgets, the options, the image and the channel tables. ShowPanel chooses the direction: true
 * for PC to receiver, false for receiver to PC. A click changes the global ConvOptions, and Start
 * converts between the host's image and the global LiveTables by those options. Because these
 * globals outlive a test, the fixture sets them up before each test and clears them afterwards.
 */
#include "app/clone/gui/TFormCloneConv.h"

#include "app/clone/CloneConvCommand.h"
#include "app/clone/CloneConvOptions.h"
#include "app/clone/DefaultImages.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace clone_testing {
namespace {

using cloning::ConvOptions;
using cloning::TFormCloneConv;
using core::PromptAnswer;

// Clicks the box on its check mark, which a wide box's middle misses.
void Click(QAbstractButton* button)
{
    // On a box 20 pixels high the click lands at (10, 10), however wide the box is.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// Gives the dialog an image to work on and a fixed model. The two notifications do nothing, since
// no test here looks at them.
class Host final : public cloning::CloneConvHost {
public:
    image::cmcEeprom& CurrentImage() override { return image; }
    int Model() const override { return image::ModelDual; }
    void StartTreeDelay() override {}
    void UpdateModified() override {}

    image::cmcEeprom image;
};

// Each test gets a shown parent window, a default image and blank tables, with the dialog built
// but not yet opened.
class TFormCloneConvTest : public ::testing::Test {
protected:
    TFormCloneConvTest()
    {
        sheet::InstallEvMan(&bus);
        // The template is cleared and filled before it is copied, so the live tables start as an
        // exact copy of a complete blank set.
        memory::ClearTables(memory::BlankTemplate);
        memorylists::FillBlankTemplate();
        memory::LiveTables = memory::BlankTemplate;
        cloning::LoadDefaultImage(image::ModelDual, 0, host.image);
        ConvOptions = {};
        // A fixed position and size give the window a known centre for the test that checks where
        // the dialog opens.
        cloneWindow.setGeometry(100, 100, 600, 400);
        cloneWindow.show();
    }

    ~TFormCloneConvTest() override
    {
        // The bus is destroyed with the fixture, so the global pointer to it is dropped first. The
        // tables and options are emptied so that the next test in the process finds nothing of
        // this one.
        sheet::InstallEvMan(nullptr);
        memory::ClearTables(memory::LiveTables);
        memory::ClearTables(memory::BlankTemplate);
        ConvOptions = {};
    }

    // Gives the row a bank place whether or not it is in use, so that a test can tell the two
    // conditions apart.
    void PutBankedChannel(int row, bool used)
    {
        sheet::datCh channel(&host.image);
        channel.Load(sheet::KindCloneCh, row);
        channel.Used = used ? 1 : 0;
        channel.Freq = 145000000;
        channel.BankGroup = 2;
        channel.BankCh = 7;
        channel.StoreCurrent();
    }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus;
    Host host;
    testing_support::FakePrompts prompts;
    QWidget cloneWindow;
    // Declared last because it takes the window, the host and the prompts. It is therefore
    // destroyed first and leaves its Qt parent's list of children in time; otherwise the parent
    // would try to delete a member.
    TFormCloneConv dialog{&cloneWindow, host, prompts};
};

TEST_F(TFormCloneConvTest, ShowsOnePanelOverADisabledCloneWindowUntilEsc)
{
    dialog.ShowPanel(true);
    EXPECT_EQ(dialog.windowTitle(), "Data Convert");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.ToReceiverPanel().isVisible());
    EXPECT_FALSE(dialog.ToPcPanel().isVisible());
    EXPECT_EQ(dialog.size(), dialog.ToReceiverPanel().size());
    EXPECT_FALSE(cloneWindow.isEnabled());
    // Qt passes a parent's disabled state on to its child widgets but not to child windows, so the
    // dialog stays usable over the disabled window.
    EXPECT_TRUE(dialog.isEnabled());
    const QPoint offCentre = dialog.frameGeometry().center() - cloneWindow.frameGeometry().center();
    // Centres are whole pixels, so odd and even sizes may put them one pixel apart in each
    // direction.
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_TRUE(dialog.ToReceiverChannelsBox().isChecked());
    EXPECT_TRUE(dialog.ToReceiverBankOnButton().isChecked());

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(cloneWindow.isEnabled());

    // Opening again in the other direction must swap the panels and resize the dialog to the new
    // one.
    dialog.ShowPanel(false);
    EXPECT_FALSE(dialog.ToReceiverPanel().isVisible());
    EXPECT_TRUE(dialog.ToPcPanel().isVisible());
    EXPECT_EQ(dialog.size(), dialog.ToPcPanel().size());
}

TEST_F(TFormCloneConvTest, ReceiverToPcStartsFromItsDefaultsWithBankModeFromTheImage)
{
    struct Case {
        bool banked, used;
        bool bankOn;
    };
    // Bank mode comes on only if a row has a bank place and is in use. The middle case, a bank
    // place in an unused row, shows that the place alone is not enough.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        cloning::LoadDefaultImage(image::ModelDual, 0, host.image);
        if (c.banked)
            PutBankedChannel(3, c.used);
        ConvOptions.receiverToPc.scanEdges = true;          // left over from the last opening
        dialog.ShowPanel(false);
        EXPECT_EQ(dialog.ToPcBankOnButton().isChecked(), c.bankOn);
        EXPECT_EQ(dialog.ToPcBankOffButton().isChecked(), !c.bankOn);
        EXPECT_FALSE(dialog.ToPcEdgeBox().isChecked());
        EXPECT_TRUE(dialog.ToPcNameKeepBox().isChecked());
        EXPECT_FALSE(dialog.ToPcSubNameCopyBox().isChecked());
        // Closing the dialog makes the next round a new opening, which has to set the boxes again.
        dialog.hide();
    }
}

TEST_F(TFormCloneConvTest, BoxesGreyWithTheOptionsTheyDependOn)
{
    dialog.ShowPanel(false);
    EXPECT_FALSE(dialog.ToPcSubNameCopyBox().isEnabled());
    // The name box starts ticked, so this click clears it. Copying the sub name can be chosen only
    // while the name is not kept.
    Click(&dialog.ToPcNameKeepBox());
    EXPECT_TRUE(dialog.ToPcSubNameCopyBox().isEnabled());
    EXPECT_FALSE(ConvOptions.receiverToPc.keepName);

    // Clears the channels box, which greys the nine boxes about channels. The sub name box was
    // enabled just above, so its greying here is due to this click.
    Click(&dialog.ToPcChannelsBox());
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             &dialog.ToPcBankOnButton(), &dialog.ToPcBankOffButton(), &dialog.ToPcBankPlusBox(),
             &dialog.ToPcNameKeepBox(), &dialog.ToPcSubNameCopyBox(), &dialog.ToPcSelectKeepBox(),
             &dialog.ToPcRemarkKeepBox(), &dialog.ToPcBankKeepBox(), &dialog.ToPcBankSelectBox()})
        EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
    EXPECT_TRUE(dialog.ToPcEdgeBox().isEnabled());
    EXPECT_TRUE(dialog.ToPcSkipAreaBox().isEnabled());
    EXPECT_TRUE(dialog.ToPcAutoModeBox().isEnabled());
    // This box follows the skip area box, not the channels box: it is grey until the skip area is
    // ticked below.
    EXPECT_FALSE(dialog.ToPcSkipNameKeepBox().isEnabled());
    Click(&dialog.ToPcSkipAreaBox());
    EXPECT_TRUE(dialog.ToPcSkipNameKeepBox().isEnabled());

    dialog.ShowPanel(true);
    Click(&dialog.ToReceiverBankOffButton());
    EXPECT_FALSE(ConvOptions.pcToReceiver.bankMode);
    // The button for turning bank mode on must stay enabled, or the user could not go back; only
    // the boxes that need bank mode go grey.
    EXPECT_TRUE(dialog.ToReceiverBankOnButton().isEnabled());
    EXPECT_FALSE(dialog.ToReceiverBankPlusBox().isEnabled());
    EXPECT_FALSE(dialog.ToReceiverBankSelectBox().isEnabled());

    dialog.hide();                                          // PC --> Receiver keeps its choice
    dialog.ShowPanel(true);
    EXPECT_TRUE(dialog.ToReceiverBankOffButton().isChecked());
}

TEST_F(TFormCloneConvTest, StartConvertsWithTheOptionsTickedAndCloses)
{
    // Row 250 is empty in the default image, so finding it in use afterwards proves that the
    // channel was converted.
    memory::MemChannel(memory::LiveTables, 250).Used = 1;
    memory::MemChannel(memory::LiveTables, 250).Freq = 145000000;
    dialog.ShowPanel(true);
    Click(&dialog.ToReceiverBankOffButton());
    Click(&dialog.ToReceiverSkipAreaBox());
    // Copied after the options are clicked but before Start, so a difference can only come from
    // the conversion.
    const image::cmcEeprom before = host.image;
    Click(&dialog.ToReceiverStartButton());
    EXPECT_TRUE(image::IsRowInUse(host.image, 250)); // channel 250 in row 250: no bank mode
    EXPECT_EQ(host.image.GetByte(image::layout::SkipTable), before.GetByte(image::layout::SkipTable));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(cloneWindow.isEnabled());
}

// The receiver's channel name is six characters: PC --> Receiver gives it
// the channel's sub name, never its (up to 64-character) name, so a channel
// without a sub name arrives with a blank name.
TEST_F(TFormCloneConvTest, PcToReceiverNamesTheChannelWithItsSubName)
{
    struct Case {
        const char* subName;
        const char* receiverName;
    };
    // Each sub name is exactly six characters, blanks included, because the copy below takes a
    // fixed number of characters and does not stop at a terminator.
    const Case cases[] = {{"RPT-1 ", "RPT-1 "}, {"      ", "      "}};
    for (int i = 0; i < 2; ++i) {
        memory::MemChannel(memory::LiveTables, i).Used = 1;
        memory::MemChannel(memory::LiveTables, i).Freq = 439500000;
        // Both channels have a name, so the blank result of the second case shows that it is not
        // used when the sub name is empty.
        memory::MemChannel(memory::LiveTables, i).Name = "Repeater";
        std::copy_n(cases[i].subName, memory::SubNameLength, memory::MemChannel(memory::LiveTables, i).SubName.begin());
    }
    dialog.ShowPanel(true);
    Click(&dialog.ToReceiverStartButton());

    for (int row = 0; row < 2; ++row) {
        sheet::datCh channel(&host.image);
        channel.Load(sheet::KindCloneCh, row);
        EXPECT_EQ(channel.Used, 1);
        EXPECT_EQ(channel.Freq, 439500000u);
        // Reads the name straight from the record's bytes, so the check does not depend on how
        // datCh presents it.
        EXPECT_EQ(image::ReadChars(host.image, image::layout::ChannelRecordAt(row) + image::layout::RecName,
                                   image::layout::ChannelNameLength),
                  cases[row].receiverName);
    }
}

TEST_F(TFormCloneConvTest, CancelOnTheQuestionChangesNothingAndKeepsTheDialogOpen)
{
    // Both sides hold a channel in use, so there is data to lose whichever way the conversion
    // goes.
    memory::MemChannel(memory::LiveTables, 250).Used = 1;
    PutBankedChannel(0, true);
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    const image::cmcEeprom image = host.image;
    const memory::cmap_eepPc tables = memory::LiveTables;
    for (const bool pcToReceiver : {true, false}) {
        // The second round opens the other panel while the dialog is still open, since Cancel did
        // not close it.
        dialog.ShowPanel(pcToReceiver);
        Click(pcToReceiver ? &dialog.ToReceiverStartButton() : &dialog.ToPcStartButton());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(cloneWindow.isEnabled());
    }
    // One question for each direction, which also proves that both Start clicks got through.
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(host.image.IsEqual(image));
    EXPECT_TRUE(memory::LiveTables.Bank == tables.Bank);
}

} // namespace
} // namespace clone_testing
