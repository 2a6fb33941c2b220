#include "app/digital/gui/TReceiveCallPanel_P25.h"

#include "app/core/Setting.h"
#include "app/digital/CallRecordCsv.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/digital/indVRig.h"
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
    : CallRecordPanel(services, "P25 Received call record", "Displays when new call signal is received.",
                      P25GridColumns(), {sheet::EvP25CallAdded, 0, sheet::EvP25CallsCleared, sheet::EvP25NamesResolved},
                      kP25PanelHeight)
    , store_(services.store)
{
    hexId_ = new QCheckBox(QStringLiteral("Hex"), this);
    OptionRow().insertSpacing(1, kHexGap);
    OptionRow().insertWidget(2, hexId_);
    connect(hexId_, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    for (int row = 0; row < Grid().rowCount(); ++row) {
        for (const int column : {kDateColumn, kEmrColumn})
            Grid().item(row, column)->setTextAlignment(Qt::AlignCenter);
    }
    StyleIdColumns();
    RefreshGrid();
}

std::vector<std::string> TReceiveCallPanel_P25::RowTexts(int entry) const
{
    return P25GridRow(store_.P25Calls()[static_cast<std::size_t>(entry)], core::Setting.p25.HexID != 0);
}

std::string TReceiveCallPanel_P25::CsvHeader(char separator) const
{
    return P25CsvHeader(separator);
}

std::string TReceiveCallPanel_P25::NewestCsvLine(char separator) const
{
    return P25CsvLine(store_.P25Calls()[0], separator);
}

std::string TReceiveCallPanel_P25::ExportText(char separator) const
{
    return P25CsvExport(store_.P25Calls(), separator);
}

void TReceiveCallPanel_P25::ClearStore()
{
    Store().ClearP25Calls();
}

bool TReceiveCallPanel_P25::NewestPops() const
{
    return P25CallPops(core::Setting.p25.PopCallw != 0, store_.P25Calls()[0]);
}

uint8_t& TReceiveCallPanel_P25::PopSetting()
{
    return core::Setting.p25.PopCallw;
}

void TReceiveCallPanel_P25::StoreDialogData()
{
    CallRecordPanel::StoreDialogData();
    const uint8_t hex = hexId_->isChecked() ? 1 : 0;
    if (hex == core::Setting.p25.HexID)
        return;
    core::Setting.p25.HexID = hex;
    StyleIdColumns();
    sheet::EvMan().Post(sheet::EvP25NamesResolved);
}

void TReceiveCallPanel_P25::LoadDialogData()
{
    CallRecordPanel::LoadDialogData();
    hexId_->setChecked(core::Setting.p25.HexID != 0);
}

void TReceiveCallPanel_P25::StyleIdColumns()
{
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
