#pragma once

#include "app/settings/PortSelection.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class RegistryHelper;
}

namespace settings {

// "Port Setting": the receiver found by the port search (automatic mode) or
// a COM port and an audio device (manual mode), and the USB-audio switch.
// Shown modally; OK takes the choice into the link session, closing the
// window leaves it as it was. While the receiver is on it only shows the
// current choice.
class TFormPortSelect : public QDialog {
    Q_OBJECT

public:
    TFormPortSelect(PortSources sources, const core::RegistryHelper& registry,
                    QWidget* parent = nullptr);
    ~TFormPortSelect() override;

    // Shows the dialog for the session; true when it ended with OK.
    bool Execute(program::LinkSession& session);

    QComboBox& ReceiverList() { return *cbSelect; }
    QComboBox& PortList() { return *cbComm; }
    QComboBox& AudioList() { return *cbAudio; }
    QRadioButton& AutomaticButton() { return *rbAuto; }
    QRadioButton& ManualButton() { return *rbManual; }
    QCheckBox& UsbAudioBox() { return *cbUsbAudioEna; }
    QPushButton& SearchButton() { return *btSearch; }
    QPushButton& OkButton() { return *btOk; }
    const QLabel& ReceiverOnLabel() const { return *lblReceiverOn; }
    const QLabel& NoReceiverLabel() const { return *lblNoReceiver; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void SearchPorts(bool all);
    void ShowLists();
    void EnableControls();
    void SetDialogData();
    void GetDialogData();
    void btSearchClick();
    void btOkClick();
    void TakeControls();

    QComboBox* cbSelect = nullptr;
    QComboBox* cbComm = nullptr;
    QComboBox* cbAudio = nullptr;
    QComboBox* cbSamplingRate = nullptr;
    QRadioButton* rbAuto = nullptr;
    QRadioButton* rbManual = nullptr;
    QCheckBox* cbUsbAudioEna = nullptr;
    QPushButton* btSearch = nullptr;
    QPushButton* btOk = nullptr;
    // Shown while the receiver is on, when nothing here can be changed.
    QLabel* lblReceiverOn = nullptr;
    // Shown in the automatic mode while the search finds no receiver.
    QLabel* lblNoReceiver = nullptr;

    PortSources sources_;
    const core::RegistryHelper& registry_;
    std::unique_ptr<PortSelection> selection_;
    bool filling_ = false;
};

} // namespace settings
