#pragma once

#include "app/slowdata/DvSlowLogic.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace slowdata {

// "Slow data --> COM Port": switches the slow-data output on, with its COM
// port and speed. Opened from the setting dialog, which it disables while it
// is shown; it appears at the mouse cursor, inside the work area.
class TFormDvSlow final : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 228;
    static constexpr int ClientHeight = 117;

    // ownerEnabled enables or disables the setting dialog.
    TFormDvSlow(DvSlowLogic& logic, std::function<void(bool)> ownerEnabled, QWidget* parent = nullptr);

    QCheckBox* OnBox() const { return cbSlowDataOn; }
    QLineEdit* ComEdit() const { return edSlowDataCom; }
    QComboBox* BaudList() const { return cbSlowDataBaud; }
    QPushButton* OkButton() const { return btOk; }
    QPushButton* CancelButton() const { return btCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void btOkClick();
    void cbSlowDataOnClick();
    void PlaceAtCursor();

    DvSlowLogic& logic_;
    std::function<void(bool)> ownerEnabled_;
    QCheckBox* cbSlowDataOn;
    QLabel* comLabel_;
    QLineEdit* edSlowDataCom;
    QLabel* baudLabel_;
    QComboBox* cbSlowDataBaud;
    QPushButton* btOk;
    QPushButton* btCancel;
};

} // namespace slowdata
