#pragma once

#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"
#include "app/program/WindowManager.h"

namespace digital {
class indVRig;
}
namespace panels {
class PanelDocking;
}

namespace program {

// The start-up restore: it brings back what the settings table does not
// hold (each window's place and size, which windows reopen, the scan and
// auto-mode tables, the received-call records and messages) and makes the
// windows show the loaded operating state; then, once every window has its
// place, it finds which component panels touch one another. It is the home
// of the two table flags, which decide what the close writes back. It has
// no window: the restore runs once, from the splash.
class TFormInit {
public:
    struct Parts {
        const core::RegistryHelper& registry;
        WindowManager& windows;
        digital::indVRig& records;
        // Whether the program-scan and auto-mode tables came back.
        core::StartupRestoreFlags& tables;
        // The audio engine's sound output devices: with fewer than two the
        // receiver's audio cannot be routed to the PC.
        std::function<int()> outputDeviceCount;
    };

    explicit TFormInit(Parts parts);

    // The restore, once, in the GUI thread.
    void LoadStartupState(const WorkAreas& areas, ScreenSize screen);
    // Sets the attached flags of every pair of component panels whose
    // edges touch; flags are never cleared here.
    void DetectDockedComponents(panels::PanelDocking& docking) const;
    // The dual-receiver model's close: the record windows' places, each
    // followed by its records.
    void SaveCallRecords() const;

private:
    void LoadRecordsAfter(WindowRole role) const;

    Parts parts_;
};

} // namespace program
