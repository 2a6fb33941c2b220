/*
 * Takes pictures of the clone window for both models and of its print preview. Each shot sets the
 * global model type, makes a window over its own scratch registry, fills in sample channels and
 * opens the first hundred memories through the tree. The sheet and the preview appear through the
 * event loop, so the code pumps events or queues a timer rather than grabbing at once. The
 * caller's model type is put back at the end.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/cloneeditor/gui/DefinitionTree.h"
#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/Common.h"
#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/datCh.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "platform/Registry.h"
#include "tools/snapshot/NoPrompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace snapshot {
namespace {

// The limit in milliseconds on the wait for a sheet, so that a window that fails to open one ends
// the run with an error instead of hanging it.
constexpr int PatienceMs = 5000;

// One sample memory. The row is the index given to datCh::Load; rows missing from the table, such
// as 4 and 7, stay as the image has them.
struct CloneChannel {
    int row;
    uint32_t freq;
    const char* name;
};

// clang-format off
constexpr CloneChannel CloneChannels[] = {
    {0, 118100000, "TOWER"}, {1, 121500000, "GUARD"}, {2, 145000000, "CALL"},
    {3, 156800000, "MARINE"}, {5, 439010000, "RPT"}, {6, 162550000, "WX"},
    // Beyond every band: the data check marks the page with an error.
    {8, 3300000000u, "BAD"},
};
// clang-format on

void PutChannels(image::cmcEeprom& image)
{
    for (const CloneChannel& sample : CloneChannels) {
        sheet::datCh channel(&image);
        // Load comes first, so fields not set below keep the row's values when StoreCurrent writes
        // it back.
        channel.Load(sheet::KindCloneCh, sample.row);
        channel.Used = 1;
        channel.Freq = sample.freq;
        // The whole name is blanked first, so "RPT" is followed by spaces and not by old
        // characters. copy_n does no bounds check: a sample name must fit into SubName.
        channel.SubName.fill(' ');
        std::copy_n(sample.name, std::char_traits<char>::length(sample.name), channel.SubName.begin());
        channel.StoreCurrent();
    }
}

// Runs the event loop until the condition holds. The condition is tested before the clock, so one
// that already holds returns at once; past the limit it throws.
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

// The first hundred memory channels open in the window, one of them
// faulty.
void ShowFirstHundred(cloneeditor::TFormClone& form)
{
    form.resize(760, 480);
    form.show();
    PutChannels(form.Editor().Image());
    // The channels were written straight into the image, so the tree's marks are refreshed here to
    // match them.
    form.Editor().RefreshTreeMarks();
    // The match is exact, so the spaces in the label count; the recursive flag also finds nodes
    // below the top level.
    const QList<QTreeWidgetItem*> nodes
        = form.Tree().findItems(QStringLiteral("  0 -  99"), Qt::MatchExactly | Qt::MatchRecursive);
    if (nodes.isEmpty())
        throw std::runtime_error("the clone window's tree has no memory channels");
    form.Tree().setCurrentItem(nodes.front());
    const std::string spec = form.Tree().SelectedItem()->Spec();
    // A sheet alone is not enough: its spec must equal the selected node's, so a different sheet
    // does not end the wait.
    WaitFor([&] { return form.Sheet() && form.Editor().SheetSpec() == spec; });
    QApplication::processEvents();
}

// A clone window of the model set before, with its settings in a registry
// of its own.
struct ScratchCloneWindow {
    explicit ScratchCloneWindow(const std::filesystem::path& registryFolder)
        : store(registryFolder), registry(store), form(prompts, registry, "ZN-DYXKest")
    {
    }

    // Members are built in this order and destroyed in reverse: registry needs store, and form
    // needs prompts and registry, so form must stay last.
    NoPrompts prompts;
    platform::Registry store;
    const core::RegistryHelper registry;
    cloneeditor::TFormClone form;
};

QImage CloneWindowShot(const std::filesystem::path& scratch, int model)
{
    // The model type must be set before the window is made, since the window takes its model from
    // it.
    core::Common.mtype = model;
    ScratchCloneWindow window(scratch / "clone-registry");
    ShowFirstHundred(window.form);
    QImage image = window.form.grab().toImage();
    window.form.hide();
    return image;
}

// The print preview of the first hundred memory channels, as the File
// menu's Print > Current Sheet shows it.
QImage ClonePrintPreviewShot(const std::filesystem::path& scratch)
{
    core::Common.mtype = image::ModelSingle;
    ScratchCloneWindow window(scratch / "clone-print-registry");
    cloneeditor::TFormClone& form = window.form;
    ShowFirstHundred(form);
    const QString pdf = QString::fromStdString((scratch / "clone-print.pdf").string());
    // Stands in for the print setup dialog: it directs the output to an A4 PDF in the scratch
    // folder and returns true as if accepted, so no printer or user is needed.
    form.Printer().SetSetupDialog([pdf](QPrinter& device, QWidget*) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf);
        device.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    QImage image;
    form.Printer().SetPreviewHook([&image](sheetwindow::cuiPreview& preview) {
        // The zero timer fires once the preview's event loop runs, when the preview can be
        // grabbed. reject() then closes it so that PrintCurrentSheet can return. The image is
        // captured by reference and must outlive the preview.
        QTimer::singleShot(0, &preview, [&image, &preview] {
            QApplication::processEvents();
            image = preview.grab().toImage();
            preview.reject();
        });
    });
    // As the menu command does: the current sheet prints whatever it holds.
    form.Editor().PrintOptions() = {1, 1};
    form.PrintCurrentSheet();
    form.hide();
    // Still null here means that the grab in the timer did not take place.
    if (image.isNull())
        throw std::runtime_error("the clone window's print preview did not show");
    return image;
}

} // namespace

void SaveCloneWindowShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const int kept = core::Common.mtype;
    SaveImage(folder, QStringLiteral("clone-window-single.png"), CloneWindowShot(scratch, image::ModelSingle));
    SaveImage(folder, QStringLiteral("clone-window-dual.png"), CloneWindowShot(scratch, image::ModelDual));
    SaveImage(folder, QStringLiteral("clone-print-preview.png"), ClonePrintPreviewShot(scratch));
    core::Common.mtype = kept;
}

} // namespace snapshot
