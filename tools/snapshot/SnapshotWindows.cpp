/*
 * Builds the program's windows from sample data and writes pictures of them as PNG files.
 * RenderWindows drives the run: it prepares the output and temporary folders, takes the per-model
 * shots for both models, then calls the remaining families one after another. A shot sets globals
 * such as core::Ram, core::Common and the control bar state, installs the timer service or event
 * bus its windows use, then builds, grabs and saves. Those globals outlive a shot, so later shots
 * start from whatever earlier ones leave. SaveImage throws on failure, which ends the run at the
 * first bad picture.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/audio/RecordingControl.h"
#include "app/audio/gui/TFormRecording.h"
#include "app/clone/gui/CloneProgressForm.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/digital/gui/SaveFileChooser.h"
#include "app/digital/gui/TMessagePanel.h"
#include "app/digital/gui/TReceiveCallPanel.h"
#include "app/digital/gui/TReceiveCallPanel_P25.h"
#include "app/digital/indMessage.h"
#include "app/digital/indVRig.h"
#include "app/core/TimerService.h"
#include "app/program/LinkSession.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/RecordWindows.h"
#include "app/panels/KeyCodes.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverLogicServices.h"
#include "app/display/MenuKeyStates.h"
#include "app/memory/LiveTableServices.h"
#include "app/memory/LiveTables.h"
#include "app/memory/ModeFixups.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/slowdata/gui/TFormDvSlow.h"
#include "app/slowdata/gui/indTerminalWin.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace snapshot {
namespace {

// The receiver models by their model numbers, as the settings store them.
struct Model {
    uint32_t number;
    // Goes into the picture names and also names the model's scratch subfolder, so it must differ
    // between models.
    const char* file;
};
constexpr Model kModels[] = {{0, "single"}, {1, "dual"}};

// The control bar of one model, with the receiver off and on. The bar keeps
// its settings in a registry of its own in a temporary folder, where the
// model it last identified is stored.
class ControlBarShots {
public:
    ControlBarShots(const std::filesystem::path& scratch, const Model& model)
        : registry_(scratch / "registry"), model_(model)
    {
        // The model number has to be in the registry before TForm1 is built over it, as the bar
        // takes its model from there.
        core::RegistryHelper(registry_).RegWriteInt(platform::Hive::CurrentUser,
                                                    std::string(core::SettingsRootKey) + "\\Model\\mx", "mtype",
                                                    model.number);
        core::InstallTimerService(&timers_);
        objects_ = std::make_unique<program::ProgramObjects>();
        bar_ = std::make_unique<program::TForm1>(registry_,
                                                 program::TForm1::Folders{platform::ProgramFolder(), scratch / "data"});
    }
    ~ControlBarShots()
    {
        // The bar goes first, then the program objects, then the timer service, the reverse of
        // construction. Left to the member destructors, bar and objects would die after this body
        // had already withdrawn the service.
        bar_.reset();
        objects_.reset();
        core::InstallTimerService(nullptr);
    }

    void Save(const QDir& folder) const
    {
        // Off comes before on, so the loop ends with LinkPowered at 1, which is the powered state
        // SaveMenus draws in.
        for (const bool powered : {false, true}) {
            rxlogic::ControlBar.LinkPowered = powered ? 1 : 0;
            // The key states are refreshed after LinkPowered changes and before the keys are
            // drawn; otherwise the picture could show the previous pass.
            display::UpdateMenuKeyStates();
            bar_->DrawMenuKeys();
            SaveImage(folder,
                      QStringLiteral("control-bar-%1-%2.png")
                          .arg(QLatin1String(model_.file), powered ? QStringLiteral("on") : QStringLiteral("off")),
                      bar_->grab().toImage());
        }
        SaveMenus(folder);
        rxlogic::ControlBar.LinkPowered = 0;
    }

private:
    // The bar, powered with every option, with each of its menus open beside
    // the key or strip that opens it; the scope panel is the component
    // panel there is, and the windows of digital receptions are there.
    void SaveMenus(const QDir& folder) const
    {
        program::MessageBoxPrompts prompts([] { return std::string(); });
        program::ComponentPanels panels(*bar_, prompts);
        program::RecordWindows records(*bar_, prompts, {}, {});
        // Units and options are set before the three Fill calls, so that the menus are filled with
        // every option present.
        rxlogic::ControlBar.Units = {1, 1, 1, 1};
        core::Ram.DvOption = 1;
        core::Ram.P25Option = 1;
        bar_->FillComponentMenu();
        bar_->FillDigitalMenu();
        bar_->FillAboutMenu();
        // Grabbed once, after the menus are filled, and reused as the left half of each menu
        // picture.
        const QImage bar = bar_->grab().toImage();
        const struct {
            const char* name;
            QMenu* menu;
            // Where the menu's top edge goes in the picture: the y of the key that opens it, or 0
            // for the about menu.
            int top;
        } menus[] = {{"compo", &bar_->ComponentMenu(), bar_->MenuKey(panels::KeyMenuCompo)->y()},
                     {"digital", &bar_->DigitalMenu(), bar_->MenuKey(panels::KeyMenuDigital)->y()},
                     {"about", &bar_->AboutMenu(), 0}};
        for (const auto& open : menus) {
            open.menu->adjustSize();
            const QImage menu = open.menu->grab().toImage();
            // Wide enough for bar and menu side by side, and tall enough for a menu that hangs
            // below the bar. With a bar 600 high and a 200 high menu opening at 500, the picture
            // is 700 high; a menu ending above 600 leaves it at 600.
            QImage shot(bar.width() + menu.width(), std::max(bar.height(), open.top + menu.height()),
                        QImage::Format_RGB32);
            shot.fill(Qt::darkGray);
            QPainter painter(&shot);
            painter.drawImage(0, 0, bar);
            painter.drawImage(bar.width(), open.top, menu);
            // The painter must let go of the image before it is saved, and before the image is
            // destroyed at the end of the pass.
            painter.end();
            SaveImage(folder, QStringLiteral("control-bar-%1-menu-%2.png").arg(QLatin1String(model_.file), open.name),
                      shot);
        }
        // Puts the options back to none, so the next model's bar does not start with this one's.
        rxlogic::ControlBar.Units = {};
        core::Ram.DvOption = 0;
        core::Ram.P25Option = 0;
    }

    // Declared ahead of bar_, which is built over this registry, so it is constructed earlier and
    // destroyed later. The same holds for timers_, which the installed service pointer refers to.
    platform::Registry registry_;
    Model model_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    std::unique_ptr<program::TForm1> bar_;
};

QImage CloneProgress()
{
    // The form is never shown; adjustSize gives it the size of its contents, and grab can render a
    // hidden widget.
    cloning::CloneProgressForm form(nullptr);
    form.adjustSize();
    return form.grab().toImage();
}

// The slow-data windows: the output's dialog as first opened, and the
// terminal with a few lines received.
class SlowDataShots {
public:
    SlowDataShots() { core::InstallTimerService(&timers_); }
    // Runs before timers_ is destroyed, so the installed pointer never outlasts the service it
    // points to.
    ~SlowDataShots() { core::InstallTimerService(nullptr); }

    void Save(const QDir& folder)
    {
        // Bus and prompts are declared first because the logic and windows below are built on them
        // and must be destroyed before them.
        sheet::cmcEvMan bus(timers_);
        program::MessageBoxPrompts prompts([] { return std::string(); });
        slowdata::indSlowOut output(prompts, bus, timers_);
        slowdata::DvSlowLogic logic(output, prompts, nullptr);
        slowdata::TFormDvSlow dialog(logic, nullptr);
        dialog.show(); // it fills its controls as it opens
        SaveImage(folder, QStringLiteral("slow-data-output.png"), dialog.grab().toImage());

        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        // The inner block ends the terminal's life before the bus is uninstalled again below, so
        // the terminal never exists without a bus.
        sheet::InstallEvMan(&bus); // the terminal's menu listens on the program's bus
        {
            slowdata::TerminalLogic terminalLogic(false, bus);
            slowdata::indTerminalWin terminal(terminalLogic, prompts);
            terminalLogic.SetShown(true);
            // Three lines, each closed by a carriage return: 19, 10 and 7 characters, 36 bytes in
            // all. The length is passed along, so no terminating zero is sent.
            const std::string received = "CQ CQ CQ DE JA1ZZZ\rQTH TOKYO\rRIG 73\r";
            terminalLogic.TakeSlowData(reinterpret_cast<const uint8_t*>(received.data()), received.size());
            SaveImage(folder, QStringLiteral("slow-data-terminal.png"), terminal.grab().toImage());
        }
        sheet::InstallEvMan(nullptr);
    }

private:
    program::QtTimerService timers_;
};

// Answers every save dialog with one file, so a window can be shown logging.
class FixedFile final : public digital::SaveFileChooser {
public:
    explicit FixedFile(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<std::filesystem::path> ChooseCsvFile(QWidget*, const QString&, const std::filesystem::path&) override
    {
        // No dialog opens, so nothing waits for a user during the run.
        return file_;
    }

private:
    std::filesystem::path file_;
};

void FillDigitalRecords(digital::indVRig& store)
{
    // The columns are caller, caller suffix, called station and the Emr field; the repeater, mode
    // and status values are the same for all three calls.
    const char* const callers[][4] = {
        {"JA1XYZ", "ID51", "CQCQCQ", ""}, {"JH3ABC", "", "JA1XYZ", "*"}, {"7L4DEF", "D74", "CQCQCQ", ""},
    };
    for (const auto& c : callers) {
        digital::dst_VRig_ReceiveCallSign call;
        call.Caller = c[0];
        call.CallerSuffix = c[1];
        call.Called = c[2];
        call.RxRpt1 = "JP1YIU B";
        call.RxRpt2 = "JP1YIU G";
        call.Mode = "DV";
        call.Emr = c[3];
        call.Status = "RPT UP";
        store.AddReceiveCallSign(call);
    }
    // The columns are call type, unit ID and Tgid, all held as text.
    const char* const ids[][3] = {{"Group", "4660", "255"}, {"Individual", "12345678", ""}, {"Group", "101", "1"}};
    for (const auto& id : ids) {
        digital::dst_VRig_ReceiveCallSign_P25 call;
        call.CallType = id[0];
        call.UnitId = id[1];
        call.Tgid = id[2];
        store.AddReceiveCallSignP25(call);
    }
    digital::indMessage messages(store.GetMessageData());
    // Message and caller are inserted as a pair at index 0 before the next pair follows. Texts are
    // padded with spaces to 20 characters and call signs to 8: "JA1XYZ" takes two spaces.
    messages.InsertMessage(0, "QRV on 439.01       ");
    messages.InsertCaller(0, "JA1XYZ  ", "ID51");
    messages.InsertMessage(0, "73 de JH3ABC        ");
    messages.InsertCaller(0, "JH3ABC  ", "");
    // Hands the edited message data back to the store, from which the message window is built.
    store.SetMessageData(messages.Data());
}

// The records of digital reception, filled with sample calls and messages:
// the two call-record windows (the DV one also while it logs) and the
// message window.
void SaveDigitalShots(const QDir& folder, const std::filesystem::path& scratch)
{
    program::QtTimerService timers;
    core::InstallTimerService(&timers);
    {
        // Everything in this block uses the timer service or may do so, and is therefore destroyed
        // before the service is withdrawn after it.
        program::ProgramObjects objects;
        program::MessageBoxPrompts prompts([] { return std::string("ZN-DYXVora"); });
        FixedFile files(scratch / "call-log.csv");
        const digital::SharedFolder exportFolder{[scratch] { return scratch; }, [](const std::filesystem::path&) {}};
        core::Setting.dv.PopCallw = 1;
        core::Setting.dv.PopRMesw = 1;
        core::Setting.p25.PopCallw = 1;
        core::Sys[core::RxMain].Freq = 439010000;
        digital::indVRig& store = digital::VRig();
        // The store is filled before any of the windows is constructed over it.
        FillDigitalRecords(store);
        const digital::CallRecordServices services{store, prompts, files, scratch, exportFolder};
        const auto save = [&folder](const char* file, QWidget& window) {
            window.show();
            // Lets the layout and paint events queued by show run, so the grab sees the finished
            // window.
            QApplication::processEvents();
            SaveImage(folder, QString::fromLatin1(file), window.grab().toImage());
        };
        digital::TReceiveCallPanel calls(services);
        save("dv-received-call-record.png", calls);
        // The two clicks bracket the logging picture; the path comes from FixedFile, a
        // call-log.csv in the scratch folder.
        calls.btnLogClick();
        save("dv-received-call-record-logging.png", calls);
        calls.btnLogClick();
        digital::TReceiveCallPanel_P25 p25Calls(services);
        save("p25-received-call-record.png", p25Calls);
        digital::TMessagePanel messages(store, prompts);
        save("dv-message.png", messages);
    }
    core::InstallTimerService(nullptr);
}

// The Setting dialog's pages, the auto-mode sheet over the region's default
// table.
void SaveSettingPages(const QDir& folder, const core::RegistryHelper& registry, core::Prompts& prompts, bool dual,
                      const char* modelFile)
{
    // Indexed by page number, so the order must match the dialog's tabs and there must be at least
    // SettingPageCount names.
    constexpr const char* kPageNames[] = {"automode", "shortcut", "dv", "p25", "others"};
    program::QtTimerService timers;
    sheet::cmcEvMan bus(timers);
    sheet::InstallEvMan(&bus);
    const rxlogic::ReceiverLogicServices receiverLogic;
    // This pointer and the bus above refer to locals, so both are set back to null before the
    // function returns.
    memory::InstallModeAvailability(&receiverLogic);
    memory::LiveTableServices tables;
    // The table is filled before the dialog is built, and cleared only once the dialog is gone.
    core::SetDefaultAutoModeTable(0, true, tables);
    {
        settings::TFormShortCut setting(registry, prompts);
        setting.ShowDigitalPages(dual, dual);
        setting.show();
        for (int page = 0; page < settings::SettingPageCount; ++page) {
            // The single model passes false for both digital pages; a page whose tab is hidden
            // gets no picture, so the models can yield different numbers of files.
            if (!setting.Pages().isTabVisible(page))
                continue;
            setting.Pages().setCurrentIndex(page);
            SaveImage(folder, QStringLiteral("setting-%1-%2.png").arg(QLatin1String(kPageNames[page]), QLatin1String(modelFile)),
                      setting.grab().toImage());
        }
        setting.hide();
    }
    memory::ClearTables(memory::LiveTables);
    memory::InstallModeAvailability(nullptr);
    sheet::InstallEvMan(nullptr);
}

// The Setting dialog's pages and the port dialog, for one model; what they
// store goes to a registry in a scratch folder.
void SaveSettingsShots(const QDir& folder, const std::filesystem::path& scratch, const Model& model)
{
    platform::Registry store(scratch / "settings");
    const core::RegistryHelper registry(store);
    const bool dual = model.number == core::ModelDual;
    core::Common.mtype = static_cast<int32_t>(model.number);
    core::Ram.DvOption = dual ? 1 : 0;
    core::Ram.P25Option = dual ? 1 : 0;
    program::MessageBoxPrompts prompts([] { return std::string(); });

    SaveSettingPages(folder, registry, prompts, dual, model.file);

    settings::PortSources sources;
    // Reports no receivers and, below, no capture devices, so the picture does not depend on the
    // machine it is made on.
    sources.findReceivers = [](PortRecord*, int32_t) { return 0; };
    sources.captureDevices = [] { return std::vector<platform::CaptureDevice>{}; };
    settings::TFormPortSelect port(sources, registry);
    program::LinkSession session;
    QImage portImage;
    // Execute returns only when the dialog closes, so the picture is taken from inside its event
    // loop: the zero timer fires once the loop runs, grabs the dialog and rejects it. The captured
    // references stay valid because Execute is still on the stack then.
    QTimer::singleShot(0, &port, [&] {
        portImage = port.grab().toImage();
        port.reject();
    });
    port.Execute(session);
    // Had the timer not fired, portImage would still be null and SaveImage would throw.
    SaveImage(folder, QStringLiteral("port-setting-%1.png").arg(QLatin1String(model.file)), portImage);
    core::Common.mtype = 0;
    core::Ram.DvOption = 0;
    core::Ram.P25Option = 0;
}

// The recording window with its settings group shown, MAIN's file named,
// over an engine without devices.
void SaveRecordingShot(const QDir& folder, const Model& model)
{
    audio::AlsaWaveDevices devices;
    program::MessageBoxPrompts prompts([] { return std::string(); });
    audio::TWavePlayRec engine(devices);
    // The callbacks give fixed answers, the time being an all-zero std::tm, so repeated runs draw
    // the same window.
    audio::RecordingControl control({engine, prompts, "/home/user/Documents/Zarn/ZN-DYXKest_Vora",
                                     [] { return std::tm{}; }, [](uint8_t) {}, [] { return true; },
                                     [] { return false; }});
    core::Common.mtype = static_cast<int32_t>(model.number);
    core::Common.Dual = 1;
    // Cleared and refilled before the form is built, so nothing from the other model's pass shows.
    audio::Recording = {};
    audio::Recording.Folder = "/home/user/Documents/Zarn/ZN-DYXKest_Vora/rec";
    audio::Recording.Setting[0] = {"270305_001.wav", 0, 1, 1, 0};
    audio::Recording.Setting[1].RateIndex = 1;
    audio::TFormRecording form(control, audio::RecordingWindowLayout{0, 0, true});
    SaveImage(folder, QStringLiteral("recording-%1.png").arg(QLatin1String(model.file)), form.grab().toImage());
    core::Common.mtype = 0;
    core::Common.Dual = 0;
}

} // namespace

void SaveImage(const QDir& folder, const QString& file, const QImage& image)
{
    // Tested apart from saving, because save also fails on a null image and would then report a
    // write error for a window that was never drawn.
    if (image.isNull())
        throw std::runtime_error("cannot draw " + file.toStdString());
    if (!image.save(folder.filePath(file), "PNG"))
        throw std::runtime_error("cannot write " + folder.filePath(file).toStdString());
}

void RenderWindows(const QString& folder)
{
    const QDir dir(folder);
    // Creates the folder with any missing parents, and also succeeds when it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + folder.toStdString());
    // Deleted with its contents when this function is left, by return or by exception.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no temporary folder");
    for (const Model& model : kModels) {
        // One subfolder per model, so the model number and settings stored for "single" are not
        // found by "dual".
        const std::filesystem::path folderOfModel = std::filesystem::path(scratch.path().toStdString()) / model.file;
        // The temporary dies at the end of this statement, so its bar and timer service are gone
        // before the settings shots begin.
        ControlBarShots(folderOfModel, model).Save(dir);
        SaveSettingsShots(dir, folderOfModel, model);
        SaveRecordingShot(dir, model);
    }
    SaveImage(dir, QStringLiteral("clone-progress.png"), CloneProgress());
    SaveCloneConvShots(dir);
    // The timer service stays installed through Save, since the temporary lives to the end of the
    // statement.
    SlowDataShots().Save(dir);
    SaveDigitalShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveScopeShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveDtmfShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveTunerShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveMeterShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveModeShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveCompactShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveReceiverShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveDspShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveAudioSetShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveSheetShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveDialogShots(dir, std::filesystem::path(scratch.path().toStdString()));
    SaveOpeningShots(dir);
}

} // namespace snapshot
