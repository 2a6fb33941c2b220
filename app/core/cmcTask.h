#pragma once

#include "app/core/TimerService.h"

#include <memory>

namespace core {

// A periodic callback on a timer of the GUI thread. Engines own one each and
// run it while they are active. The callback is a plain function with a
// user-data pointer, or (made with Calling) a member function of the owner.
// A timer event that comes while the callback still runs (a nested event loop
// inside it) is dropped.
class cmcTask {
public:
    using Callback = void (*)(void* user, cmcTask& task);

    // Stopped (interval -1), without a callback.
    explicit cmcTask(TimerService& timers = CurrentTimerService());
    // Stopped, with the callback set.
    cmcTask(Callback callback, void* user, TimerService& timers = CurrentTimerService());
    // A stopped task that calls owner.*OnTask: a member of the owner, made in
    // its constructor's initialiser list, so that it goes (and its timer with
    // it) together with the owner.
    template <auto OnTask, class Owner>
    static cmcTask Calling(Owner& owner, TimerService& timers = CurrentTimerService())
    {
        return cmcTask([](void* user, cmcTask&) { (static_cast<Owner*>(user)->*OnTask)(); }, &owner, timers);
    }
    ~cmcTask();
    cmcTask(const cmcTask&) = delete;
    cmcTask& operator=(const cmcTask&) = delete;

    void SetCallback(Callback callback, void* user);
    // n < 0 stops the task; 0 runs it every millisecond; n > 0 every n ms.
    void SetInterval(int n);
    int GetInterval() const { return interval_; }
    bool IsStopped() const { return stopped_; }

    // Clears callback and user data and stops; owners call it before they go.
    void Detach();
    // Ends a task created with new at its next timer event, so that an owner
    // may end it from inside the task's own callback.
    void DeleteLater();

private:
    void OnTimer();

    std::unique_ptr<GuiTimer> timer_;
    Callback callback_ = nullptr;
    void* user_ = nullptr;
    int interval_ = -1;
    bool inCallback_ = false;
    bool deletePending_ = false;
    bool stopped_ = true;
};

} // namespace core
