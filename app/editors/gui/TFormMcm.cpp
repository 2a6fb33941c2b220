#include "app/editors/gui/TFormMcm.h"

#include "app/core/InternalFault.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"

namespace editors {
namespace {

// The View menu's column groups, in the menu's order.
constexpr std::array<ColumnItem, 4> McmColumnItems = {{
    {ColTsql, "&TSQL/DTCS"},
    {ColCanceller, "&Canceller"},
    {ColDv, "&DV"},
    {ColP25, "&P25"},
}};

constexpr BankWindowShape McmWindowShape = {
    "Multi CH Monitor", 1088, 750, "Multi Channel Monitor List (*.mul)|*.mul|All files (*.*)|*.*", "mul", 1,
    McmColumnItems,
};

} // namespace

TFormMcm::TFormMcm(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                   int32_t& fontScale, QWidget* parent)
    : BankEditorWindow(McmWindowShape, appTitle, registry, prompts, parent)
    , editor_(std::make_unique<McmEditor>(*this, *this, Printing(), prompts, registry, std::move(appTitle), fontScale))
{
    Build(*editor_);
    if (!dynamic_cast<sheetwindow::iuiSh_ColCutDyxVoraMCM*>(&SheetWindow().Sheet()))
        core::RaiseInternalFault("The monitor sheet is not a monitor bank sheet.");
    editor_->SelectBank(0);
}

TFormMcm::~TFormMcm()
{
    editor_->SaveSettings();
}

// Editing the banks while the monitor runs would change what it watches
// under it: showing the editor stops the monitor and empties its level bars.
void TFormMcm::showEvent(QShowEvent* event)
{
    rxlogic::Engines().StopMcm();
    rxlogic::Engines().ClearMcmLevels();
    BankEditorWindow::showEvent(event);
}

void TFormMcm::GoToEntry(int entry)
{
    BankSheet().GoToChannel(entry);
}

void TFormMcm::ShowBankNames()
{
    BankEditorWindow::ShowBankNames();
    if (bankNamesListener_)
        bankNamesListener_();
}

sheetwindow::iuiSh_ColCutDyxVoraMCM& TFormMcm::BankSheet()
{
    return static_cast<sheetwindow::iuiSh_ColCutDyxVoraMCM&>(SheetWindow().Sheet());
}

} // namespace editors
