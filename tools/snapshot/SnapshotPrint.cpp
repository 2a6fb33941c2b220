/*
 * Drives the print preview without a user and returns its pictures together with their file names.
 * The setup dialog is replaced by a function that prints to a PDF in a temporary folder. The
 * preview itself is operated from zero-delay timers, which run once its event loop is turning.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/RegistryHelper.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "tools/snapshot/NoPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace snapshot {

// Returns four pictures in order: preview, zoomed preview, font size dialog and print-all setting.
// Throws if the first three are not all there.
std::vector<std::pair<QString, QImage>> PrintPreviewShots(const char* spec)
{
    QWidget owner;
    owner.resize(900, 420);
    sheetwindow::SheetWindow* sheet = sheetwindow::CreateSheetForSpec(&owner, spec);
    sheet->setGeometry(owner.rect());
    sheet->Build();
    owner.show();
    QTemporaryDir scratch;
    platform::Registry store(scratch.filePath("registry").toStdString());
    const core::RegistryHelper settings(store);
    NoPrompts prompts;
    sheetwindow::cuiPrinter printer(&owner, "ZN-DYXKest", settings, prompts);
    // Returning true stands for an accepted setup dialog. The fixed A4 page keeps the layout
    // independent of the default printer.
    printer.SetSetupDialog([&scratch](QPrinter& device, QWidget*) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(scratch.filePath("preview.pdf"));
        device.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    std::vector<std::pair<QString, QImage>> shots;
    printer.SetPreviewHook([&shots](sheetwindow::cuiPreview& preview) {
        // The hook only queues the work, so that the preview can finish opening before it is
        // grabbed.
        QTimer::singleShot(0, &preview, [&shots, &preview] {
            QApplication::processEvents();
            shots.emplace_back(QStringLiteral("print-preview.png"), preview.grab().toImage());
            preview.Button("Zoom").click();
            QApplication::processEvents();
            shots.emplace_back(QStringLiteral("print-preview-zoom.png"), preview.grab().toImage());
            // Queued before FontSizeDialog is called, so that it fires while that dialog is open
            // and can grab and close it.
            QTimer::singleShot(0, &preview, [&shots] {
                QWidget* dialog = QApplication::activeModalWidget();
                // Without a modal dialog that holds a combo box no picture is added, and the count
                // check after Print then throws.
                if (!dialog || !dialog->findChild<QComboBox*>())
                    return;
                shots.emplace_back(QStringLiteral("print-preview-font-size.png"), dialog->grab().toImage());
                dialog->close();
            });
            preview.FontSizeDialog();
            // Dismisses the preview so that Print can return.
            preview.reject();
        });
    });
    printer.Print(false, sheet);
    if (shots.size() != 3)
        throw std::runtime_error("the print preview did not show");
    sheetwindow::TFormPrintSetting setting(&owner);
    setting.bankChoice = 1;
    setting.show();
    QApplication::processEvents();
    shots.emplace_back(QStringLiteral("print-all-setting.png"), setting.grab().toImage());
    return shots;
}

} // namespace snapshot
