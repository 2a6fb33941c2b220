/*
 * Adds to the common bank editor window what only memory channels need: the RX Entry and MW
 * buttons, the TV preset menu and the jump to a channel. The editor object does the work; the
 * buttons and menu items merely call it. The constructor makes the editor first, then has the base
 * lay out the window around it, and last checks the sheet's type.
 */
#include "app/editors/gui/TFormMemCH.h"

#include "app/core/InternalFault.h"
#include "app/memorylists/TvPresets.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/AnsiText.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>

namespace editors {
namespace {

// The View menu's column groups, in the menu's order.
constexpr std::array<ColumnItem, MemChColumnCount> MemChColumnItems = {{
    {ColSubName, "Sub &Name"},
    {ColTsql, "&TSQL/DTCS"},
    {ColCanceller, "&Canceller"},
    {ColDv, "&DV"},
    {ColP25, "&P25"},
}};

// The window keeps a reference to this shape, and its span points into MemChColumnItems, so both
// must live as long as the program.
constexpr BankWindowShape MemChWindowShape = {
    "Memory Channel Editor", 909, 713, "Memory Channel List (*.mch)|*.mch|All files (*.*)|*.*", "mch", 2,
    MemChColumnItems,
};

} // namespace

TFormMemCH::TFormMemCH(core::Prompts& prompts, const core::RegistryHelper& registry,
                       std::function<std::string()> appTitle, int32_t& fontScale, QWidget* parent)
    : BankEditorWindow(MemChWindowShape, appTitle, registry, prompts, parent)
    , editor_(
          std::make_unique<MemChEditor>(*this, *this, Printing(), prompts, registry, std::move(appTitle), fontScale))
{
    // Called from this constructor's body because editor_ now exists and virtual calls reach this
    // class's overrides, which they would not do from the base constructor.
    Build(*editor_);
    // BankSheet casts without a check of its own and relies on this one.
    if (!dynamic_cast<sheetwindow::iuiSh_ColCutDyxVora*>(&SheetWindow().Sheet()))
        core::RaiseInternalFault("The memory sheet is not a bank sheet.");
}

TFormMemCH::~TFormMemCH()
{
    editor_->SaveSettings();
}

void TFormMemCH::AddPanelButtons(QHBoxLayout& row)
{
    // The row must already belong to a widget, which becomes the parent of both buttons.
    QWidget* pnMenu = row.parentWidget();
    row.addSpacing(12);
    btRxEntry_ = new QPushButton(QStringLiteral("RX Entry"), pnMenu);
    connect(btRxEntry_, &QPushButton::clicked, this, [this] { editor_->RxEntry(); });
    row.addWidget(btRxEntry_);
    btMW_ = new QPushButton(QStringLiteral("MW"), pnMenu);
    connect(btMW_, &QPushButton::clicked, this, [this] { editor_->MemoryWriteEntry(); });
    row.addWidget(btMW_);
}

void TFormMemCH::AddMenus()
{
    QMenu* option = menuBar()->addMenu(QStringLiteral("&Option"));
    QMenu* tv = option->addMenu(QStringLiteral("&Preset TV CH"));
    // Each action captures its own copy of preset, so it still loads the right one after the loop
    // has ended.
    for (int preset = 0; preset < memorylists::TvPresetCount; ++preset)
        tv->addAction(widgets::FromAnsi(memorylists::TvPresetName(preset)), this,
                      [this, preset] { editor_->LoadTvPreset(preset); });
}

void TFormMemCH::GoToEntry(int entry)
{
    BankSheet().GoToChannel(entry);
}

sheetwindow::iuiSh_ColCutDyxVora& TFormMemCH::BankSheet()
{
    return static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(SheetWindow().Sheet());
}

} // namespace editors
