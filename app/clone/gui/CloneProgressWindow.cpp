/*
 * Creates the progress form on the first ShowProgress, passes the filled count to its paint box
 * and deletes it in HideProgress or the destructor.
 */
#include "app/clone/gui/CloneProgressWindow.h"

#include "app/clone/gui/CloneProgressForm.h"
#include "app/clone/gui/CloneProgressPaintBox.h"

namespace cloning {

CloneProgressWindow::CloneProgressWindow(QWidget* over)
    : over_(over)
{
}

CloneProgressWindow::~CloneProgressWindow()
{
    HideProgress();
}

void CloneProgressWindow::ShowProgress()
{
    if (form_)
        return;
    form_ = new CloneProgressForm(over_);
    form_->show();
}

void CloneProgressWindow::HideProgress()
{
    // The QPointer turns null by itself, so hiding twice or showing again works.
    delete form_.data();
}

void CloneProgressWindow::PaintProgress(int filledSegments)
{
    if (form_)
        form_->PaintBox().SetFilled(filledSegments);
}

} // namespace cloning
