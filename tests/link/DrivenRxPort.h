#pragma once

#include "link/RxCommPort.h"
#include "link/RxState.h"
#include "platform/WindowMessages.h"
#include "platform/WorkerThread.h"

#include "support/FakeClock.h"
#include "support/FakeCommDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace link_testing {

// A receiver port whose receive path the test drives by hand, on the test's
// own thread, as the reader thread would, on a fake clock. Link events go to
// a window of the test's, which records them: sent from its owner thread,
// they reach it at once.
class DrivenRxPortTest : public ::testing::Test {
protected:
    class DrivenPort final : public rigcore::RxCommPort {
    public:
        using RxCommPort::OnQuiet;
        using RxCommPort::OnReceive;
        using RxCommPort::QuietBound;
        using RxCommPort::RxCommPort;
    };

    struct Event {
        uint32_t message;
        platform::WParam wParam;
        platform::LParam lParam;
    };

    DrivenRxPortTest()
    {
        auto device = std::make_unique<testing_support::FakeCommDevice>();
        device_ = device.get();
        port_ = std::make_unique<DrivenPort>(std::move(device), clock_, state_);
        window_ = platform::CreateMessageWindow([this](uint32_t message, platform::WParam wParam, platform::LParam lParam) {
            events_.push_back({message, wParam, lParam});
            return platform::MessageResult{0};
        });
        port_->SetNotifyWindow(window_);
    }
    ~DrivenRxPortTest() override { platform::DestroyMessageWindow(window_); }

    // The bytes as one read of the reader.
    void Receive(std::string_view bytes)
    {
        port_->OnReceive(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), noStop_);
    }
    void Receive(const std::vector<uint8_t>& bytes) { port_->OnReceive(bytes.data(), bytes.size(), noStop_); }

    // The codes of the link events the window received.
    std::vector<platform::WParam> EventCodes() const
    {
        std::vector<platform::WParam> codes;
        for (const Event& event : events_)
            codes.push_back(event.wParam);
        return codes;
    }

    testing_support::FakeClock clock_;
    rigcore::RxState state_;
    testing_support::FakeCommDevice* device_ = nullptr;
    std::unique_ptr<DrivenPort> port_;
    platform::WindowHandle window_ = 0;
    std::vector<Event> events_;
    platform::StopToken noStop_;
};

} // namespace link_testing
