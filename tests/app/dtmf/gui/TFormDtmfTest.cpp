/*
 * Drives the DTMF window of either receiver with simulated mouse and keyboard input and checks
 * both what it shows and what it changes in core::Dtmf. A click goes through the bound key images
 * to the decoder or entry code, which raises refresh flags; the digits and the window's height
 * follow when Redraw hands those flags to the display engine. Opening a window loads its stored
 * state and closing it saves it, so tests that need a certain detail or index state set it after
 * Open. The last test leaves this window aside and runs the real remote actions.
 */
#include "app/dtmf/gui/TFormDtmf.h"

#include "../../audio/AudioTestData.h"
#include "../../audio/ScriptedWaveDevices.h"
#include "../DtmfFixture.h"
#include "app/audio/TVoicePlay.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/RegistryHelper.h"
#include "app/display/LcdEngine.h"
#include "app/dtmf/gui/DtmfRemoteActions.h"
#include "app/dtmf/gui/TFormDtmfMes.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/OperationDispatch.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "support/Eventually.h"
#include "support/TitleStripMouse.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

namespace dtmf_testing {
namespace {

using testing::ElementsAre;

constexpr auto UserHive = platform::Hive::CurrentUser;

// A receiver's DTMF window shown, painting the display engine's calls, its
// keys bound, with the open dialog answered by a chosen file.
class TFormDtmfTest : public DtmfTest {
protected:
    // Key, LCD and key-light state is global and outlives a test, so it is put back to its start
    // before a window exists.
    TFormDtmfTest()
    {
        panels::ResetPanelKeyState();
        display::ResetLcd();
        display::ResetKeyStates();
    }

    ~TFormDtmfTest() override
    {
        // Must run here, before the members and the base fixture go: closing saves core::Dtmf to
        // the registry in the temporary folder, and the base fixture then clears the one and gives
        // up the other.
        Close();
        panels::ResetPanelKeyState();
    }

    dtmf::TFormDtmf& Open(int rx)
    {
        // make_unique builds the new window before the assignment destroys the old one, so without
        // this the new window would load its state before the old one had saved it.
        Close();
        if (rx == core::RxMain)
            form = std::make_unique<dtmf::TFormDtmf>(sheets, registry);
        else
            form = std::make_unique<dtmf::TFormDtmfSub>(sheets, registry);
        form->SetFileChooser([this](int action, const std::filesystem::path&) {
            asked.push_back(action);
            return chosen;
        });
        display::InstallLcdPainter(form.get());
        panels::BindKeyImages(*form);
        form->show();
        return *form;
    }

    // The window with its detail area open, as its Set key leaves it.
    dtmf::TFormDtmf& OpenWithDetail(int rx)
    {
        dtmf::TFormDtmf& window = Open(rx);
        // Set after Open, since opening the window replaces this flag with the stored value; the
        // redraw then opens the detail area.
        core::Dtmf[rx].DtmfDetailOpen = 1;
        core::SetRefreshFlag();
        Redraw();
        return window;
    }

    void Close()
    {
        if (!form)
            return;
        // The key images and the painter refer to the window, so both are let go before reset
        // destroys it.
        panels::ClearKeyImages();
        display::InstallLcdPainter(nullptr);
        form.reset();
    }

    // The LCD timer's tick: what changed is drawn.
    static void Redraw()
    {
        // The flags are copied and cleared before drawing, so a flag raised while drawing remains
        // for the next Redraw instead of being lost.
        const uint8_t refresh = core::RefreshFlags;
        core::RefreshFlags = 0;
        display::TimerLcd(refresh);
    }

    void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget, button);
        Redraw();
    }

    int ShownDigits() const
    {
        return static_cast<int>(std::count_if(form->DecodeImages().begin(), form->DecodeImages().end(),
                                              [](const QLabel* digit) { return digit->isVisible(); }));
    }

    // Order matters: registry is built on store, and form, declared after the sheets and registry
    // it uses, is destroyed before them.
    platform::Registry store{temp / "registry"};
    core::RegistryHelper registry{store};
    skin::ControlBarSheets sheets;
    std::unique_ptr<dtmf::TFormDtmf> form;
    std::vector<int> asked;
    std::optional<std::filesystem::path> chosen;
};

