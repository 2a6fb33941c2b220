/*
 * Uses the caller's state byte to postpone a hide that arrives during the dialog's nested Show
 * until that Show has returned.
 */
#include "app/rxlogic/DialogGuard.h"

namespace rxlogic {

void ShowDialogGuarded(GuardedDialog& dialog, uint8_t& state)
{
    state = DialogShowing;
    dialog.Show();
    if (state == DialogHideRequested)
        dialog.Hide();
    state = DialogIdle;
}

void HideDialogGuarded(GuardedDialog& dialog, uint8_t& state)
{
    if (state != DialogIdle)
        state = DialogHideRequested;
    else
        dialog.Hide();
}

} // namespace rxlogic
