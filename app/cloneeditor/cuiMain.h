#pragma once

#include "app/clone/ImageNormalisation.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/cloneeditor/StopActivitiesForClone.h"
#include "app/cloneeditor/cmcRecent.h"
#include "app/clonetransfer/CloneResult.h"
#include "app/clonetransfer/indCloneMan.h"
#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/core/cmcTask.h"
#include "app/core/cmcTick.h"
#include "app/image/ImageLayout.h"
#include "app/image/cmcEeprom.h"
#include "app/sheet/cmcEvMan.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cloneeditor {

// Where the user was in a sheet: the cursor's column and row, the leftmost
// column and the top row shown, and whether the sheet had the focus.
struct SheetPlace {
    int col = 0;
    int row = 0;
    int leftCol = 0;
    int topRow = 0;
    bool focused = false;
};

// Which clone sheets printing all takes: the memory channels' pages, the
// banks' pages.
struct ClonePrintOptions {
    uint8_t allChannels = 0;
    uint8_t bankChannels = 0;
};

// What the clone editor asks of its window: the file dialogs, the caption,
// the sheet on the right, printing, the tool bar, the conversion and
// information dialogs. The window installs its answers; without a window the
// dialogs are cancelled and everything else does nothing.
class cuiMainView : public CloneActivityWindows {
public:
    // The path chosen in the open dialog (default extension and filter from
    // GI_Sys_Dialog_FOpen, starting in folder); nullopt when cancelled.
    virtual std::optional<std::string> AskOpenPath(const std::string& /*folder*/) { return std::nullopt; }
    // The path chosen in the save dialog, offering the file name.
    virtual std::optional<std::string> AskSavePath(const std::string& /*fileName*/, const std::string& /*folder*/)
    {
        return std::nullopt;
    }
    // The caption: the document's file name, to which the window adds " - "
    // and the application title.
    virtual void SetCaption(const std::string& /*fileName*/) {}
    virtual void SetBusyCursor(bool /*busy*/) {}
    virtual bool IsWindowVisible() const { return false; }
    // Disabled while a transfer runs; the end of the clone-busy state
    // enables every window again.
    virtual void DisableWindow() {}
    virtual void CloseWindow() {}
    virtual void ShowToolBar(bool /*shown*/) {}

    // The sheet shown on the right: created for the spec at the font size
    // (percent) with the View menu's column groups (tone, canceller, P25 and
    // D-STAR shown, bits 0 to 3), measuring its columns again when asked, with the cursor and
    // scroll position of place when one is given; destroyed, giving where
    // its cursor was and whether it had the focus (nullopt when no built
    // sheet was shown).
    virtual void CreateSheet(const std::string& /*spec*/, int /*fontSize*/, uint8_t /*viewGroups*/,
                             bool /*forgetColumnWidths*/, const SheetPlace* /*place*/)
    {
    }
    virtual std::optional<SheetPlace> DestroySheet() { return std::nullopt; }
    // After a sheet was created in the visible, enabled window: the focus
    // goes to the sheet's grid, or to the tree.
    virtual void FocusSheetOrTree(bool /*sheet*/) {}
    virtual bool CanPrintCurrentSheet() const { return false; }
    virtual void PrintCurrentSheet() {}
    // The print setting dialog with "Bank CH" checked, or "All"; the two
    // choices on OK, nullopt when cancelled.
    virtual std::optional<ClonePrintOptions> AskPrintAll(bool /*bankPreselected*/) { return std::nullopt; }
    // Prints every sheet of the tree that the print options take.
    virtual void PrintAllSheets() {}

    // The conversion dialog on its "PC --> Receiver" (1) or "Receiver -->
    // PC" (0) panel.
    virtual void ShowConversion(int /*panel*/) {}
    // The clone information dialog, built from GI_Sheet_CloneInfo.
    virtual void ShowInformation() {}

    // The navigation tree: shown anew from the items, its marks redrawn,
    // its root selected, and the item the user has selected (nullptr for
    // none).
    virtual void ShowTree(ItemDefinition& /*tree*/) {}
    virtual void ShowTreeMarks() {}
    virtual void SelectTreeRoot() {}
    virtual const DefinitionItem* SelectedTreeItem() const { return nullptr; }
};

// The clone window's view options and sheet font, which the window stores.
struct CloneViewOptions {
    uint8_t tsql = 1;
    uint8_t canceller = 1;
    uint8_t dv = 1;
    uint8_t p25 = 1;
    int32_t fontSize = 80;          // percent
    uint8_t toolBar = 1;
    uint8_t forgetColumnWidths = 0; // the next sheet measures its columns again
};

