/*
 * Runs the clone editor against the fixture's view, prompts, receiver engines, windows, timers and
 * registry. A typical test edits a channel row straight in the editor's image, sets the answers
 * that the view and the prompts will give, calls an editor action and reads back image, path,
 * caption or modified flag. Answers have to be set before the action, since a prompt is answered
 * within the call. Later groups cover the stop of receiver activities before a clone job, where
 * global state in core is read and changed, and the window's tree, sheets, periodic task and
 * closing.
 */
#include "app/cloneeditor/cuiMain.h"

#include "CloneEditorFixture.h"
#include "app/clone/DefaultImages.h"
#include "app/clone/ImageHeader.h"
#include "app/clone/cmcZcfFile.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/cloneeditor/StopActivitiesForClone.h"
#include "app/clonetransfer/CloneErrorText.h"
#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/Sys.h"
#include "app/image/ImageFields.h"
#include "app/rxlogic/ControlBarState.h"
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
namespace layout = image::layout;

// Every test of this class runs once per model. The constructor passes the parameter to SetModel
// before the test body starts, so the bodies find a document of that model.
class CloneDocument : public cloneeditor_testing::CloneEditorFixture,
                      public ::testing::WithParamInterface<int> {
protected:
    CloneDocument() { SetModel(GetParam()); }

    // A channel in use at row 0 with the frequency.
    void EditChannel(uint32_t frequency)
    {
        // The record writes into the editor's own image, so StoreCurrent is enough to make the
        // document modified; no editor method has to be told.
        sheet::datCh channel(&editor.Image());
        channel.Load(sheet::KindCloneCh, 0);
        channel.Used = 1;
        channel.Freq = frequency;
        channel.StoreCurrent();
    }

    // Reads row 0 back through a fresh record. An unused row gives 0 whatever frequency it stores,
    // so 0 means that no channel is there.
    uint32_t ChannelFrequency()
    {
        sheet::datCh channel(&editor.Image());
        channel.Load(sheet::KindCloneCh, 0);
        return channel.Used ? channel.Freq : 0;
    }

    // A separate copy of the model's default image for region 0, to compare the whole document
    // with.
    image::cmcEeprom Defaults()
    {
        image::cmcEeprom image;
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
    // No drops the edit, so FileNew goes on and the image must equal the defaults again. The
    // prompt says Untitled because the document has no path yet.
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
    // Ten characters are the eight digits of the two model codes and the line end. Both models
    // share 3746; the second code, 0101 or 0001, tells them apart.
    EXPECT_EQ(text.substr(0, 10), GetParam() == image::ModelDual ? "37460101\r\n" : "37460001\r\n");

    // Empties the document first, so the frequency seen after OpenFile can come just from the
    // file. The save has cleared the modified flag, so neither call asks.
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
    // The document to be reopened is the modified one itself. Writing the edit to first.zcf would
    // change the very file the user wants back, so Yes leads to a name from the view even though
    // the document has a path.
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
    const int other = GetParam() == image::ModelDual ? image::ModelSingle : image::ModelDual;
    image::cmcEeprom image;
    cloning::LoadDefaultImage(other, 0, image);
    // Written by the file class itself, so the file is well formed for the other model and the
    // refusal does not stem from damaged content.
    cloning::cmcZcfFile file(prompts);
    file.SetImage(image);
    file.SetModelCode1(image::ModelCode1);
    file.SetModelCode2(image::ModelCode2(other));
    file.SetMapRevision(1);
    ASSERT_EQ(file.Write(Path("other.zcf"), cloning::FileRanges(other)), cloning::ZcfOk);

    EditChannel(145000000);
    // Clears the modified flag while keeping the edit. Otherwise OpenFile would first ask about
    // the changes, and the file error would not be the one prompt shown.
    editor.MarkSaved();
    EXPECT_EQ(editor.OpenFile(Path("other.zcf")), 1);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nIllegal data.");
    EXPECT_EQ(ChannelFrequency(), 145000000u);
    EXPECT_TRUE(editor.IsUntitled());
    // A file that fails to open does not enter the recent list.
    EXPECT_EQ(editor.Recent().GetCount(), 0);
}

TEST_P(CloneDocument, ACancelledOrFailedSaveKeepsTheDocumentModified)
{
    EditChannel(145000000);
    // The view has no file name to give yet, which counts as a cancel: Save returns 1 and, as the
    // single prompt counted below shows, says nothing.
    EXPECT_EQ(editor.Save(), 1);
    // A file where the folder should be: the file cannot be opened.
    std::ofstream(folder / "plain") << "x";
    view.saveAnswer = Path("plain/list.zcf");
    EXPECT_EQ(editor.Save(), 1);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_TRUE(editor.IsModified());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File error.\n\nCannot open the file.");
}

INSTANTIATE_TEST_SUITE_P(Models, CloneDocument, ::testing::Values(image::ModelSingle, image::ModelDual),
                         [](const auto& c) { return c.param == image::ModelDual ? "Dual" : "Single"; });

class StopForClone : public cloneeditor_testing::CloneEditorFixture {
protected:
    bool Stop() { return cloneeditor::StopActivitiesForClone(prompts, view); }
};

TEST_F(StopForClone, StopsEveryEngineOfBothReceiversAndDisablesTheWindows)
{
    using testing_support::Request;
    // Some activities are set on receiver 0 and others on receiver 1, so the request list below
    // tells which receiver a stop was meant for.
    engines.mcmState = rxlogic::McmScanning;
    engines.prioState[1] = rxlogic::PrioWatching;
    engines.wxState[0] = rxlogic::WxWatching;
    core::Sys[1].Afc = 1;
    core::Dtmf[0].Dtmf = 1;
    core::Dtmf[0].DtmfDecodedText = "123";
    core::ScopeSet.On = 1;

    EXPECT_TRUE(Stop());
    EXPECT_TRUE(prompts.shown.empty());
    // Compared as a whole, so the order counts: receiver 0 is finished before receiver 1, and
    // AfcOff comes last. StopScan for receiver 1 stands twice, whereas receiver 0, which has no
    // priority watch set, gets it once.
    EXPECT_EQ(engines.Requests(),
              (std::vector<std::string>{Request("StopScan", 0), "StopMcm", Request("ClearPocketBeep", 0),
                                        Request("StopWx", 0), Request("StopScan", 1),
                                        Request("ClearPocketBeep", 1), Request("StopScan", 1), "AfcOff(1)"}));
    EXPECT_EQ(core::ScopeSet.On, 0);
    EXPECT_EQ(core::Sys[1].Afc, 0);
    EXPECT_EQ(core::Dtmf[0].Dtmf, 0);
    EXPECT_EQ(core::Dtmf[0].DtmfDecodedText, "");
    // Stays set after the call; the end of the clone job clears it, as the test of a read that
    // ends shows.
    EXPECT_EQ(core::Ram.CloneBusy, 1);
    EXPECT_TRUE(windows.Has(Request("SetWindowsEnabled", 0)));
}

struct Refusal {
    const char* name;
    // Sets the one condition under test. It is a std::function because some cases capture the
    // fixture while the first needs no capture.
    std::function<void()> arrange;
    std::string text;
    core::PromptIcon icon;
};

TEST_F(StopForClone, RefusesWhileTheReceiverIsOffOrScopeDataOrAudioAreSaved)
{
    const Refusal refusals[] = {
        {"receiver off", [] { rxlogic::ControlBar.LinkPowered = 0; },
         clonetransfer::CloneErrorText(clonetransfer::CloneCannotOpen), core::PromptIcon::Error},
        {"scope data saved", [this] { engines.scopeLogKind = rxlogic::ScopeLogFreq; },
         "Please stop Scope data Saving first.", core::PromptIcon::Information},
        {"SUB records", [this] { windows.recording[1] = true; }, "Please stop Recording first.",
         core::PromptIcon::Information},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Puts the three conditions back to the permitting state and empties the records, so a
        // refusal comes from the one condition that arrange sets.
        rxlogic::ControlBar.LinkPowered = 1;
        engines.scopeLogKind = rxlogic::ScopeNotLogging;
        windows.recording[1] = false;
        prompts.shown.clear();
        engines.Clear();
        refusal.arrange();
        EXPECT_FALSE(Stop());
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, refusal.text);
        EXPECT_EQ(prompts.shown[0].icon, refusal.icon);
        // A refusal must come before anything is touched: no engine was asked to stop and the busy
        // state was not entered.
        EXPECT_TRUE(engines.Requests().empty());
        EXPECT_EQ(core::Ram.CloneBusy, 0);
    }
    // The loop does not reset these two, so 1 after three cases means that the scope and the
    // recording window were brought up by their own case and not by the others.
    EXPECT_EQ(view.scopeFocused, 1);
    EXPECT_EQ(view.recordingShown, 1);
}

