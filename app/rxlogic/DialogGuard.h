#pragma once

#include <cstdint>

namespace rxlogic {

// A dialog that may be asked to hide while it is still being shown (its
// show runs a nested event loop). Each such dialog keeps a state byte.
class GuardedDialog {
public:
    virtual ~GuardedDialog() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

inline constexpr uint8_t DialogIdle = 0;
inline constexpr uint8_t DialogShowing = 1;
inline constexpr uint8_t DialogHideRequested = 2;

// Shows the dialog; a hide asked for meanwhile happens right after.
void ShowDialogGuarded(GuardedDialog& dialog, uint8_t& state);
// Hides the dialog now, or right after a show that is still running.
void HideDialogGuarded(GuardedDialog& dialog, uint8_t& state);

} // namespace rxlogic
