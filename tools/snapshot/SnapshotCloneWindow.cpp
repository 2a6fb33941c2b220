#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/NoPrompts.h"
#include "app/cloneeditor/gui/DefinitionTree.h"
#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/OperatingState.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/datCh.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace snapshot {
namespace {

constexpr int PatienceMs = 5000;

struct CloneChannel {
    int row;
    uint32_t freq;
    const char* name;
};

constexpr CloneChannel Channels[] = {
    {0, 118100000, "TOWER"}, {1, 121500000, "GUARD"}, {2, 145000000, "CALL"},
    {3, 156800000, "MARINE"}, {5, 439010000, "RPT"}, {6, 162550000, "WX"},
    // Beyond every band: the data check marks the page with an error.
    {8, 3300000000u, "BAD"},
};

void PutChannels(cloning::cmcEeprom& image)
{
    for (const CloneChannel& sample : Channels) {
        sheet::datCh channel(&image);
        channel.Load(sheet::KindCloneCh, sample.row);
        channel.Used = 1;
        channel.Freq = sample.freq;
        channel.SubName.fill(' ');
        std::copy_n(sample.name, std::char_traits<char>::length(sample.name), channel.SubName.begin());
        channel.StoreCurrent();
    }
}

void WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > PatienceMs)
            throw std::runtime_error("the clone window's sheet did not open");
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// The window with the first hundred memory channels open, one of them
// faulty.
QImage CloneWindowShot(const std::filesystem::path& scratch, int model)
{
    NoPrompts prompts;
    platform::Registry store(scratch / "clone-registry");
    const core::RegistryHelper registry(store);
    core::Common.mtype = model;
    cloneeditor::TFormClone form(prompts, registry, "ZN-DYXKest");
    form.resize(760, 480);
    form.show();
    PutChannels(form.Editor().Image());
    form.Editor().RefreshTreeMarks();
    const QList<QTreeWidgetItem*> nodes
        = form.Tree().findItems(QStringLiteral("  0 -  99"), Qt::MatchExactly | Qt::MatchRecursive);
    if (nodes.isEmpty())
        throw std::runtime_error("the clone window's tree has no memory channels");
    form.Tree().setCurrentItem(nodes.front());
    const std::string spec = form.Tree().SelectedItem()->Spec();
    WaitFor([&] { return form.Sheet() && form.Editor().SheetSpec() == spec; });
    QApplication::processEvents();
    QImage image = form.grab().toImage();
    form.hide();
    return image;
}

} // namespace

void SaveCloneWindowShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const int kept = core::Common.mtype;
    SaveImage(folder, QStringLiteral("clone-window-single.png"), CloneWindowShot(scratch, cloning::ModelSingle));
    SaveImage(folder, QStringLiteral("clone-window-dual.png"), CloneWindowShot(scratch, cloning::ModelDual));
    core::Common.mtype = kept;
}

} // namespace snapshot
