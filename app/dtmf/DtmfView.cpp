/*
 * Keeps one view pointer per receiver and falls back to a shared do-nothing view while none is
 * installed.
 */
#include "app/dtmf/DtmfView.h"

#include "app/core/StateSizes.h"

namespace dtmf {

namespace {
DtmfView DefaultView;
DtmfView* Installed[core::ReceiverCount] = {};
} // namespace

DtmfView& View(int rx)
{
    return Installed[rx] ? *Installed[rx] : DefaultView;
}

void InstallDtmfView(int rx, DtmfView* view)
{
    Installed[rx] = view;
}

} // namespace dtmf
