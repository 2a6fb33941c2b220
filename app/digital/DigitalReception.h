#pragma once

#include <cstdint>

namespace digital {

class DigitalCallIndications;
class indVRig;

// The control bar's handlers of the link's digital-reception events (D-STAR
// call signs, talk ends, messages and slow data; P25 IDs, mute and station
// connect): each fetches the data from the MAIN receiver's link functions,
// checks it, records it in the store and hands it to the call indications.
// GUI thread only.
class DigitalReception {
public:
    DigitalReception(indVRig& store, DigitalCallIndications& indications);

    // Runs the handler of a link event; false for an event that is not one
    // of digital reception.
    bool OnLinkEvent(uint32_t code);

    void OnDvCallSign();
    void OnDvTalkEnd();
    void OnDvMessage();
    // Also called by every command poll: posts each waiting chunk.
    void OnDvSlowData();
    void OnP25RxId();
    void OnP25Mute();
    void OnP25StationConnect();

private:
    indVRig& store_;
    DigitalCallIndications& indications_;
};

} // namespace digital
