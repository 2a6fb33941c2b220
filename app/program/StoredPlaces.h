#pragma once

#include "app/program/ManagedWindow.h"
#include "app/rxlogic/FormDefaultPlacement.h"

#include <cstdint>
#include <span>

namespace program {

// How a window's stored "Height" or "Width" comes back.
enum class Extent : uint8_t {
    NotKept, // not stored: the window keeps its size
    Ranged,  // read in 0..the screen's extent; missing or beyond gives `value`
    OwnSize, // as Ranged, the default being the window's own size as made
    Fixed,   // not stored: always `value`
};
struct StoredExtent {
    Extent kind = Extent::NotKept;
    int32_t value = 0;
};

// What the stored "Visible" means for the window.
enum class Shown : uint8_t {
    NotKept,   // no "Visible"
    Component, // whether the component panel shows in its arrangement
    Noted,     // whether the window reopens with the panels
};

// Who writes the window's keys back.
enum class SavedBy : uint8_t {
    Window,    // the window itself, or the editors that own it, at the close
    Layout,    // the window management as the window leaves it
    DualClose, // the control bar's close, on the dual-receiver model only
};

// One window's stored place below the settings root.
struct StoredPlace {
    WindowRole role;
    rxlogic::FormKind kind;
    const char* key;
    Shown shown;
    uint32_t shownDefault;
    StoredExtent height;
    StoredExtent width;
    // "Tab": the window's active page, 0 or 1.
    bool tab;
    SavedBy savedBy;
};

// Every window with a stored place, in the order the start-up restores them.
std::span<const StoredPlace> StoredPlaces();

// The window's row; nullptr for a window without a stored place.
const StoredPlace* StoredPlaceOf(WindowRole role);

} // namespace program
