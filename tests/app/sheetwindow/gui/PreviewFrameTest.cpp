#include "SheetWindowFixture.h"

#include "app/core/RegistryHelper.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "platform/Registry.h"
#include "support/ChildProcess.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The print preview on an X server with a window manager, which frames a
// window only once it is shown: the preview of a page taller than the screen
// fits the work area with that frame.
namespace sheetwindow_testing {
namespace {

constexpr int kPatienceMs = 10000;
constexpr int kProbeMs = 500;

QString Geometry(const QRect& rect)
{
    return QString("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool Framed(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

class PreviewFrame : public SheetWindowFixture {
protected:
    testing_support::TempFolder home;
    // This process's environment (the display and its authority) with an
    // empty home, so that the window manager reads no one's settings.
    std::vector<std::string> WindowManagerEnvironment() const
    {
        std::vector<std::string> environment = {"HOME=" + home.Path().string()};
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("HOME="))
                environment.emplace_back(*variable);
        }
        return environment;
    }

    testing_support::ChildProcess windowManager{
        {.arguments = {"/usr/bin/openbox"}, .environment = WindowManagerEnvironment()}};
    testing_support::TempFolder settingsFolder;
    platform::Registry store{settingsFolder.Path()};
    core::RegistryHelper settings{store};
    testing_support::FakePrompts prompts;
};

TEST_F(PreviewFrame, APageTallerThanTheScreenFitsTheWorkAreaFrameAndAll)
{
    ASSERT_TRUE(windowManager.Started()) << "openbox did not start";
    // A window shown before the manager runs is framed without Qt hearing
    // of it: a new one is shown until one is framed.
    bool managed = false;
    for (int attempt = 0; attempt < kPatienceMs / kProbeMs && !managed; ++attempt) {
        QWidget probe;
        probe.resize(200, 100);
        probe.show();
        managed = QTest::qWaitFor([&] { return Framed(probe); }, kProbeMs);
    }
    ASSERT_TRUE(managed) << "no window manager framed a window";

    for (int n = 0; n < 100; ++n)
        UseChannel(n, "CH", SteppedFrequency(n));
    Open("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    sheetwindow::cuiPrinter printer(host.get(), "ZN-DYXKest", settings, prompts);
    const QString pdf = QString::fromStdString((home / "print.pdf").string());
    printer.SetSetupDialog([&pdf](QPrinter& device, QWidget*) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf);
        device.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    bool checked = false;
    printer.SetPreviewHook([&](sheetwindow::cuiPreview& preview) {
        QTimer::singleShot(0, &preview, [&] {
            const QRect workArea = preview.screen()->availableGeometry();
            ASSERT_GT(preview.Bitmap().height(), workArea.height()) << "the page is taller than the screen";
            EXPECT_TRUE(QTest::qWaitFor([&] { return Framed(preview); }, kPatienceMs)) << "the preview was not framed";
            EXPECT_TRUE(QTest::qWaitFor([&] { return workArea.contains(preview.frameGeometry()); }, kPatienceMs))
                << "the preview, frame and all, is " << Geometry(preview.frameGeometry()).toStdString()
                << " in the work area " << Geometry(workArea).toStdString();
            checked = true;
            preview.reject();
        });
    });
    printer.Print(false, window);
    EXPECT_TRUE(checked) << "no preview showed";
    EXPECT_EQ(prompts.TakeTexts(), std::vector<std::string>{});
}

} // namespace
} // namespace sheetwindow_testing
