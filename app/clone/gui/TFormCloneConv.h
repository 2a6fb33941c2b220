#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class Prompts;
}

namespace cloning {

class CloneConvHost;

// "Data Convert": the conversion between the memory tables and the clone
// editor's image, one direction at a time. The clone window keeps one and
// opens it with ShowPanel from its menu items and tool buttons; the dialog
// is not modal, but the clone window is disabled while it shows. Its boxes
// set the options in force (ConvOptions); START asks, converts and closes.
// The dialog has no parent: a disabled parent would disable it too.
class TFormCloneConv : public QDialog {
public:
    TFormCloneConv(QWidget* cloneWindow, CloneConvHost& host, core::Prompts& prompts);
    ~TFormCloneConv() override;

    // Shows the panel of the direction; the Receiver --> PC options start
    // from their defaults, bank mode on when the image has a channel in a
    // bank.
    void ShowPanel(bool pcToReceiver);

    // The controls the tests and the snapshot click and read: the PC -->
    // Receiver panel's (ToReceiver...) and the Receiver --> PC panel's (ToPc...).
    QWidget& ToReceiverPanel() { return *pnlDyx2R; }
    QCheckBox& ToReceiverChannelsBox() { return *cbDyx2R_Mch; }
    QRadioButton& ToReceiverBankOnButton() { return *rbDyx2R_BankOn; }
    QRadioButton& ToReceiverBankOffButton() { return *rbDyx2R_BankOff; }
    QCheckBox& ToReceiverBankPlusBox() { return *cbDyx2R_BankPlus; }
    QCheckBox& ToReceiverBankSelectBox() { return *cbDyx2R_BankSel; }
    QCheckBox& ToReceiverSkipAreaBox() { return *cbDyx2R_SkipArea; }
    QPushButton& ToReceiverStartButton() { return *btnDyx2R_Start; }
    QWidget& ToPcPanel() { return *pnlR2Dyx; }
    QCheckBox& ToPcChannelsBox() { return *cbR2Dyx_Mch; }
    QRadioButton& ToPcBankOnButton() { return *rbR2Dyx_BankOn; }
    QRadioButton& ToPcBankOffButton() { return *rbR2Dyx_BankOff; }
    QCheckBox& ToPcBankPlusBox() { return *cbR2Dyx_BankPlus; }
    QCheckBox& ToPcNameKeepBox() { return *cbR2Dyx_NameKeep; }
    QCheckBox& ToPcSubNameCopyBox() { return *cbR2Dyx_SubNameCp; }
    QCheckBox& ToPcSelectKeepBox() { return *cbR2Dyx_SelKeep; }
    QCheckBox& ToPcRemarkKeepBox() { return *cbR2Dyx_RemKeep; }
    QCheckBox& ToPcBankKeepBox() { return *cbR2Dyx_BankKeep; }
    QCheckBox& ToPcEdgeBox() { return *cbR2Dyx_Edge; }
    QCheckBox& ToPcBankSelectBox() { return *cbR2Dyx_BankSel; }
    QCheckBox& ToPcSkipAreaBox() { return *cbR2Dyx_SkipArea; }
    QCheckBox& ToPcSkipNameKeepBox() { return *cbR2Dyx_Skip_NameKeep; }
    QCheckBox& ToPcAutoModeBox() { return *cbR2Dyx_AutoMode; }
    QPushButton& ToPcStartButton() { return *btnR2Dyx_Start; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A box and the option it shows; a bank-mode button shows the option
    // or, as the Off button, its opposite.
    struct Binding {
        QAbstractButton* control;
        bool* option;
        bool inverted;
    };

    // A direction's panel: its bold caption, the frame of boxes that fill
    // puts in, and its START button.
    QWidget* BuildPanel(const char* caption, bool pcToReceiver, QPushButton*& start,
                        const std::function<void(QWidget* setting)>& fill);
    QWidget* BuildPcToReceiver();
    QWidget* BuildReceiverToPc();
    QCheckBox* AddCheck(QWidget* parent, const char* text, bool* option);
    QRadioButton* AddRadio(QWidget* parent, const char* text, bool* option, bool inverted);
    QLabel* Caption(const char* text, QWidget* parent) const;
    void UpdateControls();
    void GetDialogData();
    void EvStart(bool pcToReceiver);
    void CentreOverCloneWindow();

    QWidget* pnlDyx2R = nullptr;
    QCheckBox* cbDyx2R_Mch = nullptr;
    QRadioButton* rbDyx2R_BankOn = nullptr;
    QRadioButton* rbDyx2R_BankOff = nullptr;
    QCheckBox* cbDyx2R_BankPlus = nullptr;
    QCheckBox* cbDyx2R_ScanEdge = nullptr;
    QCheckBox* cbDyx2R_BankSel = nullptr;
    QCheckBox* cbDyx2R_SkipArea = nullptr;
    QCheckBox* cbDyx2R_AutoMode = nullptr;
    QPushButton* btnDyx2R_Start = nullptr;

    QWidget* pnlR2Dyx = nullptr;
    QCheckBox* cbR2Dyx_Mch = nullptr;
    QRadioButton* rbR2Dyx_BankOn = nullptr;
    QRadioButton* rbR2Dyx_BankOff = nullptr;
    QCheckBox* cbR2Dyx_BankPlus = nullptr;
    QCheckBox* cbR2Dyx_NameKeep = nullptr;
    QCheckBox* cbR2Dyx_SubNameCp = nullptr;
    QCheckBox* cbR2Dyx_SelKeep = nullptr;
    QCheckBox* cbR2Dyx_RemKeep = nullptr;
    QCheckBox* cbR2Dyx_BankKeep = nullptr;
    QCheckBox* cbR2Dyx_Edge = nullptr;
    QCheckBox* cbR2Dyx_Edge_NameKeep = nullptr;
    QCheckBox* cbR2Dyx_Edge_AttKeep = nullptr;
    QCheckBox* cbR2Dyx_BankSel = nullptr;
    QCheckBox* cbR2Dyx_SkipArea = nullptr;
    QCheckBox* cbR2Dyx_Skip_NameKeep = nullptr;
    QCheckBox* cbR2Dyx_AutoMode = nullptr;
    QCheckBox* cbR2Dyx_Autom_NameKeep = nullptr;
    QPushButton* btnR2Dyx_Start = nullptr;

    QWidget* cloneWindow_;
    CloneConvHost& host_;
    core::Prompts& prompts_;
    std::vector<Binding> bindings_;
    bool updating_ = false;
};

} // namespace cloning
