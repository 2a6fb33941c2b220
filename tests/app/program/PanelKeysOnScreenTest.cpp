#include "ProgramWindowsFixture.h"

#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/SkinPictures.h"
#include "app/program/gui/MenuKeyImage.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <filesystem>
#include <string>
#include <vector>

// The keys of the skinned panels as the X server shows them (run under Xvfb
// on the xcb platform): the program powered on against the simulated
// receiver, each arrangement brought by its control-bar key, and every key
// of the panels on the screen read back from the server against the sprite
// of its state.
namespace program_testing {
namespace {

class PanelKeysOnScreenTest : public ProgramWindowsTest {
protected:
    void PowerOn(sim::ReceiverIdentity identity)
    {
        StartReceiver(identity);
        StoreManualPort(kReceiverCom);
        Registry().RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
        MakeControlBar();
        panels_.emplace(*form_, prompts_);
        MakeHooks();
        // As the splash starts the program: the link, the stored layout,
        // then the bar.
        form_->InitMainFormLink();
        form_->LoadStartupState();
        form_->show();
        ASSERT_TRUE(WaitForPowerOn()) << "the receiver did not power on";
        for (QWidget* panel : {static_cast<QWidget*>(&panels_->Tune()), static_cast<QWidget*>(&panels_->Mode()),
                               static_cast<QWidget*>(&panels_->MeterScan()), static_cast<QWidget*>(&panels_->Scope())})
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, kPatienceMs)) << "a component panel did not show";
    }

    void ClickMenuKey(uint16_t code) { QTest::mouseClick(form_->MenuKey(code), Qt::LeftButton); }

    // The arrangement's key on the control bar, and its panels on the
    // screen.
    void Arrange(uint16_t key, int arrangement)
    {
        ClickMenuKey(key);
        QWidget& shown = arrangement == rxlogic::PanelReceiver  ? static_cast<QWidget&>(panels_->Receiver())
                         : arrangement == rxlogic::PanelCompact ? static_cast<QWidget&>(panels_->Compact())
                                                                : static_cast<QWidget&>(panels_->Tune());
        ASSERT_TRUE(WaitUntil([&] { return rxlogic::ControlBar.PanelMode == arrangement && shown.isVisible(); }))
            << "the arrangement " << arrangement << " did not come: in force " << rxlogic::ControlBar.PanelMode
            << ", its panel " << (shown.isVisible() ? "shown" : "hidden");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown, kPatienceMs)) << "the arrangement's panel did not show";
    }

    // The keys of the panels on the screen whose screen pixels are not
    // their sprite's, as "code:reason"; empty when every one is drawn.
    std::vector<std::string> UndrawnKeys(bool keepPictures)
    {
        std::vector<std::string> undrawn;
        const int arrangement = rxlogic::ControlBar.PanelMode;
        const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
        const skin::SpriteVariants variants{panel.dvOpt != 0, panel.regionSet != 0};
        for (uint16_t code = 0; code < panels::KeyImageCount; ++code) {
            const auto* key = dynamic_cast<const panels::KeyImageLabel*>(panels::KeyImageOf(code));
            if (!key || !key->isVisible() || !IsPanel(*key->window()))
                continue;
            const uint32_t sprite = display::KeySpriteOf(arrangement, code, display::KeyStateNow[code]);
            if (sprite == display::NoKeySprite)
                continue;
            const QPixmap& picture = panels::SkinPictures::Sprite(form_->SkinSheets(), static_cast<int>(sprite), variants);
            if (!OnScreen(*key, picture.toImage(), keepPictures ? code : -1))
                undrawn.push_back(std::to_string(code));
        }
        return undrawn;
    }

    // Waits (bounded) for every key on the screen to be drawn, and names
    // the ones that are not.
    void ExpectEveryKeyDrawn(const char* when)
    {
        std::vector<std::string> undrawn;
        if (!WaitUntil([&] { return UndrawnKeys(false).empty(); }, 5000))
            undrawn = UndrawnKeys(true);
        std::string names;
        for (const std::string& code : undrawn)
            names += code + " ";
        EXPECT_TRUE(undrawn.empty()) << when << ": keys not drawn on the screen (codes): " << names;
    }

