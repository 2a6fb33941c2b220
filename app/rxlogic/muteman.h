#pragma once

#include <cstdint>

namespace rxlogic {

// Keeps one effect of one receiver (here: its mute) as a set of independent
// reasons: the effect is on while any reason bit is set, and only the first
// reason set and the last one cleared change it.
class muteman {
public:
    explicit muteman(int rx) : rx_(rx) {}
    virtual ~muteman() = default;
    muteman(const muteman&) = delete;
    muteman& operator=(const muteman&) = delete;

    void SetReason(uint16_t bits, bool on);
    // Clears every reason and switches the effect off, set or not.
    void ClearReasons();
    uint16_t GetReason() const { return bits_; }

protected:
    int Receiver() const { return rx_; }

private:
    // The receiver mutes or unmutes.
    virtual void OnChange(bool on);

    uint16_t bits_ = 0;
    int rx_;
};

} // namespace rxlogic
