#pragma once

#include "app/settings/ScanSettings.h"
#include "app/settings/gui/OptionDialogForm.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace core {
class Prompts;
class RegistryHelper;
} // namespace core
namespace sheet {
struct cmcEvent;
}
namespace sheetwindow {
class SheetWindow;
class iuiSh_VoraProgScan;
} // namespace sheetwindow

namespace settings {

// "Scan settings": one of eight panels of one receiver's scan, priority,
// delay and weather-alert settings, or of the band scope's settings, opened
// next to the key that asked for it. Every control is taken into the
// settings at once. The program-scan edges, the skip areas and the bank
// selection are sheets over the live tables, held in panels of their own,
// their column widths kept in the registry.
class TFormScanSet final : public OptionDialogForm {
    Q_OBJECT

public:
    TFormScanSet(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent = nullptr);
    ~TFormScanSet() override;

    void ShowPanel(int rx, int kind);
    // Hides the dialog, switching the shown receiver's priority channel and
    // weather channel off; a scope panel stays, untouched, when asked to keep
    // those.
    void HideDialog(bool keepScopePanels);
    void HideForReceiver(int rx);
    // The panel shown; -1 while hidden.
    int ShownPanel() const;
    int Receiver() const;
    void UpdateWatchButtons();
    void SetDialogData() override;
    void GetDialogData();
    // The page of the edge and skip sheets.
    int Tab() const;
    void SetTab(int tab);

    // The controls the tests click, type into and read, panel by panel.
    const QWidget& ProgramScanPanel() const { return *pnFormProgramScan; }
    QCheckBox& AllAreaBox() { return *cbProgAllArea; }
    QLineEdit& ProgramNumberField() { return *Edit2; }
    const QGroupBox& AutoWriteGroupBox() const { return *AutoWriteGroup; }
    QComboBox& AutoWriteBankList() { return *ComboBox1; }
    QTabWidget& EdgeTabs() { return *EdgePages; }
    sheetwindow::SheetWindow& ProgramEdgeSheet() { return *ProgScanSheet; }
    sheetwindow::SheetWindow& SkipAreaSheet() { return *SkipSheet; }
    QMenu& EdgeMenu() { return *MenuPopup; }
    const QWidget& MemoryScanPanel() const { return *pnFormMemryScan; }
    QAbstractButton& BankScanTypeButton(int id) const;
    QCheckBox& ModeSelectBox() { return *CheckModeSel; }
    // The mode box of the index (ScanModeBox).
    QCheckBox& ModeBox(int box) { return *ModeBoxes.at(static_cast<std::size_t>(box)); }
    sheetwindow::SheetWindow& BankSelectSheet() { return *BankSheet; }
    const QWidget& PriorityPanel() const { return *pnFormPriorityScan; }
    QLineEdit& PriorityIntervalField() { return *Edit5; }
    QPushButton& PriorityButton() { return *btPrio; }
    QPushButton& AllClearButton() { return *btAllClr; }
    QCheckBox& WbEnableBox() { return *WbEnable; }
    const QCheckBox& WbAfMonitorBox() const { return *WbAfMonitor; }
    QAbstractButton& SaveIntervalButton(int id) const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildProgramScan();
    QWidget* BuildMemoryScan();
    QWidget* BuildPriority();
    QWidget* BuildScanDelay();
    QWidget* BuildBandScope();
    QWidget* BuildWxAlert();
    QWidget* BuildTimeScope();
    void PlaceSheets(const core::RegistryHelper& registry);
    sheetwindow::iuiSh_VoraProgScan& ProgScan() const;
    void RefreshBankSheet();
    void FollowProgramNumber();
    QWidget* PanelOf(int kind) const;
    ScanSetControls Controls() const;
    void ShowModeEnabling();
    void FillBankBoxes();
    void FillPrioChannels();
    void SwitchWatchesOff(int rx);
    void btnMenuClick();
    void ImportClick(RangeTable table);
    void ExportClick(RangeTable table);
    void btAllClrClick();
    void OnEditChanged(bool acceptable);
    void OnEvent(const sheet::cmcEvent& event);
    static void EventListener(void* user, const sheet::cmcEvent& event);

    // Program scan (kinds 0 and 1).
    QWidget* pnFormProgramScan = nullptr;
    QCheckBox* cbProgAllArea = nullptr;
    QLabel* ProgramNoLabel = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckPskipM = nullptr;
    QGroupBox* AutoWriteGroup = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* btAllClr = nullptr;
    QTabWidget* EdgePages = nullptr;
    QFrame* pnScanProg = nullptr;
    QFrame* pnScanSkip = nullptr;
    sheetwindow::SheetWindow* ProgScanSheet = nullptr;
    sheetwindow::SheetWindow* SkipSheet = nullptr;
    QPushButton* btnMenu = nullptr;
    QMenu* MenuPopup = nullptr;
    // Memory scan (kind 2).
    QWidget* pnFormMemryScan = nullptr;
    QButtonGroup* rgBankScanType = nullptr;
    QCheckBox* CheckSel = nullptr;
    QCheckBox* CheckSkip = nullptr;
    QCheckBox* CheckModeSel = nullptr;
    QGroupBox* SelectModeGroup = nullptr;
    std::array<QCheckBox*, ScanModeBoxCount> ModeBoxes{};
    QFrame* pnBankScan = nullptr;
    sheetwindow::SheetWindow* BankSheet = nullptr;
    // Priority (kind 3).
    QWidget* pnFormPriorityScan = nullptr;
    QComboBox* cbPrioBank = nullptr;
    QComboBox* cbPrioCh = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* btPrio = nullptr;
    // Scan delay (kind 4).
    QWidget* pnFormScanDelay = nullptr;
    QButtonGroup* DelayTiming = nullptr;
    QButtonGroup* RestartDelay = nullptr;
    // Band scope, frequency kind (kind 5).
    QWidget* pnFormBandScope = nullptr;
    QButtonGroup* StepLimit = nullptr;
    QCheckBox* WbEnable = nullptr;
    QCheckBox* WbAfMonitor = nullptr;
    QCheckBox* WfmMonitor = nullptr;
    QCheckBox* StepHalf = nullptr;
    // Weather alert (kind 6).
    QWidget* pnFormWXAlert = nullptr;
    QComboBox* cbWxChannel = nullptr;
    QPushButton* btnWXAlert = nullptr;
    // Band scope, time kind (kind 7).
    QWidget* pnFormTimeScope = nullptr;
    QButtonGroup* SaveInterval = nullptr;
    core::Prompts& prompts_;
    int receiver_ = 0;
    int kind_ = 0;
    bool fillingPrio_ = false;
    bool fillingMwBank_ = false;
};

} // namespace settings
