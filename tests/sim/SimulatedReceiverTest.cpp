/*
 * Tests the simulated receiver from both its ends: a host writes commands to the simulator's
 * terminal through the program's serial port and reads the answers, while the test asks the
 * simulator what it recorded. The receiver has to be started before the host opens its terminal
 * path. Input is taken while the test runs on, so a command that has no answer is waited for
 * before its record or effect is checked. Answers come in order, so several tests prove that
 * something was not sent by reading the answer to a later query.
 */
#include "sim/SimulatedReceiver.h"

#include "platform/SerialPort.h"
#include "sim/ReplyText.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::SerialPort;
using sim::ReceivedCommand;
using sim::ReceiverIdentity;
using sim::SimulatedReceiver;
using testing_support::CaseName;
using testing_support::PrintTo;
using Fields = std::vector<int64_t>;
using SteadyClock = std::chrono::steady_clock;

// How long a test waits for something that should happen at once; generous,
// for a loaded machine.
constexpr uint32_t kPatienceMs = 10000;

// The answers come back as one run in this order, so each ModelCase writes its identification in
// the same order.
const std::string kQueries = "G2?\nG4?\nGE?\nGD?\nGA0?\nGA1?\nGA2?\nGF?\n";

// The host's end: the program's serial port on the simulator's terminal.
class Host {
public:
    // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed open is
    // recorded and the test runs on.
    explicit Host(const std::string& devicePath) { EXPECT_TRUE(port_.Open(devicePath, 38400)); }

    // A failed write ends only this function, not the test that called it; a caller that must stop
    // there wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Send(const std::string& text)
    {
        ASSERT_TRUE(port_.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size(), kPatienceMs));
    }

    // What arrives, up to count bytes, within the patience.
    std::string Receive(size_t count)
    {
        std::string received;
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(kPatienceMs);
        while (received.size() < count && SteadyClock::now() < deadline) {
            // Waits in slices of 100 ms, so that the deadline is looked at again even when nothing
            // arrives.
            if (port_.Wait(100) != SerialPort::WaitResult::Data)
                continue;
            char chunk[512];
            // Reads no more than is still asked for: bytes beyond count stay unread and lead the
            // next Receive, where an unexpected answer then shows.
            const int n = port_.Read(reinterpret_cast<uint8_t*>(chunk), std::min(sizeof chunk, count - received.size()));
            if (n > 0)
                received.append(chunk, static_cast<size_t>(n));
        }
        // Short or empty when the deadline passed first, so that the caller's comparison fails and
        // shows what did come.
        return received;
    }

    SerialPort& Port() { return port_; }

private:
    SerialPort port_;
};

