/*
 * Passes numbered events to a list of callbacks, at once for sends and asks, and from a queue on a
 * timer tick for posts. Each route ends in Deliver, which counts nested deliveries so that a
 * listener can be marked as removed without being erased while the list is walked. Asks keep a
 * stack of open answers, so a listener may ask something itself before it answers. InstallEvMan
 * has to come before the first use of EvMan.
 */
#include "app/sheet/cmcEvMan.h"

#include "app/core/Installed.h"

#include <utility>

namespace sheet {
namespace {

std::vector<uint8_t> CopyOf(const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return length ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t>();
}

core::Installed<cmcEvMan> installedBus;

} // namespace

cmcEvMan::cmcEvMan(core::TimerService& timers)
    : task_(core::cmcTask::Calling<&cmcEvMan::Tick>(*this, timers))
{
}

cmcEvMan::~cmcEvMan() = default;

void cmcEvMan::AddListener(Callback callback, void* user)
{
    if (!callback)
        return;
    // From inside a delivery the old entry is only marked and the new one goes in front of the
    // walk, so a listener not yet reached misses the event being delivered.
    RemoveListener(callback, user);
    listeners_.push_front({callback, user});
}

void cmcEvMan::RemoveListener(Callback callback, void* user)
{
    for (Listener& listener : listeners_) {
        if (listener.callback == callback && listener.user == user)
            listener.removed = true;
    }
    DropRemovedListeners();
}

void cmcEvMan::Send(uint32_t number, intptr_t a, intptr_t b)
{
    Deliver({number, EvMode::Sent, a, b, {}});
}

void cmcEvMan::SendText(uint32_t number, intptr_t a, intptr_t b, std::string_view text)
{
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    Deliver({number, EvMode::Sent, a, b, std::move(data)});
}

void cmcEvMan::Post(uint32_t number, intptr_t a, intptr_t b)
{
    Queue({number, EvMode::Posted, a, b, {}});
}

void cmcEvMan::PostData(uint32_t number, const void* data, std::size_t length)
{
    Queue({number, EvMode::Posted, 0, 0, CopyOf(data, length)});
}

void cmcEvMan::Queue(cmcEvent event)
{
    queue_.push_back({std::move(event)});
    if (task_.IsStopped())
        task_.SetInterval(TickIntervalMs);
}

cmcEvAns cmcEvMan::Ask(uint32_t number, intptr_t a, intptr_t b)
{
    answers_.emplace_back();
    Deliver({number, EvMode::Asked, a, b, {}});
    // Nested asks have popped their own entries by now, so the last one is this ask's again. It is
    // looked up afresh because their growth may have moved the vector's storage.
    cmcEvAns answer = std::move(answers_.back().answer);
    answers_.pop_back();
    return answer;
}

void cmcEvMan::Answer(int32_t value, int32_t value2)
{
    if (OpenAnswer* open = NextAnswer()) {
        open->answer.value = value;
        open->answer.value2 = value2;
    }
}

void cmcEvMan::AnswerData(const void* data, std::size_t length)
{
    if (OpenAnswer* open = NextAnswer())
        open->answer.data = CopyOf(data, length);
}

cmcEvMan::OpenAnswer* cmcEvMan::NextAnswer()
{
    // Answer and AnswerData share one slot: after Answer(1, 2) an AnswerData for the same ask is
    // dropped.
    if (answers_.empty() || answers_.back().given)
        return nullptr;
    answers_.back().given = true;
    return &answers_.back();
}

void cmcEvMan::Tick()
{
    // Fixes what this tick delivers, so a listener that posts again on each event cannot keep the
    // loop running.
    for (Queued& queued : queue_)
        queued.fresh = false;
    // Events posted by the listeners join the tail as fresh and wait for the
    // next tick.
    for (Queued& queued : queue_) {
        if (queued.delivered || queued.fresh)
            continue;
        queued.delivered = true;
        Deliver(queued.event);
    }
    queue_.remove_if([](const Queued& queued) { return queued.delivered; });
    DropRemovedListeners();
    if (queue_.empty())
        task_.SetInterval(-1);
}

void cmcEvMan::Deliver(const cmcEvent& event)
{
    ++deliveries_;
    for (Listener& listener : listeners_) {
        if (!listener.removed)
            listener.callback(listener.user, event);
    }
    // Marked listeners are not erased here; they stay in the list, skipped, until a RemoveListener
    // or a tick finds no delivery running.
    --deliveries_;
}

void cmcEvMan::DropRemovedListeners()
{
    // A send or ask that runs a nested event loop may still walk the list.
    if (deliveries_ == 0)
        listeners_.remove_if([](const Listener& listener) { return listener.removed; });
}

cmcEvMan& EvMan()
{
    return installedBus.Required("event bus");
}

void InstallEvMan(cmcEvMan* bus)
{
    installedBus.Install(bus);
}

} // namespace sheet