// The view-option groups of the clone channel sheets.
enum class CloneView { Tsql, Canceller, Dv, P25 };

// The clone editor's controller: the document (the current memory image,
// its file path and modified state), the commands of the clone window's
// menu, tool bar and tree, the clone transfers through the job manager and
// the data check before a write. The model and its options come from the
// operating state; the receiver's features decide the normalisation. GUI
// thread only.
class cuiMain {
public:
    static constexpr int RecentFiles = 4;
    static constexpr int ReceiverInfoSize = 24;

    cuiMain(core::Prompts& prompts, cuiMainView& view, clonetransfer::CloneProgressView& progress,
            const core::RegistryHelper& registry);
    virtual ~cuiMain();
    cuiMain(const cuiMain&) = delete;
    cuiMain& operator=(const cuiMain&) = delete;

    static constexpr int TaskIntervalMs = 50;
    static constexpr int TreeDelayMs = 250;

    // The default image of the model and region becomes the untitled,
    // unmodified document.
    void LoadDocument();
    // The window's parts that need no widgets: the document, the tree; then
    // the task that reopens the sheet and checks the data after changes.
    void BuildWindow();
    // Every showing of the window starts a new untitled document, and so
    // does hiding it.
    void OnFormShow();
    void OnFormClose();
    // Whether the window may close: not while it is disabled (a transfer or
    // the information dialog), nor when the user cancels saving changes.
    bool OnFormCloseQuery(bool windowEnabled);
    // The connected model or the region variant changed: the model codes and
    // the tree follow, and a new document of the model's default image
    // starts when the model or the region differ from the loaded one's.
    void ApplyModelChange();
    // The folder the file dialogs start in: the stored one when it exists,
    // else recent file 0's folder when that exists, else the data folder.
    void InitCurrentDirectory(const std::string& dataFolder);

    // Sheets. Opening closes the sheet shown, then creates the spec's sheet
    // where the user last left it; closing keeps that place, one entry per
    // spec, newest first.
    void OpenSheet(const std::string& spec);
    void CloseSheet();
    bool HasSheet() const { return !sheetSpec_.empty(); }
    const std::string& SheetSpec() const { return sheetSpec_; }
    // Runs the selected tree item's cell, or without a tree opens the
    // newest sheet of the history.
    void ReopenSheet();
    // The tree's selection changed to the item: its sheet opens unless it is
    // shown.
    void OnTreeChange(const DefinitionItem& item);

    // The tree: built from GI_Tree_Main, adjusted to the model, its marks
    // from the data check.
    void BuildTree();
    ItemDefinition* Tree() { return tree_.get(); }
    void RefreshTreeMarks();
    // A cell changed data: the tree's marks are checked again 250 ms later.
    void StartTreeDelay();
    // The 50-ms step: reopens the sheet the window lost, and runs the data
    // check once the tree delay has run out.
    void OnTask();

    // File commands; the int results are 0 on success, 1 otherwise.
    void FileNew();
    int OpenFileDialog();
    int OpenFile(const std::string& path);
    int SaveFile(const std::string& path);
    int SaveAsDialog();
    // Save As for an untitled document, else save under its path.
    int Save();
    // Whether unsaved changes may go: Yes when there were none or they were
    // saved, No when the user declined saving, Cancel when the user
    // cancelled or the saving failed.
    core::PromptAnswer AskSaveChanges(bool askNewName);
    // Nobody is there to answer the question (a signal ends the program):
    // unsaved changes are kept in a new recovery file of the data folder,
    // and the prompts told which; the document's own file is left as it is.
    void KeepUnsavedChanges();

    // Document state.
    std::string GetFilePath() const;
    void SetFilePath(const std::string& path);
    bool IsUntitled() const { return path_.empty(); }
    bool IsModified();
    void MarkSaved();
    void MarkModified();
    const std::string& CurrentDirectory() const { return currentDirectory_; }
    void SetCurrentDirectory(const std::string& folder) { currentDirectory_ = folder; }
    cmcRecent& Recent() { return recent_; }

    // Clone transfers; each is entered after StopActivitiesForClone allowed
    // it and ends the clone-busy state on every path but a refusal while a
    // job runs, which leaves it to that job.
    void CloneRead();
    void CloneWrite();
    void CloneInfo();
    // Errors and warnings of the data check over GI_WarningCheckList, with
    // the specs of the sheets that have them.
    struct CheckResult {
        int errors = 0;
        int warnings = 0;
        std::vector<std::string> errorSpecs;
        std::vector<std::string> warningSpecs;
    };
    CheckResult CheckData();

