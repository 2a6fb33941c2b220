/*
 * Builds the two-tab window of P25 IDs and passes its menu commands to the P25IdEditor it owns.
 * The editor calls back through the two interfaces given to it: RefreshSheets when the lists need
 * redrawing, ChooseOpen and ChooseSave when it needs a path. SheetPrinting is handed a function
 * that finds the sheet for a spec, so both helpers depend on the sheet pointers that the
 * constructor fills in last. Hiding the window commits pending edits, and destroying it saves the
 * editor's settings.
 */
#include "app/editors/gui/TFormP25IdList.h"

#include "app/editors/gui/EditorWidgets.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/DialogFont.h"

#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace editors {
namespace {

constexpr int IdListWidth = 343;
constexpr int IdListHeight = 371;
constexpr std::string_view ListFilter = "P25 ID List (*.pid)|*.pid|All files (*.*)|*.*";

} // namespace

// The members are initialised in the order of their declaration, so printing_ takes appTitle
// before editor_ moves it away. Swapping the two declarations in the header would hand printing_
// an emptied function.
TFormP25IdList::TFormP25IdList(core::Prompts& prompts, const core::RegistryHelper& registry,
                               std::function<std::string()> appTitle, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      printing_(*this, appTitle,
                [this](const std::string& spec) {
                    // The pointers are read at the time of the call, not captured, because both
                    // are still null while printing_ is being built. Any spec other than the
                    // talkgroup one yields the unit sheet.
                    return spec == P25IdEditor::TalkgroupSheetSpec ? tgidSheet_ : unitSheet_;
                },
                registry, prompts),
      editor_(std::make_unique<P25IdEditor>(*this, *this, printing_, prompts, registry, std::move(appTitle)))
{
    setWindowTitle(QStringLiteral("P25 ID List"));
    setFont(widgets::DialogFont());
    // The lists' columns do not stretch: only the height can change.
    setMinimumWidth(IdListWidth);
    setMaximumWidth(IdListWidth);
    resize(IdListWidth, IdListHeight);
    pgcP25IdList_ = new QTabWidget(this);
    setCentralWidget(pgcP25IdList_);
    // The unit list must be added first: it becomes tab 0, and the print command tells the lists
    // apart by that index.
    unitSheet_ = AddListTab(P25IdEditor::UnitSheetSpec, QStringLiteral("Unit ID"));
    tgidSheet_ = AddListTab(P25IdEditor::TalkgroupSheetSpec, QStringLiteral("TGID"));
    BuildFileMenu();
}

TFormP25IdList::~TFormP25IdList()
{
    // Runs while editor_ and the sheets still exist; the members go after this body, and the child
    // widgets later still, with the base class.
    editor_->SaveSettings();
}

sheetwindow::SheetWindow* TFormP25IdList::AddListTab(const char* spec, const QString& title)
{
    auto* panel = new QWidget(pgcP25IdList_);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    sheetwindow::SheetWindow* sheet = sheetwindow::CreateSheetForSpec(panel, spec);
    layout->addWidget(sheet);
    sheet->Sheet().SetFontPercent(P25IdEditor::FontScale());
    sheet->Build();
    pgcP25IdList_->addTab(panel, title);
    return sheet;
}

void TFormP25IdList::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { editor_->NewList(); });
    file->addAction(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                    [this] { editor_->OpenList(); });
    file->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { editor_->SaveList(); });
    file->addAction(QStringLiteral("Save &As..."), this, [this] { editor_->SaveListAs(); });
    file->addSeparator();
    QMenu* print = file->addMenu(QStringLiteral("&Print"));
    // The argument is true for the talkgroup list: with the TGID tab in front the index is 1, and
    // 1 != 0 holds.
    print->addAction(QStringLiteral("&Current List..."), this,
                     [this] { editor_->PrintList(pgcP25IdList_->currentIndex() != 0); });
    print->addAction(QStringLiteral("&All Lists..."), this, [this] { editor_->PrintAll(); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, &QWidget::hide);
}

QAction* TFormP25IdList::MenuAction(const QString& text) const
{
    return FindMenuAction(*this, text);
}

void TFormP25IdList::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Clears the minimised and maximised bits, so that the next show brings the window up at its
    // normal size.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // Sent on every hide, whether from the menu, the close button or the program, so an edit still
    // open in a cell is not left behind in a hidden window.
    sheet::EvMan().Send(sheet::EvCommitEdits);
}

void TFormP25IdList::RefreshSheets()
{
    unitSheet_->Sheet().RefreshAll();
    tgidSheet_->Sheet().RefreshAll();
}

std::optional<std::filesystem::path> TFormP25IdList::ChooseOpen(FileKind /*kind*/, const std::filesystem::path& start)
{
    return RunOpenDialog(this, ListFilter, QStringLiteral("pid"), start);
}

std::optional<std::filesystem::path> TFormP25IdList::ChooseSave(FileKind /*kind*/, const std::filesystem::path& start)
{
    return RunSaveDialog(this, ListFilter, QStringLiteral("pid"), start);
}

} // namespace editors
