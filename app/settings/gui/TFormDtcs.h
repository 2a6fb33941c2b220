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

    // The code list and the polarity.
    QComboBox& CodeList() { return *list_; }
    QRadioButton& NormalPolarity() { return *polarityNormal_; }
    QRadioButton& ReversePolarity() { return *polarityReverse_; }

protected:
    void TakeListItem(int index) override;
    void ShowView(const ToneSquelchView& view) override;
    void showEvent(QShowEvent* event) override;

private:
    void GetDialogData();

    QRadioButton* polarityNormal_ = nullptr;
    QRadioButton* polarityReverse_ = nullptr;
    QButtonGroup* RadioPola = nullptr;
};

} // namespace settings
