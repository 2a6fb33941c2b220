/*
 * Runs the clone editor's data check cells and common setting cells. Each entry point takes a cell
 * number and returns false when the cell is not its own, so a caller can try elsewhere. Check
 * cells load channels from the clone image and add warning or error flags to the capsule. Setting
 * cells read the image, pass the value to one of the capsule's cell methods, and write it back
 * only when that method returns true.
 */
#include "app/cells/CloneSheetCells.h"

#include "app/cells/CellServices.h"
#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"

#include <array>
#include <string_view>

namespace cells {
namespace {

using namespace sheet;
namespace layout = image::layout;

// --- data check ------------------------------------------------------------

constexpr int ChannelsPerPage = 100;

// Flags are only added, so one bad channel marks its whole page and later good ones do not clear
// it. A channel can set both the warning and the error.
void MarkChannel(cmcCellCapsule& c, const datCh& channel, bool bankConflictIsError)
{
    if (channel.IsOutOfRange())
        c.stateFlags |= cmcCellCapsule::StateWarning;
    if (channel.HasBadFrequency() || (bankConflictIsError && channel.HasBankConflict(CloneImage())))
        c.stateFlags |= cmcCellCapsule::StateError;
}

// A page of the memory sheets: a hundred channel rows, the scan edges last.
void CheckChannelPage(cmcCellCapsule& c, int page)
{
    datCh channel(&CloneImage());
    // Page 10 covers rows 1000 to 1099.
    for (int row = page * ChannelsPerPage; row < (page + 1) * ChannelsPerPage; ++row) {
        channel.Load(KindCloneCh, row);
        MarkChannel(c, channel, true);
    }
}

// The channels the bank map places in the bank's slots; a slot claimed by
// two channels shows on the channels' own pages.
void CheckBank(cmcCellCapsule& c, int bank)
{
    datCh channel(&CloneImage());
    for (int slot = 0; slot < layout::ChannelsPerBankGroup; ++slot) {
        const int row = image::GetBankSlot(CloneImage(), bank, slot);
        // An empty or contested slot gives a value beyond the channel rows, which must not reach
        // Load.
        if (row >= layout::ChannelRowCount)
            continue;
        channel.Load(KindCloneCh, row);
        MarkChannel(c, channel, false);
    }
}

// --- common settings -------------------------------------------------------

// Where a setting lives: its byte for MAIN and for SUB (the same byte when
// the setting is common), and the bit within it, -1 for the whole byte.
struct SettingPlace {
    // Indexed by the receiver number, MAIN first and SUB second.
    std::array<int, 2> address;
    int bit = -1;
    bool isSigned = false;
};

// An empty dualList means that the dual-receiver model shares the ordinary list.
struct CommonSetting {
    int cell;
    SettingPlace place;
    std::string_view list;
    std::string_view dualList;      // the dual-receiver model's list, when it has its own
    bool redrawsAll = false;        // the bank-link cells follow the link switch
};

constexpr int MainFlags = layout::ReceiverBlocks + 61;
// The SUB block follows the MAIN block with the same layout, so a SUB address is the MAIN one plus
// the block size.
constexpr int SubFlags = layout::ReceiverBlocks + layout::ReceiverBlockSize + 61;
constexpr int MainWeatherChannel = layout::ReceiverBlocks + layout::WeatherChannel;
constexpr int SubWeatherChannel = MainWeatherChannel + layout::ReceiverBlockSize;

constexpr SettingPlace Common(int address)
{
    return {{address, address}};
}

constexpr std::string_view OnOff = "GI_Sheet_Sel_Misc_OnOff";

// An entry built with Common, or with the same address twice, gives both receivers one value; two
// addresses keep them apart. Several entries use different bits of the same flags byte, so a new
// bit entry must not reuse a bit already taken there.
constexpr CommonSetting CommonSettings[] = {
    {CL_Common_Beep, Common(41255), OnOff, {}},
    {CL_Common_BeepLevel, Common(41256), "GI_Sheet_Sel_Com_19", {}},
    {CL_Common_Dimmer, Common(41258), "GI_Sheet_Sel_Com_Bright", "GI_Sheet_Sel_Com_BrightVora"},
    {CL_Common_Color, Common(41259), "GI_Sheet_Sel_Com_Color", "GI_Sheet_Sel_Com_ColorVora"},
    {CL_Common_Contrast, Common(41260), "GI_Sheet_Sel_Com_19", {}},
    {CL_Common_MemoryName, {{MainFlags, MainFlags}, 5}, OnOff, {}},
    {CL_Common_Edge, {{41349, 41354}}, "GI_Sheet_Sel_Com_Edge", {}},
    {CL_Common_Resume, {{41261, 41312}}, "GI_Sheet_Sel_Com_Resume", {}},
    {CL_Common_SkipArea, Common(41295), OnOff, {}},
    {CL_Common_SkipScan, {{41284, 41313}}, OnOff, {}},
    {CL_Common_Link, {layout::BankLink}, OnOff, {}, true},
    {CL_Common_WxAlert, {{41287, 41288}}, OnOff, {}},
    {CL_Common_WxCh, {{MainWeatherChannel, SubWeatherChannel}}, "GI_Sheet_Sel_Com_WxCh", {}},
    {CL_Common_AutoPowerOff, Common(41257), "GI_Sheet_Sel_Com_AutoPowerOff", {}},
    {CL_Common_SqlDelay, Common(41291), "GI_Sheet_Sel_Com_SqlDelay", {}},
    {CL_Common_NB, {{MainFlags, SubFlags}, 4}, OnOff, {}},
    {CL_Common_AGC, {{MainFlags, SubFlags}, 2}, "GI_Sheet_Sel_Com_Agc", {}},
    {CL_Common_AFC, {{41285, 41286}}, OnOff, {}},
    {CL_Common_IfShift, {{41289, 41289}, -1, true}, "GI_Sheet_Sel_Com_IfShift", {}},
    {CL_Common_ANF, Common(41292), OnOff, {}},
    {CL_Common_NR, Common(41293), "GI_Sheet_Sel_Com_NR", {}},
    {CL_Common_DV_Baud, Common(41303), "GI_Sheet_Sel_Com_DVBaud", {}},
    {CL_Common_DV_Monitor, Common(41298), "GI_Sheet_Sel_Com_DVMonitor", {}},
    {CL_Common_DV_Standby, Common(41300), OnOff, {}},
    {CL_Common_DV_AtCall, Common(41301), OnOff, {}},
    {CL_Common_DV_AtMess, Common(41299), OnOff, {}},
    {CL_Common_DV_OptUniPow, Common(41296), "GI_Sheet_Sel_Com_OptUniPow", {}},
    {CL_Common_P25_OptUniPow, Common(41297), "GI_Sheet_Sel_Com_OptUniPow", {}},
    {CL_Common_P25_RxIdDisp, Common(41304), OnOff, {}},
    // Stored inverted: 0 is on; the list says so.
    {CL_Common_SingleWatch, Common(41305), "GI_Sheet_Sel_Misc_OnOff_I", {}},
    {CL_Common_Diversity, Common(41290), OnOff, {}},
    {CL_Common_DigiOptSet, Common(41294), OnOff, {}},
};

// The cells that edit each receiver's bank-scan selection, one per group of
// bank letters.
struct FlagGroupCell {
    int cell;
    int group;
};

constexpr FlagGroupCell FlagGroupCells[] = {{CL_Common_AG, 0}, {CL_Common_HO, 1}, {CL_Common_PY, 2}};

int32_t ReadSetting(const SettingPlace& place, int receiver)
{
    const uint8_t byte = CloneImage().GetByte(place.address[static_cast<std::size_t>(receiver)]);
    // A bit setting reads as 0 or 1: byte 0x20 with bit 5 gives 1. A signed whole byte is widened
    // with its sign, so 0xFF reads as -1 and not 255.
    if (place.bit >= 0)
        return (byte >> place.bit) & 1;
    return place.isSigned ? static_cast<int8_t>(byte) : byte;
}

void WriteSetting(const SettingPlace& place, int receiver, int32_t value)
{
    const int address = place.address[static_cast<std::size_t>(receiver)];
    uint8_t byte = static_cast<uint8_t>(value);
    // The byte is read again and only one bit changed, because its other bits belong to other
    // settings. Turning bit 4 on in 0x04 stores 0x14, leaving bit 2 as it was.
    if (place.bit >= 0) {
        const auto mask = static_cast<uint8_t>(1u << place.bit);
        const uint8_t old = CloneImage().GetByte(address);
        byte = static_cast<uint8_t>(value ? old | mask : old & ~mask);
    }
    CloneImage().SetByte(address, byte);
}

void RunChoiceSetting(cmcCellCapsule& c, const CommonSetting& setting, int receiver)
{
    const bool dual = core::Common.mtype == image::ModelDual;
    const std::string_view list = dual && !setting.dualList.empty() ? setting.dualList : setting.list;
    int32_t value = ReadSetting(setting.place, receiver);
    if (!c.ChoiceCell(list, Flex0, value))
        return;
    WriteSetting(setting.place, receiver, value);
    // The bank flag cells are grey or not according to the link byte, so they have to be drawn
    // again when it changes.
    if (setting.redrawsAll)
        EvMan().Post(EvRedrawAllCells, 0, 0);
}

// The image holds one byte per bank, while the cell works on one bit per bank. The bytes are
// packed into flags, with bank 0 in bit 0, and unpacked again after an edit.
void RunBankFlags(cmcCellCapsule& c, int group, int receiver)
{
    image::cmcEeprom& image = CloneImage();
    const int first = layout::BankScanSelect[static_cast<std::size_t>(receiver)];
    uint32_t flags = 0;
    for (int bank = 0; bank < layout::BankGroupCount; ++bank) {
        if (image.GetByte(first + bank))
            flags |= 1u << bank;
    }
    if (c.FlagBitsCell(flags, group * layout::BankLettersPerGroup, group)) {
        // Writes the bytes of every bank, not just those of the cell's group. The other groups
        // keep their state, but a nonzero byte is stored back as 1.
        for (int bank = 0; bank < layout::BankGroupCount; ++bank)
            image.SetByte(first + bank, (flags >> bank) & 1);
    }
    // Set on each run, edited or not: the flags are grey while the receiver's bank link is off,
    // yet still pass through the edit above.
    c.greyText = image.GetByte(layout::BankLink[static_cast<std::size_t>(receiver)]) == 0;
}

void RunComment(cmcCellCapsule& c)
{
    // A fixed-length field without a terminator added here, so it must be handled by its length
    // and not as a C string.
    std::array<char, layout::CommentLength> comment{};
    image::cmcEeprom& image = CloneImage();
    image.ReadBytes(layout::Comment, std::span(reinterpret_cast<uint8_t*>(comment.data()), comment.size()));
    if (c.FixedTextCell(comment))
        image.WriteBytes(layout::Comment, std::span(reinterpret_cast<const uint8_t*>(comment.data()), comment.size()));
}

} // namespace

bool RunCloneCheckCell(cmcCellCapsule& c, int cell)
{
    // Relies on the cell numbers of a range being consecutive, in page or bank order: the distance
    // from the first one is the page or bank itself.
    if (cell >= CL_Check_MemoryCH0 && cell <= CL_Check_MemoryCHS) {
        CheckChannelPage(c, cell - CL_Check_MemoryCH0);
        return true;
    }
    if (cell >= CL_Check_BankCHA && cell <= CL_Check_BankCHY) {
        CheckBank(c, cell - CL_Check_BankCHA);
        return true;
    }
    return false;
}

bool RunCommonSettingCell(cmcCellCapsule& c, int cell, int receiver)
{
    // Any value other than SUB counts as MAIN, which keeps the index within the two-entry address
    // arrays.
    receiver = receiver == core::RxSub ? core::RxSub : core::RxMain;
    for (const CommonSetting& setting : CommonSettings) {
        if (setting.cell == cell) {
            RunChoiceSetting(c, setting, receiver);
            return true;
        }
    }
    // Bank flags and the comment are handled apart from the table, because they span several bytes
    // and do not fit a SettingPlace.
    for (const FlagGroupCell& flags : FlagGroupCells) {
        if (flags.cell == cell) {
            RunBankFlags(c, flags.group, receiver);
            return true;
        }
    }
    if (cell == CL_Common_COMMENT) {
        RunComment(c);
        return true;
    }
    return false;
}

} // namespace cells
