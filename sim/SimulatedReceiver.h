#pragma once

#include "platform/PseudoTerminal.h"
#include "platform/WorkerThread.h"
#include "sim/CloneResponder.h"
#include "sim/CommandSplitter.h"
#include "sim/LineTime.h"
#include "sim/ReceiverIdentity.h"
#include "sim/RecentRecord.h"
#include "sim/ScanResponder.h"
#include "sim/SpectrumModel.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

// A receiver on the far end of a pseudo-terminal, for tests and for running
// the program without the hardware. Its own thread reads what the host sends
// and answers as the receiver does:
// - "H101" switches it on and "H100" off; "H1?" is answered with the power
//   state ("H101" or "H100");
// - while it is on, the identification queries are answered from its
//   identity ("G4?" with "G422" on the dual-receiver model, ...);
// - commands end with a line feed until "G301"; after it they follow each
//   other without one, until "H100" brings the line feeds back;
// - every setting command is kept (the last field values per command);
// - clone frames (0xFE up to 0xFD) are kept whole, apart from the text, and
//   answered as the receiver's clone side does (CloneResponder.h);
// - while it is on, scan and tone-scan requests are answered for the
//   frequency and tone last given, against the signals a test placed
//   (ScanResponder.h).
// Everything else it sends is scripted by the test. All public functions are
// safe to call from any thread.
class SimulatedReceiver {
public:
    using Bytes = std::vector<uint8_t>;

    // The line rate: 38400 bit/s, 10 bits per byte.
    static constexpr uint32_t kLineBytesPerSecond = 3840;

    explicit SimulatedReceiver(ReceiverIdentity identity = {});
    ~SimulatedReceiver();
    SimulatedReceiver(const SimulatedReceiver&) = delete;
    SimulatedReceiver& operator=(const SimulatedReceiver&) = delete;

    // Opens the pseudo-terminal and starts serving it; false when it cannot.
    bool Start();
    // The device path the host opens.
    std::string SlavePath() const;

    // Sends text to the host as the receiver's reply (see ReplyText.h for the
    // replies), after whatever is already waiting to be sent.
    void SendReply(std::string_view text);
    // Sends raw bytes as they are: clone frames, whole or broken.
    void SendCloneFrame(std::span<const uint8_t> frame);
    // Sends text as a reply once a command with this prefix has arrived,
    // right after the command's own answer; once. For replies that must
    // arrive at a given point of an exchange.
    void ReplyAfter(std::string_view prefix, std::string_view text);

    // Fault modes. Silent: sends nothing, drops what waits to be sent and
    // every answer and reply meanwhile, but still reads and records.
    void SetSilent(bool silent);
    // The next reply goes out garbled: each character after its start letter
    // with bit 5 flipped, so digits become control bytes and letters lower
    // case, which no reply may hold. Clone frames are not touched.
    void GarbleNextReply();
    // Closes the terminal: the host sees its device vanish. Final.
    void Vanish();
    // Paced: sends no faster than the line rate.
    void SetPaced(bool paced);
    // Paced input: takes what the host sends no faster than the line rate,
    // so that the host's writes wait for the line as they would at a
    // receiver.
    // Takes effect from the serving thread's next turn, which it waits for.
    void SetPacedInput(bool paced);

    // The clone side: the memory image it holds per model, and a fault that
    // spoils the next clone transfer it applies to (silence lasts until
    // another fault, or none, is scripted).
    CloneResponder::Bytes CloneImage(CloneResponder::Model model) const;
    void SetCloneImage(CloneResponder::Model model, CloneResponder::Bytes image);
    void ScriptCloneFault(CloneResponder::Fault fault);

    // Live band scope: while the host asks for sweeps, the receiver sweeps
    // on its own, one sweep per sweep time, showing SpectrumModel's band
    // around the frequency it was last given. Off, band-scope samples are
    // only what a test sends.
    void SetLiveSpectrum(bool live);

    // The scan side: signals on frequencies (a change where the receiver
    // listens sends its status at once), and the end of the next scan.
    void SetSignal(Receiver receiver, uint32_t hz, ScanResponder::Signal signal = {});
    void ClearSignal(Receiver receiver, uint32_t hz);
    void EndNextScan(Receiver receiver);
    void SetWxAlert(Receiver receiver, int channel, bool on);
    // Reports the centre meter's reading (128 on frequency), as the receiver
    // does when it changes.
    void SetCentreMeter(Receiver receiver, uint8_t level);
    // The frequency the receiver was last given.
    uint32_t Frequency(Receiver receiver) const;

