/*
 * Drives the program's sound path from end to end: sample blocks queued on scripted wave devices
 * go through the powered-on control bar, and the tests compare what is played and what lands in
 * the recording files. The fixture builds the windows, powers on against a simulated receiver and
 * feeds blocks one at a time. Other tests take the capture device away, before power-on or during
 * a recording, and check the messages, the flags and the files that remain. Message boxes run
 * modally, so timers answer them while the program waits.
 */
#include "ProgramWindowsFixture.h"

#include "../audio/AudioTestData.h"
#include "../audio/ScriptedWaveDevices.h"

#include "app/audio/BlockLevels.h"
#include "app/audio/RecordingSettings.h"
#include "app/core/Setting.h"
#include "app/core/Sys.h"
#include "app/mode/AfGainTable.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarAudio.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/RecordingWindow.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/settings/ShortcutDispatch.h"
#include "app/settings/gui/ControlBarShortcutTargets.h"
#include "support/FakeReceiverHooks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <optional>

// The control bar's audio engine and the recording window as main() makes
// them, over wave devices that hand out the blocks the test captures: the
// real control bar, the program's hooks and window hooks, powered on against
// the simulated receiver.
namespace program_testing {
namespace {

// 2208 / 44100 is about 50 ms of sound. A two-channel block holds twice as many values.
constexpr size_t kMonoBlock = 2208; // samples of a 44.1-kHz mono block

class ProgramAudioTest : public ProgramWindowsTest {
protected:
    // The program ends before the wave devices it plays on.
    ~ProgramAudioTest() override { EndProgram(); }

    // The program's windows and hooks over the stored settings.
    void Build()
    {
        // The control bar comes first because the recording window is built on form_, and the
        // hooks follow once both exist.
        MakeControlBar(&devices_);
        recording_.emplace(*form_, prompts_, DataFolder());
        MakeHooks();
    }

    // The model (single by default) on its stored manual port, powered on as
    // the splash and the first show do it.
    void PowerOn(sim::ReceiverIdentity identity = sim::ReceiverIdentity::Single())
    {
        // The receiver and its stored port have to be in place before the windows are built and
        // powered on.
        StartReceiver(identity);
        StoreManualPort(kReceiverCom);
        Build();
        ShowPoweredOn();
    }

    void Capture(const std::vector<int16_t>& block)
    {
        // Waiting here lets a test look at the played samples or the files right after the call. A
        // failed ASSERT leaves only this helper, not the test that called it.
        devices_.QueueBlock(block);
        ASSERT_TRUE(devices_.WaitUntilProcessed());
    }

    // The last block of so many samples the pass-through played.
    std::vector<int16_t> LastPlayed(size_t samples = kMonoBlock) const
    {
        // When fewer samples were played than asked for, all of them are returned, so a comparison
        // fails on the length instead of reading before the start.
        const std::vector<int16_t> played = devices_.Played();
        return played.size() < samples
                   ? played
                   : std::vector<int16_t>(played.end() - static_cast<std::ptrdiff_t>(samples), played.end());
    }

    // Answers every message box that opens while it lives with Cancel, or
    // OK when it has no Cancel, keeping the texts.
    struct BoxAnswers {
        // A modal box runs its own event loop, which still delivers this timer, so the box is
        // answered although the code that opened it has not returned. The object must therefore
        // exist before the call that may open a box.
        BoxAnswers()
        {
            QObject::connect(&timer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    texts.push_back(box->text().toStdString());
                    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
                    (cancel ? cancel : box->button(QMessageBox::Ok))->click();
                }
            });
            timer.start(20);
        }
        QTimer timer;
        std::vector<std::string> texts;
    };

    void ClickKey(uint16_t code) { QTest::mouseClick(form_->MenuKey(code), Qt::LeftButton); }

    // The recording files in the recording folder.
    std::vector<std::filesystem::path> Recordings() const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(audio::Recording.Folder))
            files.push_back(entry.path());
        // Directory order is unspecified; sorting by name gives the tests a fixed files[0] and
        // files[1].
        std::sort(files.begin(), files.end());
        return files;
    }

    audio_testing::ScriptedWaveDevices devices_;
};

