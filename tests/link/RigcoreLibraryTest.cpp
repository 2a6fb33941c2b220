#include "link/RigcoreExports.h"
#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/WindowMessages.h"
#include "sim/ReplyText.h"
#include "sim/SimulatedReceiver.h"

#include "support/AllocationFailure.h"
#include "support/Eventually.h"
#include "support/NamedCase.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The link library end to end: libRigcore.so loaded as the program loads
// it, bound by name, on a simulated receiver behind a pseudo-terminal that
// the port map gives a COM number, raising its link events at a window of
// the test's, which the test thread pumps.
//
// The library's objects live as long as it is loaded, once per process;
// each test starts from what the power-on resets and sets what it relies on.
namespace link_testing {
namespace {

using sim::Receiver;
using sim::ReceiverIdentity;
using sim::SimulatedReceiver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CaseName;
using testing_support::Eventually;
using testing_support::PrintTo;
using Bytes = std::vector<uint8_t>;
namespace reply = sim::reply;

constexpr int kComNumber = 201;
// How long the link waits for the receiver's first answer at power-on.
constexpr int32_t kAnswerTimeoutMs = 2500;
// How long a test waits for what should happen at once; generous, for a
// loaded machine.
constexpr uint32_t kPatienceMs = 10000;
// A clone frame whose end byte was lost ends this long after its last byte.
constexpr uint32_t kCloneFrameGapMs = 1000;

const std::string kPowerOnTranscript =
    "H101\nH1?\nG105\nJ4000\nJ41FF\nJ6000\nJ61FF\nG2?\nG4?\nGE?\nGD?\nGA0?\nGA1?\nGA2?\nGF?\nG301\n";

platform::DynamicLibrary& Library()
{
    static platform::DynamicLibrary library;
    return library;
}

template <typename Fn>
Fn Export(const char* name)
{
    const Fn function = Library().Function<Fn>(name);
    if (!function)
        throw std::runtime_error(std::string("libRigcore.so does not export ") + name);
    return function;
}

// An export bound by name, typed as the library declares it.
#define RS(name) (Export<decltype(&::name)>(#name))

using Setter = int32_t (*)(int32_t);

struct Event {
    uint32_t message;
    platform::WParam code;
    platform::LParam lParam;
};

class RigcoreLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        portMap_ = std::make_unique<PortMapFolder>();
        ASSERT_TRUE(Library().LoadFromProgramFolder("libRigcore.so")) << Library().Error();
    }
    static void TearDownTestSuite()
    {
        Library().Unload();
        portMap_.reset();
    }
    static std::string PortMapFile() { return (portMap_->folder / "portmap").string(); }

    RigcoreLibraryTest()
    {
        window_ = platform::CreateMessageWindow([this](uint32_t message, platform::WParam code, platform::LParam lParam) {
            events_.push_back({message, code, lParam});
            return platform::MessageResult{0};
        });
    }
    ~RigcoreLibraryTest() override { platform::DestroyMessageWindow(window_); }

    void TearDown() override
    {
        RS(RsSetHwndScanNotify)(0);
        RS(RsPowerOff)();
    }

    // A receiver of the model on the pseudo-terminal the COM number names.
    SimulatedReceiver& StartReceiver(ReceiverIdentity identity = ReceiverIdentity::Dual())
    {
        receiver_ = std::make_unique<SimulatedReceiver>(identity);
        EXPECT_TRUE(receiver_->Start());
        EXPECT_TRUE(platform::PortMap::WriteEntry(PortMapFile(), kComNumber, receiver_->SlavePath()));
        return *receiver_;
    }

    void PowerOn(int32_t machineType = 1)
    {
        RS(RsSetMachineType)(machineType);
        RS(RsSetComportNum)(kComNumber);
        RS(RsPowerOn)(kAnswerTimeoutMs);
    }

