#pragma once

#include "app/core/CoreClock.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Stands in for the link library's raw clone channel, the only part of the
// link the clone driver uses: while it lives the program's binding
// (rxlogic::RxFunc) holds the RsCl_ entry points of the MAIN table and nothing
// else. Bytes handed to the link go to the receiver at once, unless the test
// holds the link's output; the receiver is a responder that gets each
// complete frame (FE ... FD; bytes between frames are lost) and whose answer
// joins the bytes to read. The
// channel keeps its commands (open, close, start, stop, send), each with the
// core clock's tick and, for a send, the bytes handed on.
class FakeCloneChannel {
public:
    struct Call {
        std::string name;
        uint32_t tick = 0;
        std::vector<uint8_t> bytes;
    };
    // The receiver: what it sends back for one frame (empty: nothing).
    using Responder = std::function<std::vector<uint8_t>(const std::vector<uint8_t>& frame)>;

    FakeCloneChannel() : previous_(rxlogic::RxFunc)
    {
        current_ = this;
        binding_.Bind(Lookup);
        rxlogic::RxFunc = &binding_;
    }

    ~FakeCloneChannel()
    {
        rxlogic::RxFunc = previous_;
        current_ = nullptr;
    }

    FakeCloneChannel(const FakeCloneChannel&) = delete;
    FakeCloneChannel& operator=(const FakeCloneChannel&) = delete;

    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // Bytes from the receiver, read after those already waiting.
    void Receive(const std::vector<uint8_t>& bytes) { input_.insert(input_.end(), bytes.begin(), bytes.end()); }
    // The link stops sending: what it is handed waits and counts as bytes
    // still to send, until ReleaseOutput sends them.
    void HoldOutput() { holding_ = true; }
    void ReleaseOutput()
    {
        holding_ = false;
        std::vector<uint8_t> held(output_.begin(), output_.end());
        output_.clear();
        Deliver(held);
    }
    void SetCommError(int32_t error) { commError_ = error; }

    int32_t TxCount() const { return static_cast<int32_t>(output_.size()); }
    const std::vector<Call>& Calls() const { return calls_; }

    // The calls of one command, in order.
    std::vector<Call> CallsTo(std::string_view name) const
    {
        std::vector<Call> found;
        std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                     [name](const Call& call) { return call.name == name; });
        return found;
    }

private:
    static constexpr uint8_t FrameStart = 0xFE;
    static constexpr uint8_t FrameEnd = 0xFD;

    static int32_t CommOpen()
    {
        current_->Record("RsCl_CommOpen_dummy");
        return 1;
    }
    static int32_t CommClose()
    {
        current_->Record("RsCl_CommClose_dummy");
        return 1;
    }
    static int32_t Start()
    {
        current_->Record("RsCl_Start");
        return 0;
    }
    static int32_t Stop()
    {
        current_->Record("RsCl_Stop");
        return 0;
    }
    static int32_t Send(const uint8_t* bytes, int32_t count)
    {
        current_->Take({bytes, bytes + count});
        return 0;
    }
    static int32_t Read(uint8_t* buffer, int32_t size) { return current_->Give(buffer, size); }
    static int32_t GetTxBufferCount() { return current_->TxCount(); }
    static int32_t GetCommError() { return current_->commError_; }

    static void* Lookup(const char* name)
    {
        static const std::pair<const char*, void*> entries[] = {
            {"RsCl_CommOpen_dummy", reinterpret_cast<void*>(&CommOpen)},
            {"RsCl_CommClose_dummy", reinterpret_cast<void*>(&CommClose)},
            {"RsCl_Start", reinterpret_cast<void*>(&Start)},
            {"RsCl_Stop", reinterpret_cast<void*>(&Stop)},
            {"RsCl_GetCommError", reinterpret_cast<void*>(&GetCommError)},
            {"RsCl_Send", reinterpret_cast<void*>(&Send)},
            {"RsCl_Read", reinterpret_cast<void*>(&Read)},
            {"RsCl_Get_TxBufferCount", reinterpret_cast<void*>(&GetTxBufferCount)},
        };
        for (const auto& [entry, address] : entries) {
            if (std::strcmp(entry, name) == 0)
                return address;
        }
        return nullptr;
    }

    void Record(std::string name, std::vector<uint8_t> bytes = {})
    {
        calls_.push_back({std::move(name), core::CoreClock().TickCount(), std::move(bytes)});
    }

    void Take(const std::vector<uint8_t>& bytes)
    {
        Record("RsCl_Send", bytes);
        if (holding_)
            output_.insert(output_.end(), bytes.begin(), bytes.end());
        else
            Deliver(bytes);
    }

    int32_t Give(uint8_t* buffer, int32_t size)
    {
        const auto count = std::min(input_.size(), static_cast<std::size_t>(size));
        std::copy_n(input_.begin(), count, buffer);
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(count));
        return static_cast<int32_t>(count);
    }

    void Deliver(const std::vector<uint8_t>& bytes)
    {
        for (const uint8_t byte : bytes) {
            if (frame_.empty() && byte != FrameStart)
                continue;
            frame_.push_back(byte);
            if (byte != FrameEnd)
                continue;
            if (responder_)
                Receive(responder_(frame_));
            frame_.clear();
        }
    }

    inline static FakeCloneChannel* current_ = nullptr;

    rxlogic::indRxFunc* previous_;
    rxlogic::indRxFunc binding_;
    Responder responder_;
    std::deque<uint8_t> input_;
    std::deque<uint8_t> output_;
    std::vector<uint8_t> frame_;
    bool holding_ = false;
    int32_t commError_ = 0;
    std::vector<Call> calls_;
};

} // namespace testing_support
