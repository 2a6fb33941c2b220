/*
 * Plays a receiver at the far end of a terminal that the host opens like a serial port. A thread
 * runs Serve turn by turn: ReadHost takes the host's bytes, Take parts clone frames from text
 * commands, Handle and TakeCloneByte work out the answers, and Queue collects them in one output
 * buffer that WriteHost empties. The test's calls change the same state from other threads, so the
 * mutex guards it, and changed_ wakes those who wait for a command, a frame or a turn. Private
 * helpers that touch this state without locking expect the caller to hold the mutex.
 */
#include "sim/SimulatedReceiver.h"

#include "sim/ReplyText.h"

#include <algorithm>
#include <limits>
#include <cstdint>
#include <utility>

namespace sim {
namespace {

// How long the thread waits when it has nothing to send; anything queued
// wakes it at once.
constexpr uint32_t kIdleWaitMs = 100;
// How soon it tries again when the line took only part of what it sent.
constexpr uint32_t kRetryWaitMs = 1;
// The band-scope sweep request, and the shortest time a live sweep takes.
constexpr std::string_view kSweepPrefix = "ME00001";
constexpr int64_t kMinSweepMs = 100;

// How long a change of pace waits for the serving thread's next turn.
constexpr uint32_t kTurnWaitMs = 5000;

// The identification queries and how each is answered.
struct IdentityAnswer {
    std::string_view query;
    std::string_view reply;
    int digits;
    // A pointer to member lets one lookup serve each query: the table row picks the field of
    // identity_ to print.
    uint32_t ReceiverIdentity::*value;
};
constexpr IdentityAnswer kIdentityAnswers[] = {
    {"G2?", "G2", 2, &ReceiverIdentity::sciVersion},
    {"G4?", "G4", 2, &ReceiverIdentity::cpu},
    {"GE?", "GE", 2, &ReceiverIdentity::matrixVersion},
    {"GD?", "GD", 2, &ReceiverIdentity::unitOption},
    {"GA0?", "GA0", 2, &ReceiverIdentity::firmwareType},
    {"GA1?", "GA1", 7, &ReceiverIdentity::publicFirmware},
    {"GA2?", "GA2", 7, &ReceiverIdentity::privateFirmware},
    {"GF?", "GF", 4, &ReceiverIdentity::matrix},
};

// Flips bit 0x20 in each character after the first, so the length and the start letter survive:
// "G201" keeps its "G", while "2" (0x32) becomes 0x12.
void Garble(std::string& reply)
{
    for (size_t i = 1; i < reply.size(); ++i)
        reply[i] = static_cast<char>(reply[i] ^ 0x20);
}

} // namespace

// The clone model follows from the CPU value, so the identity the host reads and the memory image
// it clones agree.
SimulatedReceiver::SimulatedReceiver(ReceiverIdentity identity)
    : identity_(identity)
    , clone_(identity.cpu == ReceiverIdentity::kSingleReceiverCpu ? CloneResponder::Model::Single
                                                                   : CloneResponder::Model::Dual)
{
}

SimulatedReceiver::~SimulatedReceiver()
{
    // The thread uses the members of this object, so it is stopped before they are destroyed.
    StopServing();
}

bool SimulatedReceiver::Start()
{
    {
        std::lock_guard lock(mutex_);
        // The terminal is opened before the thread starts, as the first turn already waits on it.
        // A receiver that has vanished cannot be started again.
        if (vanished_ || !terminal_.Open())
            return false;
    }
    return thread_.Start([this](const platform::StopToken& stop) { Serve(stop); });
}

std::string SimulatedReceiver::SlavePath() const
{
    std::lock_guard lock(mutex_);
    return terminal_.SlavePath();
}

void SimulatedReceiver::SendReply(std::string_view text)
{
    std::lock_guard lock(mutex_);
    Queue(std::string(text), true);
}

void SimulatedReceiver::SendCloneFrame(std::span<const uint8_t> frame)
{
    std::lock_guard lock(mutex_);
    // Passed as no reply, so a pending garble is kept for the next text reply.
    Queue(std::string(frame.begin(), frame.end()), false);
}

void SimulatedReceiver::ReplyAfter(std::string_view prefix, std::string_view text)
{
    std::lock_guard lock(mutex_);
    scriptedReplies_.emplace_back(prefix, text);
}

void SimulatedReceiver::SetSilent(bool silent)
{
    std::lock_guard lock(mutex_);
    silent_ = silent;
    // Replies queued but not yet written are dropped too; otherwise the host would still hear them
    // after the silence began.
    if (silent)
        output_.clear();
}

void SimulatedReceiver::GarbleNextReply()
{
    std::lock_guard lock(mutex_);
    garbleNext_ = true;
}

void SimulatedReceiver::Vanish()
{
    // Serving stops first, so that no turn uses the terminal while it closes. StopServing also
    // locks the mutex itself and so has to run before the lock below.
    StopServing();
    std::lock_guard lock(mutex_);
    terminal_.Close();
    vanished_ = true;
    output_.clear();
}

void SimulatedReceiver::SetLiveSpectrum(bool live)
{
    std::lock_guard lock(mutex_);
    liveSpectrum_ = live;
}

void SimulatedReceiver::SetPaced(bool paced)
{
    paced_ = paced;
}

void SimulatedReceiver::SetPacedInput(bool paced)
{
    pacedInput_ = paced;
    // Without a running thread there is no turn to wait for; the first turn reads the new pace.
    if (!thread_.Running())
        return;
    // A turn already under way reads at the old pace; the change is in force
    // once the next turn has begun.
    uint64_t current = 0;
    {
        std::lock_guard lock(mutex_);
        // The pace is stored before the count is read, and Serve raises the count before it looks
        // at the pace. A turn counted after this one therefore sees the new value.
        current = turns_;
    }
    terminal_.Wake();
    WaitUntil(kTurnWaitMs, [&] { return turns_ > current; });
}

CloneResponder::Bytes SimulatedReceiver::CloneImage(CloneResponder::Model model) const
{
    std::lock_guard lock(mutex_);
    return clone_.Image(model);
}

void SimulatedReceiver::SetCloneImage(CloneResponder::Model model, CloneResponder::Bytes image)
{
    std::lock_guard lock(mutex_);
    clone_.SetImage(model, std::move(image));
}

void SimulatedReceiver::ScriptCloneFault(CloneResponder::Fault fault)
{
    std::lock_guard lock(mutex_);
    clone_.ScriptFault(fault);
}

void SimulatedReceiver::SetSignal(Receiver receiver, uint32_t hz, ScanResponder::Signal signal)
{
    std::lock_guard lock(mutex_);
    const std::vector<std::string> replies = scan_.SetSignal(receiver, hz, signal);
    // The carrier is placed even while the receiver is off; only the status line is held back.
    if (powered_)
        QueueReplies(replies);
}

void SimulatedReceiver::ClearSignal(Receiver receiver, uint32_t hz)
{
    std::lock_guard lock(mutex_);
    const std::vector<std::string> replies = scan_.ClearSignal(receiver, hz);
    if (powered_)
        QueueReplies(replies);
}

void SimulatedReceiver::EndNextScan(Receiver receiver)
{
    std::lock_guard lock(mutex_);
    scan_.EndNextScan(receiver);
}

void SimulatedReceiver::SetWxAlert(Receiver receiver, int channel, bool on)
{
    std::lock_guard lock(mutex_);
    scan_.SetWxAlert(receiver, channel, on);
}

void SimulatedReceiver::SetCentreMeter(Receiver receiver, uint8_t level)
{
    std::lock_guard lock(mutex_);
    if (powered_)
        Queue(reply::CentreMeter(receiver, level), true);
}

uint32_t SimulatedReceiver::Frequency(Receiver receiver) const
{
    std::lock_guard lock(mutex_);
    return scan_.Frequency(receiver);
}

std::string SimulatedReceiver::Transcript() const
{
    std::lock_guard lock(mutex_);
    return transcript_.Newest();
}

std::vector<ReceivedCommand> SimulatedReceiver::Commands() const
{
    std::lock_guard lock(mutex_);
    return commands_.Newest();
}

std::optional<std::vector<int64_t>> SimulatedReceiver::Setting(std::string_view prefix) const
{
    std::lock_guard lock(mutex_);
    const auto setting = settings_.find(prefix);
    // Holds the field values of the last parsed command with this prefix; one that came without
    // fields leaves no entry and does not overwrite an earlier one.
    if (setting == settings_.end())
        return std::nullopt;
    return setting->second;
}

std::vector<SimulatedReceiver::Bytes> SimulatedReceiver::CloneFrames() const
{
    std::lock_guard lock(mutex_);
    return cloneFrames_.Newest();
}

std::chrono::milliseconds SimulatedReceiver::LongestHoldUp() const
{
    std::lock_guard lock(mutex_);
    // Rounds up, so a hold-up of 1.2 ms reports 2 ms and a short one does not vanish as 0.
    return std::chrono::ceil<std::chrono::milliseconds>(longestHoldUp_);
}

size_t SimulatedReceiver::BytesSent() const
{
    std::lock_guard lock(mutex_);
    return bytesSent_;
}

bool SimulatedReceiver::Powered() const
{
    std::lock_guard lock(mutex_);
    return powered_;
}

// Restarts the counts the waits compare with. Settings, queued output, the scan state and the
// longest hold-up are kept.
void SimulatedReceiver::ClearRecords()
{
    std::lock_guard lock(mutex_);
    transcript_.Clear();
    commands_.Clear();
    cloneFrames_.Clear();
    bytesSent_ = 0;
}

bool SimulatedReceiver::WaitForCommand(std::string_view prefix, uint32_t timeoutMs) const
{
    // Looks at the newest commands still held, including those that arrived before the call;
    // ClearRecords beforehand makes it wait for a new one.
    return WaitUntil(timeoutMs, [&] {
        return commands_.Any([prefix](const ReceivedCommand& command) { return command.text.starts_with(prefix); });
    });
}

bool SimulatedReceiver::WaitForCommands(size_t count, uint32_t timeoutMs) const
{
    // Counts the commands since the last clear, even those the record has since dropped, so count
    // may exceed the record's limit.
    return WaitUntil(timeoutMs, [&] { return commands_.Count() >= count; });
}

bool SimulatedReceiver::WaitForCloneFrames(size_t count, uint32_t timeoutMs) const
{
    return WaitUntil(timeoutMs, [&] { return cloneFrames_.Count() >= count; });
}

// One turn of the thread: wait for input or for the time the next byte is due, read, then write.
// The wait is bounded, so a turn comes round even on a quiet line.
void SimulatedReceiver::Serve(const platform::StopToken& stop)
{
    {
        std::lock_guard lock(mutex_);
        // Counted before the pace is read below, which SetPacedInput relies on.
        ++turns_;
        NoteTurn();
    }
    changed_.notify_all();
    // Once stopping, the turn leaves the terminal alone and waits on the stop token instead.
    if (stopping_) {
        stop.WaitFor(kIdleWaitMs);
        return;
    }
    if (!pacedInput_) {
        terminal_.WaitReadable(WaitMs());
        ReadHost(std::numeric_limits<size_t>::max());
        WriteHost();
        return;
    }
    // The host's bytes take their line time too: while none is due the
    // thread does not read, so the host sees a line that takes no more. The
    // first byte on an idle line takes its whole byte time from the moment
    // it appears: no line time was left over to make up.
    if (inputIdle_) {
        // This turn only starts the clock and reads nothing; the byte is taken by a later turn,
        // once its line time has passed.
        if (terminal_.WaitReadable(WaitMs())) {
            inputLine_.Restart(SteadyClock::now());
            inputIdle_ = false;
        }
        WriteHost();
        return;
    }
    const size_t inputDue = inputLine_.Due(SteadyClock::now());
    // Input may already be waiting here, and waiting for the terminal to become readable would
    // then return at once and spin. The thread sleeps until the next input or output byte is due,
    // for at least 1 ms.
    if (inputDue == 0)
        stop.WaitFor(std::max<uint32_t>(1, std::min(WaitMs(), MsUntil(inputLine_.NextDue()))));
    else
        terminal_.WaitReadable(WaitMs());
    const size_t taken = ReadHost(inputDue);
    inputLine_.Spend(taken);
    // Fewer bytes than were due means the host had no more to give, so the line goes idle. When
    // none were due, 0 < 0 is false and the line stays busy.
    inputIdle_ = taken < inputDue;
    WriteHost();
}

void SimulatedReceiver::NoteTurn()
{
    const SteadyClock::time_point now = SteadyClock::now();
    // The gap since the last turn counts as a hold-up only if paced bytes were waiting in either
    // direction; a long gap on an idle line is normal.
    const bool bytesWaited = (pacedInput_ && !inputIdle_) || (paced_ && !output_.empty());
    if (bytesWaited)
        longestHoldUp_ = std::max(longestHoldUp_, now - lastTurn_);
    lastTurn_ = now;
}

size_t SimulatedReceiver::ReadHost(size_t most)
{
    uint8_t chunk[4096];
    size_t total = 0;
    while (total < most) {
        // Never asks for more than is left of the allowance: with most at 5000, a full first read
        // of 4096 leaves at most 904 for the next.
        const int count = terminal_.Read(chunk, std::min(sizeof chunk, most - total));
        if (count <= 0)
            return total;
        total += static_cast<size_t>(count);
        {
            std::lock_guard lock(mutex_);
            // The lock covers the handling of one chunk, not the read, so the test's calls get in
            // between chunks.
            Take(chunk, static_cast<size_t>(count));
        }
        changed_.notify_all();
    }
    return total;
}

void SimulatedReceiver::WriteHost()
{
    std::lock_guard lock(mutex_);
    // Comes before the check for empty output, so a sweep that falls due can go out in the same
    // turn.
    SweepIfDue();
    if (output_.empty())
        return;
    // Read once, so that the amount written and the line time spent follow the same pace.
    const bool paced = paced_;
    const size_t count = paced ? std::min(output_.size(), outputLine_.Due(SteadyClock::now())) : output_.size();
    if (count == 0)
        return;
    const int written = terminal_.Write(reinterpret_cast<const uint8_t*>(output_.data()), count);
    if (written <= 0)
        return;
    // The terminal may take only part; the rest stays at the front of the buffer for a later turn,
    // in order.
    output_.erase(0, static_cast<size_t>(written));
    bytesSent_ += static_cast<size_t>(written);
    if (paced)
        outputLine_.Spend(static_cast<size_t>(written));
}

uint32_t SimulatedReceiver::WaitMs()
{
    std::lock_guard lock(mutex_);
    // With nothing queued the wait lasts kIdleWaitMs, or less when a live sweep falls due sooner.
    // With output left over it is a short retry, or the time to the next paced byte.
    if (output_.empty())
        return liveSpectrum_ && sweepState_ != 0 ? std::min(kIdleWaitMs, MsUntil(nextSweep_)) : kIdleWaitMs;
    if (!paced_)
        return kRetryWaitMs;
    return MsUntil(outputLine_.NextDue());
}

uint32_t SimulatedReceiver::MsUntil(SteadyClock::time_point due) const
{
    // Rounds up, so that the thread does not wake just before the time: 2.3 ms gives 3. A time
    // already past gives 0, and a distant one gives kIdleWaitMs.
    const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now());
    return static_cast<uint32_t>(std::clamp<int64_t>(untilDue.count(), 0, kIdleWaitMs));
}

