#pragma once

#include "app/digital/CallGrid.h"

#include <QTableWidget>

#include <span>
#include <string>
#include <vector>

namespace digital {

// The read-only grid of a record window: the columns of its table (a width
// of 0 or less hides one), one row per shown entry, rows selected whole,
// no lines between cells.
class RecordGrid final : public QTableWidget {
public:
    static constexpr int RowHeight = 17;

    RecordGrid(QWidget* parent, std::span<const GridColumn> columns);

    // Row `row` (0 = entry 0) gets one text per column.
    void SetRow(int row, const std::vector<std::string>& texts);
    // Every cell empty.
    void ClearRows();
    // The text of a cell as shown.
    QString Text(int row, int column) const;

private:
    std::span<const GridColumn> columns_;
};

} // namespace digital
