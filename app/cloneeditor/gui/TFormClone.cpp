/*
 * Runs the clone editor's main window: menu and tool bar, a navigation tree at the left of a
 * splitter and one sheet at its right. A selection in the tree goes to the editor object, and the
 * editor works back on the window through methods such as DestroySheet, CreateSheet and
 * SetCaption. The window also hosts the conversion dialog, the printer and the transfer progress,
 * and listens on the bus to refresh the tool bar and the status text. Construction and destruction
 * follow a strict order, because menus, sheets and dialogs use the editor and the cell services
 * installed here.
 */
#include "app/cloneeditor/gui/TFormClone.h"

#include "app/clone/CloneConvOptions.h"
#include "app/clone/gui/CloneProgressForm.h"
#include "app/clone/gui/CloneProgressWindow.h"
#include "app/clone/gui/TFormCloneConv.h"
#include "app/cloneeditor/CloneCommandCells.h"
#include "app/cloneeditor/gui/CloneIcons.h"
#include "app/cloneeditor/gui/CloneInformationDialog.h"
#include "app/cloneeditor/gui/DefinitionMenuBar.h"
#include "app/cloneeditor/gui/DefinitionToolBar.h"
#include "app/cloneeditor/gui/DefinitionTree.h"
#include "app/core/Common.h"
#include "app/core/DataFolder.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <charconv>

namespace cloneeditor {
namespace {

constexpr int SplitterWidth = 3;
constexpr int SplitterMinimum = 8;

core::WindowRect RectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 is assumed, so that the placing still has
    // something to work with.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

// The delay after which a new tree selection opens its sheet.
int TreeChangeDelayMs()
{
    const std::string text = sheet::GTex().GetLine("GI_Sys_TreeChangeDelay", 0);
    int delay = 0;
    // Reads leading digits only: "300 ms" gives 300. Text that is empty or does not start with a
    // number leaves the delay at 0.
    std::from_chars(text.data(), text.data() + text.size(), delay);
    return delay;
}

QFrame* Panel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    return panel;
}

// Searches depth first and returns the first match, or nullptr. The caption must match the
// action's text exactly, the & of an access key included.
QAction* FindAction(const QList<QAction*>& actions, const QString& caption)
{
    for (QAction* action : actions) {
        if (action->text() == caption)
            return action;
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindAction(menu->actions(), caption))
                return found;
        }
    }
    return nullptr;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here:
// progress_ must be declared before editor_, and editor_ before services_ and sheetFont_, which
// are made from it. The lambda reads conversion_ only when called, as the dialog is created later
// in the body.
TFormClone::TFormClone(core::Prompts& prompts, const core::RegistryHelper& registry, const std::string& appTitle)
    : prompts_(prompts)
    , registry_(registry)
    , appTitle_(appTitle)
    , progress_(std::make_unique<cloning::CloneProgressWindow>(this))
    , editor_(std::make_unique<indMain>(prompts, *this, *progress_, registry))
    , services_(CloneEditorCellServices(*editor_))
    , sheetFont_({"St_ChCLMch", "St_CLCommon", "St_Clone"}, editor_->Options().fontSize)
    , printer_(this, appTitle_, registry_, prompts_)
    , treeImages_(CloneTreeImages())
    , toolBarImages_(CloneToolBarImages())
    , menuDefinition_(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu)
    , toolBarDefinition_(sheet::GTex(), "GI_ToolBar_Main", ItemDefinition::Shape::ToolBar)
    , conversionPrompts_(prompts_, [this] { return conversion_.get(); })
{
    setWindowTitle(QString::fromStdString(appTitle_));
    setFont(widgets::DialogFont());
    setMinimumSize(MinimumWidth, MinimumHeight);
    // Before BuildPanels, whose menu and tool bar ask for their items' states while they are being
    // built.
    cells::InstallCellServices(&services_);
    AttachCloneEditor(editor_.get());
    conversion_ = std::make_unique<cloning::TFormCloneConv>(this, *this, conversionPrompts_);
    printSetting_ = new sheetwindow::TFormPrintSetting(this);
    // Needs the editor, which takes part of the settings, and comes before BuildPanels, which
    // reads the splitter position from layout_.
    LoadSettings();
    editor_->InitCurrentDirectory(core::GetUserDataFolder().string());
    BuildPanels();
    // After BuildPanels, since OnEvent uses the tool bar and the status label without testing
    // them.
    sheet::EvMan().AddListener(OnEvent, this);
    editor_->BuildWindow();
    ShowToolBar(editor_->Options().toolBar != 0);
}

