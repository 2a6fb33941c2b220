#pragma once

#include "app/settings/gui/ReceiverValueForm.h"

namespace settings {

// "DUP Offset": the receiver's duplex offset, typed in MHz.
class TFormOffset final : public ReceiverValueForm {
    Q_OBJECT

public:
    explicit TFormOffset(core::Prompts& prompts, QWidget* parent = nullptr);
};

} // namespace settings
