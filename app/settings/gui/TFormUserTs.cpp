#include "app/settings/gui/TFormUserTs.h"

#include "app/core/StateSizes.h"
#include "app/panels/KeyCodes.h"

namespace settings {

TFormUserTs::TFormUserTs(core::Prompts& prompts, QWidget* parent)
    : ReceiverValueForm(QStringLiteral("User TS"), QStringLiteral("User TS (kHz)"), 9, prompts, parent)
{
}

std::string TFormUserTs::ValueText(int rx) const
{
    return UserStepText(rx);
}

ValueEntry TFormUserTs::ApplyText(std::string_view text, int rx)
{
    return ApplyUserStepText(text, rx);
}

void TFormUserTs::PlaceForShow()
{
    PlaceBelowKey(Receiver() == core::RxMain ? panels::KeyMainTsUp : panels::KeySubTsUp);
}

} // namespace settings
