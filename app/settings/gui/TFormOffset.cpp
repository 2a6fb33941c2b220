#include "app/settings/gui/TFormOffset.h"

namespace settings {
namespace {

constexpr ReceiverValueFields Fields{"DUP Offset", "DUP Offset Frequency (MHz)", 11, OffsetText, ApplyOffsetText};

} // namespace

TFormOffset::TFormOffset(core::Prompts& prompts, QWidget* parent) : ReceiverValueForm(Fields, prompts, parent)
{
}

} // namespace settings
