#include "app/rxlogic/shideman.h"

#include "app/core/ChangeFlags.h"

namespace core {

void shideman::OnChange(bool /*on*/)
{
    SetRefreshFlag();
}

} // namespace core
