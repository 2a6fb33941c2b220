// dyxsnapshot FOLDER: renders the program's dialogs to PNG files in FOLDER,
// for both receiver models, so that their look can be checked by eye. The
// settings it would store go to a scratch folder, never the user's.

#include "app/core/OperatingState.h"
#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/program/LinkSession.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Every question is answered OK; none is asked while rendering.
class SilentPrompts final : public core::Prompts {
public:
    core::PromptAnswer Show(std::string_view, core::PromptIcon, core::PromptButtons) override
    {
        return core::PromptAnswer::Ok;
    }
};

struct Model {
    const char* name;
    int32_t mtype;
    uint8_t options;
};

constexpr Model Models[] = {{"single", core::ModelSingle, 0}, {"dual", core::ModelDual, 1}};

constexpr const char* PageNames[] = {"automode", "shortcut", "dv", "p25", "others"};

bool Save(QWidget& window, const QDir& folder, const QString& name)
{
    const QString file = folder.filePath(name + ".png");
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "failed", file.toLocal8Bit().constData());
    return saved;
}

bool RenderModel(const Model& model, const core::RegistryHelper& registry, const QDir& folder)
{
    core::Common.mtype = model.mtype;
    core::Ram.DvOption = model.options;
    core::Ram.P25Option = model.options;
    bool saved = true;

    SilentPrompts prompts;
    settings::TFormShortCut setting(registry, prompts);
    setting.ShowDigitalPages(model.options != 0, model.options != 0);
    setting.show();
    for (int page = 0; page < settings::SettingPageCount; ++page) {
        if (!setting.SettingPageControl->isTabVisible(page))
            continue;
        setting.SettingPageControl->setCurrentIndex(page);
        saved &= Save(setting, folder, QStringLiteral("setting-%1-%2").arg(PageNames[page], model.name));
    }
    setting.hide();

    settings::PortSources sources;
    sources.findReceivers = [](PortRecord*, int32_t) { return 0; };
    sources.captureDevices = [] { return std::vector<platform::CaptureDevice>{}; };
    settings::TFormPortSelect port(sources, registry);
    program::LinkSession session;
    QTimer::singleShot(0, &port, [&] {
        saved &= Save(port, folder, QStringLiteral("port-setting-%1").arg(model.name));
        port.reject();
    });
    port.Execute(session);
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dyxsnapshot FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const QTemporaryDir scratch;
    platform::Registry store(scratch.path().toStdString());
    const core::RegistryHelper registry(store);
    bool saved = true;
    for (const Model& model : Models)
        saved &= RenderModel(model, registry, folder);
    return saved ? 0 : 1;
}
