/*
 * Compares the reply texts built by the functions of sim::reply with the literal text a host
 * expects. The rows call the functions while the parameters are made, so the one test body has
 * just two strings to compare. Between them the rows cover padding, cutting and the widths of the
 * hex fields.
 */
#include "sim/ReplyText.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using sim::Receiver;
using testing_support::CaseName;
using testing_support::PrintTo;
namespace reply = sim::reply;

// Spells out padding in hex: Repeat("20", 30) stands for 30 blanks. A count of 0 gives an empty
// string.
std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct ReplyCase {
    const char* name;
    // Already the finished reply, not the means to make it.
    std::string reply;
    std::string expected;
};

class ReplyTextTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTextTest, IsFormattedAsTheHostReadsIt)
{
    EXPECT_EQ(GetParam().reply, GetParam().expected);
}

// The values all differ, so samples out of order or without a leading zero would show.
constexpr std::array<uint8_t, 16> kRamp = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF};
constexpr std::array<uint8_t, 3> kHeader = {0x01, 0x02, 0xA0};

// A call sign fills 36 characters and a message 32, so "AB1ZZZ" gets 30 blanks and "HELLO" 27.
// Slow data gives its count, at most 5, and pads with zeros. A P25 unit identity is masked to 24
// bits, so 0x1ABCDEF is sent as ABCDEF, whereas plain Hex widens: asked for 7 digits, it writes
// all 8 of 0x12345678.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTextTest,
    ::testing::Values(
        ReplyCase{"StatusMain", reply::Status(Receiver::Main, reply::kBusy | reply::kSquelchOpen), "I009"},
        ReplyCase{"StatusSub", reply::Status(Receiver::Sub, reply::kRxError | reply::kToneDetected), "I4A0"},
        ReplyCase{"SMeterSub", reply::SMeter(Receiver::Sub, 0xFF), "I5FF"},
        ReplyCase{"CentreMeterMain", reply::CentreMeter(Receiver::Main, 128), "I280"},
        ReplyCase{"DtmfSub", reply::Dtmf(Receiver::Sub, 0x0C), "I70C"},
        ReplyCase{"ScanStatusSub", reply::ScanStatus(Receiver::Sub, 1), "HD01"},
        ReplyCase{"WeatherAlertMain", reply::WeatherAlertStatus(Receiver::Main, 2), "HB02"},
        ReplyCase{"Diversity", reply::DiversityStatus(1), "J0101"},
        ReplyCase{"ScopeSamples", reply::ScopeSamples(0xF0, kRamp), "NE1F0000102030405060708090A0B0C0D0EFF"},
        ReplyCase{"CallSignPaddedWithBlanks", reply::CallSign(kHeader, "AB1ZZZ"),
                  "JC60102A0" "4142315A5A5A" + Repeat("20", 30)},
        ReplyCase{"CallSignCut", reply::CallSign(kHeader, std::string(40, 'Q')), "JC60102A0" + Repeat("51", 36)},
        ReplyCase{"TalkEnd", reply::TalkEnd(1), "JC701"},
        ReplyCase{"Message", reply::Message("HELLO"), "JC8" "48454C4C4F" + Repeat("20", 27)},
        ReplyCase{"SlowData", reply::SlowData("ab"), "JC902" "6162000000"},
        ReplyCase{"SlowDataOfMoreThanFive", reply::SlowData("abcdefg"), "JC905" "6162636465"},
        ReplyCase{"P25RxId", reply::P25RxId(1, 0x1234, 0xABCDEF), "JB6011234ABCDEF"},
        ReplyCase{"P25UnitIdIs24Bits", reply::P25RxId(0, 0, 0x1ABCDEF), "JB6000000ABCDEF"},
        ReplyCase{"P25Mute", reply::P25Mute(1), "JB701"},
        ReplyCase{"P25StationConnect", reply::P25StationConnect(0), "JB800"},
        ReplyCase{"WiderValueTakesMoreDigits", reply::Hex("GA1", 0x12345678, 7), "GA112345678"}),
    CaseName());

} // namespace
