#pragma once

#include "platform/qt/TerminationWatch.h"

#include <QPointer>

namespace program {

class TForm1;

// How the program ends when a signal asks it to (SIGTERM, SIGINT, SIGHUP):
// from then on no message box waits for an answer (MessageBoxPrompts), the
// boxes and dialogs open at that moment are answered as their Escape key
// would, and the control bar's closing sequence runs from the event loop
// once those have returned and the control bar is there. Made before
// anything that may show a box, so that a signal never finds the program
// without its watch.
class EndBySignal final {
public:
    EndBySignal();
    // The boxes wait for answers again.
    ~EndBySignal();
    EndBySignal(const EndBySignal&) = delete;
    EndBySignal& operator=(const EndBySignal&) = delete;

    // The control bar whose closing a signal runs; a signal that came
    // before has its close queued now.
    void Attach(TForm1& controlBar);

private:
    void OnSignal();
    void QueueClose();

    platform::TerminationWatch watch_;
    QPointer<TForm1> controlBar_;
    bool requested_ = false;
};

} // namespace program
