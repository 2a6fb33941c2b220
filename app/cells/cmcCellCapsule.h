#pragma once

#include "app/cells/CellOwner.h"
#include "app/core/ColorNames.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/datCh.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace cells {

// Commands a capsule carries besides the keys 8, 13, 32 and the printable
// characters.
enum CellCommand : int32_t {
    CmdNone = 0,
    CmdBackspace = 8,
    CmdEnter = 13,
    CmdSpace = 32,
    CmdFirstNonKey = 128,          // commands from here up are no keys
    CmdDoubleClick = 256,          // taken as Enter
    CmdCompositionStart = 65543,   // an input-method composition starts
};

// What the engine asks of the caller after a run.
enum EditRequest : int {
    EditNothing = 0,
    EditPopupOpened = 1,           // a choice list or flag-bits dialog is to open
    EditOpenEditor = 2,            // open the in-place editor with valueText
};

// The bit of the flag-bits dialog's check cell n (1, 2, ... left to right):
// the first cell is bit 25, the 26th bit 0; cells past the 26th stand for
// no bit (-1).
int FlagBitOfCheckCell(int n);

// The flags a flag-bits dialog is to edit, in the dialog's numbering: the
// check cells first ... last, labelled by the label kind.
struct FlagBitsRequest {
    uint32_t value = 0;
    int first = 1;
    int last = 1;
    int labelKind = 0;
};

// How the sheet is to paint the cell, in place of drawing it itself.
enum class CellFill { None, Whole, LowerPart };

// The message between a sheet (or a menu, tool bar, tree or choice window)
// and the cell engine, each time a cell is drawn, a key is pressed on it, its
// editor closes or a pop-up command is chosen for it. The value-cell
// operations convert one field of the channel record between its value and
// the text a cell shows or an editor returns; each returns true when it
// changed the value.
class cmcCellCapsule {
public:
    // State flags.
    static constexpr uint8_t StateSelected = 0x01;
    static constexpr uint8_t StatePrinting = 0x02;
    static constexpr uint8_t StateWarning = 0x04;    // out: draw the warning icon
    static constexpr uint8_t StateError = 0x08;      // out: draw the error icon
    // Range flags.
    static constexpr uint8_t RangeGiven = 0x01;      // in: rangeFirst..rangeLast selected
    static constexpr uint8_t RangeReturned = 0x02;   // out: a new selection
    // Edit states.
    static constexpr int EditClosed = 1;             // the editor closed with typedText
    static constexpr int ItemPicked = 2;             // an item was picked in a choice window

    static constexpr core::ColorValue GreyText = 0xC0C0C0;

    using Callback = void (*)(void* user, cmcCellCapsule& capsule, uint32_t flags);

    // Every field 0, null or "".
    void Clear() { *this = cmcCellCapsule(); }

    bool FixedTextCell(std::span<char> field);
    bool TextCell(std::string& text, std::size_t maximum);
    // bank: the clone bank group whose free slots space and backspace step
    // through, -1 for a plain integer.
    bool IntegerCell(int32_t& value, int32_t minimum, int32_t maximum, int bank = -1);
    // value holds the shown unit times 10 to the valueDecimals; minimum and
    // maximum are in shown units. empty: the entry is empty.
    bool DecimalCell(uint32_t& value, int valueDecimals, int shownDecimals, double minimum, double maximum,
                     bool keyStepping, bool empty);
    bool HexCell(int32_t& value, int digits, bool letters = true);
    bool ChoiceCell(std::string_view list, int listCell, int32_t& value);
    // type 0: the item whose text read as a number is nearest; type 1: the
    // first item whose text starts with the typed text.
    bool ParseChoice(std::string_view list, int32_t& value, int type, int listCell);
    // Seven flags, bits first..first+6 of value, lettered from the group
    // (0 "ABCDEFG", 1 "HJKLMNO", 2 "PQRTUWY").
    bool FlagBitsCell(uint32_t& value, int first, int letterGroup);
    bool ChannelNumberCell(int32_t& value, int32_t minimum, int32_t maximum, bool empty);

