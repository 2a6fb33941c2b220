/*
 * Runs one window that serves as several scan dialogs, each a page of which one is shown at a
 * time. ShowPanel picks the page and the receiver, SetDialogData fills the controls of all pages
 * from that receiver's settings, and GetDialogData sends them all back. The bank sheet does not
 * know receiver_; it reads sheet::ScanSetReceiver, which ShowPanel sets along with it. Sheet and
 * memory events arrive through a listener that is registered for the life of the window. Hiding
 * the window commits edits, takes the fields and ends the watches, all still for the old receiver.
 */
#include "app/settings/gui/TFormScanSet.h"

#include "app/core/DataFolder.h"
#include "app/core/ReentryGuard.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/settings/KeyPressFilters.h"
#include "app/settings/gui/PanelSheet.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/ScanSetReceiver.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/FileDialogFilter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace settings {
namespace {

constexpr std::string_view CsvFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
constexpr int SheetWidth = 330;
constexpr int EdgeSheetHeight = 150;
constexpr int BankSheetHeight = 120;
constexpr int WxChannelCount = 10;
constexpr int ComboWidth = 150;
constexpr const char* ModeTexts[ScanModeBoxCount] = {"LSB", "USB", "CW", "AM", "FM", "WFM", "DV", "P25"};

// A group of radio buttons, one per text, identified by the values given.
QGroupBox* RadioBox(const QString& title, std::initializer_list<std::pair<const char*, int>> items,
                    QButtonGroup*& group, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // The group belongs to its box and is deleted with it; the caller's pointer is only a
    // reference to it.
    group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (const auto& [text, id] : items) {
        auto* button = new QRadioButton(QString::fromLatin1(text), box);
        // The ids are stored values and need not follow the order shown: the bank scan box lists
        // 0, 2, 1.
        group->addButton(button, id);
        layout->addWidget(button);
    }
    return box;
}

constexpr std::string_view ProgScanSpec = "[St_ProgScan]GI_Sheet_ScPg";
constexpr std::string_view SkipSpec = "GI_Sheet_ScSk";
constexpr std::string_view BankSpec = "GI_Sheet_ScBk";

// Holds a sheet over the live tables.
QFrame* SheetPanel(int height, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    // Only a minimum, so FitPanelToSheet can still make the panel wider.
    panel->setMinimumSize(SheetWidth, height);
    return panel;
}

} // namespace

TFormScanSet::TFormScanSet(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent)
    : OptionDialogForm(QString::fromLatin1(ScanPanelTitle(0)), parent)
    , prompts_(prompts)
{
    auto* layout = new QVBoxLayout(this);
    // Builds the pages in one column, all hidden. The controls of each page exist from here on, so
    // filling and reading them does not depend on which page is shown.
    for (QWidget* panel : {BuildProgramScan(), BuildMemoryScan(), BuildPriority(), BuildScanDelay(), BuildBandScope(),
                           BuildWxAlert(), BuildTimeScope()}) {
        layout->addWidget(panel);
        panel->hide();
    }
    // Ties the window's size to the layout's size hint, so it shrinks or grows with the page
    // shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sheet::EvMan().AddListener(&TFormScanSet::EventListener, this);
    // Set before the sheets are placed, because the bank sheet shows the flags of this receiver.
    sheet::ScanSetReceiver = 0;
    PlaceSheets(registry);
}

TFormScanSet::~TFormScanSet()
{
    // The listener holds a bare pointer to this object, so an event sent after its destruction
    // would reach freed memory. Function and pointer must be the pair given to AddListener.
    sheet::EvMan().RemoveListener(&TFormScanSet::EventListener, this);
}

