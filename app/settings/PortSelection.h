#pragma once

#include "platform/CaptureDevices.h"
#include "portsearch/PortRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace program {
struct LinkSession;
class PortSearchBinding;
} // namespace program

namespace settings {

// Where the dialog's lists come from: the port search and the machine's
// capture devices.
struct PortSources {
    std::function<int32_t(PortRecord* records, int32_t bufferBytes)> findReceivers;
    std::function<std::vector<platform::CaptureDevice>()> captureDevices = platform::ListCaptureDevices;

    static PortSources Of(const program::PortSearchBinding& search);
};

// The port dialog without its widgets: the lists of found receivers, audio
// devices and COM ports with their selections, filled from the search, the
// capture devices and the port map, and the choice taken into the control
// bar's link session only on OK. An index of -1 selects nothing.
class PortSelection {
public:
    static constexpr int SamplingRateCount = 3;

    PortSelection(program::LinkSession& session, PortSources sources);

    struct Found {
        int receivers = 0;          // how many the search found; 0 when it did not run
        bool receiver = false;      // the stored receiver is among them
        bool com = false;           // the stored COM text is among the ports present
    };

    // all: fills every list; otherwise only the lists of the current mode.
    Found SearchPorts(bool all);
    // While the receiver is on: every list without a new search, the
    // receivers as the last search found them, with the choice in use
    // selected.
    void ShowChoiceInUse();
    // Takes the choice into the session.
    void ApplySelection();

    // Which controls may change the choice: none while the receiver is on.
    struct Enables {
        bool select = false;    // the receiver list
        bool search = false;    // the Search button is shown
        bool modes = false;     // Auto, Manual and USB Audio Enable
        bool comm = false;
        bool audio = false;     // the audio device and the sampling rate
    };
    static Enables EnabledControls();
    // The receiver is on: the dialog only shows the current choice.
    static bool IsPowered();
    // The automatic mode with the receiver off, and the last search found no
    // receiver: the user is told what to do.
    bool NoReceiverFound() const;

    // The mode and the USB-audio switch change as soon as they are clicked.
    static void SetModes(bool manual, bool usbAudio);

    std::vector<std::string> receiverItems;
    int receiverIndex = -1;
    std::vector<std::string> audioItems;
    std::vector<int> audioDevices;  // the wave-input device number of each audio item
    int audioIndex = -1;
    std::vector<std::string> comItems;
    int comIndex = -1;
    std::string comText;            // the COM box's edit field
    int samplingRateIndex = 0;

private:
    int FillReceivers(bool& found);
    // The receivers of the session's port records.
    bool ListReceivers();
    void FillAudioDevices();
    bool FillComPorts();

    program::LinkSession& session_;
    PortSources sources_;
};

} // namespace settings
