#include "platform/WindowMessages.h"

#include "platform/FdIo.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace platform {
namespace {

constexpr uint32_t FirstRegisteredMessage = 0xC000;
constexpr uint32_t LastRegisteredMessage = 0xFFFF;

// What a sender on another thread waits for. Guarded by the table mutex.
struct PendingSend {
    enum class Stage { Queued, Running, Done, Failed };
    Stage stage = Stage::Queued;
    MessageResult result = 0;
    std::condition_variable finished;
};

// One queued message; a send carries the state its sender waits on, a post
// carries none.
struct QueuedMessage {
    uint32_t message;
    WParam wParam;
    LParam lParam;
    std::shared_ptr<PendingSend> send;
    // Dropped unrun when taken after this.
    std::optional<std::chrono::steady_clock::time_point> expires;
    // A notification, which an equal one queued later joins.
    bool notification;

    bool SameNotification(const QueuedMessage& other) const
    {
        return notification && other.notification && SameMessage(other);
    }
    // A notification that a send of the same message makes redundant.
    bool SupersededBy(const QueuedMessage& sent) const { return notification && SameMessage(sent); }

private:
    bool SameMessage(const QueuedMessage& other) const
    {
        return message == other.message && wParam == other.wParam && lParam == other.lParam;
    }
};

// A window's state. Everything but the handler's body is guarded by the table
// mutex; the handler is shared so that it can be called without the lock,
// even while it destroys its own window.
struct Window {
    Window(std::shared_ptr<const MessageHandler> h, int fd)
        : owner(std::this_thread::get_id()), handler(std::move(h)), eventFd(fd) {}
    ~Window() { ::close(eventFd); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::thread::id owner;
    const std::shared_ptr<const MessageHandler> handler;
    const int eventFd; // readable exactly while the queue is not empty
    std::deque<QueuedMessage> queue;
    bool destroyed = false;
    std::condition_variable queued; // a message arrived or the window went away
};

void Enqueue(Window& window, QueuedMessage item)
{
    if (window.queue.empty())
        fdio::SignalEvent(window.eventFd);
    window.queue.push_back(std::move(item));
    window.queued.notify_all();
}

QueuedMessage TakeFirst(Window& window)
{
    QueuedMessage item = std::move(window.queue.front());
    window.queue.pop_front();
    if (window.queue.empty())
        fdio::DrainEvent(window.eventFd);
    return item;
}

template <class Which>
void Withdraw(Window& window, Which which)
{
    std::erase_if(window.queue, which);
    if (window.queue.empty())
        fdio::DrainEvent(window.eventFd);
}

void Withdraw(Window& window, const std::shared_ptr<PendingSend>& send)
{
    Withdraw(window, [&](const QueuedMessage& item) { return item.send == send; });
}

void Finish(PendingSend& send, PendingSend::Stage stage, MessageResult result = 0)
{
    send.stage = stage;
    send.result = result;
    send.finished.notify_all();
}

std::string FoldCase(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// The process-wide tables of message names and windows, under one mutex.
class WindowTable {
public:
    // Never destroyed: threads of other modules may still use it while the
    // process exits.
    static WindowTable& Instance()
    {
        static WindowTable* const table = new WindowTable;
        return *table;
    }

    uint32_t Register(std::string_view name)
    {
        std::string key = FoldCase(name);
        std::lock_guard lock(mutex_);
        if (const auto found = names_.find(key); found != names_.end())
            return found->second;
        if (nextMessage_ > LastRegisteredMessage)
            return 0; // every number is taken
        names_.emplace(std::move(key), nextMessage_);
        return nextMessage_++;
    }

    WindowHandle Create(MessageHandler handler)
    {
        const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (fd < 0)
            return 0;
        auto window = std::make_shared<Window>(std::make_shared<const MessageHandler>(std::move(handler)), fd);
        std::lock_guard lock(mutex_);
        const WindowHandle handle = NextFreeHandle();
        windows_.emplace(handle, std::move(window));
        return handle;
    }

    void Destroy(WindowHandle handle)
    {
        std::lock_guard lock(mutex_);
        auto found = windows_.find(handle);
        if (found == windows_.end())
            return;
        Window& window = *found->second;
        for (QueuedMessage& item : window.queue) {
            if (item.send)
                Finish(*item.send, PendingSend::Stage::Failed);
        }
        window.queue.clear();
        fdio::DrainEvent(window.eventFd);
        window.destroyed = true;
        window.queued.notify_all();
        windows_.erase(found);
    }

    bool Exists(WindowHandle handle)
    {
        std::lock_guard lock(mutex_);
        return windows_.contains(handle);
    }

    SendStatus Send(WindowHandle handle, QueuedMessage item, uint32_t timeoutMs, MessageResult* result)
    {
        std::unique_lock lock(mutex_);
        const std::shared_ptr<Window> window = Find(handle);
        if (!window)
            return SendStatus::InvalidWindow;
        if (window->owner != std::this_thread::get_id())
            return SendAcross(lock, *window, std::move(item), timeoutMs, result);
        Store(result, RunNow(lock, *window, item));
        return SendStatus::Delivered;
    }

    bool Notify(WindowHandle handle, QueuedMessage item)
    {
        std::unique_lock lock(mutex_);
        const std::shared_ptr<Window> window = Find(handle);
        if (!window)
            return false;
        if (window->owner == std::this_thread::get_id())
            RunNow(lock, *window, item);
        else if (std::none_of(window->queue.begin(), window->queue.end(),
                              [&](const QueuedMessage& queued) { return queued.SameNotification(item); }))
            Enqueue(*window, std::move(item));
        return true;
    }

    bool Post(WindowHandle handle, QueuedMessage item)
    {
        std::lock_guard lock(mutex_);
        const std::shared_ptr<Window> window = Find(handle);
        if (!window)
            return false;
        Enqueue(*window, std::move(item));
        return true;
    }

    // Runs the messages that were queued when it was called; messages queued
    // by the handlers meanwhile keep the window signalled for the next pump,
    // so a handler that posts to its own window cannot starve its event loop.
    int Pump(WindowHandle handle)
    {
        std::unique_lock lock(mutex_);
        std::shared_ptr<Window> window = Find(handle);
        int ran = 0;
        for (size_t waiting = window ? window->queue.size() : 0; waiting > 0; --waiting) {
            if (!window || window->queue.empty())
                break; // destroyed by a handler, or sends were taken back
            if (RunFirst(lock, *window))
                ++ran;
            window = Find(handle);
        }
        return ran;
    }

    bool Wait(WindowHandle handle, uint32_t timeoutMs)
    {
        std::unique_lock lock(mutex_);
        const std::shared_ptr<Window> window = Find(handle);
        if (!window)
            return false;
        return window->queued.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return window->destroyed || !window->queue.empty();
        }) && !window->destroyed;
    }

