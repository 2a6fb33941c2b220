/*
 * Runs the recording and playing engine against whole surroundings instead of single helpers. One
 * group feeds it through real ALSA devices made of a pipe and a file, then compares the recorded
 * and the played bytes with what went in. The squelch test uses scripted wave devices with a
 * simulated receiver, and moves block and status forward in lockstep, so that it is known which
 * blocks the gate must let through.
 */
#include "app/audio/TWavePlayRec.h"
#include "app/rxlogic/indRxFunc.h"
#include "AudioTestData.h"
#include "ScriptedWaveDevices.h"
#include "sim/ReplyText.h"
#include "support/Eventually.h"
#include "support/LinkedReceiver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace audio_testing {
namespace {

// Samples in one 44.1-kHz mono block, 4416 bytes.
constexpr size_t kMonoBlockSamples = 2208;

// ALSA with a configuration of the test's own: wave-input device 0 reads a
// named pipe through the file plugin over a null device, so the test hands
// the capture each block; the output plays into a raw file.
class AlsaEndToEndTest : public testing::Test {
protected:
    AlsaEndToEndTest()
    {
        ::mkfifo(Pipe().c_str(), 0600);
        // Opened for reading and writing, so that on Linux the open does not wait for a partner.
        // While this descriptor is open the capture finds an empty pipe between blocks, not its
        // end.
        pipe_ = ::open(Pipe().c_str(), O_RDWR | O_CLOEXEC);
    }
    ~AlsaEndToEndTest() override
    {
        // EndCapture leaves -1 here, so the descriptor is not closed twice.
        if (pipe_ >= 0)
            ::close(pipe_);
    }

    std::filesystem::path Pipe() const { return folder_ / "capture.pipe"; }
    std::filesystem::path Played() const { return folder_ / "played.raw"; }

    std::string Config() const
    {
        // For wavein0 the plugin takes its samples from infile, the pipe, and discards anything
        // written; waveout writes what it is given to the raw file. No other input is defined,
        // which the missing-device test relies on.
        return "pcm.wavein0 { type file slave.pcm { type null } file \"/dev/null\" infile \"" + Pipe().string() +
               "\" format \"raw\" }\n"
               "pcm.waveout { type file slave.pcm { type null } file \"" + Played().string() + "\" format \"raw\" }\n";
    }

