#pragma once

#include "app/rxlogic/WindowHooks.h"

namespace mode {

// The per-receiver option dialogs as the mode panel keeps them up to date:
// each shows one receiver's settings and knows which.
class OptionDialogs {
public:
    virtual ~OptionDialogs() = default;
    virtual int ShownReceiver(core::OptionDialog dialog) const = 0;
    virtual bool IsVisible(core::OptionDialog dialog) const = 0;
    virtual void Retarget(core::OptionDialog dialog, int rx) = 0;
    // Fills the dialog again from its receiver's settings.
    virtual void Refresh(core::OptionDialog dialog) = 0;
};

// The settings of receiver rx changed: the user tuning step and duplex
// offset dialogs showing rx are refreshed, and when hidden first turned to
// the operated receiver; when rx is operated the tone squelch, DTCS, train
// canceller, P25 and D-STAR dialogs are refreshed.
void RefreshOptionDialogs(OptionDialogs& dialogs, int rx);
// The receiver panel chose rx: its dialogs refreshed, its tone dialogs
// closed.
void UpdateReceiverDialogs(OptionDialogs& dialogs, int rx);
// The operated receiver changed to rx: as UpdateReceiverDialogs, then the
// display refreshed.
void SelectReceiver(OptionDialogs& dialogs, int rx);

} // namespace mode