private:
    bool IsPanel(const QWidget& window)
    {
        for (const QWidget* panel : std::initializer_list<const QWidget*>{
                 &panels_->Tune(), &panels_->Mode(), &panels_->MeterScan(), &panels_->Scope(), &panels_->Receiver(),
                 &panels_->Compact()})
            if (&window == panel && panel->isVisible())
                return true;
        return false;
    }

    // The key's rectangle as the X server holds it shows the picture where
    // the picture is opaque; the picture sits in the key as the label
    // aligns it.
    // A picture that differs is kept when `code` names the key.
    static bool OnScreen(const panels::KeyImageLabel& key, const QImage& picture, int code)
    {
        const QRect placed = QStyle::alignedRect(Qt::LeftToRight, key.alignment(), picture.size(), key.contentsRect());
        // A key smaller than its sprite shows the part that fits.
        const QRect shown = placed & key.contentsRect();
        const QPoint corner = key.mapToGlobal(shown.topLeft());
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(0, corner.x(), corner.y(), shown.width(), shown.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            picture.copy(shown.translated(-placed.topLeft())).convertToFormat(QImage::Format_ARGB32);
        if (Shows(screen, expected))
            return true;
        if (code < 0)
            return false;
        // What the screen shows and what it should, for the failure's reader.
        const std::filesystem::path artefacts = platform::ProgramFolder().parent_path() / "test-artefacts";
        std::filesystem::create_directories(artefacts);
        const QString name = QStringLiteral("undrawn-key-%1-").arg(code);
        screen.save(QString::fromStdString((artefacts / (name + "screen.png").toStdString()).string()));
        expected.save(QString::fromStdString((artefacts / (name + "sprite.png").toStdString()).string()));
        return false;
    }

    static bool Shows(const QImage& screen, const QImage& expected)
    {
        if (screen.size() != expected.size())
            return false;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                if (qAlpha(want) == 255 && (screen.pixel(x, y) & 0xFFFFFFu) != (want & 0xFFFFFFu))
                    return false;
            }
        }
        return true;
    }
};

// Every key of every panel that shows is drawn on the screen, in each
// arrangement, after power-on and after each change of arrangement.
TEST_F(PanelKeysOnScreenTest, EveryArrangementShowsItsKeysOnTheSingleReceiverModel)
{
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        GTEST_SKIP() << "needs an X server (the test runs under xvfb-run)";
    PowerOn(sim::ReceiverIdentity::Single());
    ExpectEveryKeyDrawn("components after power-on");
    Arrange(panels::KeyMenuReceiver, rxlogic::PanelReceiver);
    ExpectEveryKeyDrawn("receiver panel");
    Arrange(panels::KeyMenuCompact, rxlogic::PanelCompact);
    ExpectEveryKeyDrawn("compact panel");
    Arrange(panels::KeyMenuCompo, rxlogic::PanelComponents);
    ExpectEveryKeyDrawn("components again");
}

// On the dual-receiver model also after the SUB watch is switched and after
// a key press lights its key.
TEST_F(PanelKeysOnScreenTest, EveryArrangementShowsItsKeysOnTheDualReceiverModel)
{
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        GTEST_SKIP() << "needs an X server (the test runs under xvfb-run)";
    PowerOn(sim::ReceiverIdentity::Dual());
    ExpectEveryKeyDrawn("components after power-on");
    for (const auto& [key, arrangement] : {std::pair{panels::KeyMenuReceiver, rxlogic::PanelReceiver},
                                           std::pair{panels::KeyMenuCompact, rxlogic::PanelCompact}}) {
        Arrange(static_cast<uint16_t>(key), arrangement);
        ExpectEveryKeyDrawn(arrangement == rxlogic::PanelReceiver ? "receiver panel" : "compact panel");
        const int32_t dual = core::Common.Dual;
        ClickMenuKey(panels::KeyMenuSingleWatch);
        ASSERT_TRUE(WaitUntil([dual] { return core::Common.Dual != dual; })) << "the SUB watch did not switch";
        ExpectEveryKeyDrawn("after the SUB watch switched");
    }
    Arrange(panels::KeyMenuReceiver, rxlogic::PanelReceiver);
    // MAIN's AM key lights as MAIN goes to AM.
    auto* am = dynamic_cast<QWidget*>(panels::KeyImageOf(panels::KeyAm));
    ASSERT_NE(am, nullptr);
    // The key layer takes a key where the cursor is on it.
    QCursor::setPos(am->mapToGlobal(am->rect().center()));
    QTest::mouseClick(am, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([] { return core::Sys[core::RxMain].Mode == rxlogic::ModeAm; })) << "MAIN did not go to AM";
    ExpectEveryKeyDrawn("after the AM key");
}

} // namespace
} // namespace program_testing
