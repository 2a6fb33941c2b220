#include "app/editors/gui/TFormMcm.h"

#include "app/core/ChangeFlags.h"
#include "app/core/InternalFault.h"
#include "app/editors/gui/EditorWidgets.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace editors {
namespace {

constexpr int FormWidth = 1088;
constexpr int FormHeight = 750;
constexpr int BankNameWidth = 166;
constexpr std::string_view ListFilter = "Multi Channel Monitor List (*.mul)|*.mul|All files (*.*)|*.*";
constexpr std::string_view CsvFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
// The View menu's column groups, in the menu's order.
constexpr std::array<std::pair<MemChColumn, const char*>, 4> ColumnItems = {{
    {ColTsql, "&TSQL/DTCS"},
    {ColCanceller, "&Canceller"},
    {ColDv, "&DV"},
    {ColP25, "&P25"},
}};

std::string_view Filter(FileKind kind)
{
    return kind == FileKind::List ? ListFilter : CsvFilter;
}

QString Suffix(FileKind kind)
{
    return kind == FileKind::List ? QStringLiteral("mul") : QStringLiteral("csv");
}

} // namespace

TFormMcm::TFormMcm(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                   int32_t& fontScale, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      editor_(std::make_unique<McmEditor>(*this, *this, prompts, registry, std::move(appTitle), fontScale))
{
    setWindowTitle(QStringLiteral("Multi CH Monitor"));
    setFont(widgets::DialogFont());
    resize(FormWidth, FormHeight);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    BuildTopPanel();
    auto* pnSheet = new QWidget(central);
    auto* sheetLayout = new QVBoxLayout(pnSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnSheet, 1);
    sheet_ = sheetwindow::CreateSheetForSpec(pnSheet, editor_->SheetSpec(0));
    if (!dynamic_cast<sheetwindow::iuiSh_ColCutDyxVoraMCM*>(&sheet_->Sheet()))
        core::RaiseInternalFault("The monitor sheet is not a monitor bank sheet.");
    sheetLayout->addWidget(sheet_);
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Build();
    BuildFileMenu();
    BuildViewMenu();
    ShowBankNames();
    editor_->SelectBank(0);
}

TFormMcm::~TFormMcm()
{
    editor_->SaveSettings();
}

void TFormMcm::BuildTopPanel()
{
    auto* pnMenu = new QWidget(centralWidget());
    auto* row = new QHBoxLayout(pnMenu);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel(QStringLiteral("Bank"), pnMenu));
    pnBankNo_ = new QLabel(pnMenu);
    pnBankNo_->setFrameShape(QFrame::Panel);
    pnBankNo_->setFrameShadow(QFrame::Sunken);
    pnBankNo_->setAlignment(Qt::AlignCenter);
    pnBankNo_->setMinimumWidth(pnBankNo_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    pnBankNo_->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(pnBankNo_);
    row->addWidget(BuildBankUpDown(pnMenu, [this](int step) { StepBank(step); }));
    cbBankName_ = new QComboBox(pnMenu);
    cbBankName_->setEditable(true);
    cbBankName_->setInsertPolicy(QComboBox::NoInsert);
    cbBankName_->setFixedWidth(BankNameWidth);
    cbBankName_->lineEdit()->installEventFilter(this);
    connect(cbBankName_, &QComboBox::activated, this, [this](int index) { editor_->SelectBank(std::max(index, 0)); });
    row->addWidget(cbBankName_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(pnMenu);
}

void TFormMcm::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { editor_->NewList(); });
    file->addAction(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                    [this] { editor_->OpenList(); });
    file->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { editor_->SaveList(); });
    file->addAction(QStringLiteral("Save &As..."), this, [this] { editor_->SaveListAs(); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Import..."), this, [this] { editor_->ImportBankCsv(); });
    file->addAction(QStringLiteral("&Export..."), this, [this] { editor_->ExportBankCsv(); });
    file->addSeparator();
    QMenu* print = file->addMenu(QStringLiteral("&Print"));
    mnPrint1_ = print->addAction(QStringLiteral("&Current Bank..."), this, [this] { editor_->PrintBank(); });
    mnPrintAll_ = print->addAction(QStringLiteral("&All Banks..."), this, [this] { editor_->PrintAll(); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Close"), this, &QWidget::hide);
    connect(file, &QMenu::aboutToShow, this, [this] {
        mnPrint1_->setEnabled(editor_->CanPrintBank());
        mnPrintAll_->setEnabled(editor_->CanPrintAll());
    });
}

void TFormMcm::BuildViewMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    for (const auto& [which, text] : ColumnItems) {
        QAction* item = view->addAction(QString::fromLatin1(text));
        item->setCheckable(true);
        item->setChecked(editor_->Column(which));
        connect(item, &QAction::toggled, this, [this, column = which](bool on) { editor_->SetColumn(column, on); });
        columnItems_[static_cast<std::size_t>(which)] = item;
    }
    view->addSeparator();
    AddFontSizeMenu(*view, editor_->FontScale(), [this](int scale) { editor_->SetFontScale(scale); });
}

QAction* TFormMcm::MenuAction(const QString& text) const
{
    return FindMenuAction(*this, text);
}

// Editing the banks while the monitor runs would change what it watches
// under it: showing the editor stops the monitor and empties its level bars.
void TFormMcm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    core::Engines().StopMcm();
    core::Engines().ClearMcmLevels();
    pnBankNo_->setFocus();
    ShowBankNames();
}

void TFormMcm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    core::SetRefreshFlag();
    editor_->CommitBankName();
}