    // A powered dual-receiver link whose identification has been read and
    // whose first scheduler cycle has passed, with the records of the
    // receiver cleared.
    void PowerOnSettled()
    {
        StartReceiver();
        PowerOn();
        // "GF?" is the last query.
        ASSERT_TRUE(Eventually([] { return RS(RsGetMatrix)() != -1; }, kPatienceMs));
        ASSERT_TRUE(receiver_->WaitForCommand("J83", kPatienceMs));
        receiver_->ClearRecords();
    }

    void ReceiveEvents() { RS(RsSetHwndScanNotify)(window_); }

    // Pumps the window until count events have come; false at the time-out.
    bool WaitForEvents(size_t count)
    {
        return Eventually([&] {
            platform::WaitForMessage(window_, 10);
            platform::PumpMessages(window_);
            return events_.size() >= count;
        }, kPatienceMs);
    }

    // The commands the receiver took after "G301".
    std::vector<std::string> CommandsAfterPowerOn() const
    {
        std::vector<std::string> texts;
        bool after = false;
        for (const sim::ReceivedCommand& command : receiver_->Commands()) {
            if (after)
                texts.push_back(command.text);
            after = after || command.text == "G301";
        }
        return texts;
    }

    // The suite's port map, in a folder of its own, named by the variable
    // that the library reads.
    struct PortMapFolder {
        testing_support::TempFolder folder;
        testing_support::ScopedEnvironment file{"DYX_PORTMAP_FILE", (folder / "portmap").string()};
    };

    inline static std::unique_ptr<PortMapFolder> portMap_;
    platform::WindowHandle window_ = 0;
    std::vector<Event> events_;
    std::unique_ptr<SimulatedReceiver> receiver_;
};

TEST_F(RigcoreLibraryTest, HasNoIfShiftGetterForSub)
{
    EXPECT_NE(Library().Symbol("RsGetIfshift"), nullptr);
    EXPECT_EQ(Library().Symbol("RsGetIfshift_Sub"), nullptr);
}

struct ModelCase {
    const char* name;
    ReceiverIdentity identity;
    int32_t machineType;
};

const ModelCase kModels[] = {
    {"SingleReceiverModel", ReceiverIdentity::Single(), 0},
    {"DualReceiverModel", ReceiverIdentity::Dual(), 1},
};

class PowerOnOfEachModel : public RigcoreLibraryTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(PowerOnOfEachModel, SendsTheSequenceThenTheStateWithoutLineEndsAndReadsTheIdentification)
{
    const ModelCase& c = GetParam();
    StartReceiver(c.identity);
    PowerOn(c.machineType);
    // The scheduler's phase runs on across power cycles, so its first groups
    // come in any order: the last group ("J83") and the frequency group's
    // last item ("J42", after SUB's frequency) are both waited for.
    ASSERT_TRUE(receiver_->WaitForCommand("J83", kPatienceMs)) << "the scheduler's last group";
    ASSERT_TRUE(receiver_->WaitForCommand("J42", kPatienceMs)) << "the scheduler's frequency group";

    const std::string transcript = receiver_->Transcript();
    ASSERT_TRUE(transcript.starts_with(kPowerOnTranscript)) << transcript;
    EXPECT_EQ(transcript.find('\n', kPowerOnTranscript.size()), std::string::npos) << "no line end after G301";
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 1);
    EXPECT_EQ(RS(RsCheckTxErr)(), 0);

    const ReceiverIdentity& id = c.identity;
    const auto identification = [] {
        return std::vector<int32_t>{RS(RsGetVerSCI)(),         RS(RsGetVerCPU)(),     RS(RsGetUnitOption)(),
                                    RS(RsGetMatrixVersion)(),  RS(RsGetMatrix)(),     RS(RsGetFirmType)(),
                                    RS(RsGetPublicFirmVer)(),  RS(RsGetPrivateFirmVer)()};
    };
    const std::vector<int32_t> expected = {
        int32_t(id.sciVersion), int32_t(id.cpu),          int32_t(id.unitOption),     int32_t(id.matrixVersion),
        int32_t(id.matrix),     int32_t(id.firmwareType), int32_t(id.publicFirmware), int32_t(id.privateFirmware)};
    EXPECT_TRUE(Eventually([&] { return identification() == expected; }));

    // The single-receiver model is sent nothing for SUB or the option units.
    const std::vector<std::string> sent = CommandsAfterPowerOn();
    const bool subSent = std::any_of(sent.begin(), sent.end(), [](const std::string& text) {
        return text.starts_with("K1") || text.starts_with("J60") || text.starts_with("J61") || text.starts_with("JB0");
    });
    EXPECT_EQ(subSent, c.machineType != 0);
}