// Built from the whole range, so zero bytes inside a frame are kept.
std::string ToString(const SimulatedReceiver::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Texts(const std::vector<ReceivedCommand>& commands)
{
    std::vector<std::string> texts;
    for (const ReceivedCommand& command : commands)
        texts.push_back(command.text);
    return texts;
}

class SimulatedReceiverTest : public ::testing::Test {
protected:
    void Start(ReceiverIdentity identity = {})
    {
        receiver_ = std::make_unique<SimulatedReceiver>(identity);
        ASSERT_TRUE(receiver_->Start());
        host_ = std::make_unique<Host>(receiver_->SlavePath());
    }

    // Switches the receiver on and ends the power-on with "G301", so that
    // commands follow without line ends.
    void PowerOn()
    {
        host_->Send("H101\nG301\n");
        // Both commands must be on record before the records are cleared; one taken later would be
        // counted by the test's own WaitForCommands.
        ASSERT_TRUE(receiver_->WaitForCommand("G301", kPatienceMs));
        receiver_->ClearRecords();
    }

    // Declared before the host and so destroyed after it: the host's port closes while the
    // simulator still exists.
    std::unique_ptr<SimulatedReceiver> receiver_;
    std::unique_ptr<Host> host_;
};

struct ModelCase {
    const char* name;
    ReceiverIdentity identity;
    std::string identification; // the answers to kQueries
};

// A single receiver whose values differ from the dual's in the answers: matrixVersion 9 reads
// GE09, publicFirmware 0x9999999 reads GA19999999, and privateFirmware 0 is padded to seven
// digits, GA20000000.
ReceiverIdentity SingleWithOptions()
{
    ReceiverIdentity identity = ReceiverIdentity::Single();
    identity.unitOption = ReceiverIdentity::kDspUnit;
    identity.matrixVersion = 9;
    identity.matrix = ReceiverIdentity::kNoDstarOption | ReceiverIdentity::kNoP25Option;
    identity.firmwareType = 1;
    identity.publicFirmware = 0x9999999;
    identity.privateFirmware = 0;
    return identity;
}

class PowerOnExchange : public SimulatedReceiverTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(PowerOnExchange, AnswersAsTheModelAndDropsLineEndsAfterG301)
{
    Start(GetParam().identity);

    // Only the query is answered; an answer to H101 itself would be left over and lead the
    // identification read next.
    host_->Send("H101\nH1?\n");
    EXPECT_EQ(host_->Receive(4), "H101");
    host_->Send("G105\nJ4000\nJ41FF\nJ6000\nJ61FF\n" + kQueries);
    EXPECT_EQ(host_->Receive(GetParam().identification.size()), GetParam().identification);
    host_->Send("G301\n");
    // G301 still had its line end; from here each command is split off by its own length: K0 takes
    // 16 characters after its prefix, J41 takes two, and the query follows at once.
    host_->Send("K00433920000050200J4101H1?");
    EXPECT_EQ(host_->Receive(4), "H101") << "commands without line ends after G301";
    host_->Send("H100");
    host_->Send("H101\nH1?\n");
    EXPECT_EQ(host_->Receive(4), "H101") << "line ends again after a power-off";

    const std::vector<std::string> expected = {
        "H101", "H1?", "G105", "J4000", "J41FF", "J6000", "J61FF", "G2?", "G4?", "GE?", "GD?", "GA0?", "GA1?",
        "GA2?", "GF?", "G301", "K00433920000050200", "J4101", "H1?", "H100", "H101", "H1?"};
    ASSERT_TRUE(receiver_->WaitForCommands(expected.size(), kPatienceMs));
    const auto commands = receiver_->Commands();
    EXPECT_EQ(Texts(commands), expected);
    for (const ReceivedCommand& command : commands)
        EXPECT_TRUE(command.Parsed()) << command.text;
    // Settings outlast the power-off: J40 was sent only before it. J41 holds the later of its two
    // values, 01 and not FF.
    EXPECT_EQ(receiver_->Setting("J40"), Fields{0});
    EXPECT_EQ(receiver_->Setting("J41"), Fields{1});
    // The text splits as K0, 0433920000, 05, 02, 00: ten decimal digits, then three fields of two.
    EXPECT_EQ(receiver_->Setting("K0"), (Fields{433920000, 5, 2, 0}));
    EXPECT_TRUE(receiver_->Powered());
}

// The Dual run reads G201, G422, GE08, GD0F, GA000, GA11020000, GA20000123, GF0003, one answer for
// each query in kQueries.
INSTANTIATE_TEST_SUITE_P(
    Models, PowerOnExchange,
    ::testing::Values(ModelCase{"Dual", ReceiverIdentity::Dual(), "G201G422GE08GD0FGA000GA11020000GA20000123GF0003"},
                      ModelCase{"Single", SingleWithOptions(), "G201G420GE09GD01GA001GA19999999GA20000000GF0030"}),
    CaseName());

TEST_F(SimulatedReceiverTest, AnswersOnlyItsPowerStateWhileOff)
{
    Start();
    host_->Send("H1?\nG4?\n");
    EXPECT_EQ(host_->Receive(4), "H100");
    // Shows that the query was read and recorded although it gets no answer.
    ASSERT_TRUE(receiver_->WaitForCommand("G4?", kPatienceMs));
    host_->Send("H101\nG2?\n");
    EXPECT_EQ(host_->Receive(4), "G201") << "nothing was sent for the query while off";
}

// Every command of the set, with line ends and then without: each is taken
// whole, with its field values, and its last values are kept as settings.
TEST_F(SimulatedReceiverTest, SplitsTheCommandSetAndKeepsTheSettings)
{
    struct Case {
        std::string text;
        std::string prefix;
        Fields fields;
    };
    // The number base depends on the field. K0 and K1 begin with ten decimal characters, a sign
    // included, so -000000001 is -1; JB4 is hexadecimal, so 12D687 is 1234567. JC2 holds two
    // numbers of eight hexadecimal digits, in either letter case. ME00001 mixes both: A0 is
    // hexadecimal, 00025000 is decimal 25000.
    const std::vector<Case> cases = {
        {"K00433920000050200", "K0", {433920000, 5, 2, 0}},
        {"K00000100000000102", "K0", {100000, 0, 1, 2}},
        {"K1-000000001070300", "K1", {-1, 7, 3, 0}},
        {"K21A2B3C4D", "K2", {0x1A2B3C4D}},
        {"K300000000", "K3", {0}},
        {"J40C8", "J40", {200}},
        {"J61FF", "J61", {0xFF}},
        {"J4203", "J42", {3}},
        {"J4380", "J43", {0x80}},
        {"J6502", "J65", {2}},
        {"J4601", "J46", {1}},
        {"J6701", "J67", {1}},
        {"J4801", "J48", {1}},
        {"J7001", "J70", {1}},
        {"J5108", "J51", {8}},
        {"J720017", "J72", {0x17}},
        {"J530100", "J53", {0x100}},
        {"J7401FF", "J74", {0x1FF}},
        {"J0001", "J00", {1}},
        {"JA201", "JA2", {1}},
        {"J8001", "J80", {1}},
        {"J8101", "J81", {1}},
        {"J8205", "J82", {5}},
        {"J8300", "J83", {0}},
        {"JB001", "JB0", {1}},
        {"JB102", "JB1", {2}},
        {"JB2293A", "JB2", {0x293A}},
        {"JB3FFFF", "JB3", {0xFFFF}},
        {"JB412D687", "JB4", {1234567}},
        {"JC001", "JC0", {1}},
        {"JC101", "JC1", {1}},
        {"JC24142315A5a5a2020", "JC2", {0x4142315A, 0x5A5A2020}},
        {"JC317", "JC3", {0x17}},
        {"JC401", "JC4", {1}},
        {"JC502", "JC5", {2}},
        {"H880", "H8", {0x80}},
        {"HC01", "HC", {1}},
        {"H603", "H6", {3}},
        {"H700", "H7", {0}},
        {"HA01", "HA", {1}},
        {"HE00", "HE", {0}},
        {"ME00001A0050100025000", "ME00001", {0xA0, 5, 1, 25000}},
    };
    std::string withLineEnds;
    std::string withoutLineEnds;
    std::vector<ReceivedCommand> once;
    for (const Case& c : cases) {
        withLineEnds += c.text + "\n";
        withoutLineEnds += c.text;
        once.push_back({c.text, c.prefix, c.fields});
    }
    // The same records are expected twice, with G301 between them: how a command was delimited
    // must not show in its text, prefix or fields.
    std::vector<ReceivedCommand> expected = once;
    expected.push_back({"G301", "G301", {}});
    expected.insert(expected.end(), once.begin(), once.end());

    // No H101 is sent: commands are split and kept, and G301 ends the need for line ends, also
    // while the receiver is off.
    Start();
    host_->Send(withLineEnds + "G301\n" + withoutLineEnds);
    ASSERT_TRUE(receiver_->WaitForCommands(expected.size(), kPatienceMs));
    EXPECT_EQ(receiver_->Commands(), expected);
    // K0 is left out because two cases share it, and the second has replaced the values of the
    // first.
    for (const Case& c : cases) {
        if (c.prefix != "K0") {
            EXPECT_EQ(receiver_->Setting(c.prefix), c.fields) << c.text;
        }
    }
    EXPECT_EQ(receiver_->Setting("K0"), (Fields{100000, 0, 1, 2})) << "the last values are kept";
    EXPECT_EQ(receiver_->Setting("J41"), std::nullopt) << "never sent";
}

TEST_F(SimulatedReceiverTest, ScriptedRepliesArriveByteExact)
{
    Start();
    const std::array<uint8_t, 16> samples = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70,
                                             0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0};
    const std::array<uint8_t, 3> header = {0, 0, 0};
    const std::string replies = sim::reply::Status(sim::Receiver::Sub, sim::reply::kBusy) +
                                sim::reply::ScopeSamples(0x20, samples) + sim::reply::CallSign(header, "CQCQCQ") +
                                sim::reply::P25RxId(1, 2, 3) + "raw, not a reply\r\n";
    // Pieces of seven bytes cut the replies at arbitrary places, so SendReply must pass on
    // fragments as they are, in order. The last piece may be shorter.
    for (size_t at = 0; at < replies.size(); at += 7)
        receiver_->SendReply(replies.substr(at, 7));
    EXPECT_EQ(host_->Receive(replies.size()), replies);
}

