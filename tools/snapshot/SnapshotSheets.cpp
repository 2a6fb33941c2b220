/*
 * Fills the live memory tables with sample channels and units, then saves the sheets, their
 * pop-ups, the print preview and the editor windows built on them. The sheets depend on several
 * global services: timers, event manager, band plan, mode availability and built-in text.
 * SaveSheetShots installs these before the first sheet is made and removes them after the last.
 * The tables are shared by all pictures, including those of the monitor box and the clone windows,
 * so they are cleared only at the end.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/RegistryHelper.h"
#include "app/core/SettingTables.h"
#include "app/core/TimerService.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/editors/gui/TFormP25IdList.h"
#include "app/memory/BandPlanLookup.h"
#include "app/memory/LiveTables.h"
#include "app/memory/ModeFixups.h"
#include "app/memorylists/TableReset.h"
#include "app/program/gui/QtTimerService.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverLogicServices.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/FlagBitsSheet.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiFBitsR.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <stdexcept>

namespace snapshot {
namespace {

constexpr int ModeFm = 5;
constexpr int ModeWfm = 6;

// The receiver's band plan as the memory records ask it.
class ReceiverBandPlan final : public memory::BandPlanLookup {
public:
    // Registered for the object's own lifetime: the constructor installs it and the destructor
    // clears the pointer again.
    ReceiverBandPlan() { memory::InstallBandPlanLookup(this); }
    ~ReceiverBandPlan() override { memory::InstallBandPlanLookup(nullptr); }
    int GetBandIndex(uint32_t frequency, int rx) const override { return rxlogic::GetBandIndex(frequency, rx); }
    int IsOutOfRange(uint32_t frequency, int rx) const override { return rxlogic::IsOutOfRange(frequency, rx); }
};

struct SampleChannel {
    const char* name;
    uint32_t freq;
    int mode;
    const char* remark;
};

// Entry i goes to channel i of both the memory and the monitor tables, so these six occupy slots 0
// to 5. The editors' cursor at index 2 lands on FM Yokohama.
constexpr SampleChannel Channels[] = {
    {"Tokyo Airport", 118100000, ModeFm, "Tower"}, {"Marine 16", 156800000, ModeFm, ""},
    {"FM Yokohama", 84700000, ModeWfm, "Broadcast"}, {"Repeater 439.01", 439010000, ModeFm, "Local"},
    {"Calling", 145000000, ModeFm, "2 m calling"}, {"Weather", 162550000, ModeFm, "NOAA"},
};

// Clears the tables first, so it can be called again at any time and gives the same contents. The
// blank template must be filled before the loop, which copies from it.
void FillSampleTables()
{
    memory::ClearTables(memory::LiveTables);
    memorylists::FillBlankTemplate();
    for (std::size_t i = 0; i < std::size(Channels); ++i) {
        // The memory channel and the monitor channel get identical records. The blank record is
        // copied in first, since it overwrites every field, and the sample values follow.
        for (memory::memchtable* channel : {&memory::MemChannel(memory::LiveTables, static_cast<int>(i)),
                                            &memory::McmChannel(memory::LiveTables, static_cast<int>(i))}) {
            *channel = memory::MemChannel(memory::BlankTemplate, 0);
            channel->Used = 1;
            channel->Name = Channels[i].name;
            channel->Freq = Channels[i].freq;
            channel->Mode = Channels[i].mode;
            // Derived from the mode, so that a sample with another mode gets a matching filter.
            channel->Filter = core::GetDefaultFilterForMode(Channels[i].mode);
            channel->Remark = Channels[i].remark;
        }
    }
    memory::LiveTables.Bank[0].Name = "Airband";
    const char* const units[] = {"Dispatch", "Unit 12", "Fire 3"};
    // Gives the unit IDs 1001, 1018 and 1035.
    for (int i = 0; i < 3; ++i)
        memory::LiveTables.P25UnitId[static_cast<std::size_t>(i)] = {1, 1001 + 17 * i, units[i]};
}

// The spec string selects the kind of sheet and its options. The sheet is sized and built before
// the window is shown, then focused, and the events are handled so that the grab has the finished
// painting with the focus in place.
QImage SheetShot(const char* spec, QSize size)
{
    QWidget window;
    window.resize(size);
    sheetwindow::SheetWindow* sheet = sheetwindow::CreateSheetForSpec(&window, spec);
    sheet->setGeometry(window.rect());
    sheet->Build();
    window.show();
    sheet->Grid().setFocus();
    QApplication::processEvents();
    return window.grab().toImage();
}

// The tone-frequency list opened from a channel's TSQL cell.
QImage ChoiceListShot()
{
    QWidget window;
    window.resize(900, 420);
    sheetwindow::SheetWindow* sheet
        = sheetwindow::CreateSheetForSpec(&window, "[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1");
    sheet->setGeometry(window.rect());
    sheet->Build();
    window.show();
    sheet->Grid().setFocus();
    // The cell must be selected first, because the Return key acts on the current cell and opens
    // its list.
    sheet->Sheet().SelectCell(sheet::CT_Mch, sheet::CL_Mch_Tsql, 0);
    sheet->Sheet().GridKeyPress('\r');
    QApplication::processEvents();
    if (!sheet->Chooser())
        throw std::runtime_error("the choice list did not open");
    // The picture is taken before the list closes. The events handled after closing let it finish
    // while the window still exists.
    QImage image = sheet->Chooser()->grab().toImage();
    sheet->Chooser()->close();
    QApplication::processEvents();
    return image;
}

QImage FlagBitsShot()
{
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    cells::cmcCellCapsule capsule;
    // The sample value has bits 21, 23 and 25 set.
    sheetwindow::cuiFBitsR::Flags flags{0x02A00000u, 1, 7, sheetwindow::FlagBitsSheet::LabelBanksA,
                                        sheetwindow::FlagBitsSheet::DrawCheckMark};
    auto* dialog = new sheetwindow::cuiFBitsR(&owner, capsule, nullptr, flags, nullptr, {20, 20, 80, 40});
    QApplication::processEvents();
    QImage image = dialog->grab().toImage();
    // The dialog is ended through its own Cancel button, and the events are handled while the
    // owner and the capsule it refers to are still alive.
    dialog->CancelButton().click();
    QApplication::processEvents();
    return image;
}

// Questions are answered with their default button; nothing is shown.
class SilentPrompts final : public core::Prompts {
private:
    core::PromptAnswer Ask(std::string_view, core::PromptIcon, core::PromptButtons,
                           core::PromptAnswer defaultButton) override
    {
        // Never blocks, so an editor that asks something cannot hold up the run.
        return defaultButton;
    }
};

// The memory channel editor on bank 0 with the sample channels, the
// cursor on the third one.
QImage MemoryEditorShot()
{
    // An empty temporary store keeps the user's own settings out of the picture, and it is removed
    // on return.
    QTemporaryDir scratch;
    platform::Registry store(std::filesystem::path(scratch.path().toStdString()));
    const core::RegistryHelper registry(store);
    SilentPrompts prompts;
    int32_t fontScale = 80;
    editors::TFormMemCH form(prompts, registry, [] { return std::string("ZN-DYXKest"); }, fontScale);
    // Filled after the form is constructed and before it is shown, so the bank selected below has
    // the sample channels.
    FillSampleTables();
    form.show();
    form.Editor().SelectBank(0);
    // The cast is unchecked and holds only while this form's sheet is of that type. The bank is
    // selected first, as the channel number counts within it.
    static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(form.SheetWindow().Sheet()).GoToChannel(2);
    QApplication::processEvents();
    return form.grab().toImage();
}

// The multi-channel-monitor editor on bank 0 with the sample channels, the
// cursor on the third one.
QImage MonitorEditorShot()
{
    QTemporaryDir scratch;
    platform::Registry store(std::filesystem::path(scratch.path().toStdString()));
    const core::RegistryHelper registry(store);
    SilentPrompts prompts;
    int32_t fontScale = 80;
    editors::TFormMcm form(prompts, registry, [] { return std::string("ZN-DYXKest"); }, fontScale);
    // Only the bank name is set here; the channels are those that FillSampleTables left in the
    // tables.
    memory::LiveTables.McmBank[0].Name = "Airport";
    form.show();
    form.Editor().SelectBank(0);
    static_cast<sheetwindow::iuiSh_ColCutDyxVoraMCM&>(form.SheetWindow().Sheet()).GoToChannel(2);
    QApplication::processEvents();
    return form.grab().toImage();
}

// The P25 ID list window on its unit-ID tab with the sample units.
QImage P25IdListShot()
{
    QTemporaryDir scratch;
    platform::Registry store(std::filesystem::path(scratch.path().toStdString()));
    const core::RegistryHelper registry(store);
    SilentPrompts prompts;
    // The list reads the unit IDs from the live tables, so they must be filled before this is
    // called.
    editors::TFormP25IdList form(prompts, registry, [] { return std::string("ZN-DYXKest"); });
    form.show();
    QApplication::processEvents();
    return form.grab().toImage();
}

} // namespace

void SaveSheetShots(const QDir& folder, const std::filesystem::path& scratch)
{
    // Declared outside the inner block, so the timers outlive the event manager that is built on
    // them.
    program::QtTimerService timers;
    core::InstallTimerService(&timers);
    {
        sheet::cmcEvMan bus(timers);
        sheet::InstallEvMan(&bus);
        // Must exist before FillSampleTables and the sheets, whose records may ask for the band
        // plan. Its destructor uninstalls it at the end of the block.
        const ReceiverBandPlan bandPlan;
        const rxlogic::ReceiverLogicServices receiverLogic;
        memory::InstallModeAvailability(&receiverLogic);
        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        FillSampleTables();
        SaveImage(folder, QStringLiteral("sheet-memory-bank.png"),
                  SheetShot("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1", {900, 420}));
        // Same sheet as above with four of its trailing options switched from 1 to 0.
        SaveImage(folder, QStringLiteral("sheet-memory-bank-cut.png"),
                  SheetShot("[St_ChBank]GI_Sheet_Mch, 0, 0, 0, 0, 1, 0, 0", {900, 420}));
        SaveImage(folder, QStringLiteral("sheet-monitor-bank.png"),
                  SheetShot("[St_ChBankMcm]GI_Sheet_Mcm, 0, 0, 1, 1, 1, 1", {900, 420}));
        SaveImage(folder, QStringLiteral("sheet-p25-unit-ids.png"), SheetShot("GI_Sheet_P25UnitIdList", {360, 300}));
        SaveImage(folder, QStringLiteral("sheet-flag-bits.png"), FlagBitsShot());
        SaveImage(folder, QStringLiteral("sheet-choice-list.png"), ChoiceListShot());
        // The file names come with the images from PrintPreviewShots.
        for (const auto& [file, image] : PrintPreviewShots("[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1"))
            SaveImage(folder, file, image);
        SaveImage(folder, QStringLiteral("memory-editor.png"), MemoryEditorShot());
        SaveImage(folder, QStringLiteral("monitor-editor.png"), MonitorEditorShot());
        SaveImage(folder, QStringLiteral("p25-id-list.png"), P25IdListShot());
        SilentPrompts prompts;
        // Has to run while the tables are filled, because it copies monitor channel 0 into its own
        // extra channels.
        SaveMcmBoxShots(folder, prompts);
        SaveCloneWindowShots(folder, scratch);
        memory::ClearTables(memory::LiveTables);
        // Mode availability and the event manager are cleared by hand while their objects still
        // exist, as the end of the block destroys both.
        memory::InstallModeAvailability(nullptr);
        sheet::InstallEvMan(nullptr);
    }
    // Comes after the block, so the timer service is still installed while the event manager is
    // being destroyed.
    core::InstallTimerService(nullptr);
}

} // namespace snapshot