INSTANTIATE_TEST_SUITE_P(All, PowerOnOfEachModel, ::testing::ValuesIn(kModels), CaseName());

TEST_F(RigcoreLibraryTest, TheIdentificationReadsMinusOneUntilTheReceiverAnswers)
{
    StartReceiver();
    PowerOn();
    ASSERT_TRUE(Eventually([] { return RS(RsGetMatrix)() == int32_t(ReceiverIdentity::Dual().matrix); }));
    RS(RsPowerOff)();
    ASSERT_TRUE(receiver_->WaitForCommand("H100", kPatienceMs));

    receiver_->SetSilent(true);
    receiver_->ClearRecords();
    RS(RsPowerOn)(200);
    for (const auto getter : {RS(RsGetVerSCI), RS(RsGetVerCPU), RS(RsGetUnitOption), RS(RsGetMatrixVersion),
                              RS(RsGetMatrix), RS(RsGetFirmType), RS(RsGetPublicFirmVer), RS(RsGetPrivateFirmVer)})
        EXPECT_EQ(getter(), -1);
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 0);

    // The queries went unanswered; an answer that comes later counts.
    ASSERT_TRUE(receiver_->WaitForCommand("G301", kPatienceMs));
    receiver_->SetSilent(false);
    receiver_->SendReply(reply::Hex("G4", ReceiverIdentity::kDualReceiverCpu, 2));
    EXPECT_TRUE(Eventually([] { return RS(RsGetVerCPU)() == int32_t(ReceiverIdentity::kDualReceiverCpu); }));
    EXPECT_EQ(RS(RsGetVerSCI)(), -1) << "still unanswered";
}

TEST_F(RigcoreLibraryTest, NoLinkEventReachesTheWindowDuringPowerOn)
{
    StartReceiver();
    ReceiveEvents();
    // A scan answer that arrives while the power-on waits for the
    // receiver's first answer: it raises its event before it marks the
    // receiver answered, so the power-on is still waiting.
    receiver_->ReplyAfter("H101", reply::ScanStatus(Receiver::Main, 1));

    std::atomic<bool> done = false;
    std::thread powerOn([&] {
        PowerOn();
        done = true;
    });
    // The window is pumped meanwhile, so an event would be taken.
    EXPECT_TRUE(Eventually([&] {
        platform::WaitForMessage(window_, 10);
        platform::PumpMessages(window_);
        return done.load();
    }, kPatienceMs));
    powerOn.join();
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(RS(RsGetScanStat)(), 1) << "the answer was parsed";

    receiver_->SendReply(reply::ScanStatus(Receiver::Main, 0));
    EXPECT_TRUE(WaitForEvents(1)) << "events flow once the power-on is over";
}

TEST_F(RigcoreLibraryTest, TheWholeStoredStateIsSentAfterPowerOn)
{
    const std::pair<const char*, int32_t> settings[] = {
        {"RsSetFrequency", 433920000},
        {"RsSetMode", 5},
        {"RsSetFilter", 2},
        {"RsSetAfgain", 0x80},
        {"RsSetSql", 0x30},
        {"RsSetCtcss", 9},
        {"RsSetAtt", 1},
        {"RsSetFrequency_Sub", 145500000},
        {"RsSetMode_Sub", 2},
        {"RsSetAfgain_Sub", 0x40},
        {"RsSetSpeaker", 1},
        {"RsSetDspNr", 3},
        {"RsSetApco25PowerOn", 1},
        {"RsSetDSPowerOn", 1},
    };
    for (const auto& [setter, value] : settings)
        Export<Setter>(setter)(value);

    StartReceiver();
    PowerOn();
    const std::pair<const char*, std::vector<int64_t>> sent[] = {
        {"K0", {433920000, 5, 2, 0}}, {"J40", {0x80}}, {"J41", {0x30}}, {"J51", {9}},  {"J47", {1}},
        {"K1", {145500000, 2, 0, 0}}, {"J60", {0x40}}, {"JA2", {1}},    {"J82", {3}},
        // The power-on switches the option units off.
        {"JB0", {0}}, {"JC0", {0}},
    };
    for (const auto& [prefix, fields] : sent)
        EXPECT_TRUE(Eventually([&] { return receiver_->Setting(prefix) == fields; }, kPatienceMs)) << prefix;
}

