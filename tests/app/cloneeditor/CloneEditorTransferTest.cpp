// The clone editor's reads and writes end to end: the real link library from
// the program's folder, the simulated receiver on a pseudo-terminal.
#include "CloneEditorFixture.h"
#include "app/clone/DefaultImages.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/sheet/datCh.h"
#include "support/LinkedReceiver.h"
#include "support/RealTimeTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cloneeditor_testing::PutChannel;
using cloneeditor::DefinitionItem;
using cloneeditor::ItemDefinition;
using core::PromptAnswer;
using Responder = sim::CloneResponder;

// The longest wait for one transfer, in milliseconds of real time. A transfer that hangs makes
// Choose return false instead of blocking the run.
constexpr uint32_t PatienceMs = 60000;
// The one frequency that the fake band plan rejects. A document can hold it, but a write must
// leave its channel out.
constexpr uint32_t Unreceivable = 50000000;

class CloneEditorTransfer : public cloneeditor_testing::BasicCloneEditorFixture<testing_support::RealTimeTimers> {
protected:
    CloneEditorTransfer()
    {
        // Every other frequency passes this check, so the 3300000000 used further down has to fail
        // on a different rule, as an error and not as a warning.
        bandPlan.outOfRange = [](uint32_t frequency, int) { return frequency == Unreceivable ? 1 : 0; };
    }

    // Chooses the Clone menu's item and waits for the transfer to end.
    bool Choose(int item)
    {
        // Index 2 is the Clone menu, after File and View.
        cloneeditor::RunItem(menu.Items()[2].children[static_cast<std::size_t>(item)]);
        // A write that is refused or cancelled before anything is sent meets both conditions too,
        // so true means only that nothing is running any more, not that data was transferred.
        return timers.RunUntil([this] { return !editor.JobManager().IsBusy() && core::Ram.CloneBusy == 0; },
                               PatienceMs);
    }

    // Returns 0 for a row that is not in use, so a single number tells an absent channel from a
    // stored one.
    static uint32_t FrequencyAt(image::cmcEeprom& image, int row)
    {
        sheet::datCh channel(&image);
        channel.Load(sheet::KindCloneCh, row);
        return channel.Used ? channel.Freq : 0;
    }

    // The simulated receiver's image of the single-receiver model.
    image::cmcEeprom ReceiverImage()
    {
        // The receiver's bytes go to the start of a full-size image, so that datCh and IsEqual can
        // work on them as on the editor's own image.
        const Responder::Bytes bytes = link.Receiver().CloneImage(Responder::Model::Single);
        image::cmcEeprom image(image::ImageSize);
        image.WriteBytes(0, bytes);
        return image;
    }

    void SetReceiverImage(const image::cmcEeprom& image)
    {
        // Only the first ReceiverPartSingle bytes are handed over; what the editor's image holds
        // beyond them does not reach the receiver.
        Responder::Bytes bytes(static_cast<std::size_t>(image::ReceiverPartSingle));
        image.ReadBytes(0, bytes);
        link.Receiver().SetCloneImage(Responder::Model::Single, bytes);
    }

    std::vector<std::string> Shown() const
    {
        // The list of prompts grows over the whole test. A test with two attempts clears it in
        // between, or the boxes of the first would show up in the second comparison.
        std::vector<std::string> texts;
        for (const auto& shown : prompts.shown)
            texts.push_back(shown.text);
        return texts;
    }

    // The base fixture has installed the built-in texts by the time this member is constructed, so
    // the definition can be read here.
    const ItemDefinition menu{sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu};
    testing_support::LinkedReceiver link{sim::ReceiverIdentity::Single()};
};

// Positions among the Clone menu's children, which Choose uses as indexes; they depend on the
// order of the lines in GI_Menu_Main.
constexpr int ReadItem = 0;
constexpr int WriteItem = 1;

TEST_F(CloneEditorTransfer, AReadGivesAnUntitledModifiedDocumentOfTheReceiversImage)
{
    image::cmcEeprom image;
    cloning::LoadDefaultImage(image::ModelSingle, 0, image);
    PutChannel(image, 42, 145500000);
    SetReceiverImage(image);
    // Saving first gives the document a name and an unmodified state. Only then do the checks for
    // untitled and modified show that the read changed both.
    view.saveAnswer = (folder / "kept.zcf").string();
    ASSERT_EQ(editor.Save(), 0);

    ASSERT_TRUE(Choose(ReadItem));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(FrequencyAt(editor.Image(), 42), 145500000u);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(view.caption, "Untitled");
    EXPECT_EQ(editor.InfoComment()[0], 'Z');
    EXPECT_TRUE(engines.Has(testing_support::Request("StopScan", 0)));
}

