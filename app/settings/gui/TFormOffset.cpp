/*
 * Supplies the duplex offset's wording, length limit and text functions to the general one-field
 * receiver dialog.
 */
#include "app/settings/gui/TFormOffset.h"

namespace settings {
namespace {

constexpr ReceiverValueFields OffsetFields{"DUP Offset", "DUP Offset Frequency (MHz)", 11, OffsetText, ApplyOffsetText};

} // namespace

TFormOffset::TFormOffset(core::Prompts& prompts, QWidget* parent) : ReceiverValueForm(OffsetFields, prompts, parent)
{
}

} // namespace settings
