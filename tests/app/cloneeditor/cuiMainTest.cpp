#include "app/cloneeditor/cuiMain.h"

#include "CloneEditorFixture.h"
#include "app/clone/DefaultImages.h"
#include "app/clone/ImageHeader.h"
#include "app/clone/cmcZcfFile.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/cloneeditor/StopActivitiesForClone.h"
#include "app/clonetransfer/CloneErrorText.h"
#include "app/image/ImageFields.h"
#include "app/sheet/datCh.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using cloneeditor::cuiMain;
using core::PromptAnswer;
namespace layout = cloning::layout;

class CloneDocument : public cloneeditor_testing::CloneEditorFixture,
                      public ::testing::WithParamInterface<int> {
protected:
    CloneDocument() { SetModel(GetParam()); }

    // A channel in use at row 0 with the frequency.
    void EditChannel(uint32_t frequency)
    {
        sheet::datCh channel(&editor.Image());
        channel.Load(sheet::KindCloneCh, 0);
        channel.Used = 1;
        channel.Freq = frequency;
        channel.StoreCurrent();
    }

    uint32_t ChannelFrequency()
    {
        sheet::datCh channel(&editor.Image());
        channel.Load(sheet::KindCloneCh, 0);
        return channel.Used ? channel.Freq : 0;
    }

    cloning::cmcEeprom Defaults()
    {
        cloning::cmcEeprom image;
        cloning::LoadDefaultImage(GetParam(), 0, image);
        return image;
    }

    std::string Path(const std::string& name) { return (folder / name).string(); }
};

TEST_P(CloneDocument, NewStartsUntitledFromTheModelsDefaultImage)
{
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_FALSE(editor.IsModified());
    EXPECT_TRUE(editor.Image().IsEqual(Defaults()));
    EXPECT_EQ(view.caption, "Untitled");

    EditChannel(145000000);
    EXPECT_TRUE(editor.IsModified());
    prompts.answer = [](const auto&) { return PromptAnswer::No; };
    editor.FileNew();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Clone Data have changed.\nSave the changes to Untitled?");
    EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::YesNoCancel);
    EXPECT_TRUE(editor.Image().IsEqual(Defaults()));
    EXPECT_FALSE(editor.IsModified());

    // Cancel keeps the changes.
    EditChannel(145000000);
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    editor.FileNew();
    EXPECT_EQ(ChannelFrequency(), 145000000u);
    EXPECT_TRUE(editor.IsModified());
}

TEST_P(CloneDocument, SaveAsWritesTheModelsFileAndOpenReadsItBack)
{
    EditChannel(145000000);
    view.saveAnswer = Path("list.zcf");
    ASSERT_EQ(editor.Save(), 0);
    EXPECT_EQ(view.offeredNames, std::vector<std::string>{"Untitled"});
    EXPECT_EQ(editor.GetFilePath(), Path("list.zcf"));
    EXPECT_EQ(view.caption, "list.zcf");
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(editor.CurrentDirectory(), folder.Path().string());
    EXPECT_EQ(editor.Recent().GetPath(0), Path("list.zcf"));
    const std::string text = testing_support::FileText(Path("list.zcf"));
    EXPECT_EQ(text.substr(0, 10), GetParam() == cloning::ModelDual ? "37460101\r\n" : "37460001\r\n");

    editor.FileNew();
    EXPECT_EQ(ChannelFrequency(), 0u);
    ASSERT_EQ(editor.OpenFile(Path("list.zcf")), 0);
    EXPECT_EQ(ChannelFrequency(), 145000000u);
    EXPECT_FALSE(editor.IsModified());
    EXPECT_EQ(view.caption, "list.zcf");
    EXPECT_TRUE(prompts.shown.empty());

    // Saved again under its own name without a dialog.
    EditChannel(146000000);
    ASSERT_EQ(editor.Save(), 0);
    EXPECT_EQ(view.offeredNames.size(), 1u);
    editor.FileNew();
    ASSERT_EQ(editor.OpenFile(Path("list.zcf")), 0);
    EXPECT_EQ(ChannelFrequency(), 146000000u);
}

