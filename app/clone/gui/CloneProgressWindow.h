#pragma once

#include "app/clonetransfer/CloneProgressView.h"

#include <QPointer>
#include <QWidget>

namespace cloning {

class CloneProgressForm;

// The job manager's progress window: created on demand, centred over the
// clone window, freed when the job ends.
class CloneProgressWindow final : public clonetransfer::CloneProgressView {
public:
    // over: the window the progress window is centred over (may be null).
    explicit CloneProgressWindow(QWidget* over);
    ~CloneProgressWindow() override;
    CloneProgressWindow(const CloneProgressWindow&) = delete;
    CloneProgressWindow& operator=(const CloneProgressWindow&) = delete;

    void ShowProgress() override;
    void HideProgress() override;
    void PaintProgress(int filledSegments) override;

    // The window while it is shown, else null.
    CloneProgressForm* Form() const { return form_; }

private:
    QPointer<QWidget> over_;
    // Cleared by Qt if something else destroys the window.
    QPointer<CloneProgressForm> form_;
};

} // namespace cloning