    void Capture(const std::vector<int16_t>& block)
    {
        const std::string bytes = Bytes(block);
        ASSERT_EQ(::write(pipe_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // The capture sees the end of its pipe and can be closed.
    void EndCapture()
    {
        ::close(pipe_);
        pipe_ = -1;
    }

    testing_support::TempFolder folder_;
    int pipe_ = -1;
};

TEST_F(AlsaEndToEndTest, RecordsAndPlaysWhatTheCaptureDeviceDelivers)
{
    audio::AlsaWaveDevices devices(Config());
    audio::TWavePlayRec engine(devices);
    ASSERT_TRUE(engine.OpenInput(0, 1, 16, 44100)) << engine.ErrorText();
    ASSERT_TRUE(engine.OpenOutput(1, 16, 44100)) << engine.ErrorText();
    engine.StartMonitor();
    std::string error;
    // The file is opened before the first block is written, so no block can pass unrecorded.
    ASSERT_TRUE(engine.OpenRecordingFile(folder_ / "rec.wav", 0, {}, error)) << error;

    const std::vector<std::vector<int16_t>> blocks = {Ramp(kMonoBlockSamples, 11), Ramp(kMonoBlockSamples, 2222),
                                                      Ramp(kMonoBlockSamples, 555)};
    std::vector<int16_t> all;
    for (const auto& block : blocks) {
        Capture(block);
        all.insert(all.end(), block.begin(), block.end());
    }
    // Three blocks are 6624 samples, 150.2 ms, while two give only 100, so 150 means that the last
    // block has reached the recording. Closing earlier could cut it off.
    ASSERT_TRUE(testing_support::Eventually([&] { return engine.RecordedMs(0) == 150; }));
    engine.CloseRecordingFile(0);
    EndCapture();
    engine.CloseInput();
    engine.CloseOutput();

    EXPECT_EQ(ReadFile(folder_ / "rec.wav"), WavBytes({1, 44100, 16}, all));
    const std::string played = ReadFile(Played());
    // The output begins with two blocks of silence ahead of the first captured one. It may also
    // run on past the last, so only the beginning is compared.
    const std::string expected = Bytes(std::vector<int16_t>(2 * kMonoBlockSamples, 0)) + Bytes(all);
    ASSERT_GE(played.size(), expected.size());
    EXPECT_EQ(played.substr(0, expected.size()), expected);
}

TEST_F(AlsaEndToEndTest, AMissingDeviceFailsWithItsReason)
{
    audio::AlsaWaveDevices devices(Config());
    audio::TWavePlayRec engine(devices);
    // The configuration has no wavein3, and the error text must name the device that was asked
    // for.
    EXPECT_FALSE(engine.OpenInput(3, 1, 16, 44100));
    EXPECT_NE(engine.ErrorText().find("wavein3"), std::string::npos) << engine.ErrorText();
    EXPECT_FALSE(engine.OpenInput(-1, 1, 16, 44100));
    EXPECT_EQ(engine.ErrorText(), audio::AlsaWaveDevices::kNoDevice);
}

// The record gate follows the squelch as the simulated receiver reports it
// through the link library.
TEST(SquelchGateTest, OpensAndClosesWithTheReceiversSquelch)
{
    testing_support::LinkedReceiver link(sim::ReceiverIdentity::Single());
    testing_support::TempFolder folder;
    ScriptedWaveDevices devices;
    audio::TWavePlayRec engine(devices);
    ASSERT_TRUE(engine.OpenInput(0, 1, 16, 44100));
    std::string error;
    ASSERT_TRUE(engine.OpenRecordingFile(folder / "gate.wav", 0, {1, false, true}, error)) << error;

    // Sends a status and waits until the link library shows the new squelch state, so that the
    // next block fed is judged by it and not by the old one.
    const auto report = [&](uint8_t bits, int32_t open) {
        link.Receiver().SendReply(sim::reply::Status(sim::Receiver::Main, bits));
        return testing_support::Eventually([&] { return rxlogic::CallRx<rxlogic::RxSlot::RsGetAfopen>(0) == open; });
    };
    std::vector<std::vector<int16_t>> blocks;
    // Returns only once the engine has processed the block; queued ahead, blocks could meet a
    // later squelch state. Each block gets its own ramp (0, 100, 200, ...), so a wrong one in the
    // file is noticed.
    const auto feed = [&] {
        blocks.push_back(Ramp(kMonoBlockSamples, 100 * static_cast<int>(blocks.size())));
        devices.QueueBlock(blocks.back());
        return devices.WaitUntilProcessed();
    };
    ASSERT_TRUE(feed());
    ASSERT_TRUE(report(sim::reply::kBusy | sim::reply::kAfOpen, 1));
    ASSERT_TRUE(feed());
    ASSERT_TRUE(feed());
    ASSERT_TRUE(report(0, 0));
    // Blocks 3 to 6: the first two are still recorded, the last two must be missing.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(feed());
    engine.CloseRecordingFile(0);
    // Open in blocks 1 and 2, and the two blocks after the squelch closed.
    std::vector<int16_t> expected;
    // Block 0 came before the squelch opened and is left out.
    for (size_t i = 1; i <= 4; ++i)
        expected.insert(expected.end(), blocks[i].begin(), blocks[i].end());
    EXPECT_EQ(ReadFile(folder / "gate.wav"), WavBytes({1, 44100, 16}, expected));
}

} // namespace
} // namespace audio_testing