TEST_F(SimulatedReceiverTest, AReplyAfterACommandFollowsItsAnswerOnce)
{
    Start();
    const std::string status = sim::reply::ScanStatus(sim::Receiver::Main, 1);
    // Set up before the query is sent, since the receiver may answer as soon as the query arrives.
    receiver_->ReplyAfter("H1?", status);

    host_->Send("H101\nH1?\n");
    EXPECT_EQ(host_->Receive(4 + status.size()), "H101" + status);
    host_->Send("H1?\nH1?\n");
    // A second status would stand between the two answers.
    EXPECT_EQ(host_->Receive(8), "H101H101") << "the scripted reply went out once";
}

TEST_F(SimulatedReceiverTest, GarblesOnlyTheNextReply)
{
    Start();
    PowerOn();
    receiver_->GarbleNextReply();
    host_->Send("G4?G4?");
    // The first character stays and the others lose 0x20: '4' is 0x34 and becomes 0x14, '2' is
    // 0x32 and becomes 0x12. The second answer is whole again.
    EXPECT_EQ(host_->Receive(8), "G\x14\x12\x12" "G422");
}

TEST_F(SimulatedReceiverTest, SilentReceiverSendsNothingUntilItSpeaksAgain)
{
    Start();
    PowerOn();
    receiver_->SetSilent(true);
    receiver_->SendReply("I001");
    host_->Send("G4?");
    // This wait must come before the silence ends; otherwise the query could be read afterwards
    // and be answered.
    ASSERT_TRUE(receiver_->WaitForCommand("G4?", kPatienceMs)) << "a silent receiver still reads";
    receiver_->SetSilent(false);
    host_->Send("G2?");
    // Silence drops output and does not hold it back: anything kept would arrive ahead of G201.
    EXPECT_EQ(host_->Receive(4), "G201") << "neither the answer nor the reply was sent while silent";
}

