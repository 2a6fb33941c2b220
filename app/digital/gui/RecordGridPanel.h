#pragma once

#include "app/digital/CallGrid.h"

#include <QFrame>

#include <span>

namespace digital {

class RecordGrid;

// The raised panel of a record window that holds its grid, with a margin
// around it; the grid is written in Verdana.
class RecordGridPanel final : public QFrame {
public:
    RecordGridPanel(QWidget* parent, std::span<const GridColumn> columns);

    RecordGrid& Grid() { return *grid_; }

private:
    RecordGrid* grid_;
};

} // namespace digital