TFormClone::~TFormClone()
{
    // First, while the splitter, the editor and the options it reads are all still there.
    SaveSettings();
    delete menu_;               // it reads the menu definition, a member
    // Its destructor enables and activates this window, so it must run while the window is whole.
    // If no dialog is open, the pointer is null and nothing happens.
    delete information_.data();
    // The sheet goes before the cell services and the editor are taken away below.
    delete sheet_.data();
    conversion_.reset();
    sheet::EvMan().RemoveListener(OnEvent, this);
    AttachCloneEditor(nullptr);
    cells::InstallCellServices(nullptr);
    // Before progress_, which the editor was given by reference.
    editor_.reset();
    progress_.reset();
}

void TFormClone::BuildPanels()
{
    menu_ = new DefinitionMenuBar(*menuBar(), menuDefinition_);
    toolBar_ = new DefinitionToolBar(this, toolBarDefinition_, toolBarImages_);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setHandleWidth(SplitterWidth);
    splitter_->setChildrenCollapsible(false);
    QFrame* treePanel = Panel(splitter_);
    treePanel->setMinimumWidth(SplitterMinimum);
    tree_ = new DefinitionTree(treePanel, treeImages_, TreeChangeDelayMs());
    tree_->setFont(widgets::DialogFont());
    treePanel->layout()->addWidget(tree_);
    tree_->SetChangeHandler([this](const DefinitionItem& item) { editor_->OnTreeChange(item); });
    tree_->SetExpansionHandler([this] { editor_->RefreshTreeMarks(); });
    sheetPanel_ = Panel(splitter_);
    splitter_->addWidget(treePanel);
    splitter_->addWidget(sheetPanel_);
    splitter_->setStretchFactor(1, 1);
    // A stored width below the minimum is raised, so the tree cannot vanish: 0 becomes 8. With a
    // window 900 wide and a stored 250 the panels get 250 and 650; the 1 keeps the sheet's share
    // positive in a window narrower than the stored width.
    splitter_->setSizes({std::max(layout_.splitter, SplitterMinimum), std::max(width() - layout_.splitter, 1)});
    setCentralWidget(splitter_);

    status_ = new QLabel(this);
    status_->setMinimumWidth(100);
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(true);
}

void TFormClone::LoadSettings()
{
    cloning::ConvOptions.pcToReceiver = cloning::LoadPcToReceiverOptions(registry_);
    const QSize screen = ScreenSize();
    // Screen size and not work area goes in here; the work area is applied afterwards in
    // PlaceWindow.
    layout_ = LoadCloneWindowSettings(registry_, *editor_, screen.width(), screen.height());
    PlaceWindow();
}

// A window never placed is centred in the work area; a stored place is
// kept where at least a part of the window stays reachable.
void TFormClone::PlaceWindow()
{
    core::WindowRect bounds = layout_.bounds;
    // The size is raised to the minimum first, so that centring and fitting work with the size the
    // window really gets.
    bounds.width = std::max(bounds.width, MinimumWidth);
    bounds.height = std::max(bounds.height, MinimumHeight);
    const QRect work = WorkArea();
    // One unset coordinate is enough to centre in both directions. A window of 800 by 600 in a
    // work area of 1920 by 1040 at 0, 0 comes to left 560, top 220.
    if (bounds.left == core::NeverPlacedPosition || bounds.top == core::NeverPlacedPosition) {
        bounds.left = work.x() + (work.width() - bounds.width) / 2;
        bounds.top = work.y() + (work.height() - bounds.height) / 2;
    } else {
        bounds = FitCloneWindow(bounds, RectOf(work));
    }
    resize(bounds.width, bounds.height);
    move(bounds.left, bounds.top);
}

// The normal bounds, also of a maximised window, and the tree's width while
// the window shows it: a window that is not shown (in a run that never
// opened it) has its panels squeezed into no room, and its tree keeps the
// width the user left.
void TFormClone::KeepLayout()
{
    // pos() includes the window frame and size() does not, which is just what move and resize
    // expect in PlaceWindow, so the window does not creep from run to run.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    layout_.bounds = RectOf(normal);
    if (splitter_->isVisible() && !splitter_->sizes().isEmpty())
        layout_.splitter = splitter_->sizes().front();
}

void TFormClone::SaveSettings()
{
    KeepLayout();
    cloning::SavePcToReceiverOptions(registry_, cloning::ConvOptions.pcToReceiver);
    SaveCloneWindowSettings(registry_, *editor_, layout_);
}