    // The channel edit operations of the capsule's operation on the rows
    // firstRow..lastRow of the record's table (Copy, Paste, Move up and
    // down, Clear, Delete, Insert); cleared rows come from the template.
    void TableOperation(sheet::datCh& record, sheet::ChannelSource blank, int firstRow, int lastRow);
    // The same operations on the slots firstSlot..lastSlot of a clone bank
    // (banks A to Y, 0 to 20), the current one being the capsule's number:
    // they move the channels' places in the bank, or empty the channels.
    void BankOperation(int bank, int firstSlot, int lastSlot);

    const cmcCellCapsule* parentCapsule = nullptr;
    // The window hosting the cell (a menu's owner); nullptr for none.
    CellOwner* owner = nullptr;
    bool keyMode = false;
    const sheet::cmcCellObj* cell = nullptr;
    bool drawing = false;                 // the cell is being drawn
    int32_t caret = 0;
    int32_t selection = 0;
    int32_t command = 0;
    int32_t operation = 0;
    std::string typedText;
    std::string valueText;
    std::string_view sheetSpec;
    std::string_view sheetParameters;
    uint8_t stateFlags = 0;
    int32_t iconPosition = 0;
    int32_t editState = 0;
    bool redirect = false;
    int32_t category = 0;
    int32_t cellIndex = 0;
    int32_t number = 0;
    int32_t redirectCommand = 0;
    uint8_t rangeFlags = 0;
    int32_t rangeFirst = 0;
    int32_t rangeLast = 0;
    Callback callback = nullptr;
    void* userData = nullptr;

    // Out, for the caller: the edit request of the run, the list a choice
    // window is to show or the flags a flag-bits dialog is to edit, and how
    // to paint the cell.
    int editRequest = EditNothing;
    std::string popupList;
    std::optional<FlagBitsRequest> popupFlags;
    bool itemHidden = false;              // pop-up menu items
    bool itemDisabled = false;
    bool itemChecked = false;             // menu and tool-bar items
    bool itemRadio = false;
    bool itemCaptionFromValue = false;    // the item's caption is valueText
    bool greyText = false;
    CellFill fill = CellFill::None;
    core::ColorValue fillColour = 0;

    bool Committing() const { return editState == EditClosed; }

private:
    bool IsKey(int32_t key) const { return keyMode && command == key; }
    // The editor opens with text, all of it selected.
    void OpenEditor(std::string text);
    // The editor opens with the typed character alone, the caret after it.
    void OpenEditorWithCommand();
    void ShowValue(std::string text);
    void ChoiceKeys(std::string_view list, int listCell, int32_t& value, bool& changed);
    bool StepIntegerInBank(int32_t& value, int32_t minimum, int32_t maximum, int bank, int delta) const;

    // The block is the selected rows (or the current one) within the range
    // firstRow..lastRow of the operation.
    void Copy(sheet::datCh& record, int blockFirst, int blockLast);
    void Paste(sheet::datCh& record, int lastRow);
    void Move(sheet::datCh& record, int blockFirst, int blockLast, int firstRow, int lastRow, int direction);
    void ClearRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast);
    void DeleteRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast, int lastRow);
    void InsertRows(sheet::datCh& record, sheet::ChannelSource blank, int blockFirst, int blockLast, int lastRow);
    void MoveCursor(int row);
    void MoveSlots(int bank, int blockFirst, int blockLast, int firstSlot, int lastSlot, int direction);
    void ClearSlots(int bank, int blockFirst, int blockLast);
    void DeleteSlots(int bank, int blockFirst, int blockLast, int lastSlot);
    void InsertSlots(int bank, int blockFirst, int blockLast, int lastSlot);
    // The block of rows or slots the operation acts on within first..last.
    std::pair<int, int> Block(int current, int first, int last) const;
    void FillFromBlank(sheet::datCh& record, sheet::ChannelSource blank, int firstRow, int count);
    bool AnyInUse(const sheet::datCh& record, int firstRow, int count) const;
    void SelectRows(int firstRow, int lastRow);
};

} // namespace cells
