/*
 * Builds and drives the window of a bank-list editor: a top panel with the bank's number and name,
 * one sheet, and the File and View menus. User actions go to the editor, which calls back through
 * the view methods to show a bank, its names or a changed sheet. The window gets its editor in
 * Build, not in the constructor, and must be built before it is shown. Items of the name list
 * stand in bank order, so an index is a bank number. Signals are blocked where the window updates
 * its own controls, so that this is not taken for user input.
 */
#include "app/editors/gui/BankEditorWindow.h"

#include "app/core/ChangeFlags.h"
#include "app/editors/gui/EditorWidgets.h"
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

constexpr int BankNameWidth = 166;
constexpr std::string_view CsvFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";

} // namespace

// The printing helper gets a function that returns sheet_ when called, as the sheet does not exist
// before Build. It ignores the spec because this window has a single sheet.
BankEditorWindow::BankEditorWindow(const BankWindowShape& shape, std::function<std::string()> appTitle,
                                   const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      shape_(shape),
      printing_(*this, std::move(appTitle), [this](const std::string& /*spec*/) { return sheet_; }, registry,
                prompts)
{
    setWindowTitle(QString::fromLatin1(shape_.title));
    setFont(widgets::DialogFont());
    resize(shape_.width, shape_.height);
}

void BankEditorWindow::Build(BankListEditor& editor)
{
    // Set first, since the steps below ask the editor for its sheet, font scale, columns and
    // names. The window does not own the editor and still calls it when it is hidden.
    editor_ = &editor;
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    // The panel is added to the layout before the sheet, which puts it on top. ShowBankNames comes
    // last because it fills controls made by these steps.
    BuildTopPanel();
    BuildSheet();
    BuildFileMenu();
    BuildViewMenu();
    AddMenus();
    ShowBankNames();
}

void BankEditorWindow::BuildTopPanel()
{
    auto* pnMenu = new QWidget(centralWidget());
    auto* row = new QHBoxLayout(pnMenu);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel(QStringLiteral("Bank"), pnMenu));
    pnBankNo_ = new QLabel(pnMenu);
    pnBankNo_->setFrameShape(QFrame::Panel);
    pnBankNo_->setFrameShadow(QFrame::Sunken);
    pnBankNo_->setAlignment(Qt::AlignCenter);
    // Room for three digits and 8 pixels more, so the panel keeps its width as the bank changes.
    pnBankNo_->setMinimumWidth(pnBankNo_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    // A label takes no focus by default; showEvent gives it the focus so that the window does not
    // open with the name being edited.
    pnBankNo_->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(pnBankNo_);
    row->addWidget(BuildBankUpDown(pnMenu, [this](int step) { StepBank(step); }));
    cbBankName_ = new QComboBox(pnMenu);
    cbBankName_->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text as a new item, and indexes
    // would no longer match the banks.
    cbBankName_->setInsertPolicy(QComboBox::NoInsert);
    cbBankName_->setFixedWidth(BankNameWidth);
    // Key presses go to the inner line edit, so the filter has to sit there and not on the combo
    // box.
    cbBankName_->lineEdit()->installEventFilter(this);
    // This signal comes from a choice by the user, not from setCurrentIndex, so ShowBank can set
    // the index without selecting the bank again.
    connect(cbBankName_, &QComboBox::activated, this, [this](int index) { editor_->SelectBank(std::max(index, 0)); });
    row->addWidget(cbBankName_);
    AddPanelButtons(*row);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(pnMenu);
}

void BankEditorWindow::BuildSheet()
{
    auto* pnSheet = new QWidget(centralWidget());
    auto* sheetLayout = new QVBoxLayout(pnSheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the sheet the spare height; the panel above has none.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(pnSheet, 1);
    sheet_ = sheetwindow::CreateSheetForSpec(pnSheet, editor_->SheetSpec(0));
    sheetLayout->addWidget(sheet_);
    // Font scale and width store are set before Build, so the sheet is laid out with them from the
    // start.
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Sheet().SetWidthStore(&editor_->Registry());
    sheet_->Build();
}

void BankEditorWindow::BuildFileMenu()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                         [this] { editor_->NewList(); });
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
    // Hides the window and keeps it with its editor; hideEvent then commits the bank name.
    fileMenu_->addAction(QStringLiteral("&Close"), this, &QWidget::hide);
    // What can be printed changes while the window is open, so it is asked each time the menu
    // opens.
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] {
        mnPrint1_->setEnabled(editor_->CanPrintBank());
        mnPrintAll_->setEnabled(editor_->CanPrintAll());
    });
}

void BankEditorWindow::BuildViewMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    for (const auto& [which, text] : shape_.columnItems) {
        QAction* item = view->addAction(QString::fromLatin1(text));
        item->setCheckable(true);
        // Checked before the signal is connected, so the starting state is not sent back to the
        // editor as a change.
        item->setChecked(editor_->Column(which));
        connect(item, &QAction::toggled, this, [this, column = which](bool on) { editor_->SetColumn(column, on); });
        // Stored by the column group's value, not by menu position, so that ShowColumnItems finds
        // the item whatever the order in the shape.
        columnItems_[static_cast<std::size_t>(which)] = item;
    }
    view->addSeparator();
    AddFontSizeMenu(*view, editor_->FontScale(), [this](int scale) { editor_->SetFontScale(scale); });
}