void SimulatedReceiver::Take(const uint8_t* data, size_t count)
{
    transcript_.Add(data, data + count);
    for (size_t i = 0; i < count; ++i) {
        // An open frame claims each byte up to its end mark, so frame bytes that look like text
        // never reach the splitter. A frame may span several reads, as the flag outlives the call.
        if (cloneFrameOpen_ || data[i] == kFrameStart) {
            TakeCloneByte(data[i]);
            continue;
        }
        splitter_.Append(static_cast<char>(data[i]));
        // One byte may complete a command, which is handled before the next byte is looked at; a
        // change of line ends made by Handle thus applies from there on.
        while (auto command = splitter_.Next())
            Handle(std::move(*command));
    }
}

void SimulatedReceiver::TakeCloneByte(uint8_t byte)
{
    cloneFrame_.push_back(byte);
    cloneFrameOpen_ = byte != kFrameEnd;
    if (cloneFrameOpen_)
        return;
    // Clone frames are answered whether or not the receiver is powered; the power state gates only
    // text replies.
    const CloneResponder::Bytes answer = clone_.Answer(cloneFrame_);
    if (!answer.empty())
        Queue(std::string(answer.begin(), answer.end()), false);
    // The exchange leaves cloneFrame_ empty for the next frame while the finished one moves into
    // the record.
    cloneFrames_.Add(std::exchange(cloneFrame_, {}));
}

