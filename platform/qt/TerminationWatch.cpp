/*
 * Turns the first readable state of the signal descriptor into one call of the closing callback.
 */
#include "platform/qt/TerminationWatch.h"

namespace platform {

TerminationWatch::TerminationWatch(std::function<void()> onEndRequested, QObject* parent)
    : QObject(parent)
    , notifier_(QSocketNotifier::Read)
    , onEndRequested_(std::move(onEndRequested))
{
    if (signals_.Descriptor() < 0)
        return;
    notifier_.setSocket(signals_.Descriptor());
    notifier_.setEnabled(true);
    connect(&notifier_, &QSocketNotifier::activated, this, &TerminationWatch::OnReadable);
}

void TerminationWatch::OnReadable()
{
    // Nothing here reads the descriptor, so an enabled notifier would keep firing while it stays
    // readable.
    notifier_.setEnabled(false);
    onEndRequested_();
}

} // namespace platform
