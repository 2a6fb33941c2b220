#include "app/panels/KeyImageTable.h"

#include "app/panels/KeyCodes.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace panels;
using testing_support::CaseName;

class FakeImage final : public KeyImage {
public:
    FakeImage(PanelWindow shownIn, std::string imageName) : window(shownIn), name(std::move(imageName)) {}
    bool IsCursorOver() const override { return cursorOver; }
    ScreenRect Bounds() const override { return {}; }

    const PanelWindow window;
    const std::string name;
    bool cursorOver = false;
};

// Every window with every image it is asked for, made on demand.
class FakeWindows final : public KeyImageSource {
public:
    KeyImage* FindImage(PanelWindow window, std::string_view name) const override
    {
        auto& image = images_[{window, std::string(name)}];
        if (!image)
            image = std::make_unique<FakeImage>(window, std::string(name));
        return image.get();
    }

private:
    mutable std::map<std::pair<PanelWindow, std::string>, std::unique_ptr<FakeImage>> images_;
};

class KeyImageTableTest : public ::testing::Test {
protected:
    ~KeyImageTableTest() override
    {
        ClearKeyImages();
        core::ControlBar = {};
    }

    void Bind(int32_t arrangement)
    {
        core::ControlBar.PanelMode = arrangement;
        BindKeyImages(windows);
    }

    static int BoundCount()
    {
        int count = 0;
        for (uint16_t code = 0; code <= LastImageKey; ++code)
            count += KeyImageOf(code) ? 1 : 0;
        return count;
    }

    FakeWindows windows;
};

struct BindingCase {
    const char* name;
    int32_t arrangement;
    uint16_t code;
    PanelWindow window;   // None: the key has no image there
    const char* image;
};
using testing_support::PrintTo;

const BindingCase BindingCases[] = {
    {"TunerDup", core::PanelComponents, KeyMainDup, PanelWindow::Tune, "ImageMdup"},
    {"TunerSubMw", core::PanelComponents, KeySubMw, PanelWindow::Tune, "ImageSmw"},
    {"TunerEnt", core::PanelComponents, KeyEnt, PanelWindow::Tune, "Image26"},
    {"ModePanelDsql", core::PanelComponents, KeyDsql, PanelWindow::Mode, "ImageDSQL"},
    {"ComponentsHaveNoSubFunctionKeys", core::PanelComponents, KeySubAgc, PanelWindow::None, nullptr},
    {"ScanPanelSubStop", core::PanelComponents, KeySubScanStop, PanelWindow::MeterScan, "ImageSStop"},
    {"ComponentsHaveNoCompactFields", core::PanelComponents, KeyMainModeMenu, PanelWindow::None, nullptr},
    {"ReceiverPanelPoint", core::PanelReceiver, KeyDecimal, PanelWindow::Receiver, "ImageDecimal"},
    {"ReceiverPanelHasNoSubMemoryKeys", core::PanelReceiver, KeySubChUp, PanelWindow::None, nullptr},
    {"ReceiverPanelHasNoSubScanKeys", core::PanelReceiver, KeySubProgScan, PanelWindow::None, nullptr},
    {"ReceiverPanelScopeDown", core::PanelReceiver, KeyScopeDown, PanelWindow::Receiver, "ImageScopeDn"},
    {"CompactHasNoTsDown", core::PanelCompact, KeyMainTsDown, PanelWindow::None, nullptr},
    {"CompactHasNoSubTsDown", core::PanelCompact, KeySubTsDown, PanelWindow::None, nullptr},
    {"CompactHasNoPad", core::PanelCompact, KeyDigit1, PanelWindow::None, nullptr},
    {"CompactTsUp", core::PanelCompact, KeyMainTsUp, PanelWindow::Simple, "ImageLcMts1"},
    {"CompactSubAgc", core::PanelCompact, KeySubAgc, PanelWindow::Simple, "ImageLcSafg"},
    {"CompactWx", core::PanelCompact, KeySubWx, PanelWindow::Simple, "ImageSwx"},
    {"CompactUsesTheScopeWindow", core::PanelCompact, KeyScopeSaveStop, PanelWindow::Scope, "ImageSaveStop"},
    {"CompactModeField", core::PanelCompact, KeySubFilterMenu, PanelWindow::Simple, "ImageLcSfilter"},
    {"DspPanelEverywhere", core::PanelReceiver, KeyDspNr, PanelWindow::Dsp, "ImageNr"},
    {"SubDtmfPanelDetail", core::PanelCompact, KeyDtmf2Detail, PanelWindow::DtmfSub, "ImageDetail"},
    {"ControlBarSub", core::PanelComponents, KeyLcdSub, PanelWindow::ControlBar, "ImageSub"},
};

class KeyImageBindingTest : public KeyImageTableTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(KeyImageBindingTest, TheArrangementBindsTheKeysImage)
{
    const BindingCase& c = GetParam();
    Bind(c.arrangement);
    const auto* image = static_cast<const FakeImage*>(KeyImageOf(c.code));
    if (c.window == PanelWindow::None) {
        EXPECT_EQ(image, nullptr);
    } else {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->window, c.window);
        EXPECT_EQ(image->name, c.image);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyImageBindingTest, ::testing::ValuesIn(BindingCases), CaseName());

TEST_F(KeyImageTableTest, EachArrangementBindsItsKeysAndEmptiesTheRest)
{
    EXPECT_EQ(BoundCount(), 0);
    Bind(core::PanelComponents);
    EXPECT_EQ(BoundCount(), 131);
    Bind(core::PanelReceiver);
    EXPECT_EQ(BoundCount(), 117);
    Bind(core::PanelCompact);
    EXPECT_EQ(BoundCount(), 90);
    Bind(3);                                  // no such arrangement
    EXPECT_EQ(BoundCount(), 0);
    Bind(core::PanelCompact);
    ClearKeyImages();
    EXPECT_EQ(BoundCount(), 0);
}

TEST_F(KeyImageTableTest, TheCursorCountsOnlyOverABoundImage)
{
    Bind(core::PanelCompact);
    auto* tsUp = static_cast<FakeImage*>(KeyImageOf(KeyMainTsUp));
    ASSERT_NE(tsUp, nullptr);
    EXPECT_FALSE(IsCursorOverKeyImageOf(KeyMainTsUp));
    tsUp->cursorOver = true;
    EXPECT_TRUE(IsCursorOverKeyImageOf(KeyMainTsUp));
    EXPECT_FALSE(IsCursorOverKeyImageOf(KeyMainTsDown));
    EXPECT_EQ(KeyImageOf(KeyNone), nullptr);
    EXPECT_EQ(KeyImageOf(KeyScopeTimeRight), nullptr);
}

} // namespace
