#pragma once

#include "app/settings/gui/ToneSquelchForm.h"

class QButtonGroup;
class QRadioButton;

namespace settings {

// "DTCS": the operated receiver's DTCS code and polarity, reverse action
// and pocket beep. Every change is taken at once.
class TFormDtcs final : public ToneSquelchForm {
    Q_OBJECT

public:
    explicit TFormDtcs(QWidget* parent = nullptr);

    // The code list.
    QComboBox* ComboDtcs = nullptr;
    QRadioButton* PolarityNormal = nullptr;
    QRadioButton* PolarityReverse = nullptr;

protected:
    void TakeListItem(int index) override;
    void ShowView(const ToneSquelchView& view) override;
    void showEvent(QShowEvent* event) override;

private:
    void GetDialogData();

    QButtonGroup* RadioPola = nullptr;
};

} // namespace settings
