/*
 * Hands the window's event descriptor to a read notifier, a child of the pump, whose activation
 * pumps the queue.
 */
#include "platform/qt/MessagePump.h"

#include <QSocketNotifier>

namespace platform {

MessagePump::MessagePump(WindowHandle window, QObject* parent)
    : QObject(parent), window_(window)
{
    auto* notifier = new QSocketNotifier(MessageEventFd(window), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &MessagePump::Pump);
}

void MessagePump::Pump()
{
    PumpMessages(window_);
}

} // namespace platform
