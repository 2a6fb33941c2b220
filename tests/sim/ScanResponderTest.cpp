/*
 * Feeds commands to sim::ScanResponder and checks the replies, in order, against texts made with
 * sim::reply. The tests place signals on frequencies, tune a receiver with K commands and then
 * start a scan or a weather check; the outcome depends on what was set before. Main and Sub keep
 * separate signals and have their own commands.
 */
#include "sim/ScanResponder.h"

#include "sim/ReplyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::Receiver;
using sim::ScanResponder;
using Replies = std::vector<std::string>;

// The status expected while a carrier is there; a matching tone adds kToneDetected.
constexpr uint8_t kCarrier = sim::reply::kBusy | sim::reply::kAfOpen | sim::reply::kSquelchOpen;

// A command already split into its prefix and field values, the form that Answer takes.
struct Command {
    const char* prefix;
    std::vector<int64_t> fields;
};

TEST(ScanResponderTest, AnswersScanRequestsForWhereTheReceiverListens)
{
    struct Case {
        const char* what;
        std::vector<Command> commands;   // the last one's replies are checked
        // An empty list means that the command must bring no reply.
        Replies replies;
    };
    // A scan that finds its signal replies with the receiver's status, then scan status 3 and 16;
    // one that finds nothing ends with 1. With tone 11 set against a signal of tone 12 the carrier
    // still shows in the status, yet the scan finds nothing. Tone 12 | 0x80 does match, so the top
    // bit is not part of the tone number.
    const Case cases[] = {
        {"nothing here", {{"K0", {145000000, 5, 2, 0}}, {"H8", {0x85}}},
         {sim::reply::Status(Receiver::Main, 0), sim::reply::ScanStatus(Receiver::Main, 1)}},
        {"a carrier found", {{"K2", {145100000}}, {"H8", {0x05}}},
         {sim::reply::Status(Receiver::Main, kCarrier), sim::reply::ScanStatus(Receiver::Main, 3),
          sim::reply::ScanStatus(Receiver::Main, 16)}},
        {"a stop", {{"K2", {145100000}}, {"H8", {0x80}}}, {sim::reply::ScanStatus(Receiver::Main, 0)}},
        {"the carrier's tone found", {{"K2", {145200000}}, {"J51", {12 | 0x80}}, {"H6", {1}}},
         {sim::reply::Status(Receiver::Main, kCarrier | sim::reply::kToneDetected),
          sim::reply::ScanStatus(Receiver::Main, 3), sim::reply::ScanStatus(Receiver::Main, 16)}},
        {"another tone", {{"K2", {145200000}}, {"J51", {11}}, {"H6", {1}}},
         {sim::reply::Status(Receiver::Main, kCarrier), sim::reply::ScanStatus(Receiver::Main, 1)}},
        {"SUB on its own commands", {{"K1", {145100000, 5, 2, 0}}, {"HC", {0x8F}}},
         {sim::reply::Status(Receiver::Sub, kCarrier), sim::reply::ScanStatus(Receiver::Sub, 3),
          sim::reply::ScanStatus(Receiver::Sub, 16)}},
        {"settings that are no scan", {{"J41", {0x20}}}, {}},
        {"a weather check without the alert tone", {{"HA", {2}}},
         {sim::reply::WeatherAlertStatus(Receiver::Main, 1), sim::reply::WeatherAlertStatus(Receiver::Main, 0)}},
        {"the alert tone on the weather channel", {{"HA", {5}}},
         {sim::reply::WeatherAlertStatus(Receiver::Main, 1), sim::reply::WeatherAlertStatus(Receiver::Main, 3)}},
        {"a weather check ended", {{"HA", {5}}, {"HA", {0}}}, {sim::reply::WeatherAlertStatus(Receiver::Main, 0)}},
        {"SUB's weather check", {{"HE", {5}}},
         {sim::reply::WeatherAlertStatus(Receiver::Sub, 1), sim::reply::WeatherAlertStatus(Receiver::Sub, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanResponder scan;
        // The signals are in place before the first command, so they cause no replies among those
        // checked. The alert is set for Main alone, hence SUB's check of the same channel 5 ends
        // with 0.
        scan.SetSignal(Receiver::Main, 145100000, {});
        scan.SetSignal(Receiver::Main, 145200000, {12});
        scan.SetSignal(Receiver::Sub, 145100000, {});
        scan.SetWxAlert(Receiver::Main, 5, true);
        Replies replies;
        // Each command replaces the replies of the one before; the earlier ones just set the
        // state.
        for (const Command& command : c.commands)
            replies = scan.Answer(command.prefix, command.fields);
        EXPECT_EQ(replies, c.replies);
    }
}

TEST(ScanResponderTest, CarrierChangesAndTheScriptedEnd)
{
    ScanResponder scan;
    scan.Answer("K2", {145100000});
    // Main listens on 145100000, so a signal elsewhere brings no reply, while the next one, on its
    // frequency, does.
    EXPECT_EQ(scan.SetSignal(Receiver::Main, 145000000, {}), Replies{});
    EXPECT_EQ(scan.SetSignal(Receiver::Main, 145100000, {}), Replies{sim::reply::Status(Receiver::Main, kCarrier)});
    EXPECT_EQ(scan.ClearSignal(Receiver::Main, 145100000), Replies{sim::reply::Status(Receiver::Main, 0)});
    EXPECT_EQ(scan.Frequency(Receiver::Main), 145100000u);

    // Applies to one scan: the first H8 gets kEnded alone, and the second runs normally and finds
    // nothing, as the carrier was cleared above.
    scan.EndNextScan(Receiver::Main);
    EXPECT_EQ(scan.Answer("H8", {0x85}), Replies{sim::reply::ScanStatus(Receiver::Main, ScanResponder::kEnded)});
    EXPECT_EQ(scan.Answer("H8", {0x85}).back(), sim::reply::ScanStatus(Receiver::Main, 1));
}

} // namespace