void TFormClone::SetAppTitle(const std::string& title)
{
    appTitle_ = title;
    printer_.SetAppTitle(title);
    // The caption holds the title too, so it is made anew from the file name kept by the last
    // SetCaption.
    SetCaption(fileName_);
}

void TFormClone::CloneTransferStep()
{
    editor_->JobManager().Driver().OnTask();
    editor_->JobManager().OnTask();
}

sheetwindow::SheetWindow* TFormClone::Sheet() const
{
    return sheet_;
}

CloneInformationDialog* TFormClone::Information() const
{
    return information_;
}

QAction* TFormClone::MenuAction(const QString& caption) const
{
    return FindAction(menuBar()->actions(), caption);
}

// The tool bar follows every command and the refresh requests; the status
// bar shows the texts sent to it.
void TFormClone::OnEvent(void* user, const sheet::cmcEvent& event)
{
    auto& form = *static_cast<TFormClone*>(user);
    if (event.number == sheet::EvToolBarRefresh || event.number == sheet::EvCommandDone) {
        form.toolBar_->RefreshButtons();
    } else if (event.number == sheet::EvStatusText) {
        // Read up to its closing zero, which the sender must therefore include; an event without
        // data clears the label.
        const auto* text = reinterpret_cast<const char*>(event.data.data());
        form.status_->setText(event.data.empty() ? QString() : QString::fromLocal8Bit(text));
    }
}

// --- what the editor asks of its window -------------------------------------

