#include "ControlBarFormFixture.h"

#include "app/clone/CloneConvCommand.h"
#include "app/clone/DefaultImages.h"
#include "app/image/ImageLayout.h"
#include "app/clone/gui/TFormCloneConv.h"
#include "app/program/gui/TForm1.h"
#include "support/FakePrompts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The titles the X server holds for the program's windows (run under Xvfb
// on the xcb platform): once the control bar has named the program after
// its model, a window whose caption is its own keeps exactly that caption.
namespace program_testing {
namespace {

// A clone editor holding a default image.
class DefaultImage final : public cloning::CloneConvHost {
public:
    DefaultImage() { cloning::LoadDefaultImage(image::ModelDual, 0, image_); }
    image::cmcEeprom& CurrentImage() override { return image_; }
    int Model() const override { return image::ModelDual; }
    void StartTreeDelay() override {}
    void UpdateModified() override {}

private:
    image::cmcEeprom image_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's title as the window manager reads it (_NET_WM_NAME).
std::string ServerTitle(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), Atom(connection, "_NET_WM_NAME"),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

using WindowTitleTest = ControlBarFormTest;

TEST_F(WindowTitleTest, ADialogKeepsItsOwnCaptionAndTheBarTheProgramsTitle)
{
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        GTEST_SKIP() << "needs an X server (the test runs under xvfb-run)";
    form_->show();
    EXPECT_EQ(ServerTitle(*form_), form_->Logic().GetAppTitle());

    QWidget cloneWindow;
    DefaultImage host;
    testing_support::FakePrompts prompts;
    cloning::TFormCloneConv dialog(&cloneWindow, host, prompts);
    dialog.ShowPanel(true);
    EXPECT_EQ(ServerTitle(dialog), "Data Convert");
}

} // namespace
} // namespace program_testing
