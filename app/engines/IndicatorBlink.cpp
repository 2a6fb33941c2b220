/*
 * Polls a countdown instead of waiting, so a phase lasts until the first step that finds its time
 * used up.
 */
#include "app/engines/IndicatorBlink.h"

namespace engines {
namespace {

constexpr int LitMs = 600;
constexpr int DarkMs = 400;

} // namespace

void IndicatorBlink::Restart(bool lit)
{
    lit_ = lit;
    phase_.Reset();
}

bool IndicatorBlink::Step()
{
    if (phase_.Remaining() != 0)
        return false;
    lit_ = !lit_;
    phase_.Start(lit_ ? LitMs : DarkMs);
    return true;
}

} // namespace engines