TEST_F(RigcoreLibraryTest, PowerOffSendsH100AndTheNextPowerOnUsesLineEndsAgain)
{
    PowerOnSettled();
    RS(RsPowerOff)();
    ASSERT_TRUE(receiver_->WaitForCommand("H100", kPatienceMs));
    const std::string transcript = receiver_->Transcript();
    EXPECT_TRUE(transcript.ends_with("H100")) << transcript;
    EXPECT_EQ(transcript.find('\n'), std::string::npos) << "still without line ends";
    EXPECT_FALSE(receiver_->Powered());
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 0);

    receiver_->ClearRecords();
    PowerOn();
    ASSERT_TRUE(receiver_->WaitForCommand("G301", kPatienceMs));
    EXPECT_TRUE(receiver_->Transcript().starts_with(kPowerOnTranscript)) << receiver_->Transcript();
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 1);
}

TEST_F(RigcoreLibraryTest, APowerOffAnsweredWithAStatusReplyLeavesThePowerOnStatusAt0)
{
    constexpr int kRounds = 5;
    StartReceiver();
    for (int round = 0; round < kRounds; ++round) {
        PowerOn();
        ASSERT_TRUE(receiver_->WaitForCommand("G301", kPatienceMs));
        receiver_->ReplyAfter("H100", reply::Status(Receiver::Main, 0));
        RS(RsPowerOff)();
        EXPECT_EQ(RS(RsGetPowerOnStat)(), 0) << "round " << round;
        receiver_->ClearRecords();
    }
}

std::string Bytes3AndCallSign()
{
    std::array<uint8_t, 3> header{};
    std::array<uint8_t, 36> callSign{};
    RS(RsGetRxCallSign)(header.data(), callSign.data());
    return std::to_string(header[0]) + ":" + std::string(callSign.begin(), callSign.begin() + 8);
}

std::string MessageText()
{
    std::array<uint8_t, 32> message{};
    RS(RsGetRxMessage)(message.data());
    return std::string(message.begin() + 12, message.begin() + 17);
}

std::string SlowDataText()
{
    std::array<uint8_t, 5> chunk{};
    const int32_t count = RS(RsGetSlowData)(chunk.data());
    return std::string(chunk.begin(), chunk.begin() + count);
}

std::string P25Id()
{
    uint8_t callStatus = 0;
    int32_t talkgroup = 0;
    int32_t unit = 0;
    const int32_t result = RS(RsGetP25RxID)(&callStatus, &talkgroup, &unit);
    return std::to_string(callStatus) + ":" + std::to_string(talkgroup) + ":" + std::to_string(unit) + ":" +
           std::to_string(result);
}

// A reply of the receiver, the link event it raises, and what the host then
// reads.
struct EventCase {
    const char* name;
    std::string reply;
    platform::WParam code;
    std::string (*read)();
    std::string expected;
};

const std::array<uint8_t, 3> kCallSignHeader = {0x48, 0, 0};

