#pragma once

#include <cstdint>
#include <string>

namespace digital {

// What the digital-reception handlers ask of the receiver's call
// indications: the caller and the P25 IDs on the LCD for a while, the
// emergency and break-in indications, the standby beep at the end of a
// talk, and the two save-and-restore machines that keep an indication
// across a short priority or weather check. The control core provides them;
// the defaults show nothing and never take an event over.
class DigitalCallIndications {
public:
    virtual ~DigitalCallIndications() = default;

    // A D-STAR header reached the save-and-restore machine. It leaves its
    // restore second; true when it took the event over (an all-blank header
    // within that second restores the saved call kind).
    virtual bool TakeDvHeader(bool /*allBlank*/) { return false; }
    virtual void ShowDvCallSign(const std::string& /*caller*/, const std::string& /*suffix*/,
                                const std::string& /*message*/) {}
    // 0 none, 1 emergency, 2 break-in.
    virtual void SetDvCallKind(int /*kind*/) {}
    virtual void OnTalkEvent(bool /*talkEnded*/) {}

    // A P25 call reached its save-and-restore machine; true when it took the
    // event over (the saved call again within the restore second).
    virtual bool TakeP25Call(uint8_t /*flags*/, int32_t /*talkgroup*/, int32_t /*unit*/) { return false; }
    virtual void ShowP25Ids(uint8_t /*flags*/, int32_t /*talkgroup*/, int32_t /*unit*/) {}
    virtual void SetP25Emergency(bool /*on*/) {}
    virtual void EndP25Display() {}

    // MAIN's priority-watch and weather-alert steps, which read the P25
    // station-connect state themselves.
    virtual void StationConnectChecks() {}
};

} // namespace digital
