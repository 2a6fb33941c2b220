/*
 * Writes small WAV files, plays them with the voice player and checks the bytes that reach the
 * output or the status a refused file ends in. WavText builds each file from a WavSpec, so one
 * case can bend a single field of an otherwise playable file. Playing goes on after Play returns,
 * so the tests wait with Finished before they look at a result. The playback cases write into a
 * file through ALSA, while the refusals and the overlapping plays use scripted devices, which
 * count opened outputs and can hold a play back.
 */
#include "app/audio/TVoicePlay.h"
#include "AudioTestData.h"
#include "ScriptedWaveDevices.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace audio_testing {
namespace {

using audio::TVoicePlay;
using audio::TVoicePlayCore;

// Lowest byte first, as WAV files store numbers: 8000 in 4 bytes is 40 1F 00 00. At most 4 bytes,
// or the shift would exceed the value's width.
void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The defaults describe a playable file, 16-bit mono PCM at 8000 Hz. The cases fill the fields by
// position, so their order matters.
struct WavSpec {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    bool withData = true;
    bool listChunkFirst = false;
    uint32_t statedDataBytes = 0; // 0: the real size
};

std::string WavText(const WavSpec& spec, const std::string& data)
{
    std::string body = "WAVEfmt ";
    // The size of the format chunk: the six fields below take 2 + 2 + 4 + 4 + 2 + 2 bytes.
    PutLe(body, 16, 4);
    PutLe(body, spec.tag, 2);
    PutLe(body, spec.channels, 2);
    PutLe(body, spec.rate, 4);
    // Bytes per second, then bytes per frame: 16000 and 2 for the defaults.
    PutLe(body, spec.rate * spec.channels * spec.bits / 8, 4);
    PutLe(body, static_cast<uint32_t>(spec.channels * spec.bits / 8), 2);
    PutLe(body, spec.bits, 2);
    if (spec.listChunkFirst) {
        body += "LIST";
        // The stated size leaves out the pad byte, so a reader has to skip 4 bytes for a size of 3
        // to find the next chunk.
        PutLe(body, 3, 4);
        body += "abc";
        body.push_back('\0'); // the pad byte of an odd chunk
    }
    if (spec.withData) {
        body += "data";
        PutLe(body, spec.statedDataBytes ? spec.statedDataBytes : static_cast<uint32_t>(data.size()), 4);
        body += data;
    }
    std::string file = "RIFF";
    // Counts what follows this field, "WAVE" included: 136 for the default format with 100 bytes
    // of data.
    PutLe(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

// Binary mode keeps the bytes from being changed on writing.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fifth of a second, rounded up to a multiple of 16 bytes: 16-bit mono at 8000 Hz gives 3200, at
// 11025 Hz 4410 becomes 4416.
uint32_t BlockBytes(const WavSpec& spec)
{
    return (spec.channels * spec.rate * (spec.bits / 8u) / 5 + 15) / 16 * 16;
}

bool Finished(const TVoicePlayCore& core)
{
    // Playing() alone is not enough: between the request and the start it is still false, and the
    // wait would end before the sound began.
    return testing_support::Eventually([&] { return !core.Playing() && core.Status() != audio::VoiceRequested; });
}

struct PlayCase {
    const char* name;
    WavSpec spec;
    size_t dataBytes;
    float volume;
};

class VoicePlaybackTest : public testing::TestWithParam<PlayCase> {};

// Two blocks of silence, then the samples with the volume applied, the last
// block filled up with silence.
TEST_P(VoicePlaybackTest, PlaysTheFileAfterTwoSilentBlocks)
{
    const PlayCase& c = GetParam();
    testing_support::TempFolder folder;
    std::string data;
    // Neighbouring bytes differ and the pattern repeats only after 256, so shifted or swapped data
    // shows up.
    for (size_t i = 0; i < c.dataBytes; ++i)
        data.push_back(static_cast<char>((i * 7 + 3) & 0xFF));
    WriteText(folder / "sound.wav", WavText(c.spec, data));
    audio::AlsaWaveDevices devices("pcm.waveout { type file slave.pcm { type null } file \"" +
                                   (folder / "played.raw").string() + "\" format \"raw\" }\n");
    TVoicePlay player(devices);
    player.Core(0).SetVolume(c.volume);
    EXPECT_EQ(player.Play(folder / "sound.wav", true, -1, false, -1), 0);
    ASSERT_TRUE(Finished(player.Core(0)));
    EXPECT_EQ(player.Core(0).Status(), audio::VoiceIdle);

    const uint32_t block = BlockBytes(c.spec);
    // 8-bit samples are unsigned with their middle at 128; 16-bit samples are signed around 0.
    const char silence = c.spec.bits == 8 ? static_cast<char>(128) : 0;
    // The outer remainder avoids a whole extra block when the data ends on a border. 100 bytes in
    // blocks of 3200 get 3100 of silence, 2000 in blocks of 1600 get 1200.
    std::string padded = data + std::string((block - data.size() % block) % block, silence);
    if (c.spec.bits == 16) {
        for (size_t i = 0; i + 1 < padded.size(); i += 2) {
            const auto sample = static_cast<int16_t>(static_cast<uint8_t>(padded[i]) | static_cast<uint8_t>(padded[i + 1]) << 8);
            // The cast cuts towards zero: the first two bytes, 3 and 10, make 2563, which at half
            // volume becomes 1281.
            const auto scaled = static_cast<int16_t>(static_cast<float>(sample) * c.volume);
            padded[i] = static_cast<char>(static_cast<uint16_t>(scaled) & 0xFF);
            padded[i + 1] = static_cast<char>(static_cast<uint16_t>(scaled) >> 8);
        }
    }
    EXPECT_EQ(ReadFile(folder / "played.raw"), std::string(2 * block, silence) + padded);
}

// The stereo 48000 Hz case has an odd chunk ahead of its data. The last case states far more data
// than the file holds, and the 3000 bytes present must still be played.
INSTANTIATE_TEST_SUITE_P(
    Formats, VoicePlaybackTest,
    testing::Values(PlayCase{"Mono8Bit8000", {1, 1, 8000, 8}, 2000, 1.0f},
                    PlayCase{"Stereo8Bit22050", {1, 2, 22050, 8}, 9000, 1.0f},
                    PlayCase{"Mono16Bit44100", {1, 1, 44100, 16}, 20000, 1.0f},
                    PlayCase{"Stereo16Bit48000", {1, 2, 48000, 16, true, true}, 4000, 1.0f},
                    PlayCase{"Mono16BitHalfVolume", {1, 1, 11025, 16}, 5000, 0.5f},
                    PlayCase{"ShortData", {1, 1, 8000, 16}, 100, 1.0f},
                    PlayCase{"DataSizeBeyondTheFile", {1, 1, 8000, 16, true, false, 0xFFFFFFF0u}, 3000, 1.0f}),
    [](const auto& c) { return std::string(c.param.name); });

// An empty text stands for a file that does not exist.
struct HeaderCase {
    const char* name;
    std::string text;
    uint8_t status;
};

class VoiceHeaderTest : public testing::TestWithParam<HeaderCase> {};

// Files that cannot be played end in their status and open no output.
TEST_P(VoiceHeaderTest, RefusesWhatItCannotPlay)
{
    testing_support::TempFolder folder;
    if (!GetParam().text.empty())
        WriteText(folder / "sound.wav", GetParam().text);
    ScriptedWaveDevices devices;
    TVoicePlay player(devices);
    player.Play(folder / "sound.wav", true, -1, false, -1);
    ASSERT_TRUE(Finished(player.Core(0)));
    EXPECT_EQ(player.Core(0).Status(), GetParam().status);
    EXPECT_EQ(devices.OpenedOutputs(), 0);
}

// Ordinary sample data, so that the header alone is the reason for a refusal.
const std::string kData(100, '\x10');

// A file without the RIFF and WAVE marks is told apart from one whose format cannot be used. The
// cut at 30 bytes leaves 10 of the 16 format bytes, as 20 come before them.
INSTANTIATE_TEST_SUITE_P(
    Files, VoiceHeaderTest,
    testing::Values(HeaderCase{"Missing", "", audio::VoiceNoFile},
                    HeaderCase{"NotRiff", "RIFX" + WavText({}, kData).substr(4), audio::VoiceNotWave},
                    HeaderCase{"Empty", "RIFF", audio::VoiceNotWave},
                    HeaderCase{"Extensible", WavText({0xFFFE}, kData), audio::VoiceBadFormat},
                    HeaderCase{"FourBits", WavText({1, 1, 8000, 4}, kData), audio::VoiceBadFormat},
                    HeaderCase{"ThreeChannels", WavText({1, 3, 8000, 16}, kData), audio::VoiceBadFormat},
                    HeaderCase{"RateTooLow", WavText({1, 1, 4000, 16}, kData), audio::VoiceBadFormat},
                    HeaderCase{"RateTooHigh", WavText({1, 1, 200000, 16}, kData), audio::VoiceBadFormat},
                    HeaderCase{"NoData", WavText({1, 1, 8000, 16, false}, kData), audio::VoiceBadFormat},
                    HeaderCase{"CutInTheFormat", WavText({}, kData).substr(0, 30), audio::VoiceBadFormat}),
    [](const auto& c) { return std::string(c.param.name); });

// A core that plays refuses a second play and goes on; the other core
// plays the second, and both finish.
TEST(VoicePlayTest, TwoOverlappingPlaysBothFinish)
{
    testing_support::TempFolder folder;
    WriteText(folder / "sound.wav", WavText({1, 1, 8000, 16}, std::string(10000, '\x01')));
    ScriptedWaveDevices devices;
    TVoicePlay player(devices);
    // Held before the first play, so that core 0 is still busy when the second one arrives.
    devices.HoldOutput(true);
    EXPECT_EQ(player.Play(folder / "sound.wav", true, -1, false, -1), 0);
    // Waits until core 0 really plays; a second request made earlier could meet it in another
    // state.
    ASSERT_TRUE(testing_support::Eventually([&] { return player.Core(0).Playing(); }));
    // The result reports that core 0 was busy, although core 1 takes the sound.
    EXPECT_EQ(player.Play(folder / "sound.wav", true, -1, true, -1), TVoicePlay::kCore0Busy);
    // Both plays wait for room in the output, so neither could finish before this.
    devices.HoldOutput(false);
    ASSERT_TRUE(Finished(player.Core(0)));
    ASSERT_TRUE(Finished(player.Core(1)));
    EXPECT_EQ(devices.OpenedOutputs(), 2);
    // 10000 bytes in blocks of 3200, after two silent blocks: 6 blocks each.
    EXPECT_EQ(devices.Played().size(), 2u * 6 * 1600);
}

} // namespace
} // namespace audio_testing