TEST_F(StopForClone, AClonedReadThatEndsGivesTheWindowsBackAndNormalPollingResumes)
{
    // Without a link the identification fails at once; the job's end ends
    // the clone-busy state.
    const cloneeditor::ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", cloneeditor::ItemDefinition::Shape::Menu);
    const cloneeditor::DefinitionItem& read = menu.Items()[2].children[0];
    view.visible = true;
    // RunItem gets just the item, yet the job starts on the fixture's editor, so the item's action
    // reaches the editor by another way than its arguments.
    cloneeditor::RunItem(read);
    EXPECT_EQ(view.disabled, 1);
    // At most 100 steps of 10 ms, one second of the fixture's time, so a job that does not end
    // fails below instead of hanging the test. OnTask is called by hand in each step to move the
    // driver on.
    for (int step = 0; step < 100 && editor.JobManager().IsBusy(); ++step) {
        timers.Advance(10);
        editor.JobManager().Driver().OnTask();
    }
    EXPECT_FALSE(editor.JobManager().IsBusy());
    EXPECT_EQ(core::Ram.CloneBusy, 0);
    EXPECT_TRUE(windows.Has(testing_support::Request("SetWindowsEnabled", 1)));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().text, clonetransfer::CloneErrorText(clonetransfer::CloneCannotOpen));

    // While a recording runs nothing starts.
    prompts.shown.clear();
    // The first run has already requested the windows off; without this the last check would find
    // that old request.
    windows.Clear();
    windows.recording[0] = true;
    cloneeditor::RunItem(read);
    EXPECT_FALSE(editor.JobManager().IsBusy());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Please stop Recording first.");
    EXPECT_FALSE(windows.Has(testing_support::Request("SetWindowsEnabled", 0)));
}

} // namespace