TEST_F(TFormDtmfTest, TheKeysOfEachWindowSwitchItsReceiversDecoder)
{
    for (const int rx : {core::RxMain, core::RxSub}) {
        dtmf::TFormDtmf& window = Open(rx);
        const core::dtmf_s& dtmf = core::Dtmf[rx];
        // With decoding off the remote key is refused: Remote stays 0 and the error sound is
        // played. The same key works once OnOffKey has been clicked.
        Click(&window.RemoteKey());
        EXPECT_EQ(dtmf.Remote, 0) << rx;
        EXPECT_THAT(sounds.plays, ElementsAre(testing::Pair(rxlogic::SoundErr, testing::_))) << rx;
        Click(&window.OnOffKey());
        Click(&window.RemoteKey());
        EXPECT_EQ(dtmf.Dtmf, 1) << rx;
        EXPECT_EQ(dtmf.Remote, 1) << rx;
        EXPECT_EQ(window.height(), 77) << rx;
        Click(&window.SetKey());
        EXPECT_EQ(dtmf.DtmfDetailOpen, 1) << rx;
        EXPECT_EQ(window.height(), 212) << rx;
        EXPECT_TRUE(window.TabKey(4).isVisible()) << rx;
        Click(&window.SetKey());
        EXPECT_EQ(window.height(), 77) << rx;
        EXPECT_FALSE(window.TabKey(0).isVisible()) << rx;
        sounds.plays.clear();
    }
}

TEST_F(TFormDtmfTest, TheKeysLightWithTheDecoderAndTheSelectedEntry)
{
    Open(core::RxSub);
    core::dtmf_s& sub = core::Dtmf[core::RxSub];
    sub.Dtmf = sub.Remote = sub.DtmfDetailOpen = 1;
    sub.DtmfIndex = 3;
    SetEntry(3, "1", 2, "", core::RxSub);
    // The state above was written directly, without a refresh flag, so a full draw is asked for.
    display::LcdFlags |= display::LcdDrawAll;
    display::ForceLcdUpdate();
    std::set<int> lit;
    // Walks the key codes as one unbroken run from OnOff to Detail. Index 3 counts from zero and
    // so lights Tab4, and action 2 lights Play.
    for (int code = panels::KeyDtmf2OnOff; code <= panels::KeyDtmf2Detail; ++code) {
        if (display::KeyStateDrawn[static_cast<std::size_t>(code)] & display::KeyStateLit)
            lit.insert(code);
    }
    EXPECT_EQ(lit, (std::set<int>{panels::KeyDtmf2OnOff, panels::KeyDtmf2Remote, panels::KeyDtmf2Set,
                                  panels::KeyDtmf2Tab4, panels::KeyDtmf2Play}));
}

TEST_F(TFormDtmfTest, AKeyPressedWithTheRightButtonIsLetGoByItsRelease)
{
    dtmf::TFormDtmf& window = Open(core::RxMain);
    Click(&window.OnOffKey(), Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
    // If the right click had switched decoding on, this click would switch it off again and Dtmf
    // would be 0.
    Click(&window.OnOffKey());
    EXPECT_EQ(core::Dtmf[core::RxMain].Dtmf, 1);
}

TEST_F(TFormDtmfTest, TheTabsAndTheActionChoiceEditTheSelectedEntry)
{
    SetEntry(2, "12#", 0, "Gate");
    dtmf::TFormDtmf& window = OpenWithDetail(core::RxMain);
    EXPECT_TRUE(window.CodeField().text().isEmpty());
    Click(&window.TabKey(2));
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfIndex, 2);
    EXPECT_EQ(window.CodeField().text(), "12#");
    EXPECT_EQ(window.PathField().text(), "Gate");

    QTest::mousePress(&window.ExeKey(), Qt::LeftButton);
    EXPECT_EQ(display::HighlightKey, panels::KeyDtmfExe);
    QTest::mouseRelease(&window.ExeKey(), Qt::LeftButton);
    EXPECT_EQ(display::HighlightKey, panels::KeyNone);
    EXPECT_EQ(core::Dtmf[core::RxMain].Actions[2].Action, 1);
    Click(&window.PlayKey(), Qt::RightButton);
    EXPECT_EQ(core::Dtmf[core::RxMain].Actions[2].Action, 1);
}

