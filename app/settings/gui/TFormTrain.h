#pragma once

#include "app/settings/gui/OptionDialogForm.h"

class QLineEdit;
class QToolButton;

namespace settings {

// "Train Canceller": the operated receiver's canceller frequency in Hz,
// typed or stepped by 10 with the arrows. The field is applied on Enter, on
// leaving it and when the window hides.
class TFormTrain final : public OptionDialogForm {
    Q_OBJECT

public:
    explicit TFormTrain(QWidget* parent = nullptr);

    void SetDialogData() override;
    void ApplyEdit();

    QLineEdit& FrequencyField() { return *frequency_; }
    QToolButton& UpArrow() { return *up_; }
    QToolButton& DownArrow() { return *down_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // The arrows apply a half-typed field first, then step.
    void UpDown1ChangingEx(bool up);

    QLineEdit* frequency_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

} // namespace settings
