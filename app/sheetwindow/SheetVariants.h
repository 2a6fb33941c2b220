#pragma once

#include "app/sheetwindow/cuiSheet.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sheetwindow {

// A sheet that hides column groups: the parameters are comma-separated
// decimal numbers, and a column is cut (width 0, nothing selectable) when
// one of its cells belongs to a group the user switched off; a one-pixel
// separator column left of a cut column goes with it.
class iuiSh_ColCut : public cuiSheet {
public:
    using cuiSheet::cuiSheet;

    std::string SetParams(std::string_view params) override;
    void LayoutCells(const std::string& key) override;
    // 1 when the cell's column is to be cut.
    virtual int IsCutColumn(const sheet::cmcCellObj& cell) const;

protected:
    // The decimal numbers of the parameters; a missing one reads 0.
    int Item(std::size_t index) const;
    // 1 when the cell's id lies in a group whose bit in the table is clear.
    int CutByGroups(const sheet::cmcCellObj& cell, std::span<const std::pair<int, int>> groups) const;
    void SetGroupBits(uint8_t bits) { groupBits_ = bits; }
    // The bank editors' parameters: bank, number base and the lowest bit of
    // one item per column group; a built sheet is renumbered in place.
    void TakeBankParams(std::size_t groups);
    // Another bank of the same sheet: the cells are renumbered, nothing is
    // rebuilt.
    void SwitchBank(std::string_view spec);
    int Bank() const { return Item(0); }

private:
    std::vector<int> items_;
    uint8_t groupBits_ = 0xFF;
};

// What tells the bank sheets of the two bank editors apart: the cell-id
// ranges of the column groups (bit 0 first), the bank's name and whether it
// holds a channel in use, and the name cell of a channel.
struct BankSheetKind {
    std::span<const std::pair<int, int>> groups;
    const std::string& (*bankName)(int bank);
    bool (*bankInUse)(int bank);
    int nameCategory;
    int nameCell;
};

// A bank editor's sheet: bank, number base and one item per column group;
// titled with the bank's number and name, printed only while the bank holds
// a channel in use, renumbered in place for another bank.
class BankColCutSheet : public iuiSh_ColCut {
public:
    using iuiSh_ColCut::iuiSh_ColCut;

    std::string SetParams(std::string_view params) override;
    std::string GetTitle() const override;
    bool CanPrint() const override;
    int IsCutColumn(const sheet::cmcCellObj& cell) const override;
    void ChangeSpec(std::string_view spec) override { SwitchBank(spec); }
    // The cursor to the channel's name cell.
    void GoToChannel(int number);

protected:
    virtual const BankSheetKind& Kind() const = 0;
};

// The memory channel editor's bank sheet: bank, number base and the five
// column groups (sub name, tone squelch, canceller, P25, D-STAR).
class iuiSh_ColCutDyxVora final : public BankColCutSheet {
public:
    using BankColCutSheet::BankColCutSheet;

    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;

protected:
    void HandleEvent(const sheet::cmcEvent& event) override;
    const BankSheetKind& Kind() const override;
};

// The multi-channel-monitor editor's bank sheet: bank, number base and four
// column groups (tone squelch, canceller, P25, D-STAR).
class iuiSh_ColCutDyxVoraMCM final : public BankColCutSheet {
public:
    using BankColCutSheet::BankColCutSheet;

protected:
    const BankSheetKind& Kind() const override;
};

// The clone editor's channel, scan-edge and bank sheets: group (0 to 9
// hundreds of channels, 10 scan edges, 11 to 31 banks) and number base; the
// column groups follow the clone editor's view options, none shown without
// a clone editor.
class iuiSh_ColCutDyxVoraCL final : public iuiSh_ColCut {
public:
    iuiSh_ColCutDyxVoraCL(const cells::cmcCellCapsule* baseCapsule, int cellId, int number, sheet::cmcGTex& texts,
                          std::string name);

    std::string SetParams(std::string_view params) override;
    void StyleItem(std::string_view item) override;
    bool CanPrint() const override;
    // Printed by a print of all sheets only when the clone editor's print
    // options take the sheet's pages.
    bool CanPrintInAll() const override;
    int IsCutColumn(const sheet::cmcCellObj& cell) const override;
    // Tone, canceller, P25 and D-STAR columns shown, bits 0 to 3.
    void SetViewGroups(uint8_t bits) { SetGroupBits(bits); }

private:
    int group_ = 0;
};

// The program-scan sheet of the scan settings dialog: a click on an entry
// number tells the dialog.
class iuiSh_VoraProgScan final : public cuiSheet {
public:
    using cuiSheet::cuiSheet;

    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void GoToEntry(int number);
};

// The common-settings sheet: "Only_" loop items skip the lines of options
// the receiver lacks.
class iuiSh_Common final : public cuiSheet {
public:
    using cuiSheet::cuiSheet;

    void LoopItem(std::string_view item) override;
};

} // namespace sheetwindow