TEST_F(SimulatedReceiverTest, VanishedReceiverHangsUpTheHostsPort)
{
    Start();
    PowerOn();
    receiver_->Vanish();
    EXPECT_EQ(host_->Port().Wait(kPatienceMs), SerialPort::WaitResult::Vanished);
    uint8_t byte = 0;
    // A vanished port reads as -1, unlike a count of bytes.
    EXPECT_EQ(host_->Port().Read(&byte, 1), -1);
    receiver_->SendReply("I001"); // goes nowhere, harms nothing
    EXPECT_FALSE(receiver_->Start()) << "vanishing is final";
}

TEST_F(SimulatedReceiverTest, CloneFramesPassUnchangedBesideTheText)
{
    using Frame = SimulatedReceiver::Bytes;
    Start();
    PowerOn();
    // The first frame holds text and a line feed, which are frame bytes there.
    const Frame first = {0xFE, 0xFE, 0xEE, 0xEF, 'G', '4', '?', '\n', 0x00, 0xFF, 0xFD};
    const Frame second = {0xFE, 0xFE, 0xEF, 0xEE, 0x01, 0xFD};
    // Commands and frames adjoin with no separator. Were the first frame read as text, its G4?
    // would be a third command, and its answer would upset the eight bytes read below.
    host_->Send("H1?" + ToString(first) + "G2?" + ToString(second));
    ASSERT_TRUE(receiver_->WaitForCloneFrames(2, kPatienceMs));
    ASSERT_TRUE(receiver_->WaitForCommands(2, kPatienceMs));
    EXPECT_EQ(receiver_->CloneFrames(), (std::vector<Frame>{first, second}));
    EXPECT_EQ(Texts(receiver_->Commands()), (std::vector<std::string>{"H1?", "G2?"}));
    EXPECT_EQ(host_->Receive(8), "H101G201");

    const Frame answer = {0xFE, 0xFE, 0xEF, 0xEE, 0xE4, 0x00, 0x0A, 0xFD};
    receiver_->GarbleNextReply(); // replies only: frames pass untouched
    receiver_->SendCloneFrame(answer);
    receiver_->SendReply("I001");
    // The pending garbling passes over the frame and strikes the reply after it: "001" loses 0x20
    // from each character.
    EXPECT_EQ(host_->Receive(answer.size() + 4), ToString(answer) + "I\x10\x10\x11");
}