TEST_F(TFormDtmfTest, TheDetailKeyChoosesTheFileOfProgramsAndSoundsOnly)
{
    chosen = temp / "alarm.wav";
    const struct {
        const char* name;
        int rx;
        int32_t action;
        std::vector<int> asked;
        std::string path;
    } cases[] = {
        {"Message", core::RxMain, 0, {}, "old"},
        {"Program", core::RxMain, 1, {1}, (temp / "alarm.wav").string()},
        {"SoundOfSub", core::RxSub, 2, {2}, (temp / "alarm.wav").string()},
    };
    for (const auto& c : cases) {
        SetEntry(0, "1", c.action, "old", c.rx);
        asked.clear();
        // The SUB window chooses with the MAIN window's dialogs.
        dtmf::TFormDtmf main(sheets, registry);
        main.SetFileChooser([this](int action, const std::filesystem::path&) {
            asked.push_back(action);
            return chosen;
        });
        dtmf::TFormDtmf& window = c.rx == core::RxMain ? main : Open(c.rx);
        // In the MAIN cases Open is not called, so the keys of the local window have to be bound
        // here.
        panels::BindKeyImages(window);
        window.show();
        Click(&window.DetailFileKey());
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(core::Dtmf[c.rx].Actions[0].Path, c.path) << c.name;
        EXPECT_EQ(window.PathField().text().toStdString(), c.path) << c.name;
        // Close returns at once when form is null, as in the MAIN cases, so the key images are
        // released here before the local window is destroyed.
        panels::ClearKeyImages();
        Close();
    }
}

TEST_F(TFormDtmfTest, TheCommandTakesOnlyDtmfCharactersAndOnlyWhileTheDetailAreaIsOpen)
{
    const struct {
        const char* name;
        bool open;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"ClosedLetter", false, "e", ""},
        {"ClosedHash", false, "#", ""},
        {"OpenHash", true, "#", "#"},
        {"OpenLetterE", true, "e", ""},
        {"LowerCaseShownUpper", true, "1a2b*d", "1A2B*D"},
        {"TwentyAtMost", true, "1234567890ABCD*#12345678", "1234567890ABCD*#1234"},
    };
    for (const auto& c : cases) {
        SetEntry(0, "", 0, "");
        dtmf::TFormDtmf& window = c.open ? OpenWithDetail(core::RxMain) : Open(core::RxMain);
        window.activateWindow();
        window.CodeField().setFocus();
        QTest::keyClicks(&window.CodeField(), c.typed);
        QTest::keyClick(&window.CodeField(), Qt::Key_Return);
        EXPECT_EQ(window.CodeField().text().toStdString(), c.shown) << c.name;
        EXPECT_EQ(core::Dtmf[core::RxMain].Actions[0].Command, c.shown) << c.name;
    }
}

TEST_F(TFormDtmfTest, PastedTextIsFilteredAndThePathKeeps256Characters)
{
    dtmf::TFormDtmf& window = OpenWithDetail(core::RxMain);
    // insert changes the text in one step, so the filter cannot rely on single key presses:
    // spaces, xyz, < and > go, abc and b become capitals, leaving "123ABC#B".
    window.CodeField().insert(QStringLiteral("12 xyz 3abc#<b>"));
    EXPECT_EQ(window.CodeField().text(), "123ABC#B");
    EXPECT_EQ(core::Dtmf[core::RxMain].Actions[0].Command, "123ABC#B");
    window.PathField().insert(QString(300, QLatin1Char('p')));
    EXPECT_EQ(core::Dtmf[core::RxMain].Actions[0].Path, std::string(256, 'p'));
}

TEST_F(TFormDtmfTest, DecodedDigitsShowUpToTwentyAndGoAfterSixSecondsOfSilence)
{
    dtmf::TFormDtmf& window = Open(core::RxMain);
    dtmf::ToggleDtmfDecode(core::RxMain);
    Send("1*#");
    Redraw();
    EXPECT_EQ(ShownDigits(), 3);
    // These 22 characters make 25 with the first three, five more than the window shows.
    Send("234567890ABCD*#1234567");
    Redraw();
    EXPECT_EQ(ShownDigits(), 20);
    const QImage star = skin::SkinResources::Load("BMP_DTMF_NE");
    // Position 1 holds the "*" of the first burst. Both images are converted to one pixel format,
    // since QImage takes images of different formats as unequal.
    EXPECT_EQ(window.DecodeImages()[1]->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              star.convertToFormat(QImage::Format_RGB32));
    Silence(6000);
    Redraw();
    EXPECT_EQ(ShownDigits(), 0);
}