TEST_F(ProgramAudioTest, OneWaveOutputTurnsThePcRouteOffAtStartUp)
{
    Build();
    for (const auto& [outputs, pcAudio] : {std::pair{1, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(outputs);
        devices_.SetOutputDeviceCount(outputs);
        // Set again on each pass, since the first one is expected to clear it: one output turns 1
        // into 0, two outputs leave it at 1.
        rxlogic::ControlBar.PcAudio = 1;
        form_->InitMainFormLink();
        EXPECT_EQ(rxlogic::ControlBar.PcAudio, pcAudio);
    }
}

TEST_F(ProgramAudioTest, PowerOnPassesTheReceiversAudioThroughAtThePcPlaybackVolume)
{
    PowerOn();
    EXPECT_EQ(devices_.OpenedInputs(), 1);
    EXPECT_EQ(devices_.OpenedOutputs(), 1);
    ASSERT_TRUE(form_->Logic().Audio().IsOpen());

    // The PC mute silences the playback; without it the AF gain sets the level.
    mode::ApplyMute(mode::MuteKind::Pc, core::RxMain, true);
    // The muted block must come out as 2208 zeros. Had the mute skipped playback, LastPlayed would
    // return nothing and the comparison would fail.
    const std::vector<int16_t> block = audio_testing::Ramp(kMonoBlock, 100);
    Capture(block);
    EXPECT_EQ(LastPlayed(), std::vector<int16_t>(kMonoBlock, 0));

    mode::ApplyMute(mode::MuteKind::Pc, core::RxMain, false);
    Capture(block);
    std::vector<int16_t> expected = block;
    // The expected level uses the program's own gain table and ApplyGains, so this checks that the
    // stored AF gain reaches the playback, not the table's values.
    const auto gain = static_cast<float>(mode::AfGainOf(core::Sys[core::RxMain].AfGainP));
    audio::ApplyGains(expected, 1, gain, gain);
    EXPECT_EQ(LastPlayed(), expected);

    ClickKey(panels::KeyMenuPower);
    // The link goes down some time after the click, so the audio is looked at only once
    // LinkPowered is 0.
    ASSERT_TRUE(WaitUntil([] { return rxlogic::ControlBar.LinkPowered == 0; }));
    EXPECT_FALSE(form_->Logic().Audio().IsOpen());
}

TEST_F(ProgramAudioTest, TheAudioDialogsMixPlaysMainAndSubOnBothChannels)
{
    PowerOn(sim::ReceiverIdentity::Dual());
    // Different gains, 180 and 120, make swapped channels show up in the result.
    core::Sys[core::RxMain].AfGainP = 180;
    core::Sys[core::RxSub].AfGainP = 120;
    for (const int rx : {core::RxMain, core::RxSub})
        mode::ApplyMute(mode::MuteKind::Pc, rx, false);
    // Main and sub samples alternate, 4416 values in all. LastPlayed needs block.size() below,
    // because its default would return only half of the block.
    const std::vector<int16_t> block = audio_testing::Interleave(audio_testing::Ramp(kMonoBlock, 0),
                                                                 audio_testing::Ramp(kMonoBlock, 15000));
    std::vector<int16_t> expected = block;
    audio::ApplyGains(expected, 2, static_cast<float>(mode::AfGainOf(core::Sys[core::RxMain].AfGainP)),
                      static_cast<float>(mode::AfGainOf(core::Sys[core::RxSub].AfGainP)));
    // Kept before MixChannels changes expected in place: gains come first, then the mix. The
    // second click on the box must bring back this unmixed form.
    const std::vector<int16_t> apart = expected;
    audio::MixChannels(expected);

    ASSERT_TRUE(audioSet_->MixBox().isEnabled());
    audioSet_->MixBox().click();
    Capture(block);
    EXPECT_EQ(LastPlayed(block.size()), expected);
    audioSet_->MixBox().click();
    Capture(block);
    EXPECT_EQ(LastPlayed(block.size()), apart);
}

TEST_F(ProgramAudioTest, AMissingCaptureDeviceIsToldAndLeavesTheAudioOff)
{
    devices_.SetInputMissing(true);
    // Has to live before PowerOn, which opens the error box while it runs.
    const BoxAnswers boxes;
    PowerOn();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{std::string("Recording device error.\n") +
                                                    audio::AlsaWaveDevices::kNoDevice});
    // The output stays closed as well, although only the input is missing, and the PC route is
    // switched off.
    EXPECT_EQ(devices_.OpenedOutputs(), 0);
    EXPECT_FALSE(form_->Logic().Audio().IsOpen());
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 0);
}

