#pragma once

#include "app/settings/gui/OptionDialogForm.h"

class QCheckBox;
class QComboBox;

namespace settings {

// "TSQL": the operated receiver's CTCSS tone, reverse action and pocket
// beep. Every change is taken at once.
class TFormTsql final : public OptionDialogForm {
    Q_OBJECT

public:
    explicit TFormTsql(QWidget* parent = nullptr);

    void SetDialogData() override;

    QCheckBox* chkReverse = nullptr;
    QCheckBox* chkPocket = nullptr;
    QComboBox* ComboBox1 = nullptr;
};

} // namespace settings