// Replies are queued in a fixed order: the built-in answer, the scan side's, then the scripted
// ones. A command that did not parse gets none of them but is still recorded.
void SimulatedReceiver::Handle(ReceivedCommand command)
{
    if (command.Parsed()) {
        if (!command.fields.empty())
            settings_[command.prefix] = command.fields;
        if (command.prefix == kSweepPrefix)
            NoteSweepRequest(command.fields);
        // Runs before the power check below, as it may itself switch the receiver on or off.
        Answer(command.prefix);
        // Asked even while the power is off, so that the frequency and tone stay up to date; only
        // the replies are dropped.
        const std::vector<std::string> replies = scan_.Answer(command.prefix, command.fields);
        if (powered_)
            QueueReplies(replies);
        SendScriptedReplies(command.prefix);
    }
    // Comes last because it moves the command away, and the steps above still read its prefix and
    // fields.
    commands_.Add(std::move(command));
}

void SimulatedReceiver::NoteSweepRequest(const std::vector<int64_t>& fields)
{
    // Any other number of fields leaves the running sweep as it was.
    if (fields.size() != 4)
        return;
    sweepPoints_ = fields[0];
    sweepDwellMs_ = fields[1];
    sweepState_ = fields[2];
    sweepPitchHz_ = fields[3];
    // Makes the first sweep due at once; a state of 0 keeps SweepIfDue from sending.
    nextSweep_ = SteadyClock::now();
}

