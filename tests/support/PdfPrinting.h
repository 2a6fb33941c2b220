#pragma once

#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"

#include <QProcess>
#include <QString>
#include <QTimer>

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

} // namespace testing_support