namespace {

using cloneeditor::DefinitionItem;

class CloneWindowParts : public cloneeditor_testing::CloneEditorFixture {
protected:
    // The specs under the first top entry, in tree order, so a comparison checks both which sheets
    // are offered and where they stand.
    std::vector<std::string> RootSpecs()
    {
        std::vector<std::string> specs;
        for (const DefinitionItem& item : editor.Tree()->Items().front().children)
            specs.push_back(item.Spec());
        return specs;
    }

    DefinitionItem& RootChild(std::size_t n) { return editor.Tree()->Items().front().children[n]; }
};

TEST_F(CloneWindowParts, TheTreeKeepsTheConnectedModelsCommonSettings)
{
    editor.BuildWindow();
    // Compares pointers: the view must show the very tree that the editor keeps, not a copy of it.
    ASSERT_EQ(view.tree, editor.Tree());
    EXPECT_EQ(editor.Tree()->Items().front().caption, "ZN-RKest");
    EXPECT_EQ(RootSpecs(), (std::vector<std::string>{"GI_Sheet_TreeTop", "[St_Clone]GI_Sheet_CLSkip",
                                                     "[St_Clone]GI_Sheet_CLAuto", "[St_CLCommon]GI_Sheet_Common,0"}));

    core::Common.mtype = image::ModelDual;
    editor.ApplyModelChange();
    EXPECT_EQ(editor.Tree()->Items().front().caption, "ZN-RVora");
    // The common sheet of the model stands last. The change swaps that one entry and the count
    // stays 4, so the other model's sheet is not left beside it.
    EXPECT_EQ(RootSpecs().back(), "[St_CLCommon]GI_Sheet_VoraCommon,0");
    EXPECT_EQ(RootSpecs().size(), 4u);
}

TEST_F(CloneWindowParts, AModelOrRegionChangeStartsANewDocumentOfItsDefaults)
{
    editor.BuildWindow();
    view.saveAnswer = (folder / "kept.zcf").string();
    ASSERT_EQ(editor.Save(), 0);
    sheet::datCh channel(&editor.Image());
    channel.Load(sheet::KindCloneCh, 9);
    channel.Used = 1;
    channel.Freq = 145000000;
    channel.StoreCurrent();
    // Loads the row anew at every call, since the record above still holds the edited values after
    // the image has been refilled.
    const auto edited = [this] {
        sheet::datCh row(&editor.Image());
        row.Load(sheet::KindCloneCh, 9);
        return row.Used != 0;
    };
    // Neither model nor region differs from before, so the edit has to survive. The next call sees
    // region 3 and replaces the contents, edit included.
    editor.ApplyModelChange();
    EXPECT_TRUE(edited());

    core::Ram.Region = 3;
    editor.ApplyModelChange();
    EXPECT_FALSE(edited());
    EXPECT_FALSE(editor.IsModified());

    // The region goes back to 0 together with the model change, so the result can be compared with
    // the dual model's defaults for region 0.
    core::Ram.Region = 0;
    core::Common.mtype = image::ModelDual;
    editor.Options().p25 = 1;
    editor.ApplyModelChange();
    image::cmcEeprom dual;
    cloning::LoadDefaultImage(image::ModelDual, 0, dual);
    EXPECT_TRUE(editor.Image().IsEqual(dual));
    // The document keeps its path; a view the model lacks is switched off.
    EXPECT_EQ(editor.GetFilePath(), (folder / "kept.zcf").string());
    EXPECT_EQ(editor.Options().p25, 0);
    EXPECT_EQ(editor.ModelCode2(), 0x0101);
}

TEST_F(CloneWindowParts, SheetsReopenWhereTheUserLeftThem)
{
    const std::string memory = "[St_ChCLMch]GI_Sheet_CLMch,0,0";
    const std::string skip = "[St_Clone]GI_Sheet_CLSkip";
    // No place is known for a sheet opened for the first time, so the view gets nothing to
    // restore.
    editor.OpenSheet(memory);
    EXPECT_EQ(view.restoredPlace, std::nullopt);
    EXPECT_EQ(view.sheetFontSize, 80);
    // The view reports this when the next OpenSheet closes the memory sheet, so it is kept under
    // the memory spec. Opened again, that sheet gets row 40 and top row 30, while the skip sheet,
    // closed with the second set of values, comes back at row 2.
    view.placeOnClose = {3, 40, 1, 30, true};
    editor.OpenSheet(skip);
    EXPECT_EQ(view.restoredPlace, std::nullopt);
    view.placeOnClose = {1, 2, 0, 0, false};
    editor.OpenSheet(memory);
    ASSERT_TRUE(view.restoredPlace.has_value());
    EXPECT_EQ(view.restoredPlace->row, 40);
    EXPECT_EQ(view.restoredPlace->topRow, 30);
    editor.OpenSheet(skip);
    EXPECT_EQ(view.restoredPlace->row, 2);
    EXPECT_EQ(editor.SheetSpec(), skip);
}

TEST_F(CloneWindowParts, ANewFontSizeForgetsTheColumnWidths)
{
    const std::string colwidth = std::string(core::SettingsRootKey) + "\\Clone\\Display\\memory\\colwidth";
    // A stored column width. Choosing another font size must delete it, after which the read
    // further down gives -1.
    registry.RegWriteInt(platform::Hive::CurrentUser, colwidth, "Col3", 120);
    editor.BuildWindow();
    const cloneeditor::ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", cloneeditor::ItemDefinition::Shape::Menu);
    editor.OpenSheet("[St_Clone]GI_Sheet_CLSkip");
    // The menu entry for size 96. It closes the open sheet, so the new size reaches the view with
    // the next OpenSheet.
    cloneeditor::RunItem(menu.Items()[1].children[5].children[3]);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, colwidth, "Col3"), -1);
    EXPECT_FALSE(editor.HasSheet());
    editor.OpenSheet("[St_Clone]GI_Sheet_CLSkip");
    EXPECT_EQ(view.sheetFontSize, 96);
    EXPECT_TRUE(view.columnsForgotten);
    // The view is told once to forget its widths: the first sheet after the size change gets the
    // flag, the second does not.
    editor.OpenSheet("[St_Clone]GI_Sheet_CLAuto");
    EXPECT_FALSE(view.columnsForgotten);
}