// Builds the page shared by the program scan and the auto memory write scan; ShowPanel shows the
// auto write group and enables the All Area box according to which of them is open.
QWidget* TFormScanSet::BuildProgramScan()
{
    pnFormProgramScan = new QWidget(this);
    cbProgAllArea = new QCheckBox(QStringLiteral("All Area"), pnFormProgramScan);
    ProgramNoLabel = new QLabel(QStringLiteral("Program No"), pnFormProgramScan);
    Edit2 = new QLineEdit(pnFormProgramScan);
    Edit2->setMaxLength(2);
    Edit2->setFixedWidth(30);
    FilterFieldKeys(Edit2, IsDecimalFieldChar);
    CheckPskipM = new QCheckBox(QStringLiteral("PSKIP"), pnFormProgramScan);
    AutoWriteGroup = new QGroupBox(QStringLiteral("Auto Write Memory"), pnFormProgramScan);
    ComboBox1 = new QComboBox(AutoWriteGroup);
    ComboBox1->setFixedWidth(ComboWidth);
    btAllClr = new QPushButton(QStringLiteral("All Clear"), AutoWriteGroup);
    auto* autoWrite = new QHBoxLayout(AutoWriteGroup);
    autoWrite->addWidget(ComboBox1);
    autoWrite->addWidget(btAllClr);
    autoWrite->addStretch();
    EdgePages = new QTabWidget(pnFormProgramScan);
    pnScanProg = SheetPanel(EdgeSheetHeight, EdgePages);
    pnScanSkip = SheetPanel(EdgeSheetHeight, EdgePages);
    EdgePages->addTab(pnScanProg, QStringLiteral("Program Scan"));
    EdgePages->addTab(pnScanSkip, QStringLiteral("Skip Area"));
    btnMenu = new QPushButton(QStringLiteral("MENU"), EdgePages);
    EdgePages->setCornerWidget(btnMenu, Qt::TopRightCorner);
    MenuPopup = new QMenu(this);
    const std::pair<const char*, RangeTable> menus[] = {{"&Program Scan Edge", RangeTable::ProgramEdges},
                                                        {"&Skip Area", RangeTable::SkipAreas}};
    for (const auto& [title, table] : menus) {
        QMenu* menu = MenuPopup->addMenu(QString::fromLatin1(title));
        // The table is captured by value, since the action runs long after the loop variable is
        // gone.
        menu->addAction(QStringLiteral("&Import..."), this, [this, table] { ImportClick(table); });
        menu->addAction(QStringLiteral("&Export..."), this, [this, table] { ExportClick(table); });
    }

    auto* head = new QHBoxLayout;
    head->addWidget(cbProgAllArea);
    head->addSpacing(12);
    head->addWidget(ProgramNoLabel);
    head->addWidget(Edit2);
    head->addSpacing(12);
    head->addWidget(CheckPskipM);
    head->addStretch();
    auto* layout = new QVBoxLayout(pnFormProgramScan);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addWidget(AutoWriteGroup);
    layout->addWidget(EdgePages);

    connect(cbProgAllArea, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    connect(CheckPskipM, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    // textEdited reports typing only, not the setText in SetDialogData. Text that passes the check
    // is taken while typing; Enter or leaving the field takes it in either case.
    connect(Edit2, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnEditChanged(IsProgramNumberText(text.toStdString())); });
    ApplyOnEnter(Edit2, [this] { GetDialogData(); });
    ApplyOnLeave(Edit2, [this] { GetDialogData(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        // Filling the list must not count as a choice by the user.
        if (fillingMwBank_)
            return;
        SetMwBank(receiver_, index);
        // Filled again from the stored settings, so the box shows the bank that was really set.
        FillBankBoxes();
    });
    connect(btAllClr, &QPushButton::clicked, this, [this] { btAllClrClick(); });
    connect(btnMenu, &QPushButton::clicked, this, [this] { btnMenuClick(); });
    return pnFormProgramScan;
}

QWidget* TFormScanSet::BuildMemoryScan()
{
    pnFormMemryScan = new QWidget(this);
    QGroupBox* bankType = RadioBox(QStringLiteral("Bank Scan"), {{"Current Bank", 0}, {"Select Bank", 2}, {"All Bank", 1}},
                                   rgBankScanType, pnFormMemryScan);
    CheckSel = new QCheckBox(QStringLiteral("SEL"), pnFormMemryScan);
    CheckSkip = new QCheckBox(QStringLiteral("SKIP"), pnFormMemryScan);
    CheckModeSel = new QCheckBox(QStringLiteral("MODE SEL"), pnFormMemryScan);
    SelectModeGroup = new QGroupBox(QStringLiteral("Select Mode"), pnFormMemryScan);
    auto* modes = new QGridLayout(SelectModeGroup);
    for (size_t box = 0; box < ScanModeBoxCount; ++box) {
        ModeBoxes[box] = new QCheckBox(QString::fromLatin1(ModeTexts[box]), SelectModeGroup);
        const int cell = static_cast<int>(box);
        // Four boxes to a row: box 5, WFM, lands in row 1, column 1. ShowModeEnabling uses the
        // same arithmetic when it moves P25.
        modes->addWidget(ModeBoxes[box], cell / 4, cell % 4);
        connect(ModeBoxes[box], &QCheckBox::clicked, this, [this] { GetDialogData(); });
    }
    pnBankScan = SheetPanel(BankSheetHeight, pnFormMemryScan);

    auto* filters = new QVBoxLayout;
    filters->addWidget(CheckSel);
    filters->addWidget(CheckSkip);
    filters->addWidget(CheckModeSel);
    filters->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(bankType);
    top->addLayout(filters);
    top->addWidget(SelectModeGroup, 1);
    auto* layout = new QVBoxLayout(pnFormMemryScan);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(pnBankScan);

    connect(rgBankScanType, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
    for (QCheckBox* box : {CheckSel, CheckSkip, CheckModeSel})
        connect(box, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    return pnFormMemryScan;
}

QWidget* TFormScanSet::BuildPriority()
{
    pnFormPriorityScan = new QWidget(this);
    auto* channel = new QGroupBox(QStringLiteral("Scan Channel"), pnFormPriorityScan);
    cbPrioBank = new QComboBox(channel);
    cbPrioBank->setFixedWidth(ComboWidth);
    cbPrioCh = new QComboBox(channel);
    cbPrioCh->setFixedWidth(ComboWidth);
    cbPrioCh->setMaxVisibleItems(20);
    auto* channelLayout = new QGridLayout(channel);
    channelLayout->addWidget(new QLabel(QStringLiteral("Bank"), channel), 0, 0);
    channelLayout->addWidget(cbPrioBank, 0, 1);
    channelLayout->addWidget(new QLabel(QStringLiteral("Ch"), channel), 1, 0);
    channelLayout->addWidget(cbPrioCh, 1, 1);
    Edit5 = new QLineEdit(pnFormPriorityScan);
    Edit5->setMaxLength(2);
    Edit5->setFixedWidth(30);
    FilterFieldKeys(Edit5, IsDecimalFieldChar);
    btPrio = new QPushButton(QStringLiteral("CHECK"), pnFormPriorityScan);

    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(QStringLiteral("Priority Interval (2-60)"), pnFormPriorityScan));
    interval->addWidget(Edit5);
    interval->addWidget(new QLabel(QStringLiteral("Sec"), pnFormPriorityScan));
    interval->addStretch();
    interval->addWidget(btPrio);
    auto* layout = new QVBoxLayout(pnFormPriorityScan);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(channel);
    layout->addLayout(interval);

    connect(cbPrioBank, &QComboBox::activated, this, [this](int index) {
        // The channel list belongs to the bank, so it is built again when SetPrioBank reports
        // success, and left alone otherwise.
        if (!fillingPrio_ && SetPrioBank(receiver_, index))
            FillPrioChannels();
    });
    connect(cbPrioCh, &QComboBox::activated, this, [this](int index) {
        if (!fillingPrio_)
            SetPrioChannel(receiver_, index);
    });
    connect(Edit5, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnEditChanged(IsPriorityIntervalText(text.toStdString())); });
    ApplyOnEnter(Edit5, [this] { GetDialogData(); });
    ApplyOnLeave(Edit5, [this] { GetDialogData(); });
    connect(btPrio, &QPushButton::clicked, this, [this] {
        // The button acts as a left click on the receiver's own panel key, so the watch is toggled
        // by the same path as from the panel. The caption is then read back from the engine.
        panels::InjectPanelKey(receiver_ == core::RxMain ? panels::KeyMainPrioToggle : panels::KeySubPrioToggle,
                               panels::ButtonLeft);
        UpdateWatchButtons();
    });
    return pnFormPriorityScan;
}

QWidget* TFormScanSet::BuildScanDelay()
{
    pnFormScanDelay = new QWidget(this);
    QGroupBox* timing = RadioBox(QStringLiteral("DELAY Timing"),
                                 {{"Pause until Signal Disappears", 0}, {"Delay Volume", 1}, {"Scan Stop", 2}},
                                 DelayTiming, pnFormScanDelay);
    QGroupBox* restart = RadioBox(QStringLiteral("Restart Delay"), {{"0 Sec", 0}, {"1 Sec", 1}, {"2 Sec", 2}},
                                  RestartDelay, pnFormScanDelay);
    auto* layout = new QHBoxLayout(pnFormScanDelay);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(timing);
    layout->addWidget(restart);
    for (QButtonGroup* group : {DelayTiming, RestartDelay})
        connect(group, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
    return pnFormScanDelay;
}

QWidget* TFormScanSet::BuildBandScope()
{
    pnFormBandScope = new QWidget(this);
    QGroupBox* limit = RadioBox(QStringLiteral("Automatic Sweep Step Limit"),
                                {{"1kHz - 100kHz", 0}, {"1kHz - 50kHz", 1}, {"1kHz - 25kHz", 2}}, StepLimit,
                                pnFormBandScope);
    auto* wide = new QGroupBox(QStringLiteral("Wide Band Scope"), pnFormBandScope);
    WbEnable = new QCheckBox(QStringLiteral("Enable"), wide);
    WbAfMonitor = new QCheckBox(QStringLiteral("AF Monitor"), wide);
    auto* wideLayout = new QVBoxLayout(wide);
    wideLayout->addWidget(WbEnable);
    wideLayout->addWidget(WbAfMonitor);
    WfmMonitor = new QCheckBox(QStringLiteral("WFM Monitor"), pnFormBandScope);
    StepHalf = new QCheckBox(QStringLiteral("Step = 1/2 TS"), pnFormBandScope);
    auto* right = new QVBoxLayout;
    right->addWidget(wide);
    right->addWidget(WfmMonitor);
    right->addWidget(StepHalf);
    right->addStretch();
    auto* layout = new QHBoxLayout(pnFormBandScope);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(limit);
    layout->addLayout(right);
    connect(StepLimit, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
    for (QCheckBox* box : {WbEnable, WbAfMonitor, WfmMonitor, StepHalf})
        connect(box, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    return pnFormBandScope;
}

QWidget* TFormScanSet::BuildWxAlert()
{
    pnFormWXAlert = new QWidget(this);
    cbWxChannel = new QComboBox(pnFormWXAlert);
    // The names run from WX-01 to WX-10, the number padded to two digits. The index is the channel
    // less one, so index 0 is WX-01.
    for (int channel = 1; channel <= WxChannelCount; ++channel)
        cbWxChannel->addItem(QStringLiteral("WX-%1").arg(channel, 2, 10, QLatin1Char('0')));
    btnWXAlert = new QPushButton(QStringLiteral("CHECK"), pnFormWXAlert);
    auto* layout = new QHBoxLayout(pnFormWXAlert);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("WX Alert Channel"), pnFormWXAlert));
    layout->addWidget(cbWxChannel);
    layout->addWidget(btnWXAlert);
    connect(cbWxChannel, &QComboBox::activated, this, [this] { GetDialogData(); });
    connect(btnWXAlert, &QPushButton::clicked, this, [this] {
        // Works like the priority button: a toggle key is injected for the receiver, then the
        // captions are updated.
        panels::InjectPanelKey(receiver_ == core::RxMain ? panels::KeyMainWxToggle : panels::KeySubWxToggle,
                               panels::ButtonLeft);
        UpdateWatchButtons();
    });
    return pnFormWXAlert;
}

QWidget* TFormScanSet::BuildTimeScope()
{
    pnFormTimeScope = new QWidget(this);
    QGroupBox* interval = RadioBox(QStringLiteral("Save Data Interval"),
                                   {{"0.1 Sec", 0}, {"0.5 Sec", 1}, {"1.0 Sec", 2}, {"5.0 Sec", 3}}, SaveInterval,
                                   pnFormTimeScope);
    auto* layout = new QHBoxLayout(pnFormTimeScope);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(interval);
    connect(SaveInterval, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
    return pnFormTimeScope;
}

// Each sheet goes on the panel built for it, so this follows the Build methods. The program scan
// and skip panels are widened to their columns; the bank panel keeps its minimum size.
void TFormScanSet::PlaceSheets(const core::RegistryHelper& registry)
{
    ProgScanSheet = PlaceSheetOnPanel(*pnScanProg, ProgScanSpec, registry);
    SkipSheet = PlaceSheetOnPanel(*pnScanSkip, SkipSpec, registry);
    BankSheet = PlaceSheetOnPanel(*pnBankScan, BankSpec, registry);
    FitPanelToSheet(*pnScanProg, *ProgScanSheet);
    FitPanelToSheet(*pnScanSkip, *SkipSheet);
}

// The program-scan sheet's cursor on the program number; only once the sheet
// is shown, so that it scrolls within the rows it shows.
void TFormScanSet::FollowProgramNumber()
{
    // The sheet pointer is tested too, because the cursor can only follow once PlaceSheets has
    // run.
    if (ProgScanSheet && ProgScanSheet->isVisible())
        ProgScan().GoToEntry(core::ScanSet[receiver_].ProgNo);
}

// The state of the program-scan spec makes its sheet this variant.
sheetwindow::iuiSh_VoraProgScan& TFormScanSet::ProgScan() const
{
    // The cast is unchecked, so a change of ProgScanSpec must still give this type of sheet.
    return static_cast<sheetwindow::iuiSh_VoraProgScan&>(ProgScanSheet->Sheet());
}

// The bank selection shows the flags of ScanSetReceiver.
void TFormScanSet::RefreshBankSheet()
{
    BankSheet->Sheet().RefreshAll();
}

QWidget* TFormScanSet::PanelOf(int kind) const
{
    // Indexed by panel kind, so the order must match the kind numbers; the first two kinds share a
    // page.
    QWidget* const panels[ScanPanelCount] = {pnFormProgramScan, pnFormProgramScan, pnFormMemryScan, pnFormPriorityScan,
                                             pnFormScanDelay,   pnFormBandScope,   pnFormWXAlert,   pnFormTimeScope};
    // A kind out of range is brought to the nearest end: -1 gives the first page.
    return panels[std::clamp(kind, 0, ScanPanelCount - 1)];
}

// Reopens the window for a receiver and a kind. The order matters: everything that belongs to the
// old receiver is finished before receiver_ changes, and the window is shown only when the new
// page is ready.
void TFormScanSet::ShowPanel(int rx, int kind)
{
    setWindowTitle(QString::fromLatin1(ScanPanelTitle(kind)));
    // Still uses the old receiver_, whose watches must not run on once the window has moved to
    // another receiver or page.
    if (kind != kind_ || rx != receiver_)
        SwitchWatchesOff(receiver_);
    UpdateWatchButtons();
    // Sent while ScanSetReceiver still names the old receiver, so an open cell edit is not
    // committed to the new one. A hidden window gets no hideEvent from hide(), so the event is
    // sent here as well.
    sheet::EvMan().Send(sheet::EvCommitEdits);
    // For a visible window this runs hideEvent, which takes the fields for receiver_; changing
    // receiver_ first would write them to the wrong receiver.
    hide();
    receiver_ = rx;
    kind_ = kind;
    sheet::ScanSetReceiver = static_cast<uint8_t>(rx);
    // Must follow the change of ScanSetReceiver, from which the sheet reads its flags.
    RefreshBankSheet();
    // Hides every page first, since kinds can share one; the wanted page is shown afterwards.
    for (int other = 0; other < ScanPanelCount; ++other)
        PanelOf(other)->hide();
    AutoWriteGroup->setVisible(kind == rxlogic::ScanPanelAutoMw);
    cbProgAllArea->setEnabled(kind == rxlogic::ScanPanelProgram);
    PanelOf(kind)->show();
    Show();
    // Comes after Show, because the method does nothing while the sheet is not visible.
    FollowProgramNumber();
}

void TFormScanSet::HideDialog(bool keepScopePanels)
{
    // With keepScopePanels set, the scope frequency and scope time pages stay open; other pages
    // close.
    if (!isVisible() ||
        (keepScopePanels && (kind_ == rxlogic::ScanPanelScopeFreq || kind_ == rxlogic::ScanPanelScopeTime)))
        return;
    hide();
}

void TFormScanSet::HideForReceiver(int rx)
{
    if (isVisible() && rx == receiver_)
        HideDialog(true);
}

int TFormScanSet::ShownPanel() const
{
    // kind_ keeps its last value while the window is hidden, so -1 is what tells a caller that no
    // panel is shown.
    return isVisible() ? kind_ : -1;
}

int TFormScanSet::Receiver() const
{
    return receiver_;
}

void TFormScanSet::SwitchWatchesOff(int rx)
{
    // Each watch is asked about first, so a receiver that is not being watched is left as it is.
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (engines.IsPrioChannelShown(rx))
        engines.SetPrioChannelView(rx, false);
    if (engines.IsParkedOnWx(rx))
        engines.LeaveWxChannel(rx);
}

void TFormScanSet::UpdateWatchButtons()
{
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    // The captions come from the engine's state and not from counting clicks, so they stay right
    // when a key press had no effect or the watch ended elsewhere.
    btPrio->setText(engines.IsPrioChannelShown(receiver_) ? QStringLiteral("OFF") : QStringLiteral("CHECK"));
    btnWXAlert->setText(engines.IsParkedOnWx(receiver_) ? QStringLiteral("OFF") : QStringLiteral("CHECK"));
}

QAbstractButton& TFormScanSet::BankScanTypeButton(int id) const
{
    // The id must be 0, 1 or 2: the group returns null for an unknown id, and the result is
    // dereferenced.
    return *rgBankScanType->button(id);
}

QAbstractButton& TFormScanSet::SaveIntervalButton(int id) const
{
    // Valid ids are 0 to 3, under the same rule.
    return *SaveInterval->button(id);
}

int TFormScanSet::Tab() const
{
    return EdgePages->currentIndex();
}

void TFormScanSet::SetTab(int tab)
{
    EdgePages->setCurrentIndex(tab);
}

// Fills the controls of all pages from the stored settings of receiver_, including the pages that
// are hidden, because GetDialogData later reads them all.
void TFormScanSet::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const ScanSetControls c = ScanSetDialogData(receiver_);
    cbProgAllArea->setChecked(c.progAllArea);
    Edit2->setText(QString::fromStdString(c.progNo));
    FollowProgramNumber();
    // Depends on the kind as well as on All Area, so it is worked out here and not stored with the
    // settings.
    const bool programNo = IsProgramNumberEnabled(kind_, c.progAllArea);
    Edit2->setEnabled(programNo);
    ProgramNoLabel->setEnabled(programNo);
    CheckPskipM->setChecked(c.pskip);
    FillBankBoxes();
    CheckRadio(*rgBankScanType, c.bankScanType);
    CheckSkip->setChecked(c.skip);
    CheckSel->setChecked(c.sel);
    CheckModeSel->setChecked(c.modeSel);
    for (size_t box = 0; box < ScanModeBoxCount; ++box)
        ModeBoxes[box]->setChecked(c.modes[box]);
    // Reads the MODE SEL box, so it must follow the line that sets it.
    ShowModeEnabling();
    CheckRadio(*DelayTiming, c.delayType);
    CheckRadio(*RestartDelay, c.restartDelay);
    cbWxChannel->setCurrentIndex(c.wxIndex);
    Edit5->setText(QString::fromStdString(c.prioInterval));
    WfmMonitor->setChecked(c.wfmMoni);
    CheckRadio(*StepLimit, c.stepLimit);
    StepHalf->setChecked(c.stepHalf);
    WbEnable->setChecked(c.wbEnable);
    WbAfMonitor->setChecked(c.wbAfMoni);
    // The AF monitor can be changed only while the wide band scope is enabled.
    WbAfMonitor->setEnabled(c.wbEnable);
    CheckRadio(*SaveInterval, c.timeFileInterval);
}

void TFormScanSet::ShowModeEnabling()
{
    // Uses the box on the screen and not the stored setting, so the caller has to set the box
    // first.
    const ModeBoxState state = ModeSelectEnabling(receiver_, CheckModeSel->isChecked());
    SelectModeGroup->setEnabled(state.groupEnabled);
    for (size_t box = 0; box < ScanModeBoxCount; ++box)
        ModeBoxes[box]->setEnabled(state.enabled[box]);
    ModeBoxes[BoxDv]->setVisible(state.dvVisible);
    ModeBoxes[BoxP25]->setVisible(state.p25Visible);
    // Without DV, P25 takes DV's place.
    auto* grid = static_cast<QGridLayout*>(SelectModeGroup->layout());
    // Taken out on each call because its place depends on whether DV is shown: place 7 is row 1,
    // column 3, and DV's place 6 is row 1, column 2.
    grid->removeWidget(ModeBoxes[BoxP25]);
    const int place = state.dvVisible ? BoxP25 : BoxDv;
    grid->addWidget(ModeBoxes[BoxP25], place / 4, place % 4);
}

void TFormScanSet::FillBankBoxes()
{
    // One list of bank names serves both combo boxes, each with its own selected bank and its own
    // filling flag.
    const std::vector<std::string> banks = BankItems();
    {
        const core::ReentryGuard guard(fillingMwBank_);
        widgets::SetAnsiItems(*ComboBox1, banks, core::ScanSet[receiver_].MwBank);
    }
    {
        // This guard ends with its block, before FillPrioChannels holds the same flag for itself.
        const core::ReentryGuard guard(fillingPrio_);
        widgets::SetAnsiItems(*cbPrioBank, banks, core::ScanSet[receiver_].PrioBank);
    }
    FillPrioChannels();
}

void TFormScanSet::FillPrioChannels()
{
    const core::ReentryGuard guard(fillingPrio_);
    const core::scanset_s& set = core::ScanSet[receiver_];
    // The items come from the stored priority bank, so a new bank must be stored before this is
    // called.
    widgets::SetAnsiItems(*cbPrioCh, ChannelItems(set.PrioBank), set.PrioCh);
}

ScanSetControls TFormScanSet::Controls() const
{
    ScanSetControls c;
    c.progAllArea = cbProgAllArea->isChecked();
    c.progNo = Edit2->text().toStdString();
    c.pskip = CheckPskipM->isChecked();
    c.skip = CheckSkip->isChecked();
    c.sel = CheckSel->isChecked();
    c.modeSel = CheckModeSel->isChecked();
    for (size_t box = 0; box < ScanModeBoxCount; ++box)
        c.modes[box] = ModeBoxes[box]->isChecked();
    // checkedId is -1 when no button is checked; max turns that into 0, the first choice. The same
    // holds for the other groups and for an empty channel selection.
    c.bankScanType = std::max(rgBankScanType->checkedId(), 0);
    c.delayType = std::max(DelayTiming->checkedId(), 0);
    c.restartDelay = std::max(RestartDelay->checkedId(), 0);
    c.wxIndex = std::max(cbWxChannel->currentIndex(), 0);
    c.prioInterval = Edit5->text().toStdString();
    c.stepLimit = std::max(StepLimit->checkedId(), 0);
    c.stepHalf = StepHalf->isChecked();
    c.wfmMoni = WfmMonitor->isChecked();
    c.wbEnable = WbEnable->isChecked();
    c.wbAfMoni = WbAfMonitor->isChecked();
    c.timeFileInterval = std::max(SaveInterval->checkedId(), 0);
    return c;
}

void TFormScanSet::GetDialogData()
{
    // One changed control sends the whole set, so a control that SetDialogData failed to fill
    // would overwrite its setting with a stale value.
    Take([this] { GetScanSetData(receiver_, Controls()); });
}

// The fields take a change while typing only when it needs no correction.
void TFormScanSet::OnEditChanged(bool acceptable)
{
    // Text that is refused here stays in the field as typed and waits for Enter or for the field
    // to be left.
    if (acceptable)
        GetDialogData();
}

void TFormScanSet::btAllClrClick()
{
    ClearMwBank(receiver_, prompts_);
    // Filled again in either case, since the call does not report whether the bank was cleared.
    FillBankBoxes();
}

void TFormScanSet::btnMenuClick()
{
    const QPoint mouse = QCursor::pos();
    // Opened by the mouse, the menu appears three pixels right of and below the pointer. Opened by
    // the keyboard with the pointer elsewhere, it appears under the button's lower left corner.
    const QPoint at = btnMenu->rect().contains(btnMenu->mapFromGlobal(mouse))
                          ? mouse + QPoint(3, 3)
                          : btnMenu->mapToGlobal(QPoint(0, btnMenu->height()));
    MenuPopup->popup(at);
}

void TFormScanSet::ImportClick(RangeTable table)
{
    const QString file = QFileDialog::getOpenFileName(this, QString(),
                                                      QString::fromStdString(core::GetUserDataFolder().string()),
                                                      widgets::FileDialogFilter(CsvFilter));
    // The name is empty when the dialog was cancelled. Only the sheet of the imported table is
    // refreshed, and only when the import reports success.
    if (!file.isEmpty() && ImportRangeTable(table, file.toStdString(), prompts_))
        (table == RangeTable::ProgramEdges ? ProgScanSheet : SkipSheet)->Sheet().RefreshAll();
}

void TFormScanSet::ExportClick(RangeTable table)
{
    // A dialog object is used because it takes a default suffix: a typed name "edges" becomes
    // "edges.csv".
    QFileDialog dialog(this, QString(), QString::fromStdString(core::GetUserDataFolder().string()),
                       widgets::FileDialogFilter(CsvFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportRangeTable(table, dialog.selectedFiles().front().toStdString(), prompts_);
}

// Finishes the work of the window for receiver_: open cell edits first, then the fields, then the
// watches, and the base class last.
void TFormScanSet::hideEvent(QHideEvent* event)
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
    GetDialogData();
    SwitchWatchesOff(receiver_);
    OptionDialogForm::hideEvent(event);
}

void TFormScanSet::EventListener(void* user, const sheet::cmcEvent& event)
{
    // The pointer is the one given to AddListener, so the cast back is to the same type.
    static_cast<TFormScanSet*>(user)->OnEvent(event);
}

void TFormScanSet::OnEvent(const sheet::cmcEvent& event)
{
    switch (event.number) {
    case sheet::EvProgScanClicked:
        // The row is checked before it is narrowed and stored, because the program number is used
        // as an entry of the table. SetDialogData then shows it and moves the sheet's cursor.
        if (event.b >= 0 && event.b < memory::ProgScanCount) {
            core::ScanSet[receiver_].ProgNo = static_cast<int32_t>(event.b);
            SetDialogData();
        }
        break;
    case sheet::EvChannelNameChanged:
    case sheet::EvChannelFreqChanged:
    case sheet::EvChannelWritten:
    case sheet::EvChannelCleared:
    case sheet::EvBankCleared:
    case sheet::EvChannelsEdited:
    case sheet::EvBankImported:
    case sheet::EvTvPresetLoaded:
        // These events change channels, not banks, so the channel list alone is rebuilt. A hidden
        // window skips the work; SetDialogData builds the same list when it runs.
        if (isVisible())
            FillPrioChannels();
        break;
    case sheet::EvMemListNew:
    case sheet::EvMemListOpened:
    case sheet::EvBankNamesChanged:
        // New bank names affect both bank boxes, the channel list that FillBankBoxes rebuilds with
        // them, and the bank sheet.
        if (isVisible()) {
            FillBankBoxes();
            RefreshBankSheet();
        }
        break;
    default:
        break;
    }
}

} // namespace settings
