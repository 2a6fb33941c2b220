#pragma once

namespace cells {

class cmcCellCapsule;

// The window that hosts a cell and carries out the command cells that act
// on that window (the slow-data terminal the cells of its menu). The cell
// engine offers it the capsule's cell before the clone editor's commands.
class CellOwner {
public:
    virtual ~CellOwner() = default;

    // Runs the capsule's cell (its command when the capsule carries one,
    // else only the item's state) when it is one of the owner's; false when
    // it is not.
    virtual bool RunOwnCell(cmcCellCapsule& capsule) = 0;

protected:
    CellOwner() = default;
    CellOwner(const CellOwner&) = default;
    CellOwner& operator=(const CellOwner&) = default;
};

} // namespace cells
