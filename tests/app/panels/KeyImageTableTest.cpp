/*
 * Checks which window and image each key code is bound to under the three panel arrangements. Each
 * test writes the arrangement into the shared rxlogic::ControlBar, calls BindKeyImages with a fake
 * image source, and then looks codes up through KeyImageOf. The fake makes an image for whatever
 * it is asked, so a code without an image was left out by the binding and not by the source. The
 * bindings outlast a test, which is why the fixture clears them when it goes.
 */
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

// Keeps the window and name it was requested under, so a test can tell which request led to a
// binding. The test sets cursorOver by hand in place of a real cursor.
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
        // For a new pair operator[] inserts a null pointer, which the next step fills. A repeated
        // request therefore gets the same object, and the map keeps ownership of it.
        auto& image = images_[{window, std::string(name)}];
        if (!image)
            image = std::make_unique<FakeImage>(window, std::string(name));
        return image.get();
    }

private:
    // Mutable because FindImage is const but adds images on demand. The raw pointers handed out
    // are valid only while this object lives.
    mutable std::map<std::pair<PanelWindow, std::string>, std::unique_ptr<FakeImage>> images_;
};

class KeyImageTableTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the bindings are dropped while `windows`
    // still owns the images they point to. Resetting ControlBar keeps one test's arrangement out
    // of the next.
    ~KeyImageTableTest() override
    {
        ClearKeyImages();
        rxlogic::ControlBar = {};
    }

    void Bind(int32_t arrangement)
    {
        // The mode has to be in place first, since it is what makes one call of BindKeyImages
        // differ from another.
        rxlogic::ControlBar.PanelMode = arrangement;
        BindKeyImages(windows);
    }

    static int BoundCount()
    {
        int count = 0;
        // LastImageKey itself is included. It must stay below 65535, or the 16-bit counter would
        // wrap and the loop would not end.
        for (uint16_t code = 0; code <= LastImageKey; ++code)
            count += KeyImageOf(code) ? 1 : 0;
        return count;
    }

    FakeWindows windows;
};

// One expectation: under `arrangement`, `code` is bound to `image` in `window`. With None as the
// window the name is not compared, so those rows hold nullptr.
struct BindingCase {
    const char* name;
    int32_t arrangement;
    uint16_t code;
    PanelWindow window;   // None: the key has no image there
    const char* image;
};
using testing_support::PrintTo;

// Some codes appear under two arrangements to show the difference: KeySubAgc has no image with
// PanelComponents but is ImageLcSafg in the Simple window with PanelCompact.
const BindingCase BindingCases[] = {
    {"TunerDup", rxlogic::PanelComponents, KeyMainDup, PanelWindow::Tune, "ImageMdup"},
    {"TunerSubMw", rxlogic::PanelComponents, KeySubMw, PanelWindow::Tune, "ImageSmw"},
    {"TunerEnt", rxlogic::PanelComponents, KeyEnt, PanelWindow::Tune, "Image26"},
    {"ModePanelDsql", rxlogic::PanelComponents, KeyDsql, PanelWindow::Mode, "ImageDSQL"},
    {"ComponentsHaveNoSubFunctionKeys", rxlogic::PanelComponents, KeySubAgc, PanelWindow::None, nullptr},
    {"ScanPanelSubStop", rxlogic::PanelComponents, KeySubScanStop, PanelWindow::MeterScan, "ImageSStop"},
    {"ComponentsHaveNoCompactFields", rxlogic::PanelComponents, KeyMainModeMenu, PanelWindow::None, nullptr},
    {"ReceiverPanelPoint", rxlogic::PanelReceiver, KeyDecimal, PanelWindow::Receiver, "ImageDecimal"},
    {"ReceiverPanelHasNoSubMemoryKeys", rxlogic::PanelReceiver, KeySubChUp, PanelWindow::None, nullptr},
    {"ReceiverPanelHasNoSubScanKeys", rxlogic::PanelReceiver, KeySubProgScan, PanelWindow::None, nullptr},
    {"ReceiverPanelScopeDown", rxlogic::PanelReceiver, KeyScopeDown, PanelWindow::Receiver, "ImageScopeDn"},
    {"CompactHasNoTsDown", rxlogic::PanelCompact, KeyMainTsDown, PanelWindow::None, nullptr},
    {"CompactHasNoSubTsDown", rxlogic::PanelCompact, KeySubTsDown, PanelWindow::None, nullptr},
    {"CompactHasNoPad", rxlogic::PanelCompact, KeyDigit1, PanelWindow::None, nullptr},
    {"CompactTsUp", rxlogic::PanelCompact, KeyMainTsUp, PanelWindow::Simple, "ImageLcMts1"},
    {"CompactSubAgc", rxlogic::PanelCompact, KeySubAgc, PanelWindow::Simple, "ImageLcSafg"},
    {"CompactWx", rxlogic::PanelCompact, KeySubWx, PanelWindow::Simple, "ImageSwx"},
    {"CompactUsesTheScopeWindow", rxlogic::PanelCompact, KeyScopeSaveStop, PanelWindow::Scope, "ImageSaveStop"},
    {"CompactModeField", rxlogic::PanelCompact, KeySubFilterMenu, PanelWindow::Simple, "ImageLcSfilter"},
    {"DspPanelEverywhere", rxlogic::PanelReceiver, KeyDspNr, PanelWindow::Dsp, "ImageNr"},
    {"SubDtmfPanelDetail", rxlogic::PanelCompact, KeyDtmf2Detail, PanelWindow::DtmfSub, "ImageDetail"},
    {"ControlBarSub", rxlogic::PanelComponents, KeyLcdSub, PanelWindow::ControlBar, "ImageSub"},
};

