/*
 * Opens a PCM name that cannot be opened, under different settings of one environment variable,
 * and checks what reaches standard error. The variable is set or cleared first, then the open runs
 * between the start and the end of the capture, and the fixture's destructor clears the variable
 * again for whatever test comes next.
 */
#include "platform/AlsaMessages.h"
#include "platform/WavePcm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The sound library's own messages, here those of a PCM name that no
// configuration knows: off the standard error unless asked for.
namespace {

struct MessagesCase {
    const char* name;
    const char* variable; // nullptr: not set
    bool passedOn;
};

class AlsaMessagesTest : public testing::TestWithParam<MessagesCase> {
protected:
    ~AlsaMessagesTest() override { ::unsetenv(platform::kAlsaMessagesVariable); }
};

TEST_P(AlsaMessagesTest, StayOffTheStandardErrorUnlessAskedFor)
{
    const MessagesCase& messages = GetParam();
    // The variable is cleared explicitly, since the shell that started the tests may have exported
    // it.
    if (messages.variable)
        ::setenv(platform::kAlsaMessagesVariable, messages.variable, 1);
    else
        ::unsetenv(platform::kAlsaMessagesVariable);
    std::string error;
    testing::internal::CaptureStderr();
    const auto pcm = platform::WavePcm::Open("dyx_no_such_pcm", platform::WavePcm::Direction::Playback, {}, "", error);
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(pcm, nullptr);
    EXPECT_FALSE(error.empty()) << "the caller still hears why";
    // An empty value counts as not set: the "Empty" case expects complete silence, just as
    // "NotSet" does.
    if (messages.passedOn)
        EXPECT_NE(written.find("ALSA lib "), std::string::npos) << written;
    else
        EXPECT_EQ(written, "");
}

INSTANTIATE_TEST_SUITE_P(Platform, AlsaMessagesTest,
                         testing::Values(MessagesCase{"NotSet", nullptr, false}, MessagesCase{"Empty", "", false},
                                         MessagesCase{"Set", "1", true}),
                         [](const testing::TestParamInfo<MessagesCase>& c) { return c.param.name; });

} // namespace