const EventCase kEventCases[] = {
    {"ScanStatus", reply::ScanStatus(Receiver::Sub, 1), 1, [] { return std::to_string(RS(RsGetScanStat_Sub)()); },
     "1"},
    {"WeatherAlertStatus", reply::WeatherAlertStatus(Receiver::Main, 1), 1,
     [] { return std::to_string(RS(RsGetWXAlertStat)()); }, "1"},
    {"ReceiverStatus", reply::Status(Receiver::Main, reply::kBusy | reply::kAfOpen), 1,
     [] { return std::to_string(RS(RsGetBusy)()) + std::to_string(RS(RsGetAfopen)()); }, "11"},
    {"CallSign", reply::CallSign(kCallSignHeader, "JA1XYZ  "), 3, Bytes3AndCallSign, "72:JA1XYZ  "},
    {"TalkEnd", reply::TalkEnd(0), 4, [] { return std::to_string(RS(RsGetTalkEnd)()); }, "0"},
    {"Message", reply::Message("JA1XYZ  /ABCHELLO"), 5, MessageText, "HELLO"},
    {"SlowData", reply::SlowData("abc"), 6, SlowDataText, "abc"},
    {"P25UnitId", reply::P25RxId(2, 0x1234, 0x56789A), 7, P25Id, "2:4660:5666970:5666970"},
    {"P25Mute", reply::P25Mute(1), 8, [] { return std::to_string(RS(RsGetP25Mute)()); }, "1"},
    {"P25StationConnect", reply::P25StationConnect(1), 9, [] { return std::to_string(RS(RsGetP25StConnect)()); },
     "1"},
};