// A receiver left serving for days keeps to its room: of what the host
// sends it keeps the newest bytes, commands and clone frames, and still
// counts every command and frame.
TEST_F(SimulatedReceiverTest, KeepsOnlyTheNewestOfWhatTheHostSends)
{
    using Frame = SimulatedReceiver::Bytes;
    constexpr size_t kCommands = SimulatedReceiver::kKeptCommands + 1000;
    constexpr size_t kFrames = SimulatedReceiver::kKeptCloneFrames + 1000;
    constexpr size_t kLineLength = 12;
    // The host writes a piece at a time, each within the patience.
    constexpr size_t kPiece = 32 * 1024;
    // Taking it all may take long on a loaded machine.
    constexpr uint32_t kFloodPatienceMs = 120000;
    // Eleven characters, and the line end makes twelve: line(7) is Z7-xxxxxxxx. The number makes
    // each line distinct, so the kept ones can be told apart. No G301 is sent, so line ends split
    // them.
    const auto line = [](size_t n) {
        std::string text = "Z" + std::to_string(n) + "-";
        text.resize(kLineLength - 1, 'x');
        return text;
    };
    // Frame bytes stay below the frame marks.
    const auto frame = [](size_t n) {
        // The number is written in base 200, so 1234 gives the bytes 34 and 6. For numbers below
        // 40000 both bytes stay under 200, clear of 0xFD and 0xFE.
        return Frame{0xFE, 0xFE, 0xEF, 0xEE, static_cast<uint8_t>(n % 200), static_cast<uint8_t>(n / 200), 0xFD};
    };
    Start();
    std::string sent;
    for (size_t n = 0; n < kCommands; ++n)
        sent += line(n) + '\n';
    for (size_t n = 0; n < kFrames; ++n)
        sent += ToString(frame(n));
    // Besides proving that bytes must be dropped, this keeps the subtraction for the expected
    // transcript below from wrapping.
    ASSERT_GT(sent.size(), SimulatedReceiver::kKeptBytes);
    for (size_t at = 0; at < sent.size(); at += kPiece)
        ASSERT_NO_FATAL_FAILURE(host_->Send(sent.substr(at, kPiece)));
    // The waits count everything taken, beyond what is kept. The frames were sent last, so the
    // transcript is complete only after both waits.
    ASSERT_TRUE(receiver_->WaitForCommands(kCommands, kFloodPatienceMs)) << "every command";
    ASSERT_TRUE(receiver_->WaitForCloneFrames(kFrames, kFloodPatienceMs)) << "every clone frame";

    // Compared inside EXPECT_TRUE, so that a failure does not print both long texts.
    EXPECT_TRUE(receiver_->Transcript() == sent.substr(sent.size() - SimulatedReceiver::kKeptBytes))
        << "the newest bytes";
    const std::vector<ReceivedCommand> commands = receiver_->Commands();
    ASSERT_EQ(commands.size(), SimulatedReceiver::kKeptCommands);
    // The 1000 surplus commands are the oldest, so the first one kept is line(1000).
    EXPECT_EQ(commands.front().text, line(kCommands - SimulatedReceiver::kKeptCommands));
    EXPECT_EQ(commands.back().text, line(kCommands - 1));
    // With no patience, only the commands still kept can match: the newest is found, the first is
    // gone.
    EXPECT_TRUE(receiver_->WaitForCommand(line(kCommands - 1), 0));
    EXPECT_FALSE(receiver_->WaitForCommand(line(0), 0));
    const std::vector<Frame> frames = receiver_->CloneFrames();
    ASSERT_EQ(frames.size(), SimulatedReceiver::kKeptCloneFrames);
    EXPECT_EQ(frames.front(), frame(kFrames - SimulatedReceiver::kKeptCloneFrames));
    EXPECT_EQ(frames.back(), frame(kFrames - 1));
}

TEST_F(SimulatedReceiverTest, PacedOutputKeepsToTheLineRate)
{
    Start();
    receiver_->SetPaced(true);
    // At 38400 baud and ten bits a byte the line carries 3840 bytes a second, so 768 bytes take
    // 200 ms.
    const std::string burst(768, '0'); // 200 ms on the line
    const auto start = SteadyClock::now();
    receiver_->SendReply(burst);
    EXPECT_EQ(host_->Receive(burst.size()), burst);
    // The bound is below 200 ms to leave room for timing slack; there is no upper bound, as a
    // loaded machine may be slower.
    EXPECT_GE(SteadyClock::now() - start, std::chrono::milliseconds(150));
}

TEST_F(SimulatedReceiverTest, PacedInputTakesEverythingTheHostSendsAtTheLineRate)
{
    Start();
    receiver_->SetPacedInput(true);
    std::string burst;
    for (int i = 0; i < 192; ++i)
        burst += "H1?\n"; // 200 ms on the line
    // The time runs until the last command is taken and not just until Send returns, since a write
    // may finish while bytes still wait in the terminal.
    const auto start = SteadyClock::now();
    host_->Send(burst);
    ASSERT_TRUE(receiver_->WaitForCommands(192, kPatienceMs));
    EXPECT_EQ(receiver_->Transcript(), burst);
    EXPECT_GE(SteadyClock::now() - start, std::chrono::milliseconds(150));
}

} // namespace
