/*
 * Forwards each channel operation to a link slot through CallRx, always with MainRx as the first
 * argument, and keeps one flag that records whether the last open succeeded.
 */
#include "app/clonetransfer/cmcComm.h"

#include "app/rxlogic/indRxFunc.h"

namespace clonetransfer {

using rxlogic::CallRx;
using rxlogic::RxSlot;

namespace {
constexpr int MainRx = 0;
}

cmcComm::~cmcComm()
{
    Close();
}

bool cmcComm::Open()
{
    open_ = CallRx<RxSlot::RsCl_CommOpen_dummy>(MainRx) != 0;
    return open_;
}

void cmcComm::Close()
{
    // Stop goes out before the channel is closed. Both calls are made whether or not Open
    // succeeded, so the destructor issues them again after an explicit Close.
    CallRx<RxSlot::RsCl_Stop>(MainRx);
    CallRx<RxSlot::RsCl_CommClose_dummy>(MainRx);
    open_ = false;
}

void cmcComm::StartCloneMode()
{
    CallRx<RxSlot::RsCl_Start>(MainRx);
}

void cmcComm::Send(const uint8_t* bytes, int count)
{
    CallRx<RxSlot::RsCl_Send>(MainRx, bytes, count);
}

int cmcComm::Read(uint8_t* buffer, int count)
{
    return CallRx<RxSlot::RsCl_Read>(MainRx, buffer, count);
}

int cmcComm::GetTxCount()
{
    return CallRx<RxSlot::RsCl_Get_TxBufferCount>(MainRx);
}

int cmcComm::GetCommError()
{
    return CallRx<RxSlot::RsCl_GetCommError>(MainRx);
}

} // namespace clonetransfer
