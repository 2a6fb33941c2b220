/*
 * Replaces the mute command with a display refresh, so the link is not called.
 */
#include "app/rxlogic/shideman.h"

#include "app/core/ChangeFlags.h"

namespace rxlogic {

void shideman::OnChange(bool /*on*/)
{
    core::SetRefreshFlag();
}

} // namespace rxlogic
