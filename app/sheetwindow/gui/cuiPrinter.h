#pragma once

#include "app/sheetwindow/SheetPages.h"
#include "app/sheetwindow/PrintFontSetting.h"
#include "app/sheetwindow/SheetPaginator.h"

#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QPainter;
class QWidget;

namespace core {
class Prompts;
}

namespace sheetwindow {

class cuiPreview;
class QtPageSurface;
class SheetWindow;

// Prints the sheet of an editor, or every sheet of its spec list, after
// the printer setup dialog and the print preview. One sheet prints at
// once; all sheets print one per 50-ms tick, so that the printing window's
// Cancel can stop between sheets. A cancelled document is thrown away: a
// file being printed to is left as it was. A sheet prints when its
// CanPrintInAll holds. Printing to a PDF file needs no printer; a print set
// up for the system's printers when none is installed ends at the "No
// printer is found." box.
class cuiPrinter final : public QObject {
public:
    static constexpr int TaskMs = 50;

    // The print font size comes from the settings, and the size chosen in
    // the preview goes back to them when the preview closes; a missing
    // printer is told through the prompts.
    cuiPrinter(QWidget* owner, std::string appTitle, const core::RegistryHelper& settings, core::Prompts& prompts);
    ~cuiPrinter() override;

    // The specs printed by Print(true, ...), filled by the editor.
    std::vector<std::string>& SpecList() { return specs_; }
    // The title on the pages and the printer's windows.
    void SetAppTitle(std::string appTitle) { appTitle_ = std::move(appTitle); }
    QPrinter& Printer() { return printer_; }
    int& FontPoints() { return fontPoints_; }
    // The printer setup dialog; true to go on. The system's by default.
    void SetSetupDialog(std::function<bool(QPrinter&, QWidget*)> dialog) { setupDialog_ = std::move(dialog); }
    // Called with the preview before it shows (tests answer it).
    void SetPreviewHook(std::function<void(cuiPreview&)> hook) { previewHook_ = std::move(hook); }

    // all = false prints the sheet's spec, true every spec of the list.
    void Print(bool all, SheetWindow* sheet);
    bool Busy() const { return printingAll_ || printingWindow_; }
    QDialog* PrintingWindow() const { return printingWindow_; }
    void Cancel() { cancel_ = true; }

private:
    bool PrinterMissing() const;
    QDialog* MakePrintingWindow();
    void ShowPrintingWindow();
    bool ShowPreview(bool all, const std::string& spec);
    // The paper's size in the printer's pixels.
    QSize PagePixels() const;
    void OnPrintTask();
    bool BeginDocument();
    void EndDocument();
    void Finish();
    int PrintSpec(const std::string& spec);

    QWidget* owner_;
    std::string appTitle_;
    const core::RegistryHelper& settings_;
    // The widths of the sheet given to print, and of its spec list.
    ScreenColWidths widths_;
    core::Prompts& prompts_;
    bool cancel_ = false;
    bool printingAll_ = false;
    CellRect printable_;
    std::size_t nextSpec_ = 0;
    QPrinter printer_{QPrinter::HighResolution};
    QPointer<QDialog> printingWindow_;
    std::string sheetSpec_;
    std::vector<std::string> specs_;
    QTimer task_;
    PrintFontSetting fontSetting_;
    int fontPoints_;
    std::function<bool(QPrinter&, QWidget*)> setupDialog_;
    std::function<void(cuiPreview&)> previewHook_;
    // The document under way.
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtPageSurface> surface_;
    std::unique_ptr<SheetPaginator> paginator_;
    QString target_;
    QString partial_;
};

} // namespace sheetwindow
