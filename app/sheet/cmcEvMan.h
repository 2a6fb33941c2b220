#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string_view>
#include <vector>

namespace sheet {

enum class EvMode { Posted = 0, Sent = 1, Asked = 2 };

// One event as the listeners get it. The arguments are integers or, for a
// few events, object pointers (EventNumbers.h says which).
struct cmcEvent {
    uint32_t number = 0;
    EvMode mode = EvMode::Sent;
    intptr_t a = 0;
    intptr_t b = 0;
    std::vector<uint8_t> data;   // the bus's own copy
};

// What the first listener that answered an ask gave; zeros and no data when
// none answered.
struct cmcEvAns {
    int32_t value = 0;
    int32_t value2 = 0;
    std::vector<uint8_t> data;
};

// The program's event bus: windows, sheets and engines that must not know
// each other exchange numbered events through it. An event is sent
// (delivered inside the call), posted (queued, with a copy of its data, and
// delivered by the bus's own 10-ms task, which runs while posted events
// wait) or asked (delivered inside the call; the first listener that answers
// gives the result). Listeners are called newest first. A listener removed while events are delivered is skipped at
// once and dropped later; one added during a delivery does not get the event
// being delivered. GUI thread only; the bus must not be destroyed from inside
// one of its own deliveries.
class cmcEvMan {
public:
    using Callback = void (*)(void* user, const cmcEvent& event);

    static constexpr int TickIntervalMs = 10;

    explicit cmcEvMan(core::TimerService& timers = core::CurrentTimerService());
    ~cmcEvMan();
    cmcEvMan(const cmcEvMan&) = delete;
    cmcEvMan& operator=(const cmcEvMan&) = delete;

    // A missing callback is ignored; adding a pair again leaves one listener,
    // now the newest.
    void AddListener(Callback callback, void* user);
    void RemoveListener(Callback callback, void* user);

    void Send(uint32_t number, intptr_t a = 0, intptr_t b = 0);
    // As Send, the text with its terminating zero as data.
    void SendText(uint32_t number, intptr_t a, intptr_t b, std::string_view text);
    void Post(uint32_t number, intptr_t a = 0, intptr_t b = 0);
    // Posts with a = b = 0 and a copy of the bytes.
    void PostData(uint32_t number, const void* data, std::size_t length);
    cmcEvAns Ask(uint32_t number, intptr_t a = 0, intptr_t b = 0);

    // A listener's answer to the ask it is handling; an answer after the
    // first one, or outside an ask, is not read by anyone.
    void Answer(int32_t value, int32_t value2);
    void AnswerData(const void* data, std::size_t length);

private:
    struct Listener {
        Callback callback;
        void* user;
        bool removed = false;
    };
    struct Queued {
        cmcEvent event;
        bool delivered = false;
        bool fresh = true;          // posted since the current tick began
    };
    struct OpenAnswer {
        cmcEvAns answer;
        bool given = false;
    };

    // The task drops a timer event that comes while its tick still runs (a
    // listener's nested event loop), so a tick never runs into itself.
    void Tick();
    // Queues a posted event; the tick runs while events wait.
    void Queue(cmcEvent event);
    void Deliver(const cmcEvent& event);
    OpenAnswer* NextAnswer();
    void DropRemovedListeners();

    core::cmcTask task_;
    std::list<Listener> listeners_;  // newest first
    std::list<Queued> queue_;
    std::vector<OpenAnswer> answers_; // one per ask in progress, innermost last
    int deliveries_ = 0;             // deliveries in progress, nested ones too
};

// The program's one bus. The program creates it at start-up once its timer
// service is in place, installs it and removes it (nullptr) before it goes;
// tests of code that uses it install their own. Reaching it while none is
// installed is an internal fault.
cmcEvMan& EvMan();
void InstallEvMan(cmcEvMan* bus);

} // namespace sheet
