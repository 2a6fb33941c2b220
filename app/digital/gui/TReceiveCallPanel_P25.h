#pragma once

#include "app/digital/gui/CallRecordPanel.h"

namespace digital {

// "P25 Received call record": the received P25 calls, their unit and
// talkgroup IDs in decimal or, with "Hex", in hexadecimal, with their names
// from the P25 ID lists.
class TReceiveCallPanel_P25 final : public CallRecordPanel {
public:
    explicit TReceiveCallPanel_P25(const CallRecordServices& services);

    QCheckBox& HexBox() { return *hexId_; }

private:
    void StoreDialogData() override;
    void LoadDialogData() override;
    // Right-aligned IDs, in a fixed-pitch font while shown in hexadecimal.
    void StyleIdColumns();

    QCheckBox* hexId_;
};

} // namespace digital
