/*
 * Checks how recording files are numbered, how elapsed time is written, what the recording control
 * allows in each state and how the recording settings are stored. The fixture joins a real engine
 * to scripted devices, prompts that keep their texts, a temporary folder and a fixed date, so that
 * file names are known in advance. The settings live in the global audio::Recording, which the
 * tests and the tested code share, so the fixture resets it before each test. A test opens the
 * engine's input, starts through the control and compares the result of States() as a whole.
 */
#include "app/audio/RecordingControl.h"
#include "app/audio/RecordingNames.h"
#include "app/audio/RecordingSettings.h"
#include "platform/Registry.h"
#include "ScriptedWaveDevices.h"
#include "support/FakeLink.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace audio_testing {
namespace {

// std::tm counts years from 1900 and months from 0: Day(2027, 3, 5) holds 127, 2 and 5.
std::tm Day(int year, int month, int day)
{
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    return date;
}

void Touch(const std::filesystem::path& path)
{
    std::ofstream(path) << "x";
}

struct NameCase {
    const char* name;
    std::vector<int> existing; // numbers of today already in the folder
    // Without a value when the day has no number left.
    std::optional<std::string> next;
};

class RecordingNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(RecordingNamesTest, NumbersFollowTheHighestOfTheDay)
{
    testing_support::TempFolder folder;
    const std::tm today = Day(2027, 3, 5);
    for (const int number : GetParam().existing)
        Touch(folder / audio::RecordingFileName(today, number));
    // A file of the day before must not count: taken into account, its 40 would make the empty
    // case give 041.
    Touch(folder / audio::RecordingFileName(Day(2027, 3, 4), 40));
    EXPECT_EQ(audio::NextRecordingFileName(folder.Path(), today), GetParam().next);
}

// The next number is the highest plus one, so 7 gives 008 though 1 to 6 are free, and 999 leaves
// none though the lower ones are free.
INSTANTIATE_TEST_SUITE_P(Folders, RecordingNamesTest,
                         testing::Values(NameCase{"Empty", {}, "270305_001.wav"},
                                         NameCase{"OneToFive", {1, 2, 3, 4, 5}, "270305_006.wav"},
                                         NameCase{"GapsStay", {7}, "270305_008.wav"},
                                         NameCase{"LastTaken", {999}, std::nullopt}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RecordingElapsedTest, ShowsHoursMinutesSecondsAndTenths)
{
    using audio::RecordingControl;
    EXPECT_EQ(RecordingControl::FormatElapsed(0), "00 : 00 : 00.0");
    // 3723450 ms are 3600000 + 120000 + 3000 + 450; the tenths are cut, not rounded, so 450 ms
    // show as 4.
    EXPECT_EQ(RecordingControl::FormatElapsed(3723450), "01 : 02 : 03.4");
    // The hours are not limited to two digits, and 50 ms are less than a tenth.
    EXPECT_EQ(RecordingControl::FormatElapsed(100u * 3600000u + 50), "100 : 00 : 00.0");
}

class RecordingControlTest : public testing::Test {
protected:
    // The members, control_ included, are built before this body runs, so the control has to look
    // at the settings when it is called, not when it is made.
    RecordingControlTest()
    {
        audio::Recording = {};
        audio::Recording.Folder = folder_.Path().string();
    }

    testing_support::FakeLink link_;
    testing_support::TempFolder folder_;
    // Declared ahead of engine_, as engine_ is ahead of control_: each is handed to the next, and
    // destruction runs the other way round.
    ScriptedWaveDevices devices_;
    audio::TWavePlayRec engine_{devices_};
    testing_support::FakePrompts prompts_;
    // Read through a lambda at each question, so a test can change it after control_ is built.
    bool subInUse_ = true;
    audio::RecordingControl control_{{engine_, prompts_, folder_.Path(), [] { return Day(2027, 3, 5); },
                                      [](uint8_t) {}, [this] { return subInUse_; }, [] { return false; }}};
};

TEST_F(RecordingControlTest, AMissingFolderIsToldAndNothingRecords)
{
    audio::Recording.Folder = (folder_ / "gone").string();
    // With the input open, the folder is the one obstacle left.
    ASSERT_TRUE(engine_.OpenInput(0, 1, 16, 44100));
    control_.StartRecording(0, true);
    EXPECT_FALSE(control_.IsRecording(0));
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, audio::RecordingControl::kFolderMissing);
}

// The audio closed with the link (the watchdog's power-off) leaves no device
// error behind: the reason is told all the same, and nothing is created.
TEST_F(RecordingControlTest, AClosedAudioInputIsToldAndNothingRecords)
{
    ASSERT_TRUE(engine_.OpenInput(0, 1, 16, 44100));
    engine_.CloseInput();
    control_.StartRecording(0, true);
    EXPECT_FALSE(control_.IsRecording(0));
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{"Recording device error.\nThe receiver's audio input is not open."});
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(RecordingControlTest, TheStereoOptionRecordsSubIntoMainsFileAndLocksSubsControls)
{
    ASSERT_TRUE(engine_.OpenInput(0, 2, 16, 44100));
    audio::Recording.Stereo = 1;
    // The start is asked for receiver 1, but with the stereo option it is receiver 0 that records.
    control_.StartRecording(1, false);
    EXPECT_TRUE(audio::Recording.Setting[0].Recording);
    EXPECT_FALSE(audio::Recording.Setting[1].Recording);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "270305_001.wav"));

    // The fields left alone are expected values too: SUB's keys and rate stay locked by the stereo
    // option although subInUse_ is true.
    audio::RecordingControlStates expected;
    expected.stereo = false;
    expected.mainRate = false;
    expected.recordDown = {true, false};
    EXPECT_EQ(control_.States(), expected);

    control_.OnRecPause(0);
    expected.pauseDown = {true, false};
    EXPECT_EQ(control_.States(), expected);
    // Stopping through SUB also ends MAIN's recording and its pause; the stereo option is still
    // on, so SUB stays locked.
    control_.StopRecording(1, false);
    EXPECT_EQ(control_.States(), audio::RecordingControlStates{});
}