QAction* BankEditorWindow::MenuAction(const QString& text) const
{
    return FindMenuAction(*this, text);
}

void BankEditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    pnBankNo_->setFocus();
    // Names may have changed while the window was hidden, so the list is filled again.
    ShowBankNames();
}

void BankEditorWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    core::SetRefreshFlag();
    editor_->CommitBankName();
}

bool BankEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cbBankName_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so neither the line edit nor the combo box acts on
        // Enter or Escape as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor_->CommitBankName();
            return true;
        }
        if (key == Qt::Key_Escape) {
            editor_->RestoreBankName();
            return true;
        }
        // Marked at the key press, before the name is committed, so the list already counts as
        // changed during typing. Up and Down move through the list and are left out.
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            editor_->MarkModified();
    }
    // Leaving the field commits the name like Enter does, but the event is passed on, since the
    // line edit needs it to end its own focus state.
    if (watched == cbBankName_->lineEdit() && event->type() == QEvent::FocusOut)
        editor_->CommitBankName();
    return QMainWindow::eventFilter(watched, event);
}

std::string BankEditorWindow::BankNameText() const
{
    return widgets::ToAnsi(cbBankName_->currentText());
}

void BankEditorWindow::SetBankNameText(const std::string& text)
{
    cbBankName_->setEditText(widgets::FromAnsi(text));
}

void BankEditorWindow::ChangeSheetSpec(const std::string& spec)
{
    sheet_->Sheet().SetFontPercent(editor_->FontScale());
    sheet_->Sheet().ChangeSpec(spec);
}

void BankEditorWindow::RebuildSheet(const std::string& spec, bool measureWidths)
{
    ShowColumnItems();
    sheetwindow::cuiSheet& sheet = sheet_->Sheet();
    sheet.SetFontPercent(editor_->FontScale());
    // Has to come before ChangeSpec, the call it is meant to affect.
    if (measureWidths)
        sheet.SkipWidthLoadOnce();
    // The qualified name runs cuiSheet's own version even if the sheet's class overrides it;
    // ChangeSheetSpec above uses the normal call.
    sheet.cuiSheet::ChangeSpec(spec);
}

// The View items of the column groups the receiver lacks are hidden and
// unchecked.
void BankEditorWindow::ShowColumnItems()
{
    for (const auto& [which, text] : shape_.columnItems) {
        QAction* item = columnItems_[static_cast<std::size_t>(which)];
        // Setting the check mark would emit toggled, which calls SetColumn as if the user had
        // chosen the item.
        const QSignalBlocker block(item);
        item->setVisible(ColumnGroupAvailable(which));
        item->setChecked(editor_->Column(which));
    }
}

void BankEditorWindow::RefreshSheet()
{
    sheet_->Sheet().RefreshAll();
}

int BankEditorWindow::CurrentEntry() const
{
    return sheet_->Sheet().GetCurrentNumber();
}

void BankEditorWindow::ShowBank(int bank)
{
    // Padded with zeros to the shape's digit count: with two digits, bank 5 shows as "05".
    pnBankNo_->setText(QStringLiteral("%1").arg(bank, shape_.bankNumberDigits, 10, QLatin1Char('0')));
    cbBankName_->setCurrentIndex(bank);
    // Set after the index, which puts the list item's text in the field; the name now in the
    // tables wins over an older item.
    cbBankName_->setEditText(widgets::FromAnsi(editor_->GetBankName(bank)));
}

void BankEditorWindow::ShowBankNames()
{
    // Clearing and refilling move the current index; the blocked signals hide this, and ShowBank
    // then restores the editor's bank.
    const QSignalBlocker block(cbBankName_);
    cbBankName_->clear();
    for (int bank = 0; bank < editor_->BankCount(); ++bank)
        cbBankName_->addItem(widgets::FromAnsi(editor_->GetBankName(bank)));
    ShowBank(editor_->CurrentBank());
}

std::optional<std::filesystem::path> BankEditorWindow::ChooseOpen(FileKind kind, const std::filesystem::path& start)
{
    if (kind == FileKind::List)
        return RunOpenDialog(this, shape_.listFilter, QString::fromLatin1(shape_.listSuffix), start);
    return RunOpenDialog(this, CsvFilter, QStringLiteral("csv"), start);
}

std::optional<std::filesystem::path> BankEditorWindow::ChooseSave(FileKind kind, const std::filesystem::path& start)
{
    if (kind == FileKind::List)
        return RunSaveDialog(this, shape_.listFilter, QString::fromLatin1(shape_.listSuffix), start);
    return RunSaveDialog(this, CsvFilter, QStringLiteral("csv"), start);
}

void BankEditorWindow::StepBank(int step)
{
    // The typed name is committed while its bank is still the current one; after SelectBank it
    // would go to the wrong bank.
    editor_->CommitBankName();
    // The count is added because % of a negative number is negative: with 10 banks, a step of -1
    // from bank 0 gives 9 % 10 = 9, and +1 from bank 9 gives 20 % 10 = 0.
    editor_->SelectBank((editor_->CurrentBank() + step + editor_->BankCount()) % editor_->BankCount());
}

} // namespace editors
