#include "DtmfFixture.h"

#include "app/core/Dtmf.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "sim/ReplyText.h"
#include "support/Eventually.h"
#include "support/LinkedReceiver.h"

#include <gmock/gmock.h>

namespace dtmf_testing {
namespace {

using testing::ElementsAre;

// The decoders through the link library against the simulated receiver, as
// the program runs them: the command flush polls each decoder that is on.
class DtmfEndToEndTest : public DtmfTest {
protected:
    DtmfEndToEndTest() { rxlogic::ControlBar.LinkPowered = 1; }

    // The receiver reports the key; the flush has taken it once the digits
    // hold count characters.
    bool Report(sim::Receiver receiver, uint8_t code, int rx, int count)
    {
        linked.Receiver().SendReply(sim::reply::Dtmf(receiver, code));
        return testing_support::Eventually([&] {
            program::CommandFlush();
            return core::Dtmf[rx].DtmfDigitCount == count;
        });
    }

    testing_support::LinkedReceiver linked{sim::ReceiverIdentity::Dual()};
};

TEST_F(DtmfEndToEndTest, KeysSentOnTheFrequencyRunTheRemoteAction)
{
    dtmf::ToggleDtmfDecode(core::RxSub);
    dtmf::ToggleDtmfRemote(core::RxSub);
    SetEntry(1, "7#", 0, "Net opens", core::RxSub);
    ASSERT_TRUE(Report(sim::Receiver::Sub, 0x17, core::RxSub, 1));
    ASSERT_TRUE(Report(sim::Receiver::Sub, 0x1F, core::RxSub, 2));
    EXPECT_EQ(Digits(core::RxSub), "7#");
    EXPECT_THAT(actions.done, ElementsAre("message Net opens"));
    // MAIN's decoder is off: nothing reaches it.
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfDigitCount, 0);
}

} // namespace
} // namespace dtmf_testing
