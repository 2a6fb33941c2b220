#include "tools/snapshot/SnapshotWindows.h"

#include "app/clone/gui/CloneProgressForm.h"
#include "app/core/RegistryHelper.h"
#include "app/core/TimerService.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/slowdata/gui/TFormDvSlow.h"
#include "app/slowdata/gui/indTerminalWin.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace snapshot {
namespace {

// The receiver models by their model numbers, as the settings store them.
struct Model {
    uint32_t number;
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
        bar_.reset();
        objects_.reset();
        core::InstallTimerService(nullptr);
    }

    void Save(const QDir& folder) const
    {
        for (const bool powered : {false, true}) {
            core::ControlBar.LinkPowered = powered ? 1 : 0;
            SaveImage(folder,
                      QStringLiteral("control-bar-%1-%2.png")
                          .arg(QLatin1String(model_.file), powered ? QStringLiteral("on") : QStringLiteral("off")),
                      bar_->grab().toImage());
        }
        core::ControlBar.LinkPowered = 0;
    }

private:
    platform::Registry registry_;
    Model model_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    std::unique_ptr<program::TForm1> bar_;
};

QImage CloneProgress()
{
    cloning::CloneProgressForm form(nullptr);
    form.adjustSize();
    return form.grab().toImage();
}

// The slow-data windows: the output's dialog as first opened, and the
// terminal with a few lines received.
class SlowDataShots {
public:
    SlowDataShots() { core::InstallTimerService(&timers_); }
    ~SlowDataShots() { core::InstallTimerService(nullptr); }

    void Save(const QDir& folder)
    {
        sheet::cmcEvMan bus(timers_);
        program::MessageBoxPrompts prompts([] { return std::string(); });
        slowdata::indSlowOut output(prompts, bus, timers_);
        slowdata::DvSlowLogic logic(output, prompts, nullptr);
        slowdata::TFormDvSlow dialog(logic, nullptr);
        dialog.show(); // it fills its controls as it opens
        SaveImage(folder, QStringLiteral("slow-data-output.png"), dialog.grab().toImage());

        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        slowdata::TerminalLogic terminalLogic(false, bus);
        slowdata::indTerminalWin terminal(terminalLogic, prompts);
        terminalLogic.SetShown(true);
        const std::string received = "CQ CQ CQ DE JA1ZZZ\rQTH TOKYO\rRIG 73\r";
        terminalLogic.TakeSlowData(reinterpret_cast<const uint8_t*>(received.data()), received.size());
        SaveImage(folder, QStringLiteral("slow-data-terminal.png"), terminal.grab().toImage());
    }

private:
    program::QtTimerService timers_;
};

} // namespace

void SaveImage(const QDir& folder, const QString& file, const QImage& image)
{
    if (image.isNull())
        throw std::runtime_error("cannot draw " + file.toStdString());
    if (!image.save(folder.filePath(file), "PNG"))
        throw std::runtime_error("cannot write " + folder.filePath(file).toStdString());
}

void RenderWindows(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + folder.toStdString());
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no temporary folder");
    for (const Model& model : kModels) {
        const std::filesystem::path folderOfModel = std::filesystem::path(scratch.path().toStdString()) / model.file;
        ControlBarShots(folderOfModel, model).Save(dir);
    }
    SaveImage(dir, QStringLiteral("clone-progress.png"), CloneProgress());
    SlowDataShots().Save(dir);
}

} // namespace snapshot
