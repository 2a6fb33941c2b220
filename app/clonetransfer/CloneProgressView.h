#pragma once

namespace clonetransfer {

// The small "Cloning" window that shows a read's or a write's progress. The
// job manager drives it; the window itself belongs to the GUI.
class CloneProgressView {
public:
    virtual ~CloneProgressView() = default;
    // Shows the window; nothing when it is shown already.
    virtual void ShowProgress() = 0;
    // Hides and frees the window, if there is one.
    virtual void HideProgress() = 0;
    // Repaints the bar with this many segments filled.
    virtual void PaintProgress(int filledSegments) = 0;
};

} // namespace clonetransfer
