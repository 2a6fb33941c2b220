#pragma once

#include "app/digital/gui/CallRecordPanel.h"

namespace digital {

// "DV Received call record": the received D-STAR calls.
class TReceiveCallPanel final : public CallRecordPanel {
public:
    explicit TReceiveCallPanel(const CallRecordServices& services);

private:
    std::vector<std::string> RowTexts(int entry) const override;
    std::string CsvHeader(char separator) const override;
    std::string NewestCsvLine(char separator) const override;
    std::string ExportText(char separator) const override;
    void ClearStore() override;
    bool NewestPops() const override;
    uint8_t& PopSetting() override;

    const indVRig& store_;
};

} // namespace digital
