#include "app/program/gui/QtTimerService.h"

#include <QTimer>

#include <memory>

namespace program {
namespace {

// What outlives a timer destroyed inside its handler: the handler that
// still runs, and how many runs of it are in progress (a nested event loop
// inside the handler can fire the timer again).
struct Firing {
    std::function<void()> onTimeout;
    int running = 0;
};

class QtGuiTimer final : public core::GuiTimer {
public:
    explicit QtGuiTimer(std::function<void()> onTimeout)
        : timer_(new QTimer)
        , firing_(std::make_shared<Firing>(Firing{std::move(onTimeout)}))
    {
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, [firing = firing_] {
            ++firing->running;
            firing->onTimeout();
            --firing->running;
        });
    }

    ~QtGuiTimer() override
    {
        timer_->stop();
        if (firing_->running > 0)
            timer_->deleteLater();
        else
            delete timer_;
    }

    QtGuiTimer(const QtGuiTimer&) = delete;
    QtGuiTimer& operator=(const QtGuiTimer&) = delete;

    void Start(uint32_t periodMs) override { timer_->start(static_cast<int>(periodMs)); }
    void Stop() override { timer_->stop(); }
    bool IsActive() const override { return timer_->isActive(); }

private:
    QTimer* timer_;
    std::shared_ptr<Firing> firing_;
};

} // namespace

std::unique_ptr<core::GuiTimer> QtTimerService::CreateTimer(std::function<void()> onTimeout)
{
    return std::make_unique<QtGuiTimer>(std::move(onTimeout));
}

} // namespace program