// A port with no answering receiver behind it and no capture device: power-on
// tells the device error, the watchdog the lost link, one box after the
// other and never one over the other. Each box stays open for two of the
// watchdog's periods before it is answered, as a user reading it would keep
// it.
TEST_F(ProgramAudioTest, ThePowerOnsBoxAndTheWatchdogsComeOneAfterTheOther)
{
    devices_.SetInputMissing(true);
    StartReceiver(sim::ReceiverIdentity::Single()).SetSilent(true);
    StoreManualPort(kReceiverCom);
    Build();
    std::vector<std::string> texts;
    // Counts every visible message box, not just the active one, so a box hidden under another
    // raises this to 2.
    int mostOpen = 0;
    QElapsedTimer shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
        mostOpen = std::max(mostOpen, open);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            shown.invalidate();
            return;
        }
        // The clock starts at the first tick that sees a box and is invalidated after the answer,
        // so the second box gets its own full 2000 ms.
        if (!shown.isValid())
            shown.start();
        if (shown.elapsed() < 2000)
            return;
        texts.push_back(box->text().toStdString());
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        (cancel ? cancel : box->button(QMessageBox::Ok))->click();
        shown.invalidate();
    });
    watcher.start(20);
    form_->InitMainFormLink();
    form_->show();
    ASSERT_TRUE(WaitUntil([&] { return texts.size() >= 2; }, 30000)) << "the two boxes did not come";

    const std::vector<std::string> told = {std::string("Recording device error.\n") + audio::AlsaWaveDevices::kNoDevice,
                                           "Communication failed.\r\nCannot access Receiver."};
    // Compares the order too: the device error comes before the lost link.
    EXPECT_EQ(texts, told);
    EXPECT_EQ(mostOpen, 1) << "a box opened over another";
}

// Neither the record button nor the shortcut action starts a recording that
// nothing would be captured into: no file, no name, no start sound, and the
// device's error told.
TEST_F(ProgramAudioTest, WithoutACaptureDeviceNoRecordingStartsAndTheDeviceErrorIsTold)
{
    devices_.SetInputMissing(true);
    {
        // The scope ends the automatic answers after power-on; from there on the messages are read
        // from prompts_.
        const BoxAnswers powerOnBoxes;
        PowerOn();
    }
    ClickKey(panels::KeyMenuRecording);
    audio::TFormRecording& window = recording_->Form();
    ASSERT_TRUE(window.isVisible());
    // ExecuteShortcutAction is given no target, so this object has to stay alive for as long as
    // the actions are used.
    const settings::ControlBarShortcutTargets targets(*form_, recording_->ShortcutActions());
    testing_support::FakeSounds sounds;
    // With beeps enabled, an empty list of plays shows that no start sound was asked for, not that
    // sounds were off.
    core::Setting.BeepEnable = 1;

    const std::string told = std::string("Recording device error.\n") + audio::AlsaWaveDevices::kNoDevice;
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"record button", [&] { QTest::mouseClick(&window.MainRecordButton(), Qt::LeftButton); }},
        {"shortcut action", [] { settings::ExecuteShortcutAction(settings::CategoryRecording, 0); }},
    };
    // Drops texts left from before, so each way of starting is compared with its own single
    // message.
    prompts_.TakeTexts();
    for (const auto& [how, start] : starts) {
        SCOPED_TRACE(how);
        start();
        EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{told});
        EXPECT_FALSE(recording_->IsRecording(core::RxMain));
        EXPECT_FALSE(window.MainRecordButton().isChecked());
        EXPECT_TRUE(window.MainFileLabel().text().isEmpty());
        EXPECT_TRUE(Recordings().empty());
    }
    EXPECT_TRUE(sounds.plays.empty());
}

