/*
 * Binds the shared receiver value form to the user step's text functions and picks the key the
 * window opens below: the main one for RxMain, the sub one otherwise.
 */
#include "app/settings/gui/TFormUserTs.h"

#include "app/core/StateSizes.h"
#include "app/panels/KeyCodes.h"

namespace settings {
namespace {

constexpr ReceiverValueFields UserStepFields{"User TS", "User TS (kHz)", 9, UserStepText, ApplyUserStepText};

} // namespace

TFormUserTs::TFormUserTs(core::Prompts& prompts, QWidget* parent) : ReceiverValueForm(UserStepFields, prompts, parent)
{
}

void TFormUserTs::PlaceForShow()
{
    PlaceBelowKey(Receiver() == core::RxMain ? panels::KeyMainTsUp : panels::KeySubTsUp);
}

} // namespace settings
