#pragma once

#include "app/settings/gui/OptionDialogForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace settings {

// "DTCS": the operated receiver's DTCS code and polarity, reverse action
// and pocket beep. Every change is taken at once.
class TFormDtcs final : public OptionDialogForm {
    Q_OBJECT

public:
    explicit TFormDtcs(QWidget* parent = nullptr);

    void SetDialogData() override;

    QCheckBox* chkReverse = nullptr;
    QCheckBox* chkPocket = nullptr;
    QComboBox* ComboDtcs = nullptr;
    QRadioButton* PolarityNormal = nullptr;
    QRadioButton* PolarityReverse = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GetDialogData();

    QButtonGroup* RadioPola = nullptr;
};

} // namespace settings
