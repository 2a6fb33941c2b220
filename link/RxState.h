#pragma once

#include "link/DigitalRxData.h"
#include "link/LinkErrorFlag.h"
#include "link/PowerOnStatus.h"
#include "link/RxSettings.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace rigcore {

// The requests whose answer the host waits for: scan (tone scans included)
// and weather alert.
enum class Request : uint8_t { Scan, WxAlert };
constexpr size_t kRequestKinds = 2;

// What was last asked of a request and not answered yet.
enum RequestState : int32_t { kRequestNone = 0, kRequestOn = 1, kRequestOff = 2 };

// What the receiver reports of one receiver; the reply parser writes it.
struct ReceiverStatus {
    std::atomic<int32_t> smeter{0};
    std::atomic<int32_t> cmeter{128}; // 128 is the centre
    std::atomic<int32_t> dtmf{0};     // the host clears it after reading
    std::atomic<int32_t> busy{0};
    std::atomic<int32_t> afOpen{0};
    std::atomic<int32_t> vscBusy{0};
    std::atomic<int32_t> sqlOpen{0};
    std::atomic<int32_t> toneDetected{0};
    std::atomic<int32_t> rxError{0};
};

// The receiver's identification, asked for at power-on; the values that
// start at -1 stay so until the receiver has answered them.
struct Identification {
    std::atomic<int32_t> commandStatus{0};
    std::atomic<int32_t> sciVersion{-1};
    std::atomic<int32_t> cpuVersion{-1};
    std::atomic<int32_t> unitOption{0};
    std::atomic<int32_t> matrixVersion{-1};
    PowerOnStatus powerOnStatus;
    std::atomic<int32_t> firmType{-1};
    std::atomic<int32_t> publicFirmVersion{-1};
    std::atomic<int32_t> privateFirmVersion{-1};
    std::atomic<int32_t> matrix{0};
};

// The link's picture of the receiver: every setting the host asked for, each
// with a pending flag while it still has to be sent, every value the receiver
// reported, and the link state. The host's threads set and get, the scheduler
// takes pending flags and reads settings, the reader thread stores what the
// receiver reports, all without the link mutex: single values are read and
// written whole, and the multi-byte ones under their own lock.
class RxState {
public:
    static constexpr int kScopeSamples = 256;
    static constexpr size_t kCallSignSetBytes = 8;

    RxState();
    RxState(const RxState&) = delete;
    RxState& operator=(const RxState&) = delete;

    // Stores a new value of a setting and raises its pending flag; true when
    // it did. An equal value changes nothing. A value that does not fit the
    // setting's command field is refused (so that every command keeps its
    // length), as is a frequency outside the receiver's range; a PLL
    // reference other than 6250 and 12500 Hz is stored as 5000 Hz.
    bool Set(Setting setting, uint32_t value);
    uint32_t Get(Setting setting) const;

    // The D-STAR call sign set: 8 bytes, packed big-endian into two words.
    bool SetDsCallSignSet(std::span<const uint8_t, kCallSignSetBytes> bytes);
    void CopyDsCallSignSet(std::span<uint8_t, kCallSignSetBytes> bytes) const;
    // Bytes 0 to 3 in the first word, 4 to 7 in the second.
    std::array<uint32_t, 2> DsCallSignWords() const;

    void MarkPending(Pending pending);
    // Called, on the thread that set it, whenever a pending flag goes from
    // clear to set: the scheduler's wake-up. Installed before the host's
    // threads use the record and removed after they are done.
    void SetPendingListener(std::function<void()> listener);
    // Marks every setting for sending, so that the scheduler sends the whole
    // stored state. Mode and filter go with the frequency anyway; the PLL
    // reference and the AFC have no command.
    void MarkStateForResend();
    // Clears the flag; true when it was set.
    bool TakePending(Pending pending);
    bool IsPending(Pending pending) const;

    // 0 is the single-receiver model, anything else the dual-receiver model.
    void SetMachineType(int32_t type);
    int32_t MachineType() const;
    bool IsDual() const;

    LinkErrorFlag& LinkError() { return linkError_; }
    const LinkErrorFlag& LinkError() const { return linkError_; }

    // Records a request about to be sent; returns the state it replaces.
    int32_t PlaceRequest(Request request, Rx rx, int32_t state);
    // Takes back a request that could not be sent, unless an answer has
    // already changed it.
    void WithdrawRequest(Request request, Rx rx, int32_t placed, int32_t previous);
    // The receiver's answer: its status value, which settles the request.
    void ReportRequestStatus(Request request, Rx rx, int32_t value);
    // 2 while an on request waits for its answer, 0 while an off request
    // does, else the last status reported.
    int32_t RequestStatus(Request request, Rx rx) const;
    void ClearRequests();

    // For a new power-on: the meters, busy and DTMF of both receivers back
    // to their resting values.
    void ResetMeters();
    ReceiverStatus& Status(Rx rx) { return status_[Index(rx)]; }
    const ReceiverStatus& Status(Rx rx) const { return status_[Index(rx)]; }
    // The reported RX error, 0 while the receiver is not tuned.
    int32_t RxError(Rx rx) const;

    // For a new power-on: every identification value reads -1 until the
    // receiver answers it; the command status keeps its value.
    void ResetIdentification();
    Identification& Ident() { return ident_; }
    const Identification& Ident() const { return ident_; }

    DigitalRxData& Digital() { return digital_; }
    const DigitalRxData& Digital() const { return digital_; }

    // Band-scope samples 0 to 255; other indexes are ignored and read 0.
    void SetScopeSample(int32_t index, int32_t value);
    int32_t ScopeSample(int32_t index) const;
    void ClearScopeSamples();

private:
    struct RequestRecord {
        std::atomic<int32_t> request{kRequestNone};
        std::atomic<int32_t> status{0};
    };

    RequestRecord& RecordOf(Request request, Rx rx);
    const RequestRecord& RecordOf(Request request, Rx rx) const;

    std::array<std::atomic<uint32_t>, kSettingCount> settings_;
    std::atomic<uint64_t> dsCallSignSet_;
    std::array<std::atomic<uint8_t>, kPendingCount> pending_{};
    std::function<void()> pendingListener_;
    std::atomic<int32_t> machineType_{0};
    LinkErrorFlag linkError_;
    std::array<std::array<RequestRecord, kReceiverCount>, kRequestKinds> requests_;
    std::array<ReceiverStatus, kReceiverCount> status_;
    Identification ident_;
    DigitalRxData digital_;
    std::array<std::atomic<int32_t>, kScopeSamples> scope_{};
};

} // namespace rigcore
