/*
 * Works the recording window with simulated clicks and keys and checks the outcome in the widgets,
 * in the global audio::Recording and on disk. The fixture puts a real control and engine on
 * scripted devices, and Form() builds the window at its first call, so a test can prepare the
 * settings before it. The model and the dual watch come from the global core::Common, which is set
 * before the window exists and reset after each test. The layout tests run the same fixture once
 * for each model and compare sizes, places and visibility.
 */
#include "app/audio/gui/TFormRecording.h"
#include "ScriptedWaveDevices.h"
#include "app/core/Common.h"
#include "support/FakeLink.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace audio_testing {
namespace {

using audio::TFormRecording;

class TFormRecordingTest : public testing::Test {
protected:
    // The model has to be in core::Common before Form() is called, because the window takes its
    // layout from it.
    explicit TFormRecordingTest(int model = core::ModelDual)
    {
        core::Common.mtype = model;
        core::Common.Dual = 1;
        audio::Recording = {};
        audio::Recording.Folder = folder_.Path().string();
        // The dual model delivers both receivers as two channels, the single one as one channel.
        // This is an EXPECT because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(engine_.OpenInput(0, model == core::ModelDual ? 2 : 1, 16, 44100));
    }
    // The global outlives the test, so its values would otherwise reach the next one.
    ~TFormRecordingTest() override { core::Common = {}; }

    TFormRecording& Form()
    {
        // Built once; later calls give the same window with its state.
        if (!form_) {
            form_ = std::make_unique<TFormRecording>(control_, audio::RecordingWindowLayout{});
            form_->show();
        }
        return *form_;
    }

    testing_support::FakeLink link_;
    testing_support::TempFolder folder_;
    ScriptedWaveDevices devices_;
    audio::TWavePlayRec engine_{devices_};
    testing_support::FakePrompts prompts_;
    // The codes of the key sounds the control asks for, kept here instead of being played.
    std::vector<uint8_t> sounds_;
    audio::RecordingControl control_{{engine_, prompts_, folder_.Path(), [] {
                                          std::tm date{};
                                          // 126 years after 1900 and month 11 counted from 0 give
                                          // 17 December 2026, hence names that begin with 261217.
                                          date.tm_year = 126;
                                          date.tm_mon = 11;
                                          date.tm_mday = 17;
                                          return date;
                                      },
                                      [this](uint8_t code) { sounds_.push_back(code); },
                                      [] { return core::Common.Dual != 0; }, [] { return false; }}};
    // Declared last, so that the window is destroyed before the control it works on.
    std::unique_ptr<TFormRecording> form_;
};

TEST_F(TFormRecordingTest, RecordPauseAndStopDriveTheRecordingFromTheButtons)
{
    TFormRecording& form = Form();
    QTest::mouseClick(&form.MainRecordButton(), Qt::LeftButton);
    ASSERT_TRUE(control_.IsRecording(0));
    EXPECT_TRUE(form.MainRecordButton().isChecked());
    EXPECT_EQ(form.MainFileLabel().text(), "261217_001.wav");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "261217_001.wav"));
    // A running recording locks MAIN's rate and the stereo option, since both decide the format of
    // the open file; SUB is not recording, so its rate stays free.
    EXPECT_FALSE(form.MainRateList().isEnabled());
    EXPECT_FALSE(form.StereoBox().isEnabled());
    EXPECT_TRUE(form.SubRateList().isEnabled());

    QTest::mouseClick(&form.MainPauseButton(), Qt::LeftButton);
    EXPECT_TRUE(audio::Recording.Setting[0].Paused);
    EXPECT_TRUE(form.MainPauseButton().isChecked());

    QTest::mouseClick(&form.MainStopButton(), Qt::LeftButton);
    EXPECT_FALSE(control_.IsRecording(0));
    EXPECT_FALSE(form.MainRecordButton().isChecked());
    // Stopping while paused must release the pause button too.
    EXPECT_FALSE(form.MainPauseButton().isChecked());
    EXPECT_EQ(form.MainFileLabel().text(), "");
    EXPECT_TRUE(form.StereoBox().isEnabled());
    EXPECT_TRUE(sounds_.empty()) << "the buttons record without the key sound";
}

