#pragma once

#include "app/settings/gui/ToneSquelchForm.h"

namespace settings {

// "TSQL": the operated receiver's CTCSS tone, reverse action and pocket
// beep. Every change is taken at once.
class TFormTsql final : public ToneSquelchForm {
    Q_OBJECT

public:
    explicit TFormTsql(QWidget* parent = nullptr);

    // The tone list.
    QComboBox& ToneList() { return *list_; }

protected:
    void TakeListItem(int index) override;
};

} // namespace settings
