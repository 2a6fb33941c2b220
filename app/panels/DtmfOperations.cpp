#include "app/panels/DtmfOperations.h"

#include "app/core/StateSizes.h"
#include "app/dtmf/DtmfDecoder.h"
#include "app/dtmf/DtmfEntries.h"
#include "app/dtmf/DtmfView.h"

namespace panels {

namespace {

uint8_t PickFile(int rx)
{
    const uint8_t result = dtmf::PickDtmfActionFile(rx);
    dtmf::View(rx).SetDialogData();
    return result;
}

} // namespace

uint8_t OpDtmfOnOff()
{
    return dtmf::ToggleDtmfDecode(core::RxMain);
}

uint8_t OpDtmfRemote()
{
    return dtmf::ToggleDtmfRemote(core::RxMain);
}

uint8_t OpDtmfSet()
{
    return dtmf::ToggleDtmfDetail(core::RxMain);
}

uint8_t OpDtmfDetail()
{
    return PickFile(core::RxMain);
}

uint8_t OpDtmf2OnOff()
{
    return dtmf::ToggleDtmfDecode(core::RxSub);
}

uint8_t OpDtmf2Remote()
{
    return dtmf::ToggleDtmfRemote(core::RxSub);
}

uint8_t OpDtmf2Set()
{
    return dtmf::ToggleDtmfDetail(core::RxSub);
}

uint8_t OpDtmf2Detail()
{
    return PickFile(core::RxSub);
}

} // namespace panels
