#include "app/settings/gui/TFormOffset.h"

namespace settings {

TFormOffset::TFormOffset(core::Prompts& prompts, QWidget* parent)
    : ReceiverValueForm(QStringLiteral("DUP Offset"), QStringLiteral("DUP Offset Frequency (MHz)"), 11, prompts,
                        parent)
{
}

std::string TFormOffset::ValueText(int rx) const
{
    return OffsetText(rx);
}

ValueEntry TFormOffset::ApplyText(std::string_view text, int rx)
{
    return ApplyOffsetText(text, rx);
}

} // namespace settings
