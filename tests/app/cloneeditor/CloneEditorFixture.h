#pragma once

#include "app/cells/CellServices.h"
#include "app/cloneeditor/CloneCommandCells.h"
#include "app/cloneeditor/indMain.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheet/datCh.h"
#include "platform/Registry.h"
#include "support/FakeBandPlan.h"
#include "support/FakeClock.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/FakeReceiverHooks.h"
#include "support/ManualTimerService.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cloneeditor_testing {

// The clone window as a test sees it: the dialogs answer what the test
// chose, and what the editor asks of the window is recorded.
class RecordingEditorView final : public cloneeditor::cuiMainView {
public:
    std::optional<std::string> AskOpenPath(const std::string& folder) override
    {
        dialogFolders.push_back(folder);
        return openAnswer;
    }
    std::optional<std::string> AskSavePath(const std::string& fileName, const std::string& folder) override
    {
        offeredNames.push_back(fileName);
        dialogFolders.push_back(folder);
        return saveAnswer;
    }
    void SetCaption(const std::string& fileName) override { caption = fileName; }
    bool IsWindowVisible() const override { return visible; }
    void DisableWindow() override { ++disabled; }
    void CreateSheet(const std::string& spec, int fontSize, uint8_t /*viewGroups*/, bool forgetColumnWidths,
                     const cloneeditor::SheetPlace* place) override
    {
        openedSheets.push_back(spec);
        sheetFontSize = fontSize;
        columnsForgotten = forgetColumnWidths;
        restoredPlace = place ? std::optional(*place) : std::nullopt;
        sheetShown = true;
    }
    std::optional<cloneeditor::SheetPlace> DestroySheet() override
    {
        if (!sheetShown)
            return std::nullopt;
        sheetShown = false;
        ++sheetsClosed;
        return placeOnClose;
    }
    void ShowTree(cloneeditor::ItemDefinition& shown) override { tree = &shown; }
    const cloneeditor::DefinitionItem* SelectedTreeItem() const override { return selected; }
    bool CanPrintCurrentSheet() const override { return printable; }
    void ShowToolBar(bool shown) override { toolBarShown = shown; }
    void ShowConversion(int panel) override { conversionPanels.push_back(panel); }
    void PrintCurrentSheet() override { ++currentSheetsPrinted; }
    std::optional<cloneeditor::ClonePrintOptions> AskPrintAll(bool bankPreselected) override
    {
        printAllBanks.push_back(bankPreselected);
        return printChoice;
    }
    void PrintAllSheets() override { ++allSheetsPrinted; }
    void CloseWindow() override { ++closed; }
    void FocusScope() override { ++scopeFocused; }
    void ShowRecording() override { ++recordingShown; }

    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAnswer;
    std::vector<std::string> dialogFolders;
    std::vector<std::string> offeredNames;
    std::string caption;
    int sheetsClosed = 0;
    std::vector<std::string> openedSheets;
    int sheetFontSize = 0;
    bool columnsForgotten = false;
    std::optional<cloneeditor::SheetPlace> restoredPlace;
    bool sheetShown = false;
    cloneeditor::SheetPlace placeOnClose;
    cloneeditor::ItemDefinition* tree = nullptr;
    const cloneeditor::DefinitionItem* selected = nullptr;
    bool visible = false;
    int disabled = 0;
    bool printable = false;
    std::optional<bool> toolBarShown;
    std::vector<int> conversionPanels;
    int currentSheetsPrinted = 0;
    std::vector<bool> printAllBanks;
    std::optional<cloneeditor::ClonePrintOptions> printChoice;
    int allSheetsPrinted = 0;
    int closed = 0;
    int scopeFocused = 0;
    int recordingShown = 0;
};

class NoProgress final : public clonetransfer::CloneProgressView {
public:
    void ShowProgress() override {}
    void HideProgress() override {}
    void PaintProgress(int) override {}
};

// The image's clone channel in the row is in use on the frequency.
inline void PutChannel(image::cmcEeprom& image, int row, uint32_t frequency)
{
    sheet::datCh channel(&image);
    channel.Load(sheet::KindCloneCh, row);
    channel.Used = 1;
    channel.Freq = frequency;
    channel.StoreCurrent();
}

// The bus is the program's while the fixture lives, from before the editor
// listens on it.
class InstalledBus {
public:
    explicit InstalledBus(sheet::cmcEvMan& bus) { sheet::InstallEvMan(&bus); }
    ~InstalledBus() { sheet::InstallEvMan(nullptr); }
    InstalledBus(const InstalledBus&) = delete;
    InstalledBus& operator=(const InstalledBus&) = delete;
};

// The GUI thread's timers on a clock the test moves.
struct ManualTimers {
    testing_support::FakeClock clock;
    testing_support::ManualTimerService service{clock};

    void Advance(uint32_t ms) { service.Advance(ms); }
};

inline core::TimerService& ServiceOf(ManualTimers& timers)
{
    return timers.service;
}

inline core::TimerService& ServiceOf(testing_support::TimerTable& timers)
{
    return timers;
}

// The operating state of a clone editor's test: the single-receiver model
// in region 0 without the DV and P25 options, no clone running, the
// receiver powered; and back to no power and the single-receiver model.
void EnterCloneEditorState();
void LeaveCloneEditorState();

// The model the receiver is identified as.
void SetConnectedModel(int model);

// What a clone editor runs in: the single-receiver model in region 0 over
// the program's text table, the timers given, fake engines and windows,
// message boxes that answer as the test says and a registry in a temporary
// folder. The receiver is powered. The editor itself, and its window, are
// the deriving fixture's.
template <typename Timers>
class CloneEditorEnvironment : public ::testing::Test, protected testing_support::TempSettings {
protected:
    CloneEditorEnvironment() { EnterCloneEditorState(); }
    ~CloneEditorEnvironment() override { LeaveCloneEditorState(); }

    // The program's text table, from before anything reads it.
    const int textsGiven = sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    Timers timers;
    sheet::cmcEvMan bus{ServiceOf(timers)};
    InstalledBus installedBus{bus};
    testing_support::FakeBandPlan bandPlan;
    testing_support::FakeModeAvailability modes;
    testing_support::FakeEngines engines;
    testing_support::FakeWindows windows;
    testing_support::FakePrompts prompts;
};

// The clone editor without its window: what the editor asks of the window
// is recorded, and the cell engine's services are the editor's.
template <typename Timers>
class BasicCloneEditorFixture : public CloneEditorEnvironment<Timers> {
protected:
    BasicCloneEditorFixture()
    {
        cells::InstallCellServices(&services);
        cloneeditor::AttachCloneEditor(&editor);
        SetModel(image::ModelSingle);
    }

    ~BasicCloneEditorFixture() override
    {
        cloneeditor::AttachCloneEditor(nullptr);
        cells::InstallCellServices(nullptr);
    }

    // The model is connected and the editor starts a new document of it.
    void SetModel(int model)
    {
        SetConnectedModel(model);
        editor.LoadDocument();
    }

    RecordingEditorView view;
    NoProgress progress;
    cloneeditor::indMain editor{this->prompts, view, progress, this->registry};
    cells::CellServices services = cloneeditor::CloneEditorCellServices(editor);
};

using CloneEditorFixture = BasicCloneEditorFixture<ManualTimers>;

} // namespace cloneeditor_testing