    int EventFd(WindowHandle handle)
    {
        std::lock_guard lock(mutex_);
        const std::shared_ptr<Window> window = Find(handle);
        return window ? window->eventFd : -1;
    }

private:
    WindowTable() = default;

    // Queues a send for the owner thread and waits for its reply; on time-out
    // a send the owner has not started yet is taken back, and one it has
    // started is left to run.
    static SendStatus SendAcross(std::unique_lock<std::mutex>& lock, Window& window, QueuedMessage item,
                                 uint32_t timeoutMs, MessageResult* result)
    {
        auto send = std::make_shared<PendingSend>();
        item.send = send;
        // The send's handler reads the state as it runs: an equal
        // notification still queued would only run the same handler first.
        Withdraw(window, [&](const QueuedMessage& queued) { return queued.SupersededBy(item); });
        Enqueue(window, std::move(item));
        send->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            return send->stage == PendingSend::Stage::Done || send->stage == PendingSend::Stage::Failed;
        });
        switch (send->stage) {
        case PendingSend::Stage::Done:
            Store(result, send->result);
            return SendStatus::Delivered;
        case PendingSend::Stage::Failed:
            return SendStatus::InvalidWindow;
        case PendingSend::Stage::Queued:
            Withdraw(window, send);
            break;
        case PendingSend::Stage::Running:
            return SendStatus::Started; // the handler runs it to its end; nobody waits for it
        }
        return SendStatus::TimedOut;
    }

    // Runs the handler on the owner thread at once, with the table unlocked.
    static MessageResult RunNow(std::unique_lock<std::mutex>& lock, const Window& window, const QueuedMessage& item)
    {
        const auto handler = window.handler;
        lock.unlock();
        return (*handler)(item.message, item.wParam, item.lParam);
    }

    std::shared_ptr<Window> Find(WindowHandle handle) const
    {
        const auto found = windows_.find(handle);
        return found == windows_.end() ? nullptr : found->second;
    }

    // Runs the first queued message with the table unlocked, so that the
    // handler may send, post or destroy freely; false when it had expired
    // and was dropped unrun.
    static bool RunFirst(std::unique_lock<std::mutex>& lock, Window& window)
    {
        QueuedMessage item = TakeFirst(window);
        if (item.expires && std::chrono::steady_clock::now() > *item.expires)
            return false;
        if (item.send)
            item.send->stage = PendingSend::Stage::Running;
        const auto handler = window.handler;
        lock.unlock();
        const MessageResult result = (*handler)(item.message, item.wParam, item.lParam);
        lock.lock();
        if (item.send)
            Finish(*item.send, PendingSend::Stage::Done, result);
        return true;
    }

    // Handles count up, so that a stale handle does not reach a newer window.
    WindowHandle NextFreeHandle()
    {
        do {
            lastHandle_ = lastHandle_ == std::numeric_limits<WindowHandle>::max() ? 1 : lastHandle_ + 1;
        } while (windows_.contains(lastHandle_));
        return lastHandle_;
    }

    static void Store(MessageResult* destination, MessageResult value)
    {
        if (destination)
            *destination = value;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, uint32_t> names_;
    uint32_t nextMessage_ = FirstRegisteredMessage;
    std::unordered_map<WindowHandle, std::shared_ptr<Window>> windows_;
    WindowHandle lastHandle_ = 0;
};

} // namespace