// The memory the simulated receiver starts with is one the editor takes: a
// read shows no box and brings its channels.
TEST_F(CloneEditorTransfer, TheSimulatedReceiversOwnMemoryReadsWithoutError)
{
    ASSERT_TRUE(Choose(ReadItem));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(FrequencyAt(editor.Image(), 0), 145000000u);
    // Row 999 is the last one on the ordinary channel pages and is unused in this memory, hence 0.
    EXPECT_EQ(FrequencyAt(editor.Image(), 999), 0u);
    EXPECT_TRUE(editor.IsModified());
}

// A receiver whose memory does not begin with the format identifier is
// refused once the whole image has come: the transfer's error box, the
// document kept and the windows enabled again.
TEST_F(CloneEditorTransfer, AnImageWithoutTheFormatIdentifierIsRefusedAndTheDocumentKept)
{
    image::cmcEeprom image;
    cloning::LoadDefaultImage(image::ModelSingle, 0, image);
    PutChannel(image, 42, 145500000);
    // Channel 42 is still valid in this image, so its absence from the document afterwards shows
    // that nothing of the refused image was taken over.
    image.SetByte(image::layout::FormatId, 'z');
    SetReceiverImage(image);

    ASSERT_TRUE(Choose(ReadItem));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Illegal data.\n\nCheck the following:\n - The port setting.\n"
                                                " - USB cable connections.\n - Receiver power is ON."});
    EXPECT_EQ(FrequencyAt(editor.Image(), 42), 0u);
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(core::Ram.CloneBusy, 0);
}

// The link plays a single receiver while the program is set to the dual model, so the two disagree
// when the read starts.
TEST_F(CloneEditorTransfer, AReceiverOfTheOtherModelIsRefusedAndTheDocumentKept)
{
    core::Common.mtype = image::ModelDual;
    editor.LoadDocument();
    PutChannel(editor.Image(), 7, 145000000);
    editor.MarkSaved();

    ASSERT_TRUE(Choose(ReadItem));
    ASSERT_FALSE(prompts.shown.empty());
    // The 44 characters are the first line with its line break; the rest of the message is left
    // open.
    EXPECT_EQ(prompts.shown.back().text.substr(0, 44), "Connected receiver is not compatible model.\n");
    EXPECT_EQ(FrequencyAt(editor.Image(), 7), 145000000u);
    core::Common.mtype = image::ModelSingle;
}

// Row 3 can be sent, rows 5 and 250 cannot. Two bad rows on different pages still lead to one
// question. The receiver gets an image in which row 5 is no longer in use, while the document
// keeps its frequency: the repair must not touch the editor's own image.
TEST_F(CloneEditorTransfer, AWriteWithWarningsAsksThenSendsTheRepairedImage)
{
    PutChannel(editor.Image(), 3, 430000000);
    PutChannel(editor.Image(), 5, Unreceivable);
    PutChannel(editor.Image(), 250, Unreceivable);
    editor.MarkSaved();

    ASSERT_TRUE(Choose(WriteItem));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Setting warning is found.\nWrite to receiver. Are you sure?",
                                                 "Cloning is succeeded."}));
    image::cmcEeprom written = ReceiverImage();
    EXPECT_EQ(FrequencyAt(written, 3), 430000000u);
    EXPECT_EQ(FrequencyAt(written, 5), 0u);
    // The document keeps what the receiver could not take, and its state.
    EXPECT_EQ(FrequencyAt(editor.Image(), 5), Unreceivable);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(view.caption, "Untitled");
    EXPECT_EQ(core::Ram.CloneBusy, 0);
}

TEST_F(CloneEditorTransfer, AWriteWithAnErrorSendsNothingAndCancelStopsAWrite)
{
    // Both attempts are compared with this one snapshot, so neither the refused nor the cancelled
    // write may have changed the receiver's memory.
    const image::cmcEeprom before = ReceiverImage();
    PutChannel(editor.Image(), 3, 3300000000u);
    ASSERT_TRUE(Choose(WriteItem));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Setting error is found.\nCheck the items that 'x' mark is displayed."});
    EXPECT_TRUE(ReceiverImage().IsEqual(before));

    prompts.shown.clear();
    // Overwriting the bad frequency in the same row removes the error, so the second attempt gets
    // as far as the question.
    PutChannel(editor.Image(), 3, 430000000);
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    ASSERT_TRUE(Choose(WriteItem));
    EXPECT_EQ(Shown(), std::vector<std::string>{"Write to receiver. Are you sure?"});
    EXPECT_TRUE(ReceiverImage().IsEqual(before));
    EXPECT_EQ(core::Ram.CloneBusy, 0);
}

} // namespace
