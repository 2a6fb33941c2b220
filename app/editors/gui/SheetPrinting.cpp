/*
 * Hands an editor's sheets to the sheet printer, asking for the application title anew before each
 * print.
 */
#include "app/editors/gui/SheetPrinting.h"

namespace editors {

// appTitle_ must stay declared before printer_, whose initializer already calls it.
SheetPrinting::SheetPrinting(QWidget& window, std::function<std::string()> appTitle, SheetFor sheetFor,
                             const core::RegistryHelper& settings, core::Prompts& prompts)
    : appTitle_(std::move(appTitle)), sheetFor_(std::move(sheetFor)), printer_(&window, appTitle_(), settings, prompts)
{
}

void SheetPrinting::PrintSheet(const std::string& spec)
{
    printer_.SetAppTitle(appTitle_());
    printer_.Print(false, sheetFor_(spec));
}

void SheetPrinting::PrintAll(const std::vector<std::string>& specs)
{
    if (specs.empty())
        return;
    printer_.SetAppTitle(appTitle_());
    // Set before Print, which is passed only the flag and the first spec's sheet.
    printer_.SpecList() = specs;
    printer_.Print(true, sheetFor_(specs.front()));
}

} // namespace editors
