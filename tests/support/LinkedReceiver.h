#pragma once

#include "app/rxlogic/indRxFunc.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "sim/SimulatedReceiver.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <stdexcept>

namespace testing_support {

// The link as the program has it: libRigcore.so loaded from the program's
// folder and bound by name into the program's binding, its port open on a
// simulated receiver's pseudo-terminal, which the port map gives a COM
// number, and the receiver switched on.
class LinkedReceiver {
public:
    static constexpr int ReceiverCom = 211;
    static constexpr int PowerOnAnswerMs = 4500;

    explicit LinkedReceiver(sim::ReceiverIdentity identity)
        : receiver_(identity)
    {
        if (!library_.LoadFromProgramFolder("libRigcore.so"))
            throw std::runtime_error("libRigcore.so: " + library_.Error());
        functions_.Bind([this](const char* name) { return library_.Symbol(name); });
        rxlogic::RxFunc = &functions_;
        if (!receiver_.Start() || !platform::PortMap::WriteEntry(PortMapFile(), ReceiverCom, receiver_.SlavePath()))
            throw std::runtime_error("the simulated receiver does not start");
        PowerOn();
    }

    ~LinkedReceiver()
    {
        rxlogic::CallRx<rxlogic::RxSlot::RsPowerOff>(0);
        rxlogic::RxFunc = nullptr;
        functions_.Unbind();
    }

    LinkedReceiver(const LinkedReceiver&) = delete;
    LinkedReceiver& operator=(const LinkedReceiver&) = delete;

    void PowerOn()
    {
        rxlogic::CallRx<rxlogic::RxSlot::RsSetMachineType>(0, 1);
        rxlogic::CallRx<rxlogic::RxSlot::RsSetComportNum>(0, ReceiverCom);
        rxlogic::CallRx<rxlogic::RxSlot::RsPowerOn>(0, PowerOnAnswerMs);
    }
    void PowerOff() { rxlogic::CallRx<rxlogic::RxSlot::RsPowerOff>(0); }

    sim::SimulatedReceiver& Receiver() { return receiver_; }

private:
    std::filesystem::path PortMapFile() const { return folder_.Path() / "portmap"; }

    testing_support::TempFolder folder_;
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", PortMapFile().string()};
    testing_support::ScopedEnvironment runtimeDir_{"DYX_RUNTIME_DIR", (folder_ / "run").string()};
    platform::DynamicLibrary library_;
    rxlogic::indRxFunc functions_;
    sim::SimulatedReceiver receiver_;
};

} // namespace testing_support
