#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace digital {

class indVRig;

// The kinds of received calls the store keeps.
enum class CallRecordKind { Dv, P25 };

// One kind of the store's received calls as a call-record window shows,
// exports, logs, clears and pops them up: the D-STAR calls, or the P25 calls
// with their IDs in hexadecimal while the settings ask for it.
class ReceivedCalls {
public:
    ReceivedCalls(indVRig& store, CallRecordKind kind);

    // The grid texts of entry 0 to 99.
    std::vector<std::string> RowTexts(int entry) const;
    std::string CsvHeader(char separator) const;
    // The log line of the newest call.
    std::string NewestCsvLine(char separator) const;
    // The whole list as an exported file holds it.
    std::string ExportText(char separator) const;
    // Every entry empty, through the store, which tells the windows.
    void Clear();
    // Whether the newest call brings its window to the front.
    bool NewestPops() const;
    // The setting that asks for the window on every new call.
    uint8_t& PopSetting() const;

private:
    indVRig& store_;
    CallRecordKind kind_;
};

} // namespace digital
