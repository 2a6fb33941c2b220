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
    void PlaceForShow() override;
};

} // namespace settings
