#pragma once

#include "link/CLumCtrl.h"
#include "link/ImmediateSenders.h"
#include "link/RxCommPort.h"
#include "link/RxState.h"
#include "platform/WorkerThread.h"

#include "support/FakeClock.h"
#include "support/FakeCommDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace link_testing {

using Commands = std::vector<std::string>;

// A link object on a recording fake port and a fake clock, as it stands after
// power-on: port open, commands without line end. The scheduler thread is
// not started; a test runs its passes one by one.
class LinkTest : public ::testing::Test {
protected:
    static constexpr uint32_t kPassMs = 5;

    LinkTest()
    {
        auto device = std::make_unique<testing_support::FakeCommDevice>();
        device_ = device.get();
        auto port = std::make_unique<rigcore::RxCommPort>(std::move(device), clock_, state_);
        port->Connect("/dev/fake", 38400);
        port->SetNoLineFeed(true);
        link_ = std::make_unique<rigcore::CLumCtrl>(state_, std::move(port), clock_);
        senders_ = std::make_unique<rigcore::ImmediateSenders>(*link_);
    }

    void UseDualModel() { state_.SetMachineType(1); }

    // What went out since the last look.
    Commands Sent() { return device_->TakeWrites(); }

    // One scheduler pass, and the time to the next one; what it sent.
    Commands Pass()
    {
        link_->TxScheduler(noStop_);
        clock_.Advance(kPassMs);
        return Sent();
    }

    // A turn of the scheduler's loop as its thread runs it while there is
    // work, on the fake clock: the missed passes skipped, the wait for the
    // next pass, the pass; what it sent.
    Commands LoopPass()
    {
        link_->SkipMissedPasses();
        clock_.Advance(link_->MsToNextPass());
        link_->TxScheduler(noStop_);
        return Sent();
    }

    // Passes until the cycle is back where it started; what each sent.
    std::vector<Commands> Cycle()
    {
        std::vector<Commands> passes;
        for (int i = 0; i < 9; ++i)
            passes.push_back(Pass());
        return passes;
    }

    // Everything a whole cycle sent, in order.
    Commands CycleSent()
    {
        Commands all;
        for (const Commands& pass : Cycle())
            all.insert(all.end(), pass.begin(), pass.end());
        return all;
    }

    testing_support::FakeClock clock_;
    rigcore::RxState state_;
    testing_support::FakeCommDevice* device_ = nullptr;
    std::unique_ptr<rigcore::CLumCtrl> link_;
    std::unique_ptr<rigcore::ImmediateSenders> senders_;
    platform::StopToken noStop_;
};

} // namespace link_testing