TEST_F(RecordingControlTest, SubsControlsFollowTheDualWatch)
{
    audio::RecordingControlStates expected;
    expected.subKeys = true;
    expected.subRate = true;
    EXPECT_EQ(control_.States(), expected);
    subInUse_ = false;
    EXPECT_EQ(control_.States(), audio::RecordingControlStates{});
}

// On the single-receiver model the stereo option and SUB's settings are read
// but never written.
TEST(RecordingSettingsTest, AreStoredAndTheSingleModelKeepsSubsAsTheyWere)
{
    testing_support::TempFolder folder;
    platform::Registry store(folder / "registry");
    const core::RegistryHelper registry(store);
    const std::string root(core::SettingsRootKey);
    // Written straight to the registry, so that loading is tested without relying on saving.
    registry.RegWriteInt(platform::Hive::CurrentUser, root + "\\Setting\\recording", "Stereo", 1);
    registry.RegWriteInt(platform::Hive::CurrentUser, root + "\\Setting\\recording\\setting2", "Rate", 2);
    registry.RegWriteInt(platform::Hive::CurrentUser, root + "\\Setting\\recording\\setting", "Rate", 7);

    audio::RecordingWindowLayout layout = audio::LoadRecordingSettings(registry, folder / "data");
    EXPECT_EQ(audio::Recording.Stereo, 1);
    EXPECT_EQ(audio::Recording.Setting[0].RateIndex, 0) << "out of range: the default";
    EXPECT_EQ(audio::Recording.Setting[1].RateIndex, 2);
    // No folder was stored, so loading falls back to "rec" under the data folder and creates it.
    EXPECT_EQ(audio::Recording.Folder, (folder / "data" / "rec").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data" / "rec"));
    EXPECT_EQ(layout.top, core::NeverPlacedPosition);

    audio::Recording.Stereo = 0;
    audio::Recording.Setting[0].RateIndex = 1;
    audio::Recording.Setting[1].RateIndex = 0;
    layout.top = 40;
    layout.settingsShown = true;
    audio::SaveRecordingSettings(registry, layout, false);
    // Loading again overwrites audio::Recording, so the checks below see what was stored: MAIN's
    // rate became 1, while the stereo option is still 1 and SUB's rate 2 in spite of the zeros set
    // above.
    const audio::RecordingWindowLayout read = audio::LoadRecordingSettings(registry, folder / "data");
    EXPECT_EQ(read.top, 40);
    EXPECT_TRUE(read.settingsShown);
    EXPECT_EQ(audio::Recording.Stereo, 1);
    EXPECT_EQ(audio::Recording.Setting[0].RateIndex, 1);
    EXPECT_EQ(audio::Recording.Setting[1].RateIndex, 2);
}

} // namespace
} // namespace audio_testing