    // What the host sent: the bytes as received, the commands in order
    // (unparsed text among them), the last field values of each setting
    // command by its prefix ("J41", "K0", ...), the complete clone frames.
    // Of the bytes, the commands and the clone frames only the newest are
    // kept (kKeptBytes, kKeptCommands, kKeptCloneFrames: more than a test
    // reads, and the whole of a clone transfer), so that a receiver left
    // serving for days keeps to its room.
    static constexpr size_t kKeptBytes = 1 << 18;
    static constexpr size_t kKeptCommands = 1 << 15;
    static constexpr size_t kKeptCloneFrames = 1 << 13;
    std::string Transcript() const;
    std::vector<ReceivedCommand> Commands() const;
    std::optional<std::vector<int64_t>> Setting(std::string_view prefix) const;
    std::vector<Bytes> CloneFrames() const;
    // How many bytes it has sent to the host.
    size_t BytesSent() const;
    // The longest time the serving thread waited for its next turn (it did
    // not get the processor) while bytes waited on the paced line. The line
    // keeps its time meanwhile, so the host sees the hold-up only when it
    // is longer than its own time-outs.
    std::chrono::milliseconds LongestHoldUp() const;
    bool Powered() const;
    // Forgets the transcript, the commands, the clone frames and the count
    // of bytes sent; the
    // settings and the power state stay.
    void ClearRecords();

    // Waits until a command whose text begins with prefix is among those
    // kept, until count commands have arrived, or until count clone frames
    // have arrived, since the records were last cleared; false at the
    // time-out.
    bool WaitForCommand(std::string_view prefix, uint32_t timeoutMs) const;
    bool WaitForCommands(size_t count, uint32_t timeoutMs) const;
    bool WaitForCloneFrames(size_t count, uint32_t timeoutMs) const;

private:
    using SteadyClock = std::chrono::steady_clock;

    // The serving thread.
    void Serve(const platform::StopToken& stop);
    // Reads at most `most` bytes; how many it read.
    size_t ReadHost(size_t most);
    void WriteHost();
    uint32_t WaitMs();
    uint32_t MsUntil(SteadyClock::time_point due) const;

    // Under the mutex.
    // Records how long the thread waited for this turn while bytes waited.
    void NoteTurn();
    void Take(const uint8_t* data, size_t count);
    void TakeCloneByte(uint8_t byte);
    void Handle(ReceivedCommand command);
    void Answer(const std::string& prefix);
    void SendScriptedReplies(const std::string& prefix);
    void Queue(std::string bytes, bool isReply);
    void QueueReplies(const std::vector<std::string>& replies);

    void NoteSweepRequest(const std::vector<int64_t>& fields);
    void SweepIfDue();

    void StopServing();
    bool WaitUntil(uint32_t timeoutMs, const std::function<bool()>& condition) const;

    const ReceiverIdentity identity_;
    platform::PseudoTerminal terminal_;
    platform::WorkerThread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> paced_ = false;
    std::atomic<bool> pacedInput_ = false;

    // The serving thread's own.
    CommandSplitter splitter_;
    bool cloneFrameOpen_ = false;
    Bytes cloneFrame_;
    LineTime inputLine_{kLineBytesPerSecond};
    bool inputIdle_ = true; // the host's side of the line carries nothing

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    uint64_t turns_ = 0; // turns of the serving thread, under mutex_
    SteadyClock::time_point lastTurn_ = SteadyClock::now();
    SteadyClock::duration longestHoldUp_{};
    LineTime outputLine_{kLineBytesPerSecond};
    RecentRecord<std::string, kKeptBytes> transcript_;
    RecentRecord<std::vector<ReceivedCommand>, kKeptCommands> commands_;
    std::map<std::string, std::vector<int64_t>, std::less<>> settings_;
    RecentRecord<std::vector<Bytes>, kKeptCloneFrames> cloneFrames_;
    CloneResponder clone_;
    ScanResponder scan_;
    std::string output_;
    size_t bytesSent_ = 0;
    std::vector<std::pair<std::string, std::string>> scriptedReplies_; // prefix, reply
    bool powered_ = false;
    bool silent_ = false;
    bool garbleNext_ = false;
    bool vanished_ = false;
    // The live band scope: the sweep last asked for, and when the next is due.
    bool liveSpectrum_ = false;
    SpectrumModel spectrum_;
    int64_t sweepPoints_ = 0;
    int64_t sweepDwellMs_ = 0;
    int64_t sweepState_ = 0;
    int64_t sweepPitchHz_ = 0;
    SteadyClock::time_point started_ = SteadyClock::now();
    SteadyClock::time_point nextSweep_;
};

} // namespace sim