TEST_F(TFormRecordingTest, SettingsGoToTheRecordingSettingsAndTheStereoOptionLocksSub)
{
    TFormRecording& form = Form();
    QTest::mouseClick(&form.SetButton(), Qt::LeftButton);
    ASSERT_TRUE(form.SettingsGroup().isVisible());
    form.MainRateList().setCurrentIndex(2);
    // Set ahead of the stereo option, which locks SUB's controls.
    form.SubRemoteBox().setChecked(true);
    form.StereoBox().setChecked(true);
    EXPECT_EQ(audio::Recording.Setting[0].RateIndex, 2);
    EXPECT_EQ(audio::Recording.Setting[1].RecRemote, 1);
    EXPECT_EQ(audio::Recording.Stereo, 1);
    EXPECT_FALSE(form.SubRecordButton().isEnabled());
    EXPECT_FALSE(form.SubRateList().isEnabled());

    form.FolderField().setFocus();
    form.FolderField().setText(QString::fromStdString((folder_ / "elsewhere").string()));
    // setText alone emits neither returnPressed nor editingFinished, so the entry is ended with
    // Return as a user would. The folder is taken although the test has not created it.
    QTest::keyClick(&form.FolderField(), Qt::Key_Return);
    EXPECT_EQ(audio::Recording.Folder, (folder_ / "elsewhere").string());
}

// A folder longer than its box shows from its start: the character at the
// box's left edge is the folder's first.
TEST_F(TFormRecordingTest, TheFolderBoxShowsTheFolderFromItsStart)
{
    const std::filesystem::path folder = folder_ / "recordings of the receiver kept for a long while" / "rec";
    std::filesystem::create_directories(folder);
    // Goes into the settings before Form() builds the window, so the test sees how the window
    // itself fills the box.
    audio::Recording.Folder = folder.string();
    TFormRecording& form = Form();
    form.btSetClick();
    ASSERT_TRUE(form.FolderField().isVisible());
    // A folder that fits would show from its start in any case, and the test would prove nothing.
    ASSERT_GT(form.FolderField().fontMetrics().horizontalAdvance(form.FolderField().text()),
              form.FolderField().width());
    // QLineEdit works out its scroll offset while painting, so the window is drawn once before the
    // position is asked.
    form.grab();
    EXPECT_EQ(form.FolderField().cursorPositionAt({0, form.FolderField().height() / 2}), 0);
}

// The width a control needs to show its whole caption; 0 for the others.
int WidthNeeded(const QWidget& widget)
{
    // Pixels added to the caption's width, for both sides together.
    constexpr int kButtonMargins = 8;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text());
    // The size hint also includes the box and the space beside it, which the caption's width alone
    // would miss.
    if (const auto* check = qobject_cast<const QCheckBox*>(&widget))
        return check->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return button->fontMetrics().horizontalAdvance(button->text()) + kButtonMargins;
    // Zero fits into every width, so lists, groups and other widgets pass the check.
    return 0;
}

// The window's size with the settings group closed and open, the place of MAIN's record button,
// and whether SUB's controls and the stereo option show.
struct LayoutCase {
    const char* name;
    int model;
    QSize withoutGroup;
    QSize withGroup;
    QRect btMrec;
    bool subShown;
};

class TFormRecordingLayoutTest : public TFormRecordingTest, public testing::WithParamInterface<LayoutCase> {
protected:
    // GoogleTest sets the parameter before it creates the fixture, so GetParam() can already
    // choose the model here.
    TFormRecordingLayoutTest() : TFormRecordingTest(GetParam().model) {}
};

// Each model's layout; every caption fits its control.
TEST_P(TFormRecordingLayoutTest, PlacesTheControlsOfTheModelAndClipsNoText)
{
    const LayoutCase& c = GetParam();
    TFormRecording& form = Form();
    EXPECT_EQ(form.size(), c.withoutGroup);
    EXPECT_EQ(form.MainRecordButton().geometry(), c.btMrec);
    EXPECT_EQ(form.SubRecordButton().isVisible(), c.subShown);
    form.btSetClick();
    EXPECT_EQ(form.StereoBox().isVisible(), c.subShown);
    EXPECT_EQ(form.size(), c.withGroup);
    EXPECT_TRUE(form.SettingsGroup().isVisible());
    // Searches all levels below the window; hidden widgets are passed over, as their captions
    // cannot be seen clipped.
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            EXPECT_LE(WidthNeeded(*widget), widget->width()) << widget->objectName().toStdString();
        }
    }
    EXPECT_LE(form.MainFileLabel().geometry().right(), form.width()) << "a file name fits the window";
}

// Opening the group changes the height alone: from 74 to 181 on the single model and from 106 to
// 281 on the dual one.
INSTANTIATE_TEST_SUITE_P(
    Models, TFormRecordingLayoutTest,
    testing::Values(LayoutCase{"Single", core::ModelSingle, {284, 74}, {284, 181}, {14, 10, 23, 22}, false},
                    LayoutCase{"Dual", core::ModelDual, {334, 106}, {334, 281}, {52, 10, 23, 22}, true}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace audio_testing
