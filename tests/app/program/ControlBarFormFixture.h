#pragma once

#include "FakeBarHooks.h"

#include "app/core/RegistryHelper.h"
#include "app/core/TimerService.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/TForm1.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace program_testing {

// The control bar in process as main() makes it, without a receiver: its
// settings in a temporary registry, the Qt event loop's timers, the
// program's objects and its neighbours answered by the test. A fixture that
// names a model stores it first, as the last power-on leaves it, so that the
// control bar is made for it.
class ControlBarFormTest : public ::testing::Test {
protected:
    explicit ControlBarFormTest(std::optional<int> storedModel = std::nullopt)
    {
        testing_support::ResetReceiverLogicState();
        core::InstallTimerService(&timers_);
        objects_ = std::make_unique<program::ProgramObjects>();
        MakeForm(storedModel);
    }

    ~ControlBarFormTest() override
    {
        form_.reset();
        objects_.reset();
        core::InstallTimerService(nullptr);
        testing_support::ResetReceiverLogicState();
    }

    // The control bar made again (the one before it gone first).
    void MakeForm(std::optional<int> storedModel)
    {
        form_.reset();
        if (storedModel)
            core::RegistryHelper(store_).RegWriteInt(program::kUser, program::Key("\\Model\\mx"), "mtype",
                                                     static_cast<uint32_t>(*storedModel));
        form_ = std::make_unique<program::TForm1>(store_, program::TForm1::Folders{platform::ProgramFolder(),
                                                                                   folder_ / "data"});
    }

    testing_support::TempFolder folder_;
    platform::Registry store_{folder_ / "registry"};
    FakeBarHooks hooks_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    std::unique_ptr<program::TForm1> form_;
};

} // namespace program_testing