    // View options.
    CloneViewOptions& Options() { return options_; }
    ClonePrintOptions& PrintOptions() { return printOptions_; }
    // Whether the clone model has the function of the view group.
    bool IsViewAvailable(CloneView view) const;
    bool IsViewOn(CloneView view) const;
    void ToggleView(CloneView view);
    void SetFontSize(int percent);
    // The View menu's column groups as the clone channel sheets take them:
    // tone, canceller, P25 and D-STAR shown, bits 0 to 3.
    uint8_t ViewGroups() const;
    // Whether printing all takes the bank sheets (true) or the memory channel
    // and scan-edge sheets (false), as the print options say.
    bool PrintsInAll(bool bankPage) const;
    // The sheet specs of the tree's nodes in tree order, which printing all
    // prints.
    std::vector<std::string> TreeSheetSpecs() const;
    void ToggleToolBar();

    // The first 16 characters of the receiver information of the last
    // identification.
    std::array<char, 16> InfoComment() const;
    cuiMainView& View() { return view_; }
    core::Prompts& Prompts() { return prompts_; }
    image::cmcEeprom& Image() { return image_; }
    image::cmcEeprom& Defaults() { return defaults_; }
    clonetransfer::indCloneMan& JobManager() { return jobs_; }
    int32_t ModelCode1() const { return modelCode1_; }
    int32_t ModelCode2() const { return modelCode2_; }

protected:
    // The model codes the editor checks files and receivers against; both 0
    // here.
    virtual void SetModelCodes();
    // After an image was opened or read; nothing here.
    virtual void AfterLoad() {}
    // The model-specific items of the tree; nothing here.
    virtual void AdjustTree(ItemDefinition& /*tree*/) {}
    void SetCodes(int32_t code1, int32_t code2);

    int Model() const;
    cloning::ImageFeatures Features() const;
    void NormaliseImage(image::cmcEeprom& image);

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    static bool CheckMapRevision(void* user, int revision);
    static void CheckIdResult(void* user, clonetransfer::dst_CDrv_Result& result);
    static void CheckReadResult(void* user, clonetransfer::dst_CDrv_Result& result);
    static void OnReadIdChecked(void* user, clonetransfer::dst_CDrv_Result& result);
    static void OnReadDone(void* user, clonetransfer::dst_CDrv_Result& result);
    static void OnWriteIdChecked(void* user, clonetransfer::dst_CDrv_Result& result);
    static void OnWriteDone(void* user, clonetransfer::dst_CDrv_Result& result);
    static void OnInfoIdChecked(void* user, clonetransfer::dst_CDrv_Result& result);

    void ReadIdChecked(const clonetransfer::dst_CDrv_Result& result);
    void ReadDone(const clonetransfer::dst_CDrv_Result& result);
    void WriteIdChecked(const clonetransfer::dst_CDrv_Result& result);
    void WriteDone(const clonetransfer::dst_CDrv_Result& result);
    void InfoIdChecked(const clonetransfer::dst_CDrv_Result& result);
    void StartIdCheck(clonetransfer::indCloneMan::Handler completion);
    void UpdateCaption();
    void ScheduleTask();
    void LoadDefaults();
    void DiscardChanges();
    std::string FileNamePart() const;
    bool Confirm(const std::string& text);
    void FileTaken(const std::string& path);
    // The image normalised and written to the file; false when the writer
    // failed (it showed its box).
    bool WriteImage(const std::string& path);

    core::Prompts& prompts_;
    cuiMainView& view_;
    const core::RegistryHelper& registry_;
    int32_t modelCode1_ = 0;
    int32_t modelCode2_ = 0;
    std::string currentDirectory_;
    std::string path_;
    uint8_t modified_ = 0;
    cmcRecent recent_{RecentFiles};
    std::array<uint8_t, ReceiverInfoSize> receiverInfo_{};
    uint8_t writeConfirmed_ = 0;
    image::cmcEeprom image_{image::ImageSize};
    image::cmcEeprom defaults_{image::ImageSize};
    image::cmcEeprom saved_{image::ImageSize};
    int defaultRegion_ = -1;
    CloneViewOptions options_;
    ClonePrintOptions printOptions_;
    clonetransfer::indCloneMan jobs_;

    struct HistoryEntry {
        std::string spec;
        SheetPlace place;
    };
    std::string sheetSpec_;
    bool focusOnSheet_ = false;
    std::list<HistoryEntry> history_;
    std::unique_ptr<ItemDefinition> tree_;
    core::cmcTick treeDelay_;
    core::cmcTask task_;
};

} // namespace cloneeditor
