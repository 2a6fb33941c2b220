/*
 * Puts scripted reception getters behind rxlogic::RxFunc, so code that looks up a getter by name
 * reads values a test has set. The constructor installs a binding that resolves names through
 * Lookup, and the destructor puts the earlier binding back. The getters are static functions
 * handed out as untyped pointers, so they reach the script through current_. Fields may be changed
 * between calls, while each slow-data chunk is used up by one read.
 */
#pragma once

#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace digital_testing {

// The link's digital-reception getters answering from a script the test
// sets: the last call sign and message, the P25 ID, the indications and a
// queue of slow-data chunks. While it lives its binding is the program's.
class ScriptedDigitalLink {
public:
    // The count is scripted apart from the bytes, so a chunk can report a number that differs from
    // its text length.
    struct Chunk {
        int32_t count;
        std::string bytes;
    };

    ScriptedDigitalLink() : previous_(rxlogic::RxFunc)
    {
        // Set before the binding is published, because each getter dereferences it. One static
        // pointer serves all, so only one script may live at a time.
        current_ = this;
        binding_.Bind([](const char* name) { return Lookup(name); });
        rxlogic::RxFunc = &binding_;
    }
    ~ScriptedDigitalLink()
    {
        // binding_ dies with this object, so the program's pointer must leave it first.
        rxlogic::RxFunc = previous_;
        current_ = nullptr;
    }
    ScriptedDigitalLink(const ScriptedDigitalLink&) = delete;
    ScriptedDigitalLink& operator=(const ScriptedDigitalLink&) = delete;

    // The call-sign record: 36 bytes, the text padded with blanks.
    void SetCallSign(uint8_t flags, std::string_view text)
    {
        header = {flags, 0, 0};
        callSign.fill(' ');
        // Text beyond 36 bytes is cut; "JA1" gives three letters and 33 blanks.
        std::memcpy(callSign.data(), text.data(), std::min(text.size(), callSign.size()));
    }
    // The message record: 32 bytes, the text padded with blanks.
    void SetMessage(std::string_view text)
    {
        message.fill(' ');
        std::memcpy(message.data(), text.data(), std::min(text.size(), message.size()));
    }

    std::array<uint8_t, 3> header{};
    std::array<uint8_t, 36> callSign{};
    std::array<uint8_t, 32> message{};
    uint8_t p25Flags = 0;
    int32_t p25Talkgroup = 0;
    int32_t p25Unit = 0;
    int32_t talkEnd = 1;
    int32_t p25Mute = 0;
    std::deque<Chunk> slowData;

private:
    static int32_t GetRxCallSign(uint8_t* head, uint8_t* buffer)
    {
        std::memcpy(head, current_->header.data(), current_->header.size());
        std::memcpy(buffer, current_->callSign.data(), current_->callSign.size());
        return 0;
    }
    static int32_t GetRxMessage(uint8_t* buffer)
    {
        std::memcpy(buffer, current_->message.data(), current_->message.size());
        return 0;
    }
    static int32_t GetP25RxID(uint8_t* flags, int32_t* talkgroup, int32_t* unit)
    {
        *flags = current_->p25Flags;
        *talkgroup = current_->p25Talkgroup;
        *unit = current_->p25Unit;
        // The unit goes out twice, through the pointer and as the result.
        return *unit;
    }
    static int32_t GetSlowData(uint8_t* buffer)
    {
        // With nothing queued the buffer stays untouched.
        if (current_->slowData.empty())
            return 0;
        const Chunk chunk = current_->slowData.front();
        current_->slowData.pop_front();
        // Copies at most 8 bytes; a shorter chunk leaves the rest of the buffer as it was.
        std::memcpy(buffer, chunk.bytes.data(), std::min<std::size_t>(chunk.bytes.size(), 8));
        return chunk.count;
    }
    static int32_t GetTalkEnd() { return current_->talkEnd; }
    static int32_t GetP25Mute() { return current_->p25Mute; }

    static void* Lookup(const char* name)
    {
        const std::string_view wanted(name);
        if (wanted == "RsGetRxCallSign")
            return reinterpret_cast<void*>(&GetRxCallSign);
        if (wanted == "RsGetRxMessage")
            return reinterpret_cast<void*>(&GetRxMessage);
        if (wanted == "RsGetP25RxID")
            return reinterpret_cast<void*>(&GetP25RxID);
        if (wanted == "RsGetSlowData")
            return reinterpret_cast<void*>(&GetSlowData);
        if (wanted == "RsGetTalkEnd")
            return reinterpret_cast<void*>(&GetTalkEnd);
        if (wanted == "RsGetP25Mute")
            return reinterpret_cast<void*>(&GetP25Mute);
        return nullptr;
    }

    inline static ScriptedDigitalLink* current_ = nullptr;
    rxlogic::indRxFunc* previous_;
    rxlogic::indRxFunc binding_;
};

} // namespace digital_testing
