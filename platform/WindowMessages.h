#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Registered window messages and per-window message queues, the way the
// program and the link library talk to each other. This lives in the shared
// system library that every module links dynamically, so that there is one
// table of names and one set of windows per process.
namespace platform {

using WindowHandle = int32_t; // 0 is no window
using WParam = uintptr_t;
using LParam = intptr_t;
using MessageResult = intptr_t;
using MessageHandler = std::function<MessageResult(uint32_t message, WParam wParam, LParam lParam)>;

// The same name always gives the same number in the process (from 0xC000 up,
// names compared case-insensitively); 0 for an empty name.
uint32_t RegisterWindowMessage(std::string_view name);

// A window is a handler and a queue, owned by the thread that creates it:
// only that thread runs the handler.
WindowHandle CreateMessageWindow(MessageHandler handler);
// Destroys the window: queued posts are dropped, waiting senders fail at once.
// Called from the owner thread.
void DestroyMessageWindow(WindowHandle window);
bool IsMessageWindow(WindowHandle window);

// Started: the handler took the message but had not returned within the
// time-out; it runs to its end, the sender does not wait for it, and there
// is no result.
enum class SendStatus { Delivered, Started, TimedOut, InvalidWindow };

// Sends a message and waits for the handler. From the owner thread the
// handler is called directly. From another thread the message is queued and
// the caller waits until the owner has run it or timeoutMs has passed; a
// message the owner has not taken by then is withdrawn, never delivered
// later, and TimedOut; one whose handler has started is Started. An unknown
// window fails at once.
SendStatus SendMessageTimeout(WindowHandle window, uint32_t message, WParam wParam, LParam lParam,
                              uint32_t timeoutMs, MessageResult* result = nullptr);

// Queues a message and returns at once; false for an unknown window.
bool PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
// As a send with time-out from another thread whose sender does not wait for
// the result: queues the message and returns at once, and the owner drops it
// unrun when it takes it more than timeoutMs later, so it is never delivered
// late. False for an unknown window.
bool PostMessageTimeout(WindowHandle window, uint32_t message, WParam wParam, LParam lParam, uint32_t timeoutMs);

// Notifies the window without waiting for it. From the owner thread the
// handler is called directly, as for a send. From another thread the message
// is queued and the caller returns at once; a notification equal to one that
// is still queued (the same message, wParam and lParam, not yet taken by the
// owner) is not queued again, so the owner runs it once for all of them, and
// one made after the owner took the queued one is queued anew; a send of the
// same message from another thread takes its place. For a message whose
// handler reads the latest state: however often it is notified, the owner
// wakes once per batch and still runs it after the last notification.
// False for an unknown window.
bool SendNotifyMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

// Runs the handler for every message queued for the window, in the order
// they were sent or posted; returns how many ran. Called from the owner thread.
int PumpMessages(WindowHandle window);

// Waits up to timeoutMs for a message to be queued; true when one is. For an
// owner thread that has no event loop of its own (tests, a worker).
bool WaitForMessage(WindowHandle window, uint32_t timeoutMs);

// A file descriptor that is readable while messages are queued for the window
// (an eventfd); an event loop watches it and pumps. -1 for an unknown window.
int MessageEventFd(WindowHandle window);

} // namespace platform
