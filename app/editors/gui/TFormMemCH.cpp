#include "app/editors/gui/TFormMemCH.h"

#include "app/core/ChangeFlags.h"
#include "app/core/InternalFault.h"
#include "app/editors/gui/EditorWidgets.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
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
#include <QPushButton>
#include <QVBoxLayout>

namespace editors {
namespace {

constexpr int FormWidth = 909;
constexpr int FormHeight = 713;
constexpr int BankNameWidth = 166;
constexpr std::string_view ListFilter = "Memory Channel List (*.mch)|*.mch|All files (*.*)|*.*";
constexpr std::string_view CsvFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
// The View menu's column groups, in the menu's order.
constexpr std::array<std::pair<MemChColumn, const char*>, MemChColumnCount> ColumnItems = {{
    {ColSubName, "Sub &Name"},
    {ColTsql, "&TSQL/DTCS"},
    {ColCanceller, "&Canceller"},
    {ColDv, "&DV"},
    {ColP25, "&P25"},
}};
constexpr std::array<const char*, 18> TvItems = {
    "ANGOLA",      "AUSTRALIA", "CCIR",  "CHINA",       "FOT",          "FRANCE",
    "INDONESIA",   "IRELAND",   "ITALY", "IVORY COAST", "JAPAN",        "MOROCCO",
    "NEW ZEALAND", "OIRT",      "SOUTH AFRICA", "TAIWAN", "U.K.",       "USA"};

std::string_view Filter(FileKind kind)
{
    return kind == FileKind::List ? ListFilter : CsvFilter;
}

QString Suffix(FileKind kind)
{
    return kind == FileKind::List ? QStringLiteral("mch") : QStringLiteral("csv");
}

} // namespace

TFormMemCH::TFormMemCH(core::Prompts& prompts, const core::RegistryHelper& registry,
                       std::function<std::string()> appTitle, int32_t& fontScale, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      editor_(std::make_unique<MemChEditor>(*this, *this, prompts, registry, std::move(appTitle), fontScale))
{
    setWindowTitle(QStringLiteral("Memory Channel Editor"));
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
    if (!dynamic_cast<sheetwindow::iuiSh_ColCutDyxVora*>(&sheet_->Sheet()))
        core::RaiseInternalFault("The memory sheet is not a bank sheet.");
    sheetLayout->addWidget(sheet_);
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Build();
    BuildMenus();
    ShowBankNames();
    ShowBank(0);
}

TFormMemCH::~TFormMemCH()
{
    editor_->SaveSettings();
}

void TFormMemCH::BuildTopPanel()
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
    row->addSpacing(12);
    btRxEntry_ = new QPushButton(QStringLiteral("RX Entry"), pnMenu);
    connect(btRxEntry_, &QPushButton::clicked, this, [this] { editor_->RxEntry(); });
    row->addWidget(btRxEntry_);
    btMW_ = new QPushButton(QStringLiteral("MW"), pnMenu);
    connect(btMW_, &QPushButton::clicked, this, [this] { editor_->MemoryWriteEntry(); });
    row->addWidget(btMW_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(pnMenu);
}

void TFormMemCH::BuildMenus()
{
    BuildFileMenu();
    BuildViewMenu();
    BuildOptionMenu();
}

void TFormMemCH::BuildFileMenu()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { editor_->NewList(); });
    fileMenu_->addAction(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                         [this] { editor_->OpenList(); });
    fileMenu_->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                         [this] { editor_->SaveList(); });
    fileMenu_->addAction(QStringLiteral("Save &As..."), this, [this] { editor_->SaveListAs(); });
    fileMenu_->addSeparator();
    fileMenu_->addAction(QStringLiteral("&Import..."), this, [this] { editor_->ImportBankCsv(); });
    fileMenu_->addAction(QStringLiteral("&Export..."), this, [this] { editor_->ExportBankCsv(); });
    fileMenu_->addSeparator();
    QMenu* print = fileMenu_->addMenu(QStringLiteral("&Print"));
    mnPrint1_ = print->addAction(QStringLiteral("&Current Bank..."), this, [this] { editor_->PrintBank(); });
    mnPrintAll_ = print->addAction(QStringLiteral("&All Banks..."), this, [this] { editor_->PrintAll(); });
    fileMenu_->addSeparator();
    fileMenu_->addAction(QStringLiteral("&Close"), this, &QWidget::hide);
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] {
        mnPrint1_->setEnabled(editor_->CanPrintBank());
        mnPrintAll_->setEnabled(editor_->CanPrintAll());
    });
}