TEST_F(RigcoreLibraryTest, LinkEventsReachTheWindowAndTheGettersGiveTheReportedData)
{
    PowerOnSettled();
    ReceiveEvents();
    for (const EventCase& c : kEventCases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        receiver_->SendReply(c.reply);
        ASSERT_TRUE(WaitForEvents(1));
        EXPECT_EQ(events_.front().message, platform::RegisterWindowMessage("WM_ORBAXKestRX"));
        EXPECT_EQ(events_.front().code, c.code);
        EXPECT_EQ(events_.front().lParam, 10);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(RigcoreLibraryTest, RawCloneFramesPassBothWays)
{
    PowerOnSettled();
    ASSERT_EQ(RS(RsCl_CommOpen_dummy)(), 1);
    RS(RsCl_Start)();

    // A command the receiver leaves unanswered, so the only answer is the
    // one the test scripts.
    const Bytes request = {0xFE, 0xFE, 0xEE, 0xEF, 0xE7, 0x30, 0x31, 0xFD};
    RS(RsCl_Send)(request.data(), static_cast<int32_t>(request.size()));
    ASSERT_TRUE(receiver_->WaitForCloneFrames(1, kPatienceMs));
    EXPECT_THAT(receiver_->CloneFrames(), ElementsAre(request));
    EXPECT_TRUE(Eventually([] { return RS(RsCl_Get_TxBufferCount)() == 0; }));

    // The answer comes between text replies, which are parsed as ever.
    const Bytes answer = {0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x41, 0x42, 0x43, 0xFD};
    receiver_->SendReply(reply::SMeter(Receiver::Main, 0x21));
    receiver_->SendCloneFrame(answer);
    receiver_->SendReply(reply::SMeter(Receiver::Sub, 0x42));
    ASSERT_TRUE(Eventually([] { return RS(RsGetSmeter_Sub)() == 0x42; }));
    EXPECT_EQ(RS(RsGetSmeter)(), 0x21);
    Bytes received(64);
    received.resize(static_cast<size_t>(RS(RsCl_Read)(received.data(), static_cast<int32_t>(received.size()))));
    EXPECT_EQ(received, answer);
    EXPECT_EQ(RS(RsCl_GetCommError)(), 0);

    RS(RsCl_Stop)();
    EXPECT_EQ(RS(RsCl_CommClose_dummy)(), 1);
}

TEST_F(RigcoreLibraryTest, AnUnfinishedCloneFrameEndsOneSecondAfterItsLastByte)
{
    PowerOnSettled();
    ASSERT_EQ(RS(RsCl_CommOpen_dummy)(), 1);
    const Bytes cut = {0xFE, 0xFE, 0xEF, 0xEE, 0xE1};
    receiver_->SendCloneFrame(cut);
    Bytes received;
    ASSERT_TRUE(Eventually([&] {
        Bytes more(16);
        more.resize(static_cast<size_t>(RS(RsCl_Read)(more.data(), static_cast<int32_t>(more.size()))));
        received.insert(received.end(), more.begin(), more.end());
        return received.size() >= cut.size();
    }));
    EXPECT_EQ(received, cut);

    // The gap is the behaviour under test: the line stays quiet for it (and
    // a little more, for the tick counter's granularity).
    platform::SleepMs(kCloneFrameGapMs + 50);
    receiver_->SendReply(reply::SMeter(Receiver::Main, 0x33));
    EXPECT_TRUE(Eventually([] { return RS(RsGetSmeter)() == 0x33; })) << "text again";
    Bytes none(16);
    EXPECT_EQ(RS(RsCl_Read)(none.data(), static_cast<int32_t>(none.size())), 0);
}

TEST_F(RigcoreLibraryTest, TheReceiverVanishingSetsTheLinkErrorAndALaterPowerOnWorks)
{
    PowerOnSettled();
    receiver_->Vanish();
    EXPECT_TRUE(Eventually([] { return RS(RsCheckTxErr)() == 1; }, kPatienceMs));
    EXPECT_EQ(RS(RsGetVerCPU)(), int32_t(ReceiverIdentity::kDualReceiverCpu)) << "getters still answer";
    RS(RsSetAfgain)(0x12);

    const uint32_t start = platform::GetTickCount();
    RS(RsPowerOff)();
    EXPECT_LT(platform::GetTickCount() - start, kPatienceMs) << "the power-off does not hang on a dead port";

    StartReceiver();
    PowerOn();
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 1);
    EXPECT_EQ(RS(RsCheckTxErr)(), 0);
    EXPECT_TRUE(Eventually([&] { return receiver_->Setting("J40") == std::vector<int64_t>{0x12}; }, kPatienceMs));
}

TEST_F(RigcoreLibraryTest, ARepeatedPowerOnOfAWorkingLinkEndsWithoutTheLinkError)
{
    PowerOnSettled();
    PowerOn();
    EXPECT_EQ(RS(RsCheckTxErr)(), 0);
    EXPECT_EQ(RS(RsGetPowerOnStat)(), 1);

    RS(RsSetAfgain)(0x34);
    EXPECT_TRUE(Eventually([&] { return receiver_->Setting("J40") == std::vector<int64_t>{0x34}; }, kPatienceMs));
    EXPECT_EQ(RS(RsCheckTxErr)(), 0);
}

struct UnopenablePortCase {
    const char* name;
    int32_t comNumber;
    const char* devicePath; // entered for the number, or none
};

const UnopenablePortCase kUnopenablePorts[] = {
    {"NumberWithoutADevice", 250, nullptr},
    {"DeviceThatDoesNotExist", 251, "/dev/no-such-receiver"},
    {"NumberOutOfRange", 257, nullptr},
};

class UnopenablePort : public RigcoreLibraryTest, public ::testing::WithParamInterface<UnopenablePortCase> {};

TEST_P(UnopenablePort, FailsAtOnceWithTheLinkError)
{
    const UnopenablePortCase& c = GetParam();
    if (c.devicePath) {
        ASSERT_TRUE(platform::PortMap::WriteEntry(PortMapFile(), c.comNumber, c.devicePath));
    }
    RS(RsSetComportNum)(c.comNumber);
    const uint32_t start = platform::GetTickCount();
    RS(RsPowerOn)(60000);
    EXPECT_LT(platform::GetTickCount() - start, kPatienceMs) << "the answer time is not waited out";
    EXPECT_EQ(RS(RsCheckTxErr)(), 1);
}

INSTANTIATE_TEST_SUITE_P(All, UnopenablePort, ::testing::ValuesIn(kUnopenablePorts), CaseName());

// A buffer export called with a null pointer or a negative count.
struct RefusedCallCase {
    const char* name;
    int32_t (*call)();
};

std::array<uint8_t, 64> g_buffer;
int32_t g_value;

const RefusedCallCase kRefusedCalls[] = {
    {"ReadIntoNothing", [] { return RS(RsCl_Read)(nullptr, 8); }},
    {"ReadANegativeCount", [] { return RS(RsCl_Read)(g_buffer.data(), -1); }},
    {"SendNothing", [] { return RS(RsCl_Send)(nullptr, 8); }},
    {"SendANegativeCount", [] { return RS(RsCl_Send)(g_buffer.data(), -1); }},
    {"CallSignWithoutHeader", [] { return RS(RsGetRxCallSign)(nullptr, g_buffer.data()); }},
    {"CallSignWithoutCallSign", [] { return RS(RsGetRxCallSign)(g_buffer.data(), nullptr); }},
    {"MessageIntoNothing", [] { return RS(RsGetRxMessage)(nullptr); }},
    {"SlowDataIntoNothing", [] { return RS(RsGetSlowData)(nullptr); }},
    {"P25IdWithoutCallStatus", [] { return RS(RsGetP25RxID)(nullptr, &g_value, &g_value); }},
    {"P25IdWithoutUnit", [] { return RS(RsGetP25RxID)(g_buffer.data(), &g_value, nullptr); }},
    {"CallSignSetFromNothing", [] { return RS(RsSetDSCallSignSet)(nullptr); }},
    {"CallSignSetIntoNothing", [] { return RS(RsGetDSCallSignSet)(nullptr); }},
    {"ChannelWithoutCallSignSet",
     [] { return RS(RsSetScanRxDataVoraNew)(123450000, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 5000, 1); }},
};

class RefusedCall : public RigcoreLibraryTest, public ::testing::WithParamInterface<RefusedCallCase> {};

TEST_P(RefusedCall, DoesNothingAndReturns0)
{
    PowerOnSettled();
    ASSERT_EQ(RS(RsCl_CommOpen_dummy)(), 1);
    receiver_->SendReply(reply::SlowData("abc"));
    receiver_->SendCloneFrame(Bytes{0xFE, 0xE0, 0xFD});
    receiver_->SendReply(reply::SMeter(Receiver::Main, 0x55));
    ASSERT_TRUE(Eventually([] { return RS(RsGetSmeter)() == 0x55; }));

    const int32_t frequency = RS(RsGetFrequency)();

    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_EQ(RS(RsCl_Get_TxBufferCount)(), 0) << "nothing queued";
    EXPECT_EQ(SlowDataText(), "abc") << "the slow data is still there";
    std::array<uint8_t, 8> frame{};
    EXPECT_EQ(RS(RsCl_Read)(frame.data(), int32_t(frame.size())), 3) << "the clone frame is still there";
    EXPECT_EQ(RS(RsGetFrequency)(), frequency) << "no channel stored";
}

INSTANTIATE_TEST_SUITE_P(All, RefusedCall, ::testing::ValuesIn(kRefusedCalls), CaseName());

// An export whose work allocates, on a powered link.
struct AllocatingCallCase {
    const char* name;
    int32_t (*call)();
};

const AllocatingCallCase kAllocatingCalls[] = {
    {"PowerOn", [] { return RS(RsPowerOn)(kAnswerTimeoutMs); }},
    {"SendFreq", [] { return RS(RsSendFreq)(); }},
    {"SetScanRxData", [] { return RS(RsSetScanRxData)(123450000, 5, 2, 0, 0, 5000); }},
};

class FailedAllocation : public RigcoreLibraryTest, public ::testing::WithParamInterface<AllocatingCallCase> {};

TEST_P(FailedAllocation, EndsTheExportWithItsFailureValueAndNoException)
{
    PowerOnSettled();
    int32_t result = -1;
    size_t refused = 0;
    {
        // No test macro in here: they allocate. An exception from the call
        // leaves the scope, ending the failure, and fails the test.
        const testing_support::AllocationFailure failure;
        result = GetParam().call();
        refused = failure.Refused();
    }
    EXPECT_GT(refused, 0u) << "the work did allocate, and threw";
    EXPECT_EQ(result, 0);
}

INSTANTIATE_TEST_SUITE_P(All, FailedAllocation, ::testing::ValuesIn(kAllocatingCalls), CaseName());

} // namespace
} // namespace link_testing