void SimulatedReceiver::SweepIfDue()
{
    const SteadyClock::time_point now = SteadyClock::now();
    if (!liveSpectrum_ || !powered_ || silent_ || sweepState_ == 0 || now < nextSweep_)
        return;
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(now - started_).count();
    QueueReplies(spectrum_.Sweep(scan_.Frequency(Receiver::Main), static_cast<uint32_t>(sweepPitchHz_),
                                 static_cast<int>(sweepPoints_), static_cast<uint32_t>(sinceStart)));
    // The pace follows the request but has a floor: 128 points at 10 ms take 1280 ms, while 5
    // points at 10 ms would take 50 and are held to 100.
    const int64_t sweepMs = std::max<int64_t>(sweepPoints_ * sweepDwellMs_, kMinSweepMs);
    nextSweep_ = now + std::chrono::milliseconds(sweepMs);
}

void SimulatedReceiver::Answer(const std::string& prefix)
{
    // The power commands, the power query and G301 work in either power state; the identification
    // queries are answered only while powered.
    if (prefix == "H101") {
        powered_ = true;
    } else if (prefix == "H100") {
        powered_ = false;
        // Power off undoes what G301 changed in the splitter.
        splitter_.SetLineEnds(true);
    } else if (prefix == "H1?") {
        Queue(reply::Hex("H1", powered_ ? 1 : 0, 2), true);
    } else if (prefix == "G301") {
        splitter_.SetLineEnds(false);
    } else if (powered_) {
        const auto* answer = std::find_if(std::begin(kIdentityAnswers), std::end(kIdentityAnswers),
                                          [&prefix](const IdentityAnswer& a) { return a.query == prefix; });
        if (answer != std::end(kIdentityAnswers))
            Queue(reply::Hex(answer->reply, identity_.*answer->value, answer->digits), true);
    }
}

