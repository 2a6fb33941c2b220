/*
 * Sets up CallRecordPanel for P25 calls and adds a "Hex" box to its option row. StoreDialogData
 * carries the box into core::Setting.p25.HexID and LoadDialogData carries it back. StyleIdColumns
 * reads the setting and not the box, so the setting has to be written first.
 */
#include "app/digital/gui/TReceiveCallPanel_P25.h"

#include "app/core/Setting.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace digital {
namespace {

constexpr int kP25PanelHeight = 299;
constexpr int kHexGap = 10;
constexpr int kDateColumn = 7;
constexpr int kEmrColumn = 10;

} // namespace

TReceiveCallPanel_P25::TReceiveCallPanel_P25(const CallRecordServices& services)
    : CallRecordPanel(services, CallRecordKind::P25, "P25 Received call record",
                      "Displays when new call signal is received.", P25GridColumns(),
                      {sheet::EvP25CallAdded, 0, sheet::EvP25CallsCleared, sheet::EvP25NamesResolved}, kP25PanelHeight)
{
    hexId_ = new QCheckBox(QStringLiteral("Hex"), this);
    // The gap takes place 1 and the box place 2, so both stand directly behind the first item of
    // the row.
    OptionRow().insertSpacing(1, kHexGap);
    OptionRow().insertWidget(2, hexId_);
    connect(hexId_, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    // item() returns null for a cell that was never set, so this loop needs the base constructor
    // to have left an item in each cell.
    for (int row = 0; row < Grid().rowCount(); ++row) {
        for (const int column : {kDateColumn, kEmrColumn})
            Grid().item(row, column)->setTextAlignment(Qt::AlignCenter);
    }
    StyleIdColumns();
    RefreshGrid();
}

void TReceiveCallPanel_P25::StoreDialogData()
{
    CallRecordPanel::StoreDialogData();
    const uint8_t hex = hexId_->isChecked() ? 1 : 0;
    // An unchanged box ends here, without restyling the cells or posting the event.
    if (hex == core::Setting.p25.HexID)
        return;
    core::Setting.p25.HexID = hex;
    StyleIdColumns();
    // StyleIdColumns changes font and alignment but no text. The event posted here is one of those
    // handed to the base class in the constructor.
    sheet::EvMan().Post(sheet::EvP25NamesResolved);
}

void TReceiveCallPanel_P25::LoadDialogData()
{
    CallRecordPanel::LoadDialogData();
    hexId_->setChecked(core::Setting.p25.HexID != 0);
}

void TReceiveCallPanel_P25::StyleIdColumns()
{
    // Starting from the grid's own font on each call brings back the normal family when "Hex" is
    // switched off.
    QFont idFont = Grid().font();
    if (core::Setting.p25.HexID)
        idFont.setFamily(QStringLiteral("Courier New"));
    for (int row = 0; row < Grid().rowCount(); ++row) {
        for (const int column : {P25UnitIdColumn, P25TgidColumn}) {
            QTableWidgetItem* cell = Grid().item(row, column);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setFont(idFont);
        }
    }
}

} // namespace digital
