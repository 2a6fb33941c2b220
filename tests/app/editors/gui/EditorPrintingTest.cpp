#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/editors/gui/TFormP25IdList.h"

#include "../MemChEditorFixture.h"
#include "app/memorylists/TableReset.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "support/PdfPrinting.h"

#include <QAction>
#include <QApplication>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using memory::LiveTables;

// The three list editors' windows live side by side, as in the program;
// each prints to its own PDF file through its own printer.
class EditorPrintingTest : public editors_testing::MemChEditorFixture {
protected:
    EditorPrintingTest()
    {
        core::Ram.P25Option = 1;
        const auto title = [] { return std::string(AppTitle); };
        memory_ = std::make_unique<editors::TFormMemCH>(prompts, registry, title, fontScale);
        monitor_ = std::make_unique<editors::TFormMcm>(prompts, registry, title, fontScale);
        p25_ = std::make_unique<editors::TFormP25IdList>(prompts, registry, title);
        LiveTables.McmBank = memory::BlankTemplate.McmBank;
        LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
        LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
        UseChannel(0, 0, "MEMCHAN", 145000000);
        memory::memchtable& monitored = LiveTables.McmBank[0].Ch[0];
        monitored.Used = 1;
        monitored.Name = "MONCHAN";
        monitored.Freq = 433000000;
        LiveTables.P25UnitId[0] = {1, 1001, "UNITNAME"};
        LiveTables.P25Tgid[0] = {1, 100, "TALKGRP"};
        for (QWidget* window : {static_cast<QWidget*>(memory_.get()), static_cast<QWidget*>(monitor_.get()),
                                static_cast<QWidget*>(p25_.get())})
            window->show();
        QApplication::processEvents();
    }

    // The printer answers its setup with a PDF file of its own and presses
    // Print in the preview.
    QString ToPdf(sheetwindow::cuiPrinter& printer, const char* name)
    {
        const QString pdf = QString::fromStdString((folder / name).string());
        testing_support::PrintToPdf(printer, pdf);
        return pdf;
    }

    int32_t fontScale = 80;
    std::unique_ptr<editors::TFormMemCH> memory_;
    std::unique_ptr<editors::TFormMcm> monitor_;
    std::unique_ptr<editors::TFormP25IdList> p25_;
};

TEST_F(EditorPrintingTest, EachEditorPrintsItsOwnSheetThroughItsOwnPrinter)
{
    struct Case {
        const char* what;
        std::function<sheetwindow::cuiPrinter&()> printer;
        std::function<void()> print;
        QStringList printed;
        QStringList notPrinted;
    };
    const Case cases[] = {
        {"memory bank", [&]() -> sheetwindow::cuiPrinter& { return memory_->Printer(); },
         [&] { memory_->MenuAction("&Current Bank...")->trigger(); }, {"MEMCHAN"}, {"MONCHAN"}},
        {"monitor bank", [&]() -> sheetwindow::cuiPrinter& { return monitor_->Printer(); },
         [&] { monitor_->MenuAction("&Current Bank...")->trigger(); }, {"MONCHAN"}, {"MEMCHAN"}},
        {"talkgroup list", [&]() -> sheetwindow::cuiPrinter& { return p25_->Printer(); },
         [&] {
             p25_->Tabs().setCurrentIndex(1);
             p25_->MenuAction("&Current List...")->trigger();
         },
         {"TALKGRP"}, {"UNITNAME"}},
        {"both ID lists", [&]() -> sheetwindow::cuiPrinter& { return p25_->Printer(); },
         [&] { p25_->MenuAction("&All Lists...")->trigger(); }, {"UNITNAME", "TALKGRP"}, {}},
        {"all monitor banks", [&]() -> sheetwindow::cuiPrinter& { return monitor_->Printer(); },
         [&] { monitor_->MenuAction("&All Banks...")->trigger(); }, {"MONCHAN"}, {"MEMCHAN"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString pdf = ToPdf(c.printer(), (std::to_string(n++) + ".pdf").c_str());
        c.print();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.printer().Busy(); }, 30000)) << c.what;
        const QString text = testing_support::PdfText(pdf);
        for (const QString& name : c.printed)
            EXPECT_TRUE(text.contains(name)) << c.what << ": " << name.toStdString();
        for (const QString& name : c.notPrinted)
            EXPECT_FALSE(text.contains(name)) << c.what << ": " << name.toStdString();
    }
}

// Printing to a PDF file needs no printer. A print set up for the system's
// printers on a system without one (as the test machine is) ends at the
// "No printer is found." box: no preview, nothing printed, the editor
// usable.
TEST_F(EditorPrintingTest, APrintForTheSystemsPrinterWithoutOneShowsNoPrinterIsFound)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    sheetwindow::cuiPrinter& printer = memory_->Printer();
    bool previewed = false;
    printer.SetSetupDialog([](QPrinter& device, QWidget*) {
        device.setOutputFileName(QString());
        device.setOutputFormat(QPrinter::NativeFormat);
        return true;
    });
    printer.SetPreviewHook([&previewed](sheetwindow::cuiPreview& preview) {
        previewed = true;
        QTimer::singleShot(0, &preview, [&preview] { preview.reject(); });
    });
    memory_->MenuAction("&Current Bank...")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "No printer is found.\nInstall a printer or check the connection, etc.");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Error);
    EXPECT_FALSE(previewed);
    EXPECT_FALSE(printer.Busy());
    EXPECT_TRUE(memory_->isEnabled());

    prompts.shown.clear();
    const QString pdf = ToPdf(printer, "file.pdf");
    memory_->MenuAction("&Current Bank...")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printer.Busy(); }, 30000));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(testing_support::PdfText(pdf).contains("MEMCHAN"));
}

} // namespace
