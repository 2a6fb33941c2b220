#include "app/audio/RecordingControl.h"
#include "app/audio/TWavePlayRec.h"
#include "AudioTestData.h"
#include "ScriptedWaveDevices.h"
#include "support/Eventually.h"
#include "support/FakeLink.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace audio_testing {
namespace {

using audio::TWavePlayRec;

constexpr size_t kMonoBlock = 2208;   // samples of a 44.1-kHz mono block
constexpr size_t kStereoFrames = 2208; // frames of a 44.1-kHz stereo block

// Averages of divisor consecutive frames, per channel, rounding toward zero.
std::vector<int16_t> Averaged(const std::vector<int16_t>& samples, size_t channels, int divisor)
{
    const auto frames = static_cast<size_t>(divisor);
    std::vector<int16_t> out;
    for (size_t frame = 0; (frame + 1) * frames * channels <= samples.size(); ++frame) {
        for (size_t c = 0; c < channels; ++c) {
            int sum = 0;
            for (size_t k = 0; k < frames; ++k)
                sum += samples[(frame * frames + k) * channels + c];
            out.push_back(static_cast<int16_t>(sum / divisor));
        }
    }
    return out;
}

std::vector<int16_t> Join(std::initializer_list<std::vector<int16_t>> parts)
{
    std::vector<int16_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class EngineTest : public testing::Test {
protected:
    void Open(int channels)
    {
        ASSERT_TRUE(engine_.OpenInput(0, channels, 16, 44100)) << engine_.ErrorText();
    }

    void Feed(std::vector<int16_t> block)
    {
        devices_.QueueBlock(std::move(block));
        ASSERT_TRUE(devices_.WaitUntilProcessed());
    }

    std::filesystem::path File(const std::string& name) const { return folder_ / name; }

    void StartFile(int rx, const std::string& name, audio::RecordingOptions options = {})
    {
        std::string error;
        ASSERT_TRUE(engine_.OpenRecordingFile(File(name), rx, options, error)) << error;
    }

    testing_support::FakeLink link_;
    testing_support::TempFolder folder_;
    ScriptedWaveDevices devices_;
    TWavePlayRec engine_{devices_};
};

struct FileCase {
    const char* name;
    int channels;     // of the capture
    bool stereo;      // the stereo option
    int divisor;
};

class RecordingFilesTest : public EngineTest, public testing::WithParamInterface<FileCase> {};

// Three blocks recorded: the files hold exactly the captured samples (MAIN
// left and SUB right of a stereo capture, or both in one stereo file), at
// the rate chosen, and their headers say so after every block.
TEST_P(RecordingFilesTest, HoldTheCapturedSamplesBehindAnExactHeader)
{
    const FileCase& c = GetParam();
    Open(c.channels);
    const audio::RecordingOptions options{c.divisor, c.stereo, false};
    StartFile(0, "main.wav", options);
    const bool subFile = c.channels == 2 && !c.stereo;
    if (subFile)
        StartFile(1, "sub.wav", options);

    const audio::WaveFormat fileFormat{static_cast<uint16_t>(c.channels == 2 && c.stereo ? 2 : 1),
                                       static_cast<uint32_t>(44100 / c.divisor), 16};
    std::vector<int16_t> left, right;
    for (int block = 0; block < 3; ++block) {
        const std::vector<int16_t> l = Ramp(kStereoFrames, 1000 * block);
        const std::vector<int16_t> r = Ramp(kStereoFrames, -7000 - 1000 * block);
        left.insert(left.end(), l.begin(), l.end());
        right.insert(right.end(), r.begin(), r.end());
        Feed(c.channels == 2 ? Interleave(l, r) : l);
        const size_t blocks = static_cast<size_t>(block) + 1;
        const auto dataBytes =
            static_cast<uint32_t>(blocks * kMonoBlock * 2 * fileFormat.channels / static_cast<size_t>(c.divisor));
        const std::string file = ReadFile(File("main.wav"));
        EXPECT_EQ(file.size(), audio::WavFile::kHeaderBytes + dataBytes) << "block " << block;
        EXPECT_EQ(file.substr(0, audio::WavFile::kHeaderBytes), audio::WavFile::Header(fileFormat, dataBytes)) << "block " << block;
    }
    EXPECT_EQ(engine_.RecordedMs(0), 150u);
    engine_.CloseRecordingFile(0);
    engine_.CloseRecordingFile(1);

    const std::vector<int16_t> mainSource = c.channels == 2 && c.stereo ? Interleave(left, right) : left;
    EXPECT_EQ(ReadFile(File("main.wav")), WavBytes(fileFormat, Averaged(mainSource, fileFormat.channels, c.divisor)));
    if (subFile) {
        EXPECT_EQ(ReadFile(File("sub.wav")), WavBytes(fileFormat, Averaged(right, 1, c.divisor)));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RecordingFilesTest,
                         testing::Values(FileCase{"Mono", 1, false, 1}, FileCase{"MonoHalfRate", 1, false, 2},
                                         FileCase{"StereoFile", 2, true, 1},
                                         FileCase{"StereoFileQuarterRate", 2, true, 4},
                                         FileCase{"MainAndSubFiles", 2, false, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

// With Rec Remote, a squelch open in one block records it and the two after.
TEST_F(EngineTest, RecRemoteRecordsWhileTheSquelchIsOpenAndTwoBlocksAfter)
{
    Open(1);
    StartFile(0, "gate.wav", {1, false, true});
    std::vector<std::vector<int16_t>> blocks;
    for (int block = 0; block < 6; ++block) {
        blocks.push_back(Ramp(kMonoBlock, 3000 * block));
        link_.SetResult("RsGetAfopen", block == 1 ? 1 : 0);
        Feed(blocks.back());
    }
    engine_.CloseRecordingFile(0);
    EXPECT_EQ(ReadFile(File("gate.wav")), WavBytes({1, 44100, 16}, Join({blocks[1], blocks[2], blocks[3]})));
}

// The band scope's sweep mute holds MAIN's squelch closed; in a stereo file
// SUB's open squelch records MAIN too.
TEST_F(EngineTest, TheGateFollowsTheHeldSquelchAndSubInAStereoFile)
{
    Open(2);
    StartFile(0, "stereo.wav", {1, true, true});
    link_.SetResult("RsGetAfopen", 1);
    engine_.SetMainSquelchHeld(true);
    const std::vector<int16_t> held = Interleave(Ramp(kStereoFrames, 1), Ramp(kStereoFrames, 2));
    Feed(held);
    link_.SetResult("RsGetAfopen_Sub", 1);
    const std::vector<int16_t> subOpen = Interleave(Ramp(kStereoFrames, 3), Ramp(kStereoFrames, 4));
    Feed(subOpen);
    engine_.CloseRecordingFile(0);
    EXPECT_EQ(ReadFile(File("stereo.wav")), WavBytes({2, 44100, 16}, subOpen));
}

TEST_F(EngineTest, APauseWritesNothingAndLosesNoBlockAroundIt)
{
    Open(1);
    StartFile(0, "pause.wav");
    const auto a = Ramp(kMonoBlock, 1), b = Ramp(kMonoBlock, 2), c = Ramp(kMonoBlock, 3);
    Feed(a);
    engine_.SetPaused(0, true);
    Feed(b);
    engine_.SetPaused(0, false);
    Feed(c);
    EXPECT_EQ(engine_.RecordedMs(0), 100u);
    engine_.CloseRecordingFile(0);
    EXPECT_EQ(ReadFile(File("pause.wav")), WavBytes({1, 44100, 16}, Join({a, c})));
}

// Diversity on the dual-receiver model doubles the level from the fourth
// block that reports it, clipping; the pass-through applies the gains.
TEST_F(EngineTest, DiversityDoublesThePassThroughAndTheRecording)
{
    Open(2);
    ASSERT_TRUE(engine_.OpenOutput(2, 16, 44100));
    engine_.StartMonitor();
    engine_.SetVolume(0, 1.0f);
    engine_.SetVolume(1, 0.5f);
    const std::vector<int16_t> block = Interleave(std::vector<int16_t>(kStereoFrames, 20000), std::vector<int16_t>(kStereoFrames, -1000));
    link_.SetResult("RsGetDiverCity", 1);
    for (int i = 0; i < 4; ++i)
        Feed(block);
    const std::vector<int16_t> played = devices_.Played();
    const size_t silence = 2 * 2 * kStereoFrames;
    ASSERT_EQ(played.size(), silence + 4 * 2 * kStereoFrames);
    // Blocks 1-3 as captured, SUB at half; block 4 doubled, and SUB follows
    // MAIN's gain while diversity doubles.
    EXPECT_EQ(played[silence], 20000);
    EXPECT_EQ(played[silence + 1], -500);
    const size_t fourth = silence + 3 * 2 * kStereoFrames;
    EXPECT_EQ(played[fourth], 32767);
    EXPECT_EQ(played[fourth + 1], -2000);
}

// Stopping the pass-through stops the capture as well, unless a recording
// runs: that one goes on taking blocks.
TEST_F(EngineTest, StoppingTheMonitorStopsTheCaptureUnlessRecording)
{
    for (const bool recording : {true, false}) {
        Open(1);
        ASSERT_TRUE(engine_.OpenOutput(1, 16, 44100));
        engine_.StartMonitor();
        if (recording)
            StartFile(0, "main.wav");
        Feed(std::vector<int16_t>(kMonoBlock, 100));
        engine_.StopMonitor();
        devices_.QueueBlock(std::vector<int16_t>(kMonoBlock, 200));
        if (recording) {
            EXPECT_TRUE(devices_.WaitUntilProcessed());
            EXPECT_EQ(engine_.RecordedMs(0), 2 * TWavePlayRec::kBlockMs);
        } else {
            EXPECT_EQ(devices_.UnreadBlocks(), 1u);
        }
        engine_.CloseRecordingFile(0);
        engine_.CloseInput();
        engine_.CloseOutput();
    }
}

TEST_F(EngineTest, NoCaptureDeviceIsSaidAndNothingRuns)
{
    devices_.SetInputMissing(true);
    EXPECT_FALSE(engine_.OpenInput(-1, 1, 16, 44100));
    EXPECT_EQ(engine_.ErrorText(), audio::AlsaWaveDevices::kNoDevice);
    EXPECT_FALSE(engine_.IsInputOpen());
}

// The recording window's logic over the engine: the engine's reports are
// acted on in the window thread.
class RecordingReportsTest : public EngineTest {
protected:
    RecordingReportsTest()
    {
        audio::Recording = {};
        audio::Recording.Folder = folder_.Path().string();
    }

    audio::RecordingControl control_{{engine_, prompts_, folder_.Path(), [] {
                                          std::tm date{};
                                          date.tm_year = 127;
                                          date.tm_mon = 2;
                                          date.tm_mday = 5;
                                          return date;
                                      },
                                      [this](uint8_t code) { sounds_.push_back(code); }, [] { return true; },
                                      [] { return false; }}};
    testing_support::FakePrompts prompts_;
    std::vector<uint8_t> sounds_;
};

TEST_F(RecordingReportsTest, ALostCaptureDeviceEndsTheRecordingWithAWholeFileAndIsToldOnce)
{
    Open(1);
    control_.StartRecording(0, true);
    ASSERT_TRUE(control_.IsRecording(0));
    EXPECT_EQ(audio::Recording.Setting[0].FileName, "270305_001.wav");
    const auto a = Ramp(kMonoBlock, 9);
    Feed(a);
    devices_.QueueBlock(Ramp(100, 0));
    ASSERT_TRUE(testing_support::Eventually([&] { return engine_.HasCaptureError(); }));

    control_.tmRecTimer();
    control_.tmRecTimer();
    EXPECT_FALSE(control_.IsRecording(0));
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, audio::RecordingControl::kCaptureLost);
    EXPECT_EQ(ReadFile(File("270305_001.wav")), WavBytes({1, 44100, 16}, a));
    EXPECT_EQ(sounds_, std::vector<uint8_t>{audio::RecordingControl::kStartSound});
}

// The file system refuses the third block (a file-size limit stands in for
// a full disk): the recording stops with the message, and the file holds
// the two blocks that were written.
TEST_F(RecordingReportsTest, AFailedWriteStopsTheRecordingAndKeepsAWholeFile)
{
    Open(1);
    control_.StartRecording(0, false);
    const auto a = Ramp(kMonoBlock, 1), b = Ramp(kMonoBlock, 2);
    Feed(a);
    Feed(b);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = audio::WavFile::kHeaderBytes + 2 * kMonoBlock * 2 + 100;
    setrlimit(RLIMIT_FSIZE, &limited);
    Feed(Ramp(kMonoBlock, 3));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    Feed(Ramp(kMonoBlock, 4));

    control_.tmRecTimer();
    EXPECT_FALSE(control_.IsRecording(0));
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, "Not enough disk to save the file '270305_001.wav'.");
    EXPECT_EQ(ReadFile(File("270305_001.wav")), WavBytes({1, 44100, 16}, Join({a, b})));
}

// An engine whose files split after two blocks of 44.1-kHz mono, so that the
// split is reached without writing 2 GB, under the recording window's logic.
class RecordingSplitTest : public testing::Test {
protected:
    static constexpr uint32_t kTwoBlocks = TWavePlayRec::kNewFileBytes + 2 * kMonoBlock * 2;

    RecordingSplitTest()
    {
        audio::Recording = {};
        audio::Recording.Folder = folder_.Path().string();
    }

    void Feed(const std::vector<int16_t>& block)
    {
        devices_.QueueBlock(block);
        ASSERT_TRUE(devices_.WaitUntilProcessed());
    }

    std::filesystem::path File(const std::string& name) const { return folder_ / name; }

    testing_support::FakeLink link_;
    testing_support::TempFolder folder_;
    ScriptedWaveDevices devices_;
    TWavePlayRec engine_{devices_, kTwoBlocks};
    testing_support::FakePrompts prompts_;
    audio::RecordingControl control_{{engine_, prompts_, folder_.Path(), [] { return std::tm{}; }, [](uint8_t) {},
                                      [] { return true; }, [] { return false; }}};
    const std::vector<int16_t> a_ = Ramp(kMonoBlock, 1), b_ = Ramp(kMonoBlock, 2), c_ = Ramp(kMonoBlock, 3),
                               d_ = Ramp(kMonoBlock, 4), e_ = Ramp(kMonoBlock, 5);
};

// The block that takes a file past the split size is the file's last: the
// capture thread closes it and the next block goes to the next file of the
// day, whether or not the window's clock ran in between. Reaching the size
// exactly does not split. The window then shows the new name.
TEST_F(RecordingSplitTest, AFullFileGoesOnInTheNextFileAsTheBlockIsWritten)
{
    ASSERT_TRUE(engine_.OpenInput(0, 1, 16, 44100));
    control_.StartRecording(0, false);
    EXPECT_EQ(audio::Recording.Setting[0].FileName, "000100_001.wav");
    Feed(a_);
    Feed(b_);
    EXPECT_FALSE(std::filesystem::exists(File("000100_002.wav")));
    Feed(c_);
    Feed(d_);
    Feed(e_);

    const std::string first = ReadFile(File("000100_001.wav"));
    EXPECT_EQ(first.size(), audio::WavFile::kHeaderBytes + 3 * kMonoBlock * 2);
    EXPECT_EQ(first, WavBytes({1, 44100, 16}, Join({a_, b_, c_})));
    const std::string second = ReadFile(File("000100_002.wav"));
    EXPECT_EQ(second.size(), audio::WavFile::kHeaderBytes + 2 * kMonoBlock * 2);
    EXPECT_EQ(second.substr(0, audio::WavFile::kHeaderBytes), audio::WavFile::Header({1, 44100, 16}, 2 * kMonoBlock * 2));
    EXPECT_EQ(second, WavBytes({1, 44100, 16}, Join({d_, e_})));
    EXPECT_EQ(engine_.RecordedMs(0), 2 * TWavePlayRec::kBlockMs);

    control_.tmRecTimer();
    EXPECT_TRUE(control_.IsRecording(0));
    EXPECT_EQ(audio::Recording.Setting[0].FileName, "000100_002.wav");
    control_.StopRecording(0, false);
    EXPECT_EQ(ReadFile(File("000100_002.wav")), second);
    EXPECT_TRUE(prompts_.shown.empty());
}

// With the day's last number taken by the full file there is no next one:
// the recording ends with that file whole, and the window says why.
TEST_F(RecordingSplitTest, WithoutAFreeNameTheRecordingEndsWithTheFullFile)
{
    std::ofstream(File("000100_998.wav")) << "x";
    ASSERT_TRUE(engine_.OpenInput(0, 1, 16, 44100));
    control_.StartRecording(0, false);
    ASSERT_EQ(audio::Recording.Setting[0].FileName, "000100_999.wav");
    for (const auto& block : {a_, b_, c_, d_})
        Feed(block);
    EXPECT_EQ(ReadFile(File("000100_999.wav")), WavBytes({1, 44100, 16}, Join({a_, b_, c_})));

    control_.tmRecTimer();
    EXPECT_FALSE(control_.IsRecording(0));
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, audio::RecordingControl::kNoFreeName);
}

} // namespace
} // namespace audio_testing
