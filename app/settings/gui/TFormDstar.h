#pragma once

#include "app/settings/gui/DigitalSquelchForm.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace settings {

// "DV Digital SQL": the operated receiver's call-sign (DSQL) or code (CSQL)
// squelch and the pocket beep. A field is taken when it is left, when Enter
// is pressed in it and when the window hides.
class TFormDstar final : public DigitalSquelchForm {
    Q_OBJECT

public:
    explicit TFormDstar(QWidget* parent = nullptr);

    void SetDialogData() override;
    void GetDialogData();

    QRadioButton& CsqlButton() { return *secondKind_; }
    QLineEdit& CallSignField() { return *callSign_; }
    QLineEdit& CodeField() { return *code_; }

protected:
    void ApplyFields() override;

private:
    QLineEdit* callSign_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* callSignLabel_ = nullptr;
    QLabel* codeLabel_ = nullptr;
};

} // namespace settings
