/*
 * Controls the clone editor: holds the memory image being edited and moves it between files, the
 * receiver and the sheets. Three images work together: the current one, the defaults a new
 * document starts from, and a copy of the last clean state, against which changes are found.
 * Commands that replace the image close the open sheet, and the periodic task opens one again
 * while the window is visible. Transfers run in steps through job callbacks: an identification
 * first, then the read or write that its completion starts. LoadDocument or BuildWindow has to
 * come first, as it loads the defaults and the model codes.
 */
#include "app/cloneeditor/cuiMain.h"

#include "app/cells/indActiveCell.h"
#include "app/clone/DefaultImages.h"
#include "app/clone/ImageHeader.h"
#include "app/clone/RangeLists.h"
#include "app/clone/cmcZcfFile.h"
#include "app/core/AnsiCodePage.h"
#include "app/core/Common.h"
#include "app/core/DataFolder.h"
#include "app/core/InternalFault.h"
#include "app/core/RecoveryFile.h"
#include "app/core/RegionVariant.h"
#include "app/core/TextHelpers.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WatchModes.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"

#include <algorithm>
#include <filesystem>

namespace cloneeditor {
namespace {

namespace fs = std::filesystem;

// Only a display and dialog name. Whether a document is untitled is decided by an empty path_, so
// a file really called "Untitled" still counts as a named document.
constexpr std::string_view UntitledName = "Untitled";
// Has to stay within ReceiverInfoSize (24) and equal the array size that InfoComment returns (16).
constexpr int InfoCommentLength = 16;
// A receiver whose information byte 19 is above 1 is none this editor serves.
constexpr int InfoLimitByte = 19;

// The column widths the clone sheets forget when the font size changes.
constexpr std::string_view ColumnWidthKeys[] = {
    "Clone\\Display\\memory\\colwidth",
    "Clone\\Display\\bank\\colwidth",
    "Clone\\Display\\skiparea\\colwidth",
    "Clone\\Display\\automode\\colwidth",
};

// A template so that the const options of IsViewOn give a const reference and the others a
// writable one. The default branch stands for Tsql and makes each path return a reference.
template <typename Options>
auto& ViewFlag(Options& options, CloneView view)
{
    switch (view) {
    case CloneView::Canceller: return options.canceller;
    case CloneView::Dv: return options.dv;
    case CloneView::P25: return options.p25;
    default: return options.tsql;
    }
}

// The pointer has to be the cuiMain* that was registered, which is why the registrations in this
// class pass plain "this": a cast back from void* does not adjust a pointer of another class type.
cuiMain& Editor(void* user)
{
    return *static_cast<cuiMain*>(user);
}

std::string Joined(std::string_view key)
{
    return core::JoinGTexValues(sheet::GTex(), key);
}

} // namespace

// Registers "this" with the job manager, the event bus and the task, so the object has to stay at
// its address; copying is deleted. No document is loaded here, because LoadDocument calls the
// virtual SetModelCodes, which would not reach a derived class during construction.
cuiMain::cuiMain(core::Prompts& prompts, cuiMainView& view, clonetransfer::CloneProgressView& progress,
                 const core::RegistryHelper& registry)
    : prompts_(prompts)
    , view_(view)
    , registry_(registry)
    , jobs_(prompts, progress)
    , task_(core::cmcTask::Calling<&cuiMain::OnTask>(*this))
{
    jobs_.SetIdHandler(CheckIdResult, this);
    jobs_.SetReadHandler(CheckReadResult, this);
    sheet::EvMan().AddListener(OnEvent, this);
}

cuiMain::~cuiMain()
{
    // The bus holds a raw pointer to this object, so the same function and user pair given to
    // AddListener is taken out before the members go.
    sheet::EvMan().RemoveListener(OnEvent, this);
}

// The information command asks through the bus; a starting identification
// disables the visible window; the bank map follows every change of the
// channels' bank places; the tree follows the model.
void cuiMain::OnEvent(void* user, const sheet::cmcEvent& event)
{
    cuiMain& editor = Editor(user);
    if (event.number == sheet::EvOpenCloneInfo) {
        editor.CloneInfo();
    } else if (event.number == sheet::EvCloneModelChanged && editor.tree_) {
        // The model-specific items are adjusted before the view shows the tree. A model change
        // before BuildTree does nothing here, since there is no tree yet.
        editor.AdjustTree(*editor.tree_);
        editor.view_.ShowTree(*editor.tree_);
    } else if (event.number == sheet::EvCloneJobStarted && editor.view_.IsWindowVisible()) {
        editor.view_.DisableWindow();
    } else if (event.number == sheet::EvCloneBankMapChanged) {
        image::RebuildBankSlotIndex(editor.image_);
    }
}

int cuiMain::Model() const
{
    // Any type other than the dual model counts as the single one, so callers have just two cases
    // to handle.
    return core::Common.mtype == image::ModelDual ? image::ModelDual : image::ModelSingle;
}

cloning::ImageFeatures cuiMain::Features() const
{
    // Gathered afresh on each call, so a changed region or option takes effect at the next
    // normalisation without any notice to this class.
    return {Model(), core::RegionVariant(), rxlogic::ControlBar.Units.Dsp != 0, rxlogic::IsDvOptionOn(),
            rxlogic::IsP25OptionOn()};
}

void cuiMain::NormaliseImage(image::cmcEeprom& image)
{
    cloning::NormaliseImage(image, defaults_, Features());
}

void cuiMain::SetModelCodes()
{
    SetCodes(0, 0);
}

void cuiMain::SetCodes(int32_t code1, int32_t code2)
{
    modelCode1_ = code1;
    modelCode2_ = code2;
}

void cuiMain::LoadDefaults()
{
    // The region returned by the loader is remembered, and ApplyModelChange compares it later to
    // decide whether these defaults still fit.
    defaultRegion_ = cloning::LoadDefaultImage(Model(), core::RegionVariant(), defaults_);
    image_.Assign(defaults_);
    MarkSaved();
    CloseSheet();
}

void cuiMain::LoadDocument()
{
    SetModelCodes();
    LoadDefaults();
    path_.clear();
    UpdateCaption();
}

void cuiMain::BuildWindow()
{
    LoadDocument();
    BuildTree();
    // The bank-slot index is kept past the receiver part of every image: an
    // image too small to hold it would be overwritten by the index.
    if (image::ImageSize < image::layout::BankSlotIndex)
        core::RaiseInternalFault("Self Check Error.\nEEPROM Map is too large.");
    ScheduleTask();
}

// The changes are dropped without a question.
void cuiMain::DiscardChanges()
{
    // The clean copy is moved to the current image, not the other way round: the edited data stays
    // in image_ until FileNew puts the defaults there, but it no longer counts as a change.
    saved_.Assign(image_);
    modified_ = 0;
}

void cuiMain::OnFormShow()
{
    // Has to precede FileNew, whose save question would otherwise come up for the edits of the
    // previous showing.
    DiscardChanges();
    UpdateCaption();
    FileNew();
}

void cuiMain::OnFormClose()
{
    DiscardChanges();
    FileNew();
}

bool cuiMain::OnFormCloseQuery(bool windowEnabled)
{
    // A disabled window is refused before any question is asked. The answer No lets the window
    // close too; the changes are then dropped by OnFormClose.
    return windowEnabled && AskSaveChanges(false) != core::PromptAnswer::Cancel;
}

void cuiMain::ApplyModelChange()
{
    // The old codes are kept because SetModelCodes overwrites them, and the comparison below needs
    // both. The event goes out after the new codes are set, so listeners already see them.
    const int32_t code1 = modelCode1_;
    const int32_t code2 = modelCode2_;
    SetModelCodes();
    sheet::EvMan().Send(sheet::EvCloneModelChanged);
    // Turns off the views the new model or region does not have. Tsql is left out because
    // IsViewAvailable holds it available on any model.
    for (CloneView view : {CloneView::Canceller, CloneView::P25, CloneView::Dv}) {
        if (!IsViewAvailable(view))
            ViewFlag(options_, view) = 0;
    }
    // With the codes of this class, 0 and 0 before and after, only a changed region loads new
    // defaults; a derived class that sets real codes also gets them when either code differs.
    if (defaultRegion_ == core::RegionVariant() && code1 == modelCode1_ && code2 == modelCode2_)
        return;
    LoadDefaults();
}

void cuiMain::InitCurrentDirectory(const std::string& dataFolder)
{
    std::error_code error;
    if (!currentDirectory_.empty()) {
        if (fs::is_directory(currentDirectory_, error))
            return;
    } else {
        // An empty recent list gives "" here, whose parent folder is "" as well, so the test below
        // passes over it. The error_code overload of is_directory reports a failure as false
        // instead of throwing.
        const std::string recentFolder = fs::path(recent_.GetPath(0)).parent_path().string();
        if (!recentFolder.empty() && fs::is_directory(recentFolder, error)) {
            currentDirectory_ = recentFolder;
            return;
        }
    }
    currentDirectory_ = dataFolder;
}

// --- sheets and tree --------------------------------------------------------

void cuiMain::OpenSheet(const std::string& spec)
{
    // Closing first stores the old sheet's place in the history, so opening the same spec again
    // finds the cursor and scroll position it had a moment ago.
    CloseSheet();
    const auto kept = std::find_if(history_.begin(), history_.end(),
                                   [&spec](const HistoryEntry& entry) { return entry.spec == spec; });
    view_.CreateSheet(spec, options_.fontSize, ViewGroups(), options_.forgetColumnWidths != 0,
                      kept == history_.end() ? nullptr : &kept->place);
    // The request holds for one sheet only and is cleared as soon as that sheet has been created.
    options_.forgetColumnWidths = 0;
    sheetSpec_ = spec;
    if (view_.IsWindowVisible())
        view_.FocusSheetOrTree(focusOnSheet_);
    ScheduleTask();
}

void cuiMain::CloseSheet()
{
    const std::optional<SheetPlace> place = view_.DestroySheet();
    // The place is filed under sheetSpec_, so the spec may be cleared only afterwards. Removing
    // the old entry before the push keeps one entry per spec: with A, B in the history, closing B
    // gives B, A. When the view reports no built sheet, the history and the focus side stay as
    // they were.
    if (place && HasSheet()) {
        std::erase_if(history_, [this](const HistoryEntry& entry) { return entry.spec == sheetSpec_; });
        history_.push_front({sheetSpec_, *place});
        focusOnSheet_ = place->focused;
    }
    sheetSpec_.clear();
    // With the spec empty and the window visible, the task now has work and calls ReopenSheet.
    // That is how other methods refresh the display: they just close the sheet.
    ScheduleTask();
}

void cuiMain::ReopenSheet()
{
    if (tree_) {
        if (const DefinitionItem* selected = view_.SelectedTreeItem())
            RunItem(*selected);
    } else if (!history_.empty()) {
        // The front entry is the sheet closed last.
        OpenSheet(history_.front().spec);
    }
}

void cuiMain::OnTreeChange(const DefinitionItem& item)
{
    // Without this test, selecting the item of the sheet already shown would run its cell again.
    if (HasSheet() && sheetSpec_ == item.Spec())
        return;
    RunItem(item);
}

void cuiMain::BuildTree()
{
    tree_ = std::make_unique<ItemDefinition>(sheet::GTex(), "GI_Tree_Main", ItemDefinition::Shape::Tree);
    AdjustTree(*tree_);
    CloseSheet();
    view_.ShowTree(*tree_);
    RefreshTreeMarks();
    view_.SelectTreeRoot();
}

void cuiMain::RefreshTreeMarks()
{
    if (!tree_)
        return;
    const CheckResult check = CheckData();
    for (DefinitionItem& root : tree_->Items()) {
        ClearMarks(root);
        // Several check lines can name the same sheet, so a spec may be in both lists; the error
        // pass therefore comes after the warning pass.
        MarkNodes(root, check.warningSpecs, 1);
        MarkNodes(root, check.errorSpecs, 0);
    }
    view_.ShowTreeMarks();
}

void cuiMain::StartTreeDelay()
{
    treeDelay_.Start(TreeDelayMs);
    // With a sheet open the task is idle, at interval -1, and would not notice the delay, so it is
    // scheduled anew once the delay has started.
    ScheduleTask();
}

void cuiMain::OnTask()
{
    if (!HasSheet() && view_.IsWindowVisible())
        ReopenSheet();
    if (treeDelay_.IsRunning() && treeDelay_.Remaining() == 0) {
        RefreshTreeMarks();
        sheet::EvMan().Post(sheet::EvCloneChecked, 0, 0);
    }
    ScheduleTask();
}

// The task runs only while it has work: a sheet to reopen or a check due.
void cuiMain::ScheduleTask()
{
    const bool work = treeDelay_.IsRunning() || (!HasSheet() && view_.IsWindowVisible());
    task_.SetInterval(work ? TaskIntervalMs : -1);
}

// --- document state --------------------------------------------------------

std::string cuiMain::GetFilePath() const
{
    if (!path_.empty())
        return path_;
    return (fs::path(currentDirectory_) / UntitledName).string();
}

std::string cuiMain::FileNamePart() const
{
    return fs::path(GetFilePath()).filename().string();
}

void cuiMain::SetFilePath(const std::string& path)
{
    path_ = path;
    UpdateCaption();
}

void cuiMain::UpdateCaption()
{
    view_.SetCaption(FileNamePart());
}

bool cuiMain::IsModified()
{
    // The flag sticks: once set, it is cleared only by MarkSaved or DiscardChanges, even if the
    // user types the old values back. The images are compared only while it is clear.
    if (!modified_ && image_.IsDifferent(saved_))
        MarkModified();
    return modified_;
}

void cuiMain::MarkSaved()
{
    saved_.Assign(image_);
    modified_ = 0;
    UpdateCaption();
}

void cuiMain::MarkModified()
{
    modified_ = 1;
    UpdateCaption();
}

// --- file commands ---------------------------------------------------------

core::PromptAnswer cuiMain::AskSaveChanges(bool askNewName)
{
    // An edit still open in a cell has to reach the image before the comparison, or it would be
    // missed.
    sheet::CommitCellEdit();
    // Compared afresh, so that a change no cell reported is not lost.
    if (!IsModified())
        return core::PromptAnswer::Yes;
    const std::string text = askNewName ? std::string("Clone Data have changed.\nSave the changes ?")
                                        : "Clone Data have changed.\nSave the changes to " + FileNamePart() + "?";
    switch (prompts_.Show(text, core::PromptIcon::Warning, core::PromptButtons::YesNoCancel)) {
    case core::PromptAnswer::Yes: {
        // With askNewName the dialog comes even for a named document, because OpenFile is about to
        // read that very path and saving there would replace the data to be read.
        const int failed = IsUntitled() || askNewName ? SaveAsDialog() : SaveFile(GetFilePath());
        // A failed or cancelled save counts as Cancel, so the caller stops and the unsaved image
        // is not replaced.
        return failed ? core::PromptAnswer::Cancel : core::PromptAnswer::Yes;
    }
    case core::PromptAnswer::No:
        return core::PromptAnswer::No;
    default:
        return core::PromptAnswer::Cancel;
    }
}

void cuiMain::FileNew()
{
    if (AskSaveChanges(false) == core::PromptAnswer::Cancel)
        return;
    // Takes the defaults already in memory, so no default image is loaded again; saved_ then
    // follows through MarkSaved.
    image_.Assign(defaults_);
    MarkSaved();
    SetFilePath("");
    CloseSheet();
}

int cuiMain::OpenFileDialog()
{
    sheet::CommitCellEdit();
    const std::optional<std::string> chosen = view_.AskOpenPath(currentDirectory_);
    return chosen ? OpenFile(*chosen) : 1;
}

bool cuiMain::CheckMapRevision(void*, int revision)
{
    // Accepts revisions below 2, which covers the revision 1 that WriteImage stores.
    return revision < 2;
}

int cuiMain::OpenFile(const std::string& path)
{
    // The comparison ignores case, so reopening the document's own file is recognised however its
    // path is written in upper or lower case.
    if (AskSaveChanges(core::AnsiSameText(path, path_)) == core::PromptAnswer::Cancel)
        return 1;
    // The file is read into a copy, and the document is replaced only after the read, the header
    // check and the coverage check have all succeeded. Until then a bad file changes nothing in
    // it.
    image::cmcEeprom copy(image_.GetSize());
    view_.SetBusyCursor(true);
    cloning::cmcZcfFile file(prompts_);
    file.SetImage(copy);
    file.SetModelCode1(modelCode1_);
    file.SetModelCode2(modelCode2_);
    file.SetMapRevisionCheck(CheckMapRevision, this);
    int result = file.Read(path);
    if (result == cloning::ZcfOk && !cloning::CheckImageHeader(copy, Model(), true)) {
        cloning::ShowFileError(prompts_, cloning::ZcfData);
        result = cloning::ZcfData;
    } else if (result == cloning::ZcfOk) {
        result = file.CheckCoverage(cloning::FileRanges(Model()));
        cloning::ShowFileError(prompts_, result);
    }
    if (result == cloning::ZcfOk) {
        image_.Assign(copy);
        // AfterLoad runs before FileTaken, whose MarkSaved then takes any change made by a derived
        // class as part of the clean state.
        AfterLoad();
        FileTaken(path);
        CloseSheet();
    }
    view_.SetBusyCursor(false);
    return result == cloning::ZcfOk ? 0 : 1;
}

bool cuiMain::WriteImage(const std::string& path)
{
    // Normalises the document itself, not a copy, so that the image in memory equals the one in
    // the file when FileTaken marks it saved.
    NormaliseImage(image_);
    view_.SetBusyCursor(true);
    cloning::cmcZcfFile file(prompts_);
    file.SetImage(image_);
    file.SetModelCode1(modelCode1_);
    file.SetModelCode2(modelCode2_);
    file.SetMapRevision(1);
    const int result = file.Write(path, cloning::FileRanges(Model()));
    view_.SetBusyCursor(false);
    return result == cloning::ZcfOk;
}

int cuiMain::SaveFile(const std::string& path)
{
    sheet::CommitCellEdit();
    // On failure the path, the recent list and the clean copy stay untouched, so the document
    // still belongs to its former file.
    if (!WriteImage(path))
        return 1;
    FileTaken(path);
    return 0;
}

void cuiMain::KeepUnsavedChanges()
{
    sheet::CommitCellEdit();
    if (!IsModified())
        return;
    const std::string name = fs::path(FileNamePart()).stem().string();
    // Calls WriteImage directly instead of SaveFile, so the recovery file becomes neither the
    // document's path nor a recent file, and the changes still count as unsaved. The name passed
    // is the stem: "radio.abc" gives "radio", an untitled document "Untitled".
    core::KeepInRecoveryFile(prompts_, core::GetUserDataFolder(), name, sheet::GTex().GetLine("GI_Sys_Dialog_FOpen", 0),
                             "Clone Data have changed.",
                             [this](const fs::path& path) { return WriteImage(path.string()); });
}

// The document is the file's now: its folder, its name, first of the recent
// files, saved.
void cuiMain::FileTaken(const std::string& path)
{
    currentDirectory_ = fs::path(path).parent_path().string();
    SetFilePath(path);
    recent_.Add(path);
    MarkSaved();
}

int cuiMain::SaveAsDialog()
{
    const std::optional<std::string> chosen = view_.AskSavePath(FileNamePart(), currentDirectory_);
    return chosen ? SaveFile(*chosen) : 1;
}

int cuiMain::Save()
{
    return IsUntitled() ? SaveAsDialog() : SaveFile(GetFilePath());
}

// --- view options ----------------------------------------------------------

bool cuiMain::IsViewAvailable(CloneView view) const
{
    // D-STAR and P25 need the dual model and their option together; the canceller depends on the
    // region alone.
    const bool dual = Model() == image::ModelDual;
    // clang-format off
    switch (view) {
    case CloneView::Canceller: return core::IsCancellerRegion();
    case CloneView::Dv: return dual && rxlogic::IsDvOptionOn();
    case CloneView::P25: return dual && rxlogic::IsP25OptionOn();
    default: return true;
    }
    // clang-format on
}

bool cuiMain::IsViewOn(CloneView view) const
{
    return ViewFlag(options_, view) != 0;
}

void cuiMain::ToggleView(CloneView view)
{
    auto& flag = ViewFlag(options_, view);
    flag = flag ? 0 : 1;
    // The sheet has to be created again to take the new column groups; its place is kept in the
    // history meanwhile.
    CloseSheet();
}

uint8_t cuiMain::ViewGroups() const
{
    // All four views on give 1 + 2 + 4 + 8 = 15; with only the canceller off the result is 13.
    return static_cast<uint8_t>((options_.tsql ? 1 : 0) | (options_.canceller ? 2 : 0) | (options_.p25 ? 4 : 0) |
                                (options_.dv ? 8 : 0));
}

bool cuiMain::PrintsInAll(bool bankPage) const
{
    return (bankPage ? printOptions_.bankChannels : printOptions_.allChannels) != 0;
}

std::vector<std::string> cuiMain::TreeSheetSpecs() const
{
    return tree_ ? tree_->Specs() : std::vector<std::string>();
}

void cuiMain::SetFontSize(int percent)
{
    options_.fontSize = percent;
    // The flag reaches just the next sheet created; deleting the stored keys below covers the
    // widths kept for the other kinds of clone sheet.
    options_.forgetColumnWidths = 1;
    for (std::string_view key : ColumnWidthKeys)
        registry_.RegDeleteKey(platform::Hive::CurrentUser, core::SettingsRootKey, key);
    CloseSheet();
}

void cuiMain::ToggleToolBar()
{
    options_.toolBar = options_.toolBar ? 0 : 1;
    view_.ShowToolBar(options_.toolBar != 0);
}

std::array<char, 16> cuiMain::InfoComment() const
{
    // All zero until an identification has delivered its information. The 16 characters need not
    // end in a zero, so the result is not to be used as a C string.
    std::array<char, InfoCommentLength> comment{};
    std::copy_n(receiverInfo_.begin(), InfoCommentLength, comment.begin());
    return comment;
}

// --- data check ------------------------------------------------------------

cuiMain::CheckResult cuiMain::CheckData()
{
    CheckResult check;
    for (int n = 0;; ++n) {
        // The list has to end with a line starting with '#', which is the loop's only exit.
        const std::string line = sheet::GTex().GetLine("GI_WarningCheckList", n);
        if (line.starts_with('#'))
            return check;
        sheet::cmcCellObj cell;
        cell.ParseNext(line, nullptr, nullptr);
        cells::cmcCellCapsule capsule;
        capsule.cell = &cell;
        cells::indActiveCell::Process(capsule, false);
        const std::string spec = cell.parameter.value_or("");
        // A cell with both flags counts once, as an error. Each count equals the length of its
        // spec list, and a spec named by several lines is listed several times.
        if (capsule.stateFlags & cells::cmcCellCapsule::StateError) {
            check.errorSpecs.push_back(spec);
            ++check.errors;
        } else if (capsule.stateFlags & cells::cmcCellCapsule::StateWarning) {
            check.warningSpecs.push_back(spec);
            ++check.warnings;
        }
    }
}

// --- clone transfers -------------------------------------------------------

void cuiMain::StartIdCheck(clonetransfer::indCloneMan::Handler completion)
{
    jobs_.SetModelCodes(modelCode1_, 0);
    jobs_.StartIdCheck(completion, this);
}

void cuiMain::CloneRead()
{
    // Only Cancel stops the read; after No the unsaved changes are replaced once the read
    // succeeds. The busy state was entered before this call, so it is ended here.
    if (AskSaveChanges(false) == core::PromptAnswer::Cancel) {
        rxlogic::SetCloneBusy(false);
        return;
    }
    if (jobs_.IsBusy())
        return;
    StartIdCheck(OnReadIdChecked);
}

void cuiMain::CheckIdResult(void* user, clonetransfer::dst_CDrv_Result& result)
{
    cuiMain& editor = Editor(user);
    // Results of other jobs and results that already failed pass unchanged. Otherwise the checks
    // below turn an OK into an error by rewriting the result in place.
    if (result.job != clonetransfer::CloneJobIdCheck || result.result != clonetransfer::CloneOk)
        return;
    if (result.modelCode1 != editor.modelCode1_) {
        result.result = clonetransfer::CloneIllegalInformation;
        return;
    }
    if (result.modelCode2 != editor.modelCode2_) {
        result.result = clonetransfer::CloneIncompatibleModel;
        return;
    }
    // The size has to be proved before the copy, which reads exactly 24 bytes and would run past a
    // shorter block.
    if (result.information.GetSize() != ReceiverInfoSize) {
        result.result = clonetransfer::CloneIllegalInformation;
        return;
    }
    // Copied before the last check, so InfoComment shows this receiver's characters even when byte
    // 19 leads to a refusal.
    std::copy_n(result.information.GetData(), ReceiverInfoSize, editor.receiverInfo_.begin());
    if (editor.receiverInfo_[InfoLimitByte] > 1)
        result.result = clonetransfer::CloneIncompatibleModel;
}

void cuiMain::CheckReadResult(void* user, clonetransfer::dst_CDrv_Result& result)
{
    // The header is checked here so that ReadDone, which tests only the result code, does not take
    // an image of the wrong kind into the document.
    if (result.job == clonetransfer::CloneJobRead && result.result == clonetransfer::CloneOk &&
        !cloning::CheckImageHeader(result.image, Editor(user).Model(), true))
        result.result = clonetransfer::CloneBadImage;
}

void cuiMain::OnReadIdChecked(void* user, clonetransfer::dst_CDrv_Result& result)
{
    Editor(user).ReadIdChecked(result);
}

void cuiMain::ReadIdChecked(const clonetransfer::dst_CDrv_Result& result)
{
    if (result.result != clonetransfer::CloneOk)
        return;
    jobs_.SetImageSize(image_.GetSize());
    jobs_.StartRead(cloning::FullImageRanges(Model()), OnReadDone, this);
}

void cuiMain::OnReadDone(void* user, clonetransfer::dst_CDrv_Result& result)
{
    Editor(user).ReadDone(result);
}

void cuiMain::ReadDone(const clonetransfer::dst_CDrv_Result& result)
{
    if (result.result == clonetransfer::CloneOk) {
        sheet::EvMan().Send(sheet::EvCloneTransferDone);
        image_.Assign(result.image);
        AfterLoad();
        // Data from the receiver is in no file yet, so the document is marked changed outright,
        // whatever the comparison with saved_ would say. The empty path makes the next save ask
        // for a name.
        MarkModified();
        SetFilePath("");
        CloseSheet();
    }
    rxlogic::SetCloneBusy(false);
}

void cuiMain::CloneWrite()
{
    sheet::CommitCellEdit();
    if (jobs_.IsBusy())
        return;
    StartIdCheck(OnWriteIdChecked);
}

void cuiMain::OnWriteIdChecked(void* user, clonetransfer::dst_CDrv_Result& result)
{
    Editor(user).WriteIdChecked(result);
}

bool cuiMain::Confirm(const std::string& text)
{
    return prompts_.Show(text, core::PromptIcon::Warning, core::PromptButtons::OkCancel) == core::PromptAnswer::Ok;
}

// A confirmed write passes here twice. The first pass checks the data and asks the user; OK sets
// writeConfirmed_ and starts a second identification. Its completion comes back here, checks the
// data again and starts the transfer, so the receiver is identified anew after the question has
// been answered.
void cuiMain::WriteIdChecked(const clonetransfer::dst_CDrv_Result& result)
{
    if (result.result != clonetransfer::CloneOk || jobs_.IsBusy()) {
        rxlogic::SetCloneBusy(false);
        return;
    }
    sheet::EvMan().Send(sheet::EvCloneTransferDone);
    CloseSheet();
    const CheckResult check = CheckData();
    if (check.errors > 0) {
        prompts_.Show(Joined("GI_Mess_DataError"), core::PromptIcon::Error, core::PromptButtons::Ok);
        rxlogic::SetCloneBusy(false);
        return;
    }
    if (writeConfirmed_) {
        writeConfirmed_ = 0;
        jobs_.SetImageSize(image_.GetSize());
        // The normalisation is no change of the user's: a document without
        // changes stays so.
        const bool modified = IsModified();
        NormaliseImage(image_);
        if (!modified)
            saved_.Assign(image_);
        // Channels are repaired in a copy that goes only to the receiver; the document keeps them
        // as the user left them.
        image::cmcEeprom copy(image_);
        cloning::RepairInvalidChannels(copy, defaults_);
        jobs_.StartWrite(copy, cloning::WriteOrderRanges(Model()), OnWriteDone, this);
        return;
    }
    // One question either way: with 0 warnings the plain confirmation, with 2 warnings and no
    // errors the warning text. Errors never get this far.
    if (!Confirm(Joined(check.warnings == 0 ? "GI_Mess_Confirm_CloneWrite" : "GI_Mess_DataWarn"))) {
        rxlogic::SetCloneBusy(false);
        return;
    }
    writeConfirmed_ = 1;
    StartIdCheck(OnWriteIdChecked);
}

void cuiMain::OnWriteDone(void* user, clonetransfer::dst_CDrv_Result& result)
{
    Editor(user).WriteDone(result);
}

void cuiMain::WriteDone(const clonetransfer::dst_CDrv_Result& result)
{
    // Writing to the receiver is not saving: the path and modified state stay, so unsaved changes
    // are still asked about later.
    if (result.result == clonetransfer::CloneOk) {
        CloseSheet();
        prompts_.Show(Joined("GI_Mess_CloneWrite_Succeeded"), core::PromptIcon::Information, core::PromptButtons::Ok);
    }
    rxlogic::SetCloneBusy(false);
}

void cuiMain::CloneInfo()
{
    if (jobs_.IsBusy())
        return;
    StartIdCheck(OnInfoIdChecked);
}

void cuiMain::OnInfoIdChecked(void* user, clonetransfer::dst_CDrv_Result& result)
{
    Editor(user).InfoIdChecked(result);
}

void cuiMain::InfoIdChecked(const clonetransfer::dst_CDrv_Result& result)
{
    // Ended first because nothing more is transferred, and ending it enables the windows again
    // before the information dialog opens.
    rxlogic::SetCloneBusy(false);
    if (result.result != clonetransfer::CloneOk)
        return;
    sheet::EvMan().Send(sheet::EvCloneTransferDone);
    if (view_.IsWindowVisible()) {
        view_.ShowInformation();
        CloseSheet();
    } else {
        sheet::EvMan().Send(sheet::EvCloneWrittenHidden);
    }
}

} // namespace cloneeditor
