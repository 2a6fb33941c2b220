#pragma once

#include "platform/TerminationSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <functional>

namespace platform {

// Runs the program's closing from the Qt event loop when a signal asks the
// program to end (TerminationSignals), once.
class TerminationWatch : public QObject {
    Q_OBJECT

public:
    explicit TerminationWatch(std::function<void()> onEndRequested, QObject* parent = nullptr);

private:
    void OnReadable();

    TerminationSignals signals_;
    QSocketNotifier notifier_;
    std::function<void()> onEndRequested_;
};

} // namespace platform