void SimulatedReceiver::SendScriptedReplies(const std::string& prefix)
{
    // Moves the replies for this prefix to the end and keeps the order within both groups, so
    // several scripted for one command go out as they were added. Erasing them afterwards makes
    // each reply a single use.
    const auto due = std::stable_partition(scriptedReplies_.begin(), scriptedReplies_.end(),
                                           [&prefix](const auto& scripted) { return scripted.first != prefix; });
    for (auto scripted = due; scripted != scriptedReplies_.end(); ++scripted)
        Queue(scripted->second, true);
    scriptedReplies_.erase(due, scriptedReplies_.end());
}

void SimulatedReceiver::Queue(std::string bytes, bool isReply)
{
    // Dropped before the garble check, so a reply lost to silence does not use up the pending
    // garble.
    if (silent_ || vanished_)
        return;
    if (isReply && garbleNext_) {
        Garble(bytes);
        garbleNext_ = false;
    }
    // The line carried nothing: its time begins anew.
    if (output_.empty())
        outputLine_.Restart(SteadyClock::now());
    output_ += bytes;
    // Cuts short a wait of the serving thread, which would otherwise notice the new output only
    // when its wait ran out.
    terminal_.Wake();
}

void SimulatedReceiver::QueueReplies(const std::vector<std::string>& replies)
{
    for (const std::string& reply : replies)
        Queue(reply, true);
}

void SimulatedReceiver::StopServing()
{
    // Set before the wake-up, so that the turn that follows it sees the flag and keeps off the
    // terminal.
    stopping_ = true;
    {
        std::lock_guard lock(mutex_);
        terminal_.Wake();
    }
    thread_.Stop();
}

bool SimulatedReceiver::WaitUntil(uint32_t timeoutMs, const std::function<bool()>& condition) const
{
    std::unique_lock lock(mutex_);
    // The condition runs with the mutex held, so it may read the guarded state but must not lock
    // it again. It is checked before the first wait and once more at the timeout, and that last
    // result is returned.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), condition);
}

} // namespace sim
