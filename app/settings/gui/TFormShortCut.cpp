/*
 * Runs a fixed-size, tabbed settings dialog: an auto-mode table, a shortcut list with its editing
 * fields, DV and P25 options, and a squelch delay. On the shortcut page, widget signals go to
 * editor_, which does the work, and the page is then redrawn from it by RebuildShortcutGrid and
 * ShowEditor. On the DV, P25 and Others pages a click handler gathers the controls, passes them to
 * the settings functions and calls SetDialogData, so the controls show what the settings now hold.
 * The handlers return early while filling_ is set. The constructor loads the shortcuts, window
 * position and last tab from the registry, and the destructor saves them.
 */
#include "app/settings/gui/TFormShortCut.h"

#include "app/core/ChangeFlags.h"
#include "app/core/DataFolder.h"
#include "app/core/ReentryGuard.h"
#include "app/settings/ShortcutDispatch.h"
#include "app/settings/gui/DialogLook.h"
#include "app/settings/gui/PanelSheet.h"
#include "app/settings/gui/VirtualKeys.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace settings {
namespace {

// The constructor reads the window position under this name and the destructor writes it back, so
// both have to use the same one.
constexpr char ShortcutPositionKey[] = "setting";
constexpr std::string_view AutoModeSpec = "GI_Sheet_ScAt";
// Descriptions and patterns alternate between bars. Qt expects another filter syntax, so both file
// dialogs pass this through widgets::FileDialogFilter first.
constexpr std::string_view kCsvFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
// Has to agree with the heading labels in BuildShortcutPage and with the cells in each row from
// GridRows, since RebuildShortcutGrid reads this many cells of every row.
constexpr int ColumnCount = 4;
constexpr int RowPadding = 3;
// The least width of the window; the constructor goes beyond it when the auto-mode table needs
// more room. The height stays as given below.
constexpr int ShortcutClientWidth = 460;
constexpr int ShortcutClientHeight = 400;

// Two radio buttons that choose one value, in a box of their own.
QGroupBox* Choice(const QString& title, QRadioButton*& first, const QString& firstText, QRadioButton*& second,
                  const QString& secondText, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    // A button group is exclusive by default, so checking one radio button unchecks the other. The
    // box is parent to the buttons and the group and deletes them with itself.
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

} // namespace

// The order of the steps matters: the pages must exist before SetDialogData writes to their
// controls, the panel must exist before the sheet is placed on it, and the shortcuts must be
// loaded before the editor takes its row.
TFormShortCut::TFormShortCut(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , registry_(registry)
    , editor_(list_, prompts)
    , autoMode_(prompts)
{
    setWindowTitle(QStringLiteral("Setting"));
    setFont(widgets::DialogFont());
    setFixedSize(ShortcutClientWidth, ShortcutClientHeight);
    PlaceDialog(*this, LoadDialogPosition(registry_, ShortcutPositionKey));
    list_.LoadShortcuts(registry_, CurrentShortcutModel());

    SettingPageControl = new QTabWidget(this);
    // The position of each tab is its index, so DV is 2 and P25 is 3. ShowDigitalPages picks pages
    // by such indexes and the registry keeps the last one, so a moved or inserted tab changes what
    // both refer to.
    SettingPageControl->addTab(BuildAutoModePage(), QStringLiteral("Auto Mode"));
    SettingPageControl->addTab(BuildShortcutPage(), QStringLiteral("Shortcut"));
    SettingPageControl->addTab(BuildDvPage(), QStringLiteral("DV"));
    SettingPageControl->addTab(BuildP25Page(), QStringLiteral("P25"));
    SettingPageControl->addTab(BuildOthersPage(), QStringLiteral("Others"));
    btnMenu = new QPushButton(QStringLiteral("MENU"), this);
    AutoModePopup = new QMenu(this);
    QMenu* autoMode = AutoModePopup->addMenu(QStringLiteral("&Auto Mode"));
    autoMode->addAction(QStringLiteral("&Default"), this, [this] { autoMode_.Default(); });
    autoMode->addAction(QStringLiteral("&Import..."), this, [this] { OpenAutoMode1Click(); });
    autoMode->addAction(QStringLiteral("&Export..."), this, [this] { SaveAsAutoMode1Click(); });
    connect(btnMenu, &QPushButton::clicked, this, [this] { btnMenu_Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(btnMenu, 0, Qt::AlignLeft);
    layout->addWidget(SettingPageControl);

    // Done once all five tabs are in place, because Qt ignores an index that has no tab.
    SettingPageControl->setCurrentIndex(LoadSettingTab(registry_));
    SetDialogData();
    AutoModeSheet = PlaceSheetOnPanel(*pnScanAuto, AutoModeSpec, registry_);
    // As wide as the auto-mode table needs.
    FitPanelToSheet(*pnScanAuto, *AutoModeSheet);
    // Replaces the size set at the start, now that the fitted panel counts in the layout's
    // minimum. A minimum of 520 gives a width of 520, while a minimum of 400 leaves it at 460.
    setFixedSize(std::max(ShortcutClientWidth, layout->minimumSize().width()), ShortcutClientHeight);
    editor_.LoadEditorFromRow();
    RebuildShortcutGrid();
    ShowEditor();
}

// The tab control is still alive here, since Qt deletes child widgets in the base class
// destructor, after this body has run.
TFormShortCut::~TFormShortCut()
{
    list_.SaveShortcuts(registry_);
    SaveDialogPosition(registry_, ShortcutPositionKey, PositionOf(*this));
    SaveSettingTab(registry_, SettingPageControl->currentIndex());
}

// The pop-up menu opens just right of and below the mouse when the mouse is
// over the button, else under the button.
void TFormShortCut::btnMenu_Click()
{
    // With the mouse at (100, 200) over the button, the menu opens at (103, 203); a negative
    // coordinate becomes 0. The other case arises when the button is pressed from the keyboard
    // while the mouse is elsewhere.
    const QPoint mouse = QCursor::pos();
    const QPoint at = btnMenu->rect().contains(btnMenu->mapFromGlobal(mouse))
                          ? QPoint(std::max(0, mouse.x() + 3), std::max(0, mouse.y() + 3))
                          : btnMenu->mapToGlobal(QPoint(0, btnMenu->height()));
    AutoModePopup->popup(at);
}

void TFormShortCut::OpenAutoMode1Click()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QString(), QString::fromStdString(core::GetUserDataFolder().string()),
        widgets::FileDialogFilter(kCsvFilter));
    // A cancelled dialog returns an empty name, so nothing is imported. The sheet is redrawn only
    // when Import reports success.
    if (!file.isEmpty() && autoMode_.Import(file.toStdString()))
        AutoModeSheet->Sheet().RefreshAll();
}

void TFormShortCut::SaveAsAutoMode1Click()
{
    // A dialog object is used rather than Qt's static save function because only the object can
    // take a default suffix: a typed name "plan" comes back as "plan.csv".
    QFileDialog dialog(this, QString(), QString::fromStdString(core::GetUserDataFolder().string()),
                       widgets::FileDialogFilter(kCsvFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        autoMode_.Export(dialog.selectedFiles().front().toStdString());
}

QWidget* TFormShortCut::BuildAutoModePage()
{
    // Created without a parent, as addTab in the constructor takes ownership. The frame stays
    // empty until the constructor places the auto-mode sheet on it.
    auto* page = new QWidget;
    pnScanAuto = new QFrame(page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pnScanAuto);
    return page;
}

QWidget* TFormShortCut::BuildShortcutPage()
{
    auto* page = new QWidget;
    StringGridSet = new QTableWidget(0, ColumnCount, page);
    StringGridSet->setHorizontalHeaderLabels(
        {QStringLiteral("Category"), QStringLiteral("Action"), QStringLiteral("Key"), QStringLiteral("Enable")});
    StringGridSet->verticalHeader()->hide();
    StringGridSet->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + RowPadding);
    StringGridSet->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridSet->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells can't be edited in place, which leaves the double click free to toggle a binding.
    StringGridSet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const int column : {0, 2, 3})
        StringGridSet->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    StringGridSet->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Lets eventFilter see Enter before the table does.
    StringGridSet->installEventFilter(this);

    CategoryBox = new QComboBox(page);
    // Categories are added in numeric order, so the index in the box is the category number.
    // ShowEditor and the category handler both rely on that and convert nothing.
    for (int32_t category = 0; category < ShortcutCategoryCount; ++category)
        CategoryBox->addItem(QString::fromLatin1(ShortcutCategoryName(category)));
    ActionBox = new QComboBox(page);
    Edit1 = new QLineEdit(page);
    Edit1->installEventFilter(this);
    ButtonAdd = new QPushButton(QStringLiteral("Add"), page);
    ButtonSet = new QPushButton(QStringLiteral("Set"), page);
    ButtonDelete = new QPushButton(QStringLiteral("Delete"), page);
    ButtonDefault = new QPushButton(QStringLiteral("Default"), page);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Category"), page), 0, 0);
    fields->addWidget(CategoryBox, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Action"), page), 1, 0);
    fields->addWidget(ActionBox, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Key"), page), 2, 0);
    fields->addWidget(Edit1, 2, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ButtonAdd, ButtonSet, ButtonDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(ButtonDefault);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(StringGridSet, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user, not from clear or
    // setCurrentIndex, so ShowEditor can refill both boxes without setting off these handlers
    // again.
    connect(CategoryBox, &QComboBox::activated, this, [this](int index) {
        editor_.CategoryBoxChange(index);
        ShowEditor();
    });
    connect(ActionBox, &QComboBox::activated, this, [this](int index) {
        editor_.ActionBoxChange(index);
        ShowEditor();
    });
    connect(StringGridSet, &QTableWidget::cellClicked, this, [this](int row, int) {
        // The editor counts the heading as row 0 while the table counts from its first binding, so
        // table row 0 is editor row 1.
        editor_.StringGridSetClick(row + 1);
        ShowEditor();
    });
    // The first click of a double click has already arrived as cellClicked and loaded the fields,
    // so only the grid is redrawn here.
    connect(StringGridSet, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        editor_.ToggleRow(row + 1);
        RebuildShortcutGrid();
    });
    connect(StringGridSet->horizontalHeader(), &QHeaderView::sectionDoubleClicked, StringGridSet,
            &QTableWidget::resizeColumnToContents);
    // Pairs each button with the editor method it runs, so that all four share the same redraw
    // afterwards.
    const std::pair<QPushButton*, void (ShortcutEditor::*)()> operations[] = {
        {ButtonAdd, &ShortcutEditor::ButtonAddClick},
        {ButtonSet, &ShortcutEditor::ButtonSetClick},
        {ButtonDelete, &ShortcutEditor::ButtonDeleteClick},
        {ButtonDefault, &ShortcutEditor::ButtonDefaultClick},
    };
    for (const auto& [button, operation] : operations) {
        // The method pointer is captured by value because the array is gone by the time a button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, operation] {
            (editor_.*operation)();
            RebuildShortcutGrid();
            ShowEditor();
        });
    }
    return page;
}

QWidget* TFormShortCut::BuildDvPage()
{
    auto* page = new QWidget;
    dv.callDisplay = new QCheckBox(QStringLiteral("RX Call Sign/Message Display"), page);
    QGroupBox* baud = Choice(QStringLiteral("[DATA] Baud Rate"), dv.baud4800, QStringLiteral("4800 bps"),
                             dv.baud9600, QStringLiteral("9600 bps"), page);
    QGroupBox* monitor = Choice(QStringLiteral("Monitor"), dv.digital, QStringLiteral("Digital"), dv.analog,
                                QStringLiteral("Analog"), page);
    dv.standbyBeep = new QCheckBox(QStringLiteral("Standby Beep"), page);
    QGroupBox* power = Choice(QStringLiteral("Option Unit Power"), dv.optionAuto, QStringLiteral("Auto"),
                              dv.optionOn, QStringLiteral("ON"), page);
    auto* slow = new QGroupBox(QStringLiteral("Slow data --> COM Port"), page);
    auto* slowLayout = new QGridLayout(slow);
    dv.slowFunction = new QLabel(slow);
    dv.slowComCaption = new QLabel(QStringLiteral("COM Port"), slow);
    dv.slowCom = new QLabel(slow);
    dv.slowBaudCaption = new QLabel(QStringLiteral("Baud Rate"), slow);
    dv.slowBaud = new QLabel(slow);
    slowLayout->addWidget(new QLabel(QStringLiteral("Function"), slow), 0, 0);
    slowLayout->addWidget(dv.slowFunction, 0, 1);
    slowLayout->addWidget(dv.slowComCaption, 1, 0);
    slowLayout->addWidget(dv.slowCom, 1, 1);
    slowLayout->addWidget(dv.slowBaudCaption, 2, 0);
    slowLayout->addWidget(dv.slowBaud, 2, 1);
    dv.btSlowDataSet = new QPushButton(QStringLiteral("Set"), slow);
    slowLayout->addWidget(dv.btSlowDataSet, 3, 1, Qt::AlignRight);
    slowLayout->setColumnStretch(1, 1);
    // The slow-data labels only display values; changes are made in a separate dialog. The button
    // does nothing while no such dialog is set, and raise brings one that is already open to the
    // front.
    connect(dv.btSlowDataSet, &QPushButton::clicked, this, [this] {
        if (slowDataDialog_ != nullptr) {
            slowDataDialog_->show();
            slowDataDialog_->raise();
        }
    });

    auto* layout = new QGridLayout(page);
    layout->addWidget(dv.callDisplay, 0, 0, 1, 2);
    layout->addWidget(baud, 1, 0);
    layout->addWidget(monitor, 1, 1);
    layout->addWidget(dv.standbyBeep, 2, 0, 1, 2);
    layout->addWidget(power, 3, 0);
    layout->addWidget(slow, 3, 1, 2, 1);
    layout->setRowStretch(5, 1);
    // The clicked signal isn't sent by setChecked, so a refill doesn't look like user input. Both
    // buttons of a pair are connected because only the one that was clicked sends the signal.
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{
             dv.callDisplay, dv.baud4800, dv.baud9600, dv.digital, dv.analog, dv.standbyBeep, dv.optionAuto,
             dv.optionOn})
        connect(control, &QAbstractButton::clicked, this, &TFormShortCut::GetDialogDataDv);
    return page;
}

QWidget* TFormShortCut::BuildP25Page()
{
    auto* page = new QWidget;
    p25.idDisplay = new QCheckBox(QStringLiteral("RX ID Display"), page);
    p25.hex = new QCheckBox(QStringLiteral("Hex"), page);
    QGroupBox* power = Choice(QStringLiteral("Option Unit Power"), p25.optionAuto, QStringLiteral("Auto"),
                              p25.optionOn, QStringLiteral("ON"), page);
    auto* hexRow = new QHBoxLayout;
    hexRow->setContentsMargins(18, 0, 0, 0);
    hexRow->addWidget(p25.hex);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(p25.idDisplay);
    layout->addLayout(hexRow);
    layout->addWidget(power);
    layout->addStretch();
    for (QAbstractButton* control :
         std::initializer_list<QAbstractButton*>{p25.idDisplay, p25.hex, p25.optionAuto, p25.optionOn})
        connect(control, &QAbstractButton::clicked, this, &TFormShortCut::GetDialogDataP25);
    return page;
}

QWidget* TFormShortCut::BuildOthersPage()
{
    auto* page = new QWidget;
    QGroupBox* delay = Choice(QStringLiteral("Squelch Delay"), sqlDelayShort, QStringLiteral("Short"), sqlDelayLong,
                              QStringLiteral("Long"), page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(delay);
    layout->addStretch();
    connect(sqlDelayShort, &QRadioButton::clicked, this, &TFormShortCut::rgSQLDelayClick);
    connect(sqlDelayLong, &QRadioButton::clicked, this, &TFormShortCut::rgSQLDelayClick);
    return page;
}

void TFormShortCut::SetDialogData()
{
    // Held for the whole refill, so that a handler reached meanwhile returns at once instead of
    // storing half-filled controls.
    const core::ReentryGuard guard(filling_);
    const DvPage dvPage = DvPageOf();
    dv.callDisplay->setChecked(dvPage.callDisplay);
    // Both buttons of a pair are set because Qt won't uncheck the checked button of an exclusive
    // group. Going from 4800 to 9600, the first call has no effect and the second, checking 9600,
    // clears 4800.
    dv.baud4800->setChecked(dvPage.baud4800);
    dv.baud9600->setChecked(!dvPage.baud4800);
    dv.digital->setChecked(dvPage.digital);
    dv.analog->setChecked(!dvPage.digital);
    dv.standbyBeep->setChecked(dvPage.standbyBeep);
    dv.optionAuto->setChecked(!dvPage.optionOn);
    dv.optionOn->setChecked(dvPage.optionOn);
    dv.slowFunction->setText(widgets::FromAnsi(dvPage.slowFunction));
    dv.slowCom->setText(widgets::FromAnsi(dvPage.slowCom));
    dv.slowBaud->setText(widgets::FromAnsi(dvPage.slowBaud));
    // These four are greyed together, while the function text above them stays readable.
    for (QLabel* label : {dv.slowComCaption, dv.slowCom, dv.slowBaudCaption, dv.slowBaud})
        label->setEnabled(dvPage.slowEnabled);

    const P25Page p25Page = P25PageOf();
    p25.idDisplay->setChecked(p25Page.idDisplay);
    p25.hex->setChecked(p25Page.hex);
    p25.hex->setEnabled(p25Page.hexEnabled);
    p25.optionAuto->setChecked(!p25Page.optionOn);
    p25.optionOn->setChecked(p25Page.optionOn);

    // The delay is 0 for Short and 1 for Long, the same coding that rgSQLDelayClick stores. With
    // any other value neither call checks a button.
    sqlDelayShort->setChecked(SqlDelayOf() == 0);
    sqlDelayLong->setChecked(SqlDelayOf() == 1);
}

void TFormShortCut::GetDialogDataDv()
{
    if (filling_)
        return;
    // Only the five choices the user can make here are copied. A false baud4800 stands for 9600
    // bps and a false digital for analog.
    DvPage page;
    page.callDisplay = dv.callDisplay->isChecked();
    page.baud4800 = dv.baud4800->isChecked();
    page.digital = dv.digital->isChecked();
    page.standbyBeep = dv.standbyBeep->isChecked();
    page.optionOn = dv.optionOn->isChecked();
    // The namespace has to be spelled out, since the member function of the same name would
    // otherwise hide the free one.
    settings::GetDialogDataDv(page);
    // Reads everything back, so that texts and enabled states that depend on the new choice are
    // brought up to date as well.
    SetDialogData();
}

void TFormShortCut::GetDialogDataP25()
{
    if (filling_)
        return;
    P25Page page;
    page.idDisplay = p25.idDisplay->isChecked();
    page.hex = p25.hex->isChecked();
    page.optionOn = p25.optionOn->isChecked();
    settings::GetDialogDataP25(page);
    SetDialogData();
}

void TFormShortCut::rgSQLDelayClick()
{
    if (filling_)
        return;
    SetSqlDelay(sqlDelayLong->isChecked() ? 1 : 0);
    SetDialogData();
}

// Shows or hides the DV and P25 tabs independently of each other.
void TFormShortCut::ShowDigitalPages(bool dstar, bool p25Option)
{
    const std::pair<int, bool> pages[] = {{PageDv, dstar}, {PageP25, p25Option}};
    for (const auto& [page, shown] : pages) {
        const bool active = SettingPageControl->currentIndex() == page;
        // Leaves a page before hiding it, as Qt would otherwise choose the next tab itself. With
        // DV open and dstar false, the dialog moves to the auto-mode page and then the DV tab
        // disappears.
        if (!shown && active)
            SettingPageControl->setCurrentIndex(PageAutoMode);
        SettingPageControl->setTabVisible(page, shown);
        SettingPageControl->setTabEnabled(page, shown);
    }
}

void TFormShortCut::RebuildShortcutGrid()
{
    const std::vector<ShortcutEditor::GridRow> rows = editor_.GridRows();
    // The first entry of GridRows is the heading, which the table shows in its own header. Five
    // entries thus make four table rows, with entry 1 in table row 0.
    StringGridSet->setRowCount(static_cast<int>(rows.size()) - 1);
    for (size_t row = 1; row < rows.size(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(widgets::FromAnsi(rows[row][static_cast<size_t>(column)]));
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // rebuilds don't pile up items.
            StringGridSet->setItem(static_cast<int>(row) - 1, column, item);
        }
    }
    StringGridSet->selectRow(editor_.CursorRow() - 1);
}

void TFormShortCut::ShowEditor()
{
    CategoryBox->setCurrentIndex(editor_.Category());
    ActionBox->clear();
    // Each offered action must be known to FindShortcutAction under the current category, because
    // the name is read straight from its result.
    for (const int32_t action : editor_.OfferedActions())
        ActionBox->addItem(QString::fromLatin1(FindShortcutAction(editor_.Category(), action)->name));
    // This is a position in the offered list, not an action number, as the box holds only the
    // actions on offer.
    ActionBox->setCurrentIndex(editor_.ActionPosition());
    Edit1->setText(widgets::FromAnsi(editor_.KeyText()));
    ButtonSet->setEnabled(editor_.SetAndDeleteEnabled());
    ButtonDelete->setEnabled(editor_.SetAndDeleteEnabled());
    StringGridSet->selectRow(editor_.CursorRow() - 1);
}

// Settings and the model may have changed while the dialog was hidden, so the editor is given the
// current model first and every page but the auto-mode sheet is then refilled.
void TFormShortCut::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    editor_.FormShow(CurrentShortcutModel());
    RebuildShortcutGrid();
    ShowEditor();
    SetDialogData();
}

void TFormShortCut::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Finishes a cell edit still open in a sheet, so that it doesn't outlast the visible dialog.
    sheet::CommitCellEdit();
    editor_.FormHide();
    RebuildShortcutGrid();
    // The slow-data dialog is opened from this one, so it is closed with it; the pointer may be
    // null.
    if (slowDataDialog_ != nullptr)
        slowDataDialog_->hide();
    core::SetRefreshFlag();
}

// The key field captures keys instead of taking text; Enter on the grid
// toggles the binding at the cursor.
bool TFormShortCut::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    // The cast is valid only because the test above lets through nothing but key presses and
    // releases.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const uint16_t code = VirtualKeyOf(key);
    if (watched == StringGridSet) {
        if (press && code == VkEnter) {
            editor_.ToggleRow(editor_.CursorRow());
            RebuildShortcutGrid();
            return true;
        }
        // Other keys go on to the table, which keeps its usual keyboard handling.
        return false;
    }
    if (watched != Edit1)
        return QDialog::eventFilter(watched, event);
    // Repeats are swallowed, so a key held down reaches the editor as one press and one release.
    if (key.isAutoRepeat())
        return true;
    // Modifiers and mouse buttons are passed with the press only; the release needs just the key
    // code.
    if (press)
        editor_.Edit1KeyDown(code, ShiftStateOf(key.modifiers(), QGuiApplication::mouseButtons()));
    else
        editor_.Edit1KeyUp(code);
    // Refreshed after releases too, since the editor may change its text on either event.
    // Returning true keeps the key from the field and the dialog, so letters aren't typed, Tab
    // doesn't move the focus and Escape doesn't close the window.
    Edit1->setText(widgets::FromAnsi(editor_.KeyText()));
    return true;
}

} // namespace settings
