#pragma once

#include "app/editors/EditorServices.h"
#include "app/sheetwindow/gui/cuiPrinter.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace sheetwindow {
class SheetWindow;
}

namespace editors {

// An editor window's printing: its sheets through the sheet printer, owned
// by the window, under the application title of the moment.
class SheetPrinting final : public EditorPrinting {
public:
    // The window's sheet that shows a spec.
    using SheetFor = std::function<sheetwindow::SheetWindow*(const std::string& spec)>;

    SheetPrinting(QWidget& window, std::function<std::string()> appTitle, SheetFor sheetFor,
                  const core::RegistryHelper& settings, core::Prompts& prompts);

    sheetwindow::cuiPrinter& Printer() { return printer_; }

    void PrintSheet(const std::string& spec) override;
    // Printed with the sheet of the first spec shown in the preview.
    void PrintAll(const std::vector<std::string>& specs) override;

private:
    std::function<std::string()> appTitle_;
    SheetFor sheetFor_;
    sheetwindow::cuiPrinter printer_;
};

} // namespace editors
