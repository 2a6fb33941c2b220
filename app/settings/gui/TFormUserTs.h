#pragma once

#include "app/settings/gui/ReceiverValueForm.h"

namespace settings {

// "User TS": the receiver's user tuning step, typed in kHz; opened below
// the receiver's step-up key.
class TFormUserTs final : public ReceiverValueForm {
    Q_OBJECT

public:
    explicit TFormUserTs(core::Prompts& prompts, QWidget* parent = nullptr);

protected:
    std::string ValueText(int rx) const override;
    ValueEntry ApplyText(std::string_view text, int rx) override;
    void PlaceForShow() override;
};

} // namespace settings