TEST_F(CloneWindowParts, TheTaskReopensTheLostSheetAndChecksTheDataAfterAChange)
{
    editor.BuildWindow();
    view.visible = true;
    // No sheet is open but an item is selected. The first run of the periodic task finds this and
    // opens the sheet of the selected item.
    view.selected = &RootChild(1);
    editor.OnFormShow();
    timers.Advance(cuiMain::TaskIntervalMs);
    ASSERT_FALSE(view.openedSheets.empty());
    EXPECT_EQ(view.openedSheets.back(), "[St_Clone]GI_Sheet_CLSkip");

    // A channel of the first page above the highest frequency, reported by
    // a cell: the page is marked once the delay has run out.
    sheet::datCh channel(&editor.Image());
    channel.Load(sheet::KindCloneCh, 4);
    channel.Used = 1;
    // Fits because the field is unsigned: 3300000000 is above the signed 32-bit maximum of
    // 2147483647 and below the unsigned one of 4294967295.
    channel.Freq = 3300000000u;
    channel.StoreCurrent();
    DefinitionItem& firstPage = RootChild(0).children[0].children[0];
    // Stops here if the tree's layout changes, rather than watching the overlay of some other
    // item.
    ASSERT_EQ(firstPage.Spec(), "[St_ChCLMch]GI_Sheet_CLMch,0,0");
    cells::TouchCloneData();
    EXPECT_TRUE(editor.IsModified());
    // After four intervals the overlay is still -1 and after six it is 0, so the delay runs out in
    // the fifth or the sixth. A mark set at once would fail the first check.
    timers.Advance(cuiMain::TaskIntervalMs * 4);
    EXPECT_EQ(firstPage.overlay, -1);
    timers.Advance(cuiMain::TaskIntervalMs * 2);
    EXPECT_EQ(firstPage.overlay, 0);
}

