/*
 * Keeps an unowned pointer to the installed view, with a do-nothing default behind it.
 */
#include "app/scope/ScopeView.h"

namespace scope {

namespace {
ScopeView DefaultView;
ScopeView* Installed = nullptr;
} // namespace

ScopeView& View()
{
    return Installed ? *Installed : DefaultView;
}

void InstallScopeView(ScopeView* view)
{
    Installed = view;
}

} // namespace scope