TEST_F(ProgramAudioTest, TheRecordingWindowRecordsFilesThatReadBackAndPowerOffEndsARecording)
{
    PowerOn();
    ClickKey(panels::KeyMenuRecording);
    audio::TFormRecording& window = recording_->Form();
    ASSERT_TRUE(window.isVisible());

    QTest::mouseClick(&window.MainRecordButton(), Qt::LeftButton);
    ASSERT_TRUE(recording_->IsRecording(core::RxMain));
    // Collects the three blocks in capture order, 3 x 2208 = 6624 samples, which the first file
    // must hold without a gap or a repeat.
    std::vector<int16_t> first;
    for (const int start : {10, 3000, 9000}) {
        const std::vector<int16_t> block = audio_testing::Ramp(kMonoBlock, start);
        Capture(block);
        first.insert(first.end(), block.begin(), block.end());
    }
    QTest::mouseClick(&window.MainStopButton(), Qt::LeftButton);
    EXPECT_FALSE(recording_->IsRecording(core::RxMain));

    // A second recording runs into the power-off, which finishes its file.
    QTest::mouseClick(&window.MainRecordButton(), Qt::LeftButton);
    // No stop click follows: the power key alone has to end this recording and close the window.
    const std::vector<int16_t> second = audio_testing::Ramp(kMonoBlock, 20000);
    Capture(second);
    ClickKey(panels::KeyMenuPower);
    ASSERT_TRUE(WaitUntil([] { return rxlogic::ControlBar.LinkPowered == 0; }));
    EXPECT_FALSE(recording_->IsRecording(core::RxMain));
    EXPECT_FALSE(window.isVisible());

    const std::vector<std::filesystem::path> files = Recordings();
    ASSERT_EQ(files.size(), 2u);
    // The whole file is compared, header included, so a file whose header did not match its
    // samples would fail even with the right sound in it.
    EXPECT_EQ(audio_testing::ReadFile(files[0]), audio_testing::WavBytes({1, 44100, 16}, first));
    EXPECT_EQ(audio_testing::ReadFile(files[1]), audio_testing::WavBytes({1, 44100, 16}, second));
}

TEST_F(ProgramAudioTest, ALostCaptureDeviceIsALostLinkThatEndsTheRecordingWithAWholeFile)
{
    PowerOn();
    recording_->StartRecording(core::RxMain, false);
    const std::vector<int16_t> block = audio_testing::Ramp(kMonoBlock, 700);
    Capture(block);

    const BoxAnswers boxes;
    // A block of 100 samples instead of 2208 plays the part of the lost device. It is queued
    // without Capture, as the test waits for the message box instead. Its samples must not reach
    // the file, which is compared with the one full block before it.
    devices_.QueueBlock(audio_testing::Ramp(100, 0));
    ASSERT_TRUE(WaitUntil([&] { return !boxes.texts.empty(); }));
    EXPECT_EQ(boxes.texts.front(), "Communication failed.\r\nCannot access Receiver.");
    EXPECT_FALSE(recording_->IsRecording(core::RxMain));
    EXPECT_FALSE(form_->Logic().Audio().IsOpen());
    const std::vector<std::filesystem::path> files = Recordings();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(audio_testing::ReadFile(files[0]), audio_testing::WavBytes({1, 44100, 16}, block));
}

TEST_F(ProgramAudioTest, TheShortcutActionsRecordTheOperatedReceiverWithTheirSounds)
{
    PowerOn();
    const settings::ControlBarShortcutTargets targets(*form_, recording_->ShortcutActions());
    testing_support::FakeSounds sounds;
    core::Setting.BeepEnable = 1;

    // In this category action 0 starts a recording and action 1 stops it.
    settings::ExecuteShortcutAction(settings::CategoryRecording, 0);
    ASSERT_TRUE(recording_->IsRecording(core::RxMain));
    const std::vector<int16_t> block = audio_testing::Ramp(kMonoBlock, 500);
    Capture(block);
    settings::ExecuteShortcutAction(settings::CategoryRecording, 1);
    EXPECT_FALSE(recording_->IsRecording(core::RxMain));

    // The exact list also rules out extra sounds: one SoundOk for the start, then one SoundExit
    // for the stop.
    const std::vector<std::pair<int, int>> startAndStop = {{rxlogic::SoundOk, 0}, {rxlogic::SoundExit, 0}};
    EXPECT_EQ(sounds.plays, startAndStop);
    const std::vector<std::filesystem::path> files = Recordings();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(audio_testing::ReadFile(files[0]), audio_testing::WavBytes({1, 44100, 16}, block));
}

} // namespace
} // namespace program_testing