TEST_P(CloneDocument, ReopeningTheModifiedFileOffersSaveAs)
{
    view.saveAnswer = Path("first.zcf");
    ASSERT_EQ(editor.Save(), 0);
    EditChannel(145000000);
    prompts.answer = [](const auto&) { return PromptAnswer::Yes; };
    view.saveAnswer = Path("second.zcf");
    ASSERT_EQ(editor.OpenFile(Path("first.zcf")), 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Clone Data have changed.\nSave the changes ?");
    EXPECT_EQ(view.offeredNames.back(), "first.zcf");
    // The changes went to the new file; the first one is open again.
    EXPECT_EQ(ChannelFrequency(), 0u);
    EXPECT_EQ(editor.GetFilePath(), Path("first.zcf"));
    ASSERT_EQ(editor.OpenFile(Path("second.zcf")), 0);
    EXPECT_EQ(ChannelFrequency(), 145000000u);
}

TEST_P(CloneDocument, AFileOfTheOtherModelIsRefusedAndTheDocumentKept)
{
    // The other model's default image under its own codes.
    const int other = GetParam() == cloning::ModelDual ? cloning::ModelSingle : cloning::ModelDual;
    cloning::cmcEeprom image;
    cloning::LoadDefaultImage(other, 0, image);
    cloning::cmcZcfFile file(prompts);
    file.SetImage(image);
    file.SetModelCode1(cloning::ModelCode1);
    file.SetModelCode2(cloning::ModelCode2(other));
    file.SetMapRevision(1);
    ASSERT_EQ(file.Write(Path("other.zcf"), cloning::FileRanges(other)), cloning::ZcfOk);

    EditChannel(145000000);
    editor.MarkSaved();
    EXPECT_EQ(editor.OpenFile(Path("other.zcf")), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nIllegal data.");
    EXPECT_EQ(ChannelFrequency(), 145000000u);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_EQ(editor.Recent().GetCount(), 0);
}

TEST_P(CloneDocument, ACancelledOrFailedSaveKeepsTheDocumentModified)
{
    EditChannel(145000000);
    EXPECT_EQ(editor.Save(), 1);
    // A file where the folder should be.
    std::ofstream(folder / "plain") << "x";
    view.saveAnswer = Path("plain/list.zcf");
    EXPECT_EQ(editor.Save(), 1);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_TRUE(editor.IsModified());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nCannot access the file.");
}

INSTANTIATE_TEST_SUITE_P(Models, CloneDocument, ::testing::Values(cloning::ModelSingle, cloning::ModelDual),
                         [](const auto& info) { return info.param == cloning::ModelDual ? "Dual" : "Single"; });

class StopForClone : public cloneeditor_testing::CloneEditorFixture {
protected:
    bool Stop() { return cloneeditor::StopActivitiesForClone(prompts, view); }
};

TEST_F(StopForClone, StopsEveryEngineOfBothReceiversAndDisablesTheWindows)
{
    using testing_support::Request;
    engines.prioState[1] = core::PrioWatching;
    engines.wxState[0] = core::WxWatching;
    core::Sys[1].Afc = 1;
    core::Ram.rx[0].DtmfDecode = 1;
    core::Dtmf[0].DtmfDecodedText = "123";
    core::ScopeSet.On = 1;

    EXPECT_TRUE(Stop());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(engines.Requests(),
              (std::vector<std::string>{Request("StopScan", 0), "StopMcm", Request("ClearPocketBeep", 0),
                                        Request("StopWx", 0), Request("StopScan", 1),
                                        Request("ClearPocketBeep", 1), Request("StopScan", 1), "AfcOff(1)"}));
    EXPECT_EQ(core::ScopeSet.On, 0);
    EXPECT_EQ(core::Sys[1].Afc, 0);
    EXPECT_EQ(core::Ram.rx[0].DtmfDecode, 0);
    EXPECT_EQ(core::Dtmf[0].DtmfDecodedText, "");
    EXPECT_EQ(core::Ram.CloneBusy, 1);
    EXPECT_TRUE(windows.Has(Request("SetWindowsEnabled", 0)));
}

struct Refusal {
    const char* name;
    std::function<void()> arrange;
    std::string text;
    core::PromptIcon icon;
};

TEST_F(StopForClone, RefusesWhileTheReceiverIsOffOrScopeDataOrAudioAreSaved)
{
    const Refusal refusals[] = {
        {"receiver off", [] { core::ControlBar.LinkPowered = 0; }, cloning::CloneErrorText(cloning::CloneCannotOpen),
         core::PromptIcon::Error},
        {"scope data saved", [this] { engines.scopeLogKind = core::ScopeLogFreq; }, "Please stop Scope data Saving first.",
         core::PromptIcon::Information},
        {"SUB records", [this] { windows.recording[1] = true; }, "Please stop Recording first.",
         core::PromptIcon::Information},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        core::ControlBar.LinkPowered = 1;
        engines.scopeLogKind = core::ScopeNotLogging;
        windows.recording[1] = false;
        prompts.shown.clear();
        engines.Clear();
        refusal.arrange();
        EXPECT_FALSE(Stop());
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, refusal.text);
        EXPECT_EQ(prompts.shown[0].icon, refusal.icon);
        EXPECT_TRUE(engines.Requests().empty());
        EXPECT_EQ(core::Ram.CloneBusy, 0);
    }
    EXPECT_EQ(view.scopeFocused, 1);
    EXPECT_EQ(view.recordingShown, 1);
}

TEST_F(StopForClone, AClonedReadThatEndsGivesTheWindowsBackAndNormalPollingResumes)
{
    // Without a link the identification fails at once; the job's end ends
    // the clone-busy state.
    const cloneeditor::ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", cloneeditor::ItemDefinition::Shape::Nested);
    const cloneeditor::DefinitionItem& read = menu.Items()[2].children[0];
    cloneeditor::RunItem(read);
    for (int step = 0; step < 100 && editor.JobManager().IsBusy(); ++step) {
        timers.Advance(10);
        editor.JobManager().Driver().OnTask();
    }
    EXPECT_FALSE(editor.JobManager().IsBusy());
    EXPECT_EQ(core::Ram.CloneBusy, 0);
    EXPECT_TRUE(windows.Has(testing_support::Request("SetWindowsEnabled", 1)));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().text, cloning::CloneErrorText(cloning::CloneCannotOpen));

    // While a recording runs nothing starts.
    prompts.shown.clear();
    windows.Clear();
    windows.recording[0] = true;
    cloneeditor::RunItem(read);
    EXPECT_FALSE(editor.JobManager().IsBusy());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Please stop Recording first.");
    EXPECT_FALSE(windows.Has(testing_support::Request("SetWindowsEnabled", 0)));
}

} // namespace
