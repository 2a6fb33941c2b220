/*
 * Write puts bytes into TxBuffer and calls SendPending at once; after that the TxTask timer calls
 * it again while bytes wait. Each pass offers the driver one block only when its output queue is
 * empty, and the interval set at the end decides whether another pass follows. Close stops the
 * task and drops both queues, so a later Open starts empty.
 */
#include "app/slowdata/cmcComm2.h"

#include "app/core/AnsiCodePage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace slowdata {
namespace {

// Splits at ",", except where the comma is the second byte of a double-byte
// character.
std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips both bytes of a double-byte character, so a second byte equal to a comma does not
        // split the field.
        if (core::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (text[i] == ',') {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(text.substr(start));
    return fields;
}

// Reads the leading digits and stops at the first other character; an empty field gives 0. The
// limit is tested before multiplying, so the largest result is 1,000,000,009, which still fits an
// int.
int DecimalOf(std::string_view field)
{
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9' || value > 100'000'000)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

cmcComm2::cmcComm2(core::TimerService& timers) : TxTask(core::cmcTask::Calling<&cmcComm2::SendPending>(*this, timers))
{
}

cmcComm2::~cmcComm2()
{
    Close();
}

platform::SerialLine cmcComm2::LineOf(std::string_view parameters)
{
    // SplitFields returns at least one field even for empty text, so fields[0] exists.
    // "9600,N,8,1" gives 9600 baud, 8 data bits and one stop bit; missing later fields keep the
    // defaults set here.
    const std::vector<std::string_view> fields = SplitFields(parameters);
    platform::SerialLine line{.baud = 0, .dataBits = 8, .twoStopBits = false, .rtsCtsFlow = false,
                              .raiseDtr = false, .raiseRts = true, .writeOnly = true};
    line.baud = static_cast<uint32_t>(DecimalOf(fields[0]));
    if (fields.size() > 2)
        line.dataBits = std::clamp(DecimalOf(fields[2]), 5, 8);
    if (fields.size() > 3)
        line.twoStopBits = fields[3] == "1.5" || fields[3] == "2";
    return line;
}

bool cmcComm2::Open(int comNumber, std::string_view parameters)
{
    if (IsOpen())
        return false;
    if (!port_.OpenCom(comNumber, LineOf(parameters)))
        return false;
    port_.Purge();
    return true;
}

void cmcComm2::Close()
{
    TxTask.SetInterval(-1);
    port_.Purge();
    port_.Close();
    TxBuffer.Clear();
    WriteError = false;
}

bool cmcComm2::IsOpen() const
{
    return port_.IsOpen();
}

int cmcComm2::Write(const uint8_t* bytes, std::size_t count)
{
    if (!IsOpen())
        return 0;
    TxTask.SetInterval(-1);
    TxBuffer.AppendBytes(bytes, static_cast<int>(count));
    // SendPending returns at once while the task is stopped, so the interval must be set before
    // the direct call.
    TxTask.SetInterval(0);
    SendPending();
    return 0;
}

int cmcComm2::PendingOutput() const
{
    return port_.OutQueueCount() + TxBuffer.GetSize();
}

void cmcComm2::SendPending()
{
    // InSend keeps a nested call from sending the same front bytes twice before they are popped.
    if (TxTask.IsStopped() || InSend)
        return;
    InSend = true;
    // Stays -1 when nothing is left, the port is closed or the write failed, which ends the
    // timer's passes. After a failure the bytes stay queued until another Write or Close.
    int next = -1;
    if (IsOpen()) {
        // With 2500 bytes waiting and a driver that takes all it is offered, the passes send 1024,
        // 1024 and 452.
        const int n = std::min(OutQueueSize, TxBuffer.GetSize());
        if (port_.OutQueueCount() > 0) {
            next = RetryIntervalMs;
        } else {
            // The driver copies what it takes, so the bytes need no staging
            // area of their own; what it does not take waits for the retry.
            const int taken = port_.WriteAvailable(TxBuffer.GetData(), static_cast<std::size_t>(n));
            if (taken < 0) {
                WriteError = true;
            } else {
                for (int i = 0; i < taken; ++i)
                    TxBuffer.PopFront();
                if (TxBuffer.GetSize() > 0)
                    next = RetryIntervalMs;
            }
        }
    }
    TxTask.SetInterval(next);
    InSend = false;
}

} // namespace slowdata
