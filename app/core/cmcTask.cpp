/*
 * Runs a plain callback from a GUI timer, dropping timer events that come while the callback is
 * unset or still running.
 */
#include "app/core/cmcTask.h"

namespace core {

cmcTask::cmcTask(TimerService& timers)
    : timer_(timers.CreateTimer([this] { OnTimer(); }))
{
}

cmcTask::cmcTask(Callback callback, void* user, TimerService& timers) : cmcTask(timers)
{
    SetCallback(callback, user);
}

cmcTask::~cmcTask() = default;

void cmcTask::SetCallback(Callback callback, void* user)
{
    callback_ = callback;
    user_ = user;
}

void cmcTask::SetInterval(int n)
{
    interval_ = n;
    if (n < 0)
        timer_->Stop();
    else
        timer_->Start(n == 0 ? 1 : static_cast<uint32_t>(n));
    // Read back from the timer, so IsStopped reports its real state.
    stopped_ = !timer_->IsActive();
}

void cmcTask::Detach()
{
    SetCallback(nullptr, nullptr);
    SetInterval(-1);
}

void cmcTask::DeleteLater()
{
    deletePending_ = true;
    SetInterval(1);
}

void cmcTask::OnTimer()
{
    if (deletePending_) {
        // No member may be touched after the delete, hence the return.
        delete this;
        return;
    }
    if (inCallback_ || !callback_)
        return;
    inCallback_ = true;
    callback_(user_, *this);
    inCallback_ = false;
}

} // namespace core
