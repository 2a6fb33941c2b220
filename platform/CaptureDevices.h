#pragma once

#include <string>
#include <vector>

namespace platform {

// One capture-capable ALSA PCM device, which the program treats as a
// wave-input device.
struct CaptureDevice {
    // The wave-input device number: the device's position in the list.
    int number = 0;
    int card = 0;
    int device = 0;
    std::string cardId;     // such as "CODEC"
    std::string cardName;   // such as "USB Audio CODEC"
    std::string deviceName; // the PCM device's own name, such as "USB Audio"
};

// The capture devices in ALSA's order: cards ascending, each card's PCM
// devices ascending, only those with a capture stream. A card that can't be
// opened is passed over; a machine without sound cards gives an empty list.
std::vector<CaptureDevice> ListCaptureDevices();

// The number of PCM devices with a playback stream, counted the same way:
// the wave-output devices.
int CountPlaybackDevices();

} // namespace platform