std::optional<std::string> TFormClone::AskPath(bool save, const std::string& fileName, const std::string& folder)
{
    QFileDialog dialog(this, QString(), QString::fromStdString(folder),
                       widgets::FileDialogFilter(sheet::GTex().GetLine("GI_Sys_Dialog_FOpen", 1)));
    dialog.setDefaultSuffix(QString::fromStdString(sheet::GTex().GetLine("GI_Sys_Dialog_FOpen", 0)));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QString::fromStdString(fileName));
    } else {
        // Opening accepts only a file that exists; saving may name a new one.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog gives nullopt, so the caller need not test for an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> TFormClone::AskOpenPath(const std::string& folder)
{
    return AskPath(false, {}, folder);
}

std::optional<std::string> TFormClone::AskSavePath(const std::string& fileName, const std::string& folder)
{
    return AskPath(true, fileName, folder);
}

void TFormClone::SetCaption(const std::string& fileName)
{
    // Kept for SetAppTitle, which has no file name of its own.
    fileName_ = fileName;
    setWindowTitle(QString::fromStdString(fileName + " - " + appTitle_));
}

void TFormClone::SetBusyCursor(bool busy)
{
    // Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
    // stays.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TFormClone::IsWindowVisible() const
{
    return isVisible();
}

void TFormClone::DisableWindow()
{
    // Besides blocking input this makes closeEvent report a disabled window to the editor and
    // FocusSheetOrTree do nothing.
    setEnabled(false);
}

void TFormClone::CloseWindow()
{
    // Goes through closeEvent, so the editor may still refuse it.
    close();
}

void TFormClone::ShowToolBar(bool shown)
{
    toolBar_->setVisible(shown);
}

void TFormClone::CreateSheet(const std::string& spec, int fontSize, uint8_t viewGroups, bool forgetColumnWidths,
                             const SheetPlace* place)
{
    // An earlier sheet must have gone through DestroySheet first: the new one is added to the
    // panel and sheet_ is overwritten without a look at what it held.
    sheetwindow::SheetWindow* shown = sheetwindow::CreateSheetForSpec(sheetPanel_, spec);
    sheetwindow::cuiSheet& sheet = shown->Sheet();
    // View groups exist only on this kind of sheet; for others the argument has no effect.
    if (auto* channels = dynamic_cast<sheetwindow::iuiSh_ColCutDyxVoraCL*>(&sheet))
        channels->SetViewGroups(viewGroups);
    // Font, width store and first selection are all set before Build, which makes the grid from
    // them.
    sheet.SetFontPercent(fontSize);
    sheet.SetWidthStore(&registry_);
    if (forgetColumnWidths)
        sheet.SkipWidthLoadOnce();
    // Null leaves the sheet its own first selection; a place from DestroySheet brings back cursor
    // and scroll position.
    if (place)
        sheet.SetInitialSelection(place->col, place->row, place->leftCol, place->topRow);
    sheetPanel_->layout()->addWidget(shown);
    shown->Build();
    shown->show();
    sheet_ = shown;
}

// The sheet goes once the event under way is over: a command of its own
// may be what closes it.
std::optional<SheetPlace> TFormClone::DestroySheet()
{
    if (!sheet_)
        return std::nullopt;
    const sheetwindow::GridCell cursor = sheet_->Sheet().Cursor();
    // Read before hide, which takes the focus away and would make HasFocus false.
    SheetPlace place{cursor.col, cursor.row, sheet_->Geometry().LeftCol(), sheet_->Geometry().TopRow(),
                     sheet_->HasFocus()};
    sheet_->hide();
    // Out of the layout at once, so a new sheet can take the room while the old one waits for its
    // deletion.
    sheetPanel_->layout()->removeWidget(sheet_);
    sheet_->deleteLater();
    // From here on the other methods see no sheet, although the old object still lives until
    // control returns to the event loop.
    sheet_ = nullptr;
    return place;
}

void TFormClone::FocusSheetOrTree(bool sheet)
{
    if (!isEnabled())
        return;
    // Without a sheet the focus goes to the tree even if the sheet was asked for.
    if (sheet && sheet_)
        sheet_->Grid().setFocus();
    else
        tree_->setFocus();
}

bool TFormClone::CanPrintCurrentSheet() const
{
    return sheet_ && sheet_->Sheet().CanPrint();
}

void TFormClone::PrintCurrentSheet()
{
    printer_.Print(false, sheet_);
}

std::optional<ClonePrintOptions> TFormClone::AskPrintAll(bool bankPreselected)
{
    // The two choices are set as opposites: preselecting the bank gives 0 and 1, otherwise 1 and
    // 0. After exec the same fields hold what the user chose.
    printSetting_->allChoice = bankPreselected ? 0 : 1;
    printSetting_->bankChoice = bankPreselected ? 1 : 0;
    if (printSetting_->exec() != QDialog::Accepted)
        return std::nullopt;
    return ClonePrintOptions{printSetting_->allChoice, printSetting_->bankChoice};
}

// Printed with the sheet shown, as the preview's first sheet.
void TFormClone::PrintAllSheets()
{
    // The list is filled anew each time and before Print, so that it matches the tree as it is
    // now.
    printer_.SpecList() = editor_->TreeSheetSpecs();
    printer_.Print(true, sheet_);
}

void TFormClone::ShowConversion(int panel)
{
    // Panel 1 gives true, every other number false.
    conversion_->ShowPanel(panel == 1);
}

void TFormClone::ShowInformation()
{
    // The dialog disables this window in its constructor and frees itself when closed, so nothing
    // here waits for it or deletes it in normal use.
    information_ = new CloneInformationDialog(*this, QString::fromStdString(appTitle_));
}

void TFormClone::ShowTree(ItemDefinition& tree)
{
    tree_->Show(tree);
}

void TFormClone::ShowTreeMarks()
{
    tree_->ShowMarks();
}

void TFormClone::SelectTreeRoot()
{
    tree_->SelectRoot();
}

const DefinitionItem* TFormClone::SelectedTreeItem() const
{
    return tree_->SelectedItem();
}

// --- the conversion dialog's host -------------------------------------------

image::cmcEeprom& TFormClone::CurrentImage()
{
    return editor_->Image();
}

int TFormClone::Model() const
{
    // Every type other than the dual one counts as single.
    return core::Common.mtype == image::ModelDual ? image::ModelDual : image::ModelSingle;
}

void TFormClone::StartTreeDelay()
{
    editor_->StartTreeDelay();
}

void TFormClone::UpdateModified()
{
    editor_->IsModified();
}

// --- window events ----------------------------------------------------------

void TFormClone::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the editor is told only when the program itself shows the window.
    if (!event->spontaneous())
        editor_->OnFormShow();
}

// Closing hides the window; it may not close while a transfer or the
// information dialog has it disabled, nor when the user cancels saving.
void TFormClone::closeEvent(QCloseEvent* event)
{
    // The editor decides, and hears whether the window is enabled. Ignoring the event keeps the
    // window open.
    if (!editor_->OnFormCloseQuery(isEnabled())) {
        event->ignore();
        return;
    }
    // While the splitter is still visible: once the window is hidden KeepLayout no longer reads
    // the tree's width, and SaveSettings in the destructor then stores the one kept here.
    KeepLayout();
    event->accept();
    editor_->OnFormClose();
}

} // namespace cloneeditor
