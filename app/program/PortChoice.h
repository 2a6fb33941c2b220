#pragma once

#include "app/program/LinkSession.h"
#include "app/program/PortSearchBinding.h"

#include <cstdint>
#include <string_view>

namespace program {

// Finds the COM port of the receiver for power-on and for the watchdog's
// retry: by the automatic search for the stored receiver identity, or by the
// stored manual choice when that port is present; the port dialog decides
// when neither gives one.
class PortChoice {
public:
    PortChoice(LinkSession& session, const PortSearchBinding& search);

    // Sets the session's COM port and wave-input device; false when there is
    // no port to open. A cancelled port dialog leaves the COM port 0 and says
    // nothing; a choice without a device behind it (no port found, or a COM
    // number whose device is missing) shows the port error box.
    bool Choose(bool manual);

    // Searches; the first receiver found whose identity equals usbid gives
    // the COM port and the wave-input device. False when none matches.
    bool SelectAutoPort();
    // The stored COM name is among the COM ports present.
    bool IsComListed() const;

    // The decimal number after the first three characters ("COM12" gives
    // 12); 0 when there is none.
    static int32_t ComNumberOf(std::string_view com);

private:
    // Fills the session's port records from the search.
    void SearchReceivers();
    // The first record whose identity equals usbid gives the COM port and
    // the wave-input device; false when none does.
    bool TakeStoredReceiver();
    bool SelectManualPort();

    LinkSession& session_;
    const PortSearchBinding& search_;
};

} // namespace program
