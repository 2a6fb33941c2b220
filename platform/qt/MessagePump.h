#pragma once

#include "platform/WindowMessages.h"

#include <QObject>

namespace platform {

// Delivers a window's messages from the Qt event loop of the thread that
// created the window (its owner), whichever loop runs there, a modal
// dialog's included: the window's event descriptor is watched and the queue
// pumped whenever it is readable. Destroy the pump before the window.
class MessagePump : public QObject {
    Q_OBJECT

public:
    explicit MessagePump(WindowHandle window, QObject* parent = nullptr);

private:
    void Pump();

    WindowHandle window_;
};

} // namespace platform