TEST_F(TFormDtmfTest, TheCloseButtonHidesTheWindowAndTheDecoderGoesOn)
{
    dtmf::TFormDtmf& window = Open(core::RxMain);
    dtmf::ToggleDtmfDecode(core::RxMain);
    QTest::mouseClick(&window.CloseImage(), Qt::RightButton);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(&window.CloseImage(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // The decoding state lives in core::Dtmf and not in the window, so a hidden window does not
    // stop the text from growing.
    Send("5");
    EXPECT_EQ(Digits(), "5");
}

// The title strip moves each window while the button is held, and only
// then.
TEST_F(TFormDtmfTest, TheTitleStripMovesTheWindowOnlyWhileTheButtonIsHeld)
{
    for (const int rx : {core::RxMain, core::RxSub}) {
        SCOPED_TRACE(rx);
        testing_support::ExpectTitleStripMovesOnlyWhileHeld(Open(rx), {120, 10});
    }
}

TEST_F(TFormDtmfTest, TheWindowKeepsItsStateInTheRegistry)
{
    store.WriteDword(UserHive, core::SettingsKey("\\Display\\dtmf2"), "Open", 1);
    store.WriteDword(UserHive, core::SettingsKey("\\Setting\\dtmf2"), "Index", 7);
    // The stored Open of 1 is taken over, while index 7, beyond the last entry, becomes 0. The
    // height is already right without a Redraw.
    Open(core::RxSub);
    EXPECT_EQ(core::Dtmf[core::RxSub].DtmfDetailOpen, 1);
    EXPECT_EQ(core::Dtmf[core::RxSub].DtmfIndex, 0);
    EXPECT_EQ(form->height(), 212);
    core::Dtmf[core::RxSub].DtmfIndex = 3;
    form->windowVisible = true;
    Close();
    EXPECT_EQ(store.ReadDword(UserHive, core::SettingsKey("\\Display\\dtmf2"), "Visible"), 1u);
    EXPECT_EQ(store.ReadDword(UserHive, core::SettingsKey("\\Setting\\dtmf2"), "Index"), 3u);

    // The SUB window of the single-receiver model keeps what was stored.
    core::Common.mtype = 0;
    Open(core::RxSub);
    // This index differs from the stored 3, so a save on closing would show up in the check below.
    core::Dtmf[core::RxSub].DtmfIndex = 1;
    Close();
    EXPECT_EQ(store.ReadDword(UserHive, core::SettingsKey("\\Setting\\dtmf2"), "Index"), 3u);
}

TEST_F(TFormDtmfTest, RemoteActionsShowPlainTextAndPlayOnTheWavePlayers)
{
    dtmf::TFormDtmfMes message;
    audio_testing::ScriptedWaveDevices devices;
    audio::TVoicePlay voices(devices);
    // Building remote puts it in the place of the fixture's FakeActions, so RunDtmfAction reaches
    // message and voices; declared last, it is also destroyed before both.
    dtmf::DtmfRemoteActions remote(message, voices);
    std::ofstream(temp / "alarm.wav", std::ios::binary)
        << audio_testing::WavBytes({1, 8000, 16}, std::vector<int16_t>(800, 100));

    dtmf::RunDtmfAction({"1", 0, "<b>Gate</b> open"});
    EXPECT_TRUE(message.isVisible());
    EXPECT_EQ(message.TextLabel().textFormat(), Qt::PlainText);
    EXPECT_EQ(message.TextLabel().text(), "<b>Gate</b> open");
    dtmf::RunDtmfAction({"1", 0, "Second"});
    EXPECT_EQ(message.TextLabel().text(), "Second");
    QTest::mouseClick(&message.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(message.isVisible());

    dtmf::RunDtmfAction({"1", 2, (temp / "alarm.wav").string()});
    // The player may open its output after RunDtmfAction has returned, so the check waits for it.
    EXPECT_TRUE(testing_support::Eventually([&] { return devices.OpenedOutputs() == 1; }));
}

} // namespace
} // namespace dtmf_testing