bool TFormMcm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cbBankName_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor_->CommitBankName();
            return true;
        }
        if (key == Qt::Key_Escape) {
            editor_->RestoreBankName();
            return true;
        }
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            memory::SetMcmModified();
    }
    if (watched == cbBankName_->lineEdit() && event->type() == QEvent::FocusOut)
        editor_->CommitBankName();
    return QMainWindow::eventFilter(watched, event);
}

std::string TFormMcm::BankNameText() const
{
    return widgets::ToAnsi(cbBankName_->currentText());
}

void TFormMcm::SetBankNameText(const std::string& text)
{
    cbBankName_->setEditText(widgets::FromAnsi(text));
}

void TFormMcm::ChangeSheetSpec(const std::string& spec)
{
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Sheet().ChangeSpec(spec);
}

void TFormMcm::RebuildSheet(const std::string& spec, bool measureWidths)
{
    ShowColumnItems();
    sheetwindow::cuiSheet& sheet = sheet_->Sheet();
    sheet.SetFontPercent(editor_->FontScale());
    if (measureWidths)
        sheet.SkipWidthLoadOnce();
    sheet.cuiSheet::ChangeSpec(spec);
}

// The View items of the column groups the receiver lacks are hidden and
// unchecked.
void TFormMcm::ShowColumnItems()
{
    for (const auto& [which, text] : ColumnItems) {
        QAction* item = columnItems_[static_cast<std::size_t>(which)];
        const QSignalBlocker block(item);
        item->setVisible(ColumnGroupAvailable(which));
        item->setChecked(editor_->Column(which));
    }
}

void TFormMcm::RefreshSheet()
{
    sheet_->Sheet().RefreshAll();
}

void TFormMcm::GoToEntry(int entry)
{
    BankSheet().GoToChannel(entry);
}

int TFormMcm::CurrentEntry() const
{
    return sheet_->Sheet().GetCurrentNumber();
}

void TFormMcm::ShowBank(int bank)
{
    pnBankNo_->setText(QString::number(bank));
    cbBankName_->setCurrentIndex(bank);
    cbBankName_->setEditText(widgets::FromAnsi(memory::LiveTables.McmBank[static_cast<std::size_t>(bank)].Name));
}

void TFormMcm::ShowBankNames()
{
    const QSignalBlocker block(cbBankName_);
    cbBankName_->clear();
    for (const memory::mcmbanktable& bank : memory::LiveTables.McmBank)
        cbBankName_->addItem(widgets::FromAnsi(bank.Name));
    ShowBank(editor_->CurrentBank());
    if (bankNamesListener_)
        bankNamesListener_();
}

std::optional<std::filesystem::path> TFormMcm::ChooseOpen(FileKind kind, const std::filesystem::path& start)
{
    return RunOpenDialog(this, Filter(kind), Suffix(kind), start);
}

std::optional<std::filesystem::path> TFormMcm::ChooseSave(FileKind kind, const std::filesystem::path& start)
{
    return RunSaveDialog(this, Filter(kind), Suffix(kind), start);
}

void TFormMcm::StepBank(int step)
{
    editor_->CommitBankName();
    editor_->SelectBank((editor_->CurrentBank() + step + memory::McmBankCount) % memory::McmBankCount);
}

sheetwindow::iuiSh_ColCutDyxVoraMCM& TFormMcm::BankSheet() const
{
    return static_cast<sheetwindow::iuiSh_ColCutDyxVoraMCM&>(sheet_->Sheet());
}

} // namespace editors