class KeyImageBindingTest : public KeyImageTableTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(KeyImageBindingTest, TheArrangementBindsTheKeysImage)
{
    const BindingCase& c = GetParam();
    Bind(c.arrangement);
    // The cast holds because FakeWindows makes nothing but FakeImage objects, and a null pointer
    // stays null through it.
    const auto* image = static_cast<const FakeImage*>(KeyImageOf(c.code));
    if (c.window == PanelWindow::None) {
        EXPECT_EQ(image, nullptr);
    } else {
        // Stops the test on null, as the next two checks dereference the pointer.
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->window, c.window);
        EXPECT_EQ(image->name, c.image);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyImageBindingTest, ::testing::ValuesIn(BindingCases), CaseName());

TEST_F(KeyImageTableTest, EachArrangementBindsItsKeysAndEmptiesTheRest)
{
    // A count of 0 here also depends on earlier tests having cleared their bindings.
    EXPECT_EQ(BoundCount(), 0);
    Bind(rxlogic::PanelComponents);
    EXPECT_EQ(BoundCount(), 131);
    // There is no clear between the calls, so a drop from 131 to 117 shows that a new binding also
    // empties codes the arrangement lacks.
    Bind(rxlogic::PanelReceiver);
    EXPECT_EQ(BoundCount(), 117);
    Bind(rxlogic::PanelCompact);
    EXPECT_EQ(BoundCount(), 90);
    Bind(3);                                  // no such arrangement
    EXPECT_EQ(BoundCount(), 0);
    // Arrangement 3 left nothing bound, so the table is filled again to give ClearKeyImages
    // something to remove.
    Bind(rxlogic::PanelCompact);
    ClearKeyImages();
    EXPECT_EQ(BoundCount(), 0);
}

TEST_F(KeyImageTableTest, TheCursorCountsOnlyOverABoundImage)
{
    Bind(rxlogic::PanelCompact);
    auto* tsUp = static_cast<FakeImage*>(KeyImageOf(KeyMainTsUp));
    ASSERT_NE(tsUp, nullptr);
    EXPECT_FALSE(IsCursorOverKeyImageOf(KeyMainTsUp));
    tsUp->cursorOver = true;
    EXPECT_TRUE(IsCursorOverKeyImageOf(KeyMainTsUp));
    // KeyMainTsDown has no image in the compact arrangement, so the answer is false without an
    // image to ask.
    EXPECT_FALSE(IsCursorOverKeyImageOf(KeyMainTsDown));
    EXPECT_EQ(KeyImageOf(KeyNone), nullptr);
    EXPECT_EQ(KeyImageOf(KeyScopeTimeRight), nullptr);
}

} // namespace