void TFormMemCH::BuildViewMenu()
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

void TFormMemCH::BuildOptionMenu()
{
    QMenu* option = menuBar()->addMenu(QStringLiteral("&Option"));
    QMenu* tv = option->addMenu(QStringLiteral("&Preset TV CH"));
    for (std::size_t i = 0; i < TvItems.size(); ++i)
        tv->addAction(QString::fromLatin1(TvItems[i]), this,
                      [this, preset = static_cast<int>(i)] { editor_->LoadTvPreset(preset); });
}

QAction* TFormMemCH::MenuAction(const QString& text) const
{
    return FindMenuAction(*this, text);
}

void TFormMemCH::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    pnBankNo_->setFocus();
    ShowBankNames();
}

void TFormMemCH::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    core::SetRefreshFlag();
    editor_->CommitBankName();
}

bool TFormMemCH::eventFilter(QObject* watched, QEvent* event)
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
            memory::SetMemChModified();
    }
    if (watched == cbBankName_->lineEdit() && event->type() == QEvent::FocusOut)
        editor_->CommitBankName();
    return QMainWindow::eventFilter(watched, event);
}

std::string TFormMemCH::BankNameText() const
{
    return widgets::ToAnsi(cbBankName_->currentText());
}

void TFormMemCH::SetBankNameText(const std::string& text)
{
    cbBankName_->setEditText(widgets::FromAnsi(text));
}

void TFormMemCH::ChangeSheetSpec(const std::string& spec)
{
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Sheet().ChangeSpec(spec);
}

void TFormMemCH::RebuildSheet(const std::string& spec, bool measureWidths)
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
void TFormMemCH::ShowColumnItems()
{
    for (int column = 0; column < MemChColumnCount; ++column) {
        const auto which = static_cast<MemChColumn>(column);
        QAction* item = columnItems_[static_cast<std::size_t>(column)];
        const QSignalBlocker block(item);
        item->setVisible(editor_->ColumnAvailable(which));
        item->setChecked(editor_->Column(which));
    }
}

void TFormMemCH::RefreshSheet()
{
    sheet_->Sheet().RefreshAll();
}

void TFormMemCH::GoToEntry(int entry)
{
    BankSheet().GoToChannel(entry);
}

int TFormMemCH::CurrentEntry() const
{
    return sheet_->Sheet().GetCurrentNumber();
}

void TFormMemCH::ShowBank(int bank)
{
    pnBankNo_->setText(QString::asprintf("%02d", bank));
    cbBankName_->setCurrentIndex(bank);
    cbBankName_->setEditText(widgets::FromAnsi(memory::LiveTables.Bank[static_cast<std::size_t>(bank)].Name));
}

void TFormMemCH::ShowBankNames()
{
    const QSignalBlocker block(cbBankName_);
    cbBankName_->clear();
    for (const memory::banktable& bank : memory::LiveTables.Bank)
        cbBankName_->addItem(widgets::FromAnsi(bank.Name));
    ShowBank(editor_->CurrentBank());
}

std::optional<std::filesystem::path> TFormMemCH::ChooseOpen(FileKind kind, const std::filesystem::path& start)
{
    return RunOpenDialog(this, Filter(kind), Suffix(kind), start);
}

std::optional<std::filesystem::path> TFormMemCH::ChooseSave(FileKind kind, const std::filesystem::path& start)
{
    return RunSaveDialog(this, Filter(kind), Suffix(kind), start);
}

void TFormMemCH::StepBank(int step)
{
    editor_->CommitBankName();
    editor_->SelectBank((editor_->CurrentBank() + step + memory::MemBankCount) % memory::MemBankCount);
}

sheetwindow::iuiSh_ColCutDyxVora& TFormMemCH::BankSheet() const
{
    return static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(sheet_->Sheet());
}

} // namespace editors
