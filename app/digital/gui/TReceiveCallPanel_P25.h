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
    std::vector<std::string> RowTexts(int entry) const override;
    std::string CsvHeader(char separator) const override;
    std::string NewestCsvLine(char separator) const override;
    std::string ExportText(char separator) const override;
    void ClearStore() override;
    bool NewestPops() const override;
    uint8_t& PopSetting() override;
    void StoreDialogData() override;
    void LoadDialogData() override;
    // Right-aligned IDs, in a fixed-pitch font while shown in hexadecimal.
    void StyleIdColumns();

    const indVRig& store_;
    QCheckBox* hexId_;
};

} // namespace digital
