/*
 * Shows record texts in a table that users can select from but not edit. The constructor builds
 * every cell once, and the other methods only change or read the texts of those cells. Row and
 * column numbers must therefore stay within the table, whose size is set at construction.
 */
#include "app/digital/gui/RecordGrid.h"

#include "app/widgets/AnsiText.h"
#include "app/digital/VRigRecords.h"

#include <QHeaderView>

namespace digital {

RecordGrid::RecordGrid(QWidget* parent, std::span<const GridColumn> columns)
    : QTableWidget(VRigShownCount, static_cast<int>(columns.size()), parent), columns_(columns)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // The minimum is lowered as well, since a larger style default would override the 17-pixel
    // rows.
    verticalHeader()->setMinimumSectionSize(RowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int column = 0; column < columnCount(); ++column) {
        const GridColumn& definition = columns_[static_cast<std::size_t>(column)];
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromLatin1(definition.header.data(), qsizetype(definition.header.size()))));
        // A hidden column keeps its number, so row texts must still hold a place for it.
        if (definition.width > 0)
            setColumnWidth(column, definition.width);
        else
            setColumnHidden(column, true);
        // item() returns null for a cell without an item, and the methods below use its result
        // unchecked.
        for (int row = 0; row < rowCount(); ++row)
            setItem(row, column, new QTableWidgetItem);
    }
}

void RecordGrid::SetRow(int row, const std::vector<std::string>& texts)
{
    // Surplus texts are ignored, and with too few the remaining cells keep their old text.
    for (int column = 0; column < columnCount() && column < static_cast<int>(texts.size()); ++column)
        item(row, column)->setText(widgets::FromAnsi(texts[static_cast<std::size_t>(column)]));
}

void RecordGrid::ClearRows()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            item(row, column)->setText({});
    }
}

QString RecordGrid::Text(int row, int column) const
{
    return item(row, column)->text();
}

} // namespace digital
