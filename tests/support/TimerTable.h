#pragma once

#include "app/core/TimerService.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace testing_support {

// The timers of a stand-in for the GUI thread's event loop, kept as a table
// of slots on a millisecond clock that the derived service gives: a timer's
// handle starts, stops and drops its slot, and the derived service fires the
// slots that fall due. While it lives it is the core's timer service.
class TimerTable : public core::TimerService {
public:
    TimerTable() { core::InstallTimerService(this); }
    ~TimerTable() override { core::InstallTimerService(nullptr); }
    TimerTable(const TimerTable&) = delete;
    TimerTable& operator=(const TimerTable&) = delete;

    std::unique_ptr<core::GuiTimer> CreateTimer(std::function<void()> onTimeout) override
    {
        const uint64_t id = nextId_++;
        slots_[id] = Slot{std::move(onTimeout)};
        return std::make_unique<Timer>(*this, id);
    }

    // Timers that exist, running or not.
    size_t TimerCount() const { return slots_.size(); }

protected:
    struct Slot {
        std::function<void()> onTimeout;
        bool active = false;
        uint32_t period = 0;
        uint64_t due = 0;
    };

    // The time on the service's clock, in ms.
    virtual uint64_t NowMs() const = 0;

    // By id, in the order of creation. A handler that runs may drop any
    // slot, its own included, and create new ones.
    std::map<uint64_t, Slot> slots_;

private:
    class Timer final : public core::GuiTimer {
    public:
        Timer(TimerTable& table, uint64_t id) : table_(table), id_(id) {}
        ~Timer() override { table_.slots_.erase(id_); }
        void Start(uint32_t periodMs) override
        {
            Slot& slot = table_.slots_.at(id_);
            slot.active = true;
            slot.period = periodMs ? periodMs : 1;
            slot.due = table_.NowMs() + slot.period;
        }
        void Stop() override { table_.slots_.at(id_).active = false; }
        bool IsActive() const override { return table_.slots_.at(id_).active; }

    private:
        TimerTable& table_;
        uint64_t id_;
    };

    uint64_t nextId_ = 1;
};

} // namespace testing_support