uint32_t RegisterWindowMessage(std::string_view name)
{
    return name.empty() ? 0 : WindowTable::Instance().Register(name);
}

WindowHandle CreateMessageWindow(MessageHandler handler)
{
    return handler ? WindowTable::Instance().Create(std::move(handler)) : 0;
}

void DestroyMessageWindow(WindowHandle window)
{
    WindowTable::Instance().Destroy(window);
}

bool IsMessageWindow(WindowHandle window)
{
    return WindowTable::Instance().Exists(window);
}

SendStatus SendMessageTimeout(WindowHandle window, uint32_t message, WParam wParam, LParam lParam,
                              uint32_t timeoutMs, MessageResult* result)
{
    return WindowTable::Instance().Send(window, {message, wParam, lParam, nullptr, std::nullopt, false}, timeoutMs,
                                        result);
}

bool PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    return WindowTable::Instance().Post(window, {message, wParam, lParam, nullptr, std::nullopt, false});
}

bool PostMessageTimeout(WindowHandle window, uint32_t message, WParam wParam, LParam lParam, uint32_t timeoutMs)
{
    const auto expires = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return WindowTable::Instance().Post(window, {message, wParam, lParam, nullptr, expires, false});
}

bool SendNotifyMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    return WindowTable::Instance().Notify(window, {message, wParam, lParam, nullptr, std::nullopt, true});
}

int PumpMessages(WindowHandle window)
{
    return WindowTable::Instance().Pump(window);
}

bool WaitForMessage(WindowHandle window, uint32_t timeoutMs)
{
    return WindowTable::Instance().Wait(window, timeoutMs);
}

int MessageEventFd(WindowHandle window)
{
    return WindowTable::Instance().EventFd(window);
}

} // namespace platform