TEST_F(CloneWindowParts, ClosingWithChangesAsksAndTheNextShowingStartsAfresh)
{
    editor.BuildWindow();
    sheet::datCh channel(&editor.Image());
    channel.Load(sheet::KindCloneCh, 9);
    channel.Used = 1;
    channel.Freq = 145000000;
    channel.StoreCurrent();
    // With false the close is refused outright and nobody is asked. With true the user decides:
    // Cancel refuses, No lets the window close.
    EXPECT_FALSE(editor.OnFormCloseQuery(false));
    EXPECT_TRUE(prompts.shown.empty());

    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    EXPECT_FALSE(editor.OnFormCloseQuery(true));
    prompts.answer = [](const auto&) { return PromptAnswer::No; };
    EXPECT_TRUE(editor.OnFormCloseQuery(true));
    editor.OnFormClose();
    editor.OnFormShow();
    // Both prompts stem from the two queries made with true. Neither OnFormClose nor the next
    // showing asks again, although the dropped edit was not saved.
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(editor.IsUntitled());
    EXPECT_FALSE(editor.IsModified());
    channel.Load(sheet::KindCloneCh, 9);
    EXPECT_EQ(channel.Used, 0);
}

struct StartFolder {
    const char* name;
    // Matters just when storedSet is true; with nothing stored there is no folder to look for.
    bool storedExists;
    bool storedSet;
    bool recentExists;
    const char* expected;   // "stored", "recent" or "data"
};

TEST_F(CloneWindowParts, TheDialogsStartInTheStoredTheRecentOrTheDataFolder)
{
    // A stored folder that is gone leads straight to the data folder, even with the recent file's
    // folder in place. The recent folder is considered when nothing is stored.
    const StartFolder cases[] = {
        {"stored folder", true, true, true, "stored"},
        {"stored folder gone", false, true, true, "data"},
        {"none stored, recent file's folder", false, false, true, "recent"},
        {"none stored, recent folder gone", false, false, false, "data"},
    };
    std::filesystem::create_directory(folder / "stored");
    std::filesystem::create_directory(folder / "recent");
    for (const StartFolder& c : cases) {
        SCOPED_TRACE(c.name);
        editor.SetCurrentDirectory(c.storedSet ? (folder / (c.storedExists ? "stored" : "gone")).string() : "");
        editor.Recent().Clear();
        // The file a.zcf is not created in either folder, so the choice rests on the folder of the
        // recent path and not on the file.
        editor.Recent().Add((folder / (c.recentExists ? "recent" : "vanished") / "a.zcf").string());
        editor.InitCurrentDirectory("/data");
        const std::string expected = std::string(c.expected) == "data" ? "/data" : (folder / c.expected).string();
        EXPECT_EQ(editor.CurrentDirectory(), expected);
    }
}

} // namespace
