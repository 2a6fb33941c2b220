/*
 * Checks the table that binds library functions by name to slots, one set for MAIN (0) and one for
 * SUB (1), and CallRx, which calls through it. FakeLink plays the library: while one exists CallRx
 * reaches its functions, and it records each call by name and arguments and hands back preset
 * results.
 */
#include "app/rxlogic/indRxFunc.h"

#include "support/FakeLink.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rxlogic::RxSlot;
using testing_support::FakeLink;

TEST(indRxFuncTest, BindsEachSubTwinAtItsMainSlot)
{
    FakeLink link;
    const rxlogic::indRxFunc& binding = link.Binding();
    struct Case {
        int rx;
        RxSlot slot;
        bool bound;
    };
    const Case cases[] = {
        {1, RxSlot::RsSetFrequency, true},
        {1, RxSlot::RsSetSqlDly, false},       // no SUB twin
        {1, RxSlot::RsGetIfshift, false},      // the library lacks its SUB twin
        {0, RxSlot::RsGetIfshift, true},
        {1, RxSlot::RsSetScanRxDataVoraNew, true},
        {0, RxSlot::RsCl_Get_TxBufferCount, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(binding.IsBound(c.rx, c.slot), c.bound) << c.rx << " " << static_cast<int>(c.slot);
}

TEST(indRxFuncTest, LooksUpEveryNameOfTheSlotTable)
{
    std::vector<std::string> asked;
    rxlogic::indRxFunc binding;
    // The resolver only notes each name and returns null, so every slot stays unbound, as the last
    // check confirms for RsPowerOn.
    binding.Bind([&asked](const char* name) -> void* {
        asked.emplace_back(name);
        return nullptr;
    });
    int mainNames = 0;
    int subNames = 0;
    for (const rxlogic::RxSlotEntry& entry : rxlogic::RxSlotTable) {
        // The comparison adds 1 for a name and 0 for a null entry, so slots without a twin are not
        // counted.
        mainNames += entry.mainName != nullptr;
        subNames += entry.subName != nullptr;
    }
    EXPECT_EQ(mainNames, 122);
    EXPECT_EQ(subNames, 55);
    // 122 + 55 = 177: one lookup for each name present, none for a null entry.
    EXPECT_EQ(asked.size(), 177u);
    EXPECT_FALSE(binding.IsBound(0, RxSlot::RsPowerOn));
}

TEST(indRxFuncTest, CallsReachTheReceiversTableAndCarryTheirArguments)
{
    FakeLink link;
    // The result is set under the SUB name, so 77 can come back only if receiver 1 is routed to
    // the twin.
    link.SetResult("RsGetSmeter_Sub", 77);
    rxlogic::CallRx<RxSlot::RsSendBeep>(1, 5, 50);
    rxlogic::CallRx<RxSlot::RsSetFrequency>(0, 145000000);
    EXPECT_EQ(rxlogic::CallRx<RxSlot::RsGetSmeter>(1), 77);
    const std::vector<FakeLink::Call> expected = {
        {"RsSendBeep_Sub", {5, 50}}, {"RsSetFrequency", {145000000}}, {"RsGetSmeter_Sub", {}}};
    EXPECT_EQ(link.Calls(), expected);
}

TEST(indRxFuncTest, EmptySlotsAndAMissingBindingDoNothing)
{
    // Must run before the FakeLink below is made, while no binding is in place. The second call
    // has a binding but an empty slot; both return 0.
    EXPECT_EQ(rxlogic::CallRx<RxSlot::RsPowerOn>(0, 2500), 0);
    FakeLink link;
    EXPECT_EQ(rxlogic::CallRx<RxSlot::RsSetSqlDly>(1, 1), 0);
    EXPECT_TRUE(link.Calls().empty());
}

TEST(indRxFuncTest, AReceiverOtherThanMainOrSubIsAnInternalFault)
{
    FakeLink link;
    // An empty text would mean that receiver 2 raised no fault.
    EXPECT_NE(testing_support::FaultMessageOf([] { rxlogic::CallRx<RxSlot::RsGetBusy>(2); }), "");
}

} // namespace
