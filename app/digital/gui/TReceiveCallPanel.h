#pragma once

#include "app/digital/gui/CallRecordPanel.h"

namespace digital {

// "DV Received call record": the received D-STAR calls.
class TReceiveCallPanel final : public CallRecordPanel {
public:
    explicit TReceiveCallPanel(const CallRecordServices& services);
};

} // namespace digital
