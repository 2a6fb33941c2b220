#pragma once

#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace testing_support {

// The printer answers its setup with the PDF file (A4, 150 dpi) and presses Print in the
// preview, as a user printing to a file does.
inline void PrintToPdf(sheetwindow::cuiPrinter& printer, const QString& pdf)
{
    printer.SetSetupDialog([pdf](QPrinter& device, QWidget*) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf);
        device.setResolution(150);
        device.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    printer.SetPreviewHook([](sheetwindow::cuiPreview& preview) {
        QTimer::singleShot(0, &preview, [&preview] { preview.Button("Print").click(); });
    });
}

// Waits for the printer to finish its print. The bound is far above what a
// print of many pages takes on a loaded machine, where the tests that compute
// run at the lowest priority, and below the test's own limit: a print that
// has not ended by then is stuck.
inline ::testing::AssertionResult PrintEnds(const sheetwindow::cuiPrinter& printer)
{
    constexpr int boundMs = 150000;
    if (QTest::qWaitFor([&printer] { return !printer.Busy(); }, boundMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the print did not end within " << boundMs / 1000 << " s";
}

// Runs one of the PDF tools and gives what it wrote on its standard output.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, laid out as on its pages.
inline QString PdfText(const QString& pdf)
{
    return RunTool("pdftotext", {"-layout", pdf, "-"});
}

// Where each word of a PDF file's first page starts and ends, in pixels at
// the resolution.
inline std::map<QString, QRect> PdfWords(const QString& pdf, int dpi)
{
    std::map<QString, QRect> words;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const auto pixels = [dpi](const QString& points) { return static_cast<int>(std::lround(points.toDouble() * dpi / 72)); };
    for (const QRegularExpressionMatch& m : word.globalMatch(RunTool("pdftotext", {"-bbox", "-l", "1", pdf, "-"})))
        words.emplace(m.captured(5), QRect(QPoint(pixels(m.captured(1)), pixels(m.captured(2))),
                                           QPoint(pixels(m.captured(3)), pixels(m.captured(4)))));
    return words;
}

} // namespace testing_support
