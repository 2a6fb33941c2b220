/*
 * Takes three pictures of the clone conversion dialog: one for each direction, and one more with
 * three receiver-to-PC boxes clicked. The dialog works over a small host that owns a default
 * dual-model image, and NoPrompts answers its questions. The conversion options are global, so
 * they are kept aside and put back at the end.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/clone/CloneConvCommand.h"
#include "app/clone/CloneConvOptions.h"
#include "app/clone/DefaultImages.h"
#include "app/clone/gui/TFormCloneConv.h"
#include "app/image/ImageLayout.h"
#include "tools/snapshot/NoPrompts.h"

#include <QCheckBox>
#include <QDir>

namespace snapshot {
namespace {

// A clone editor holding a default image without channels.
class DefaultImageHost final : public cloning::CloneConvHost {
public:
    DefaultImageHost() { cloning::LoadDefaultImage(image::ModelDual, 0, image_); }
    image::cmcEeprom& CurrentImage() override { return image_; }
    int Model() const override { return image::ModelDual; }
    // The host has no tree or modified mark to keep up to date, so these two notifications do
    // nothing.
    void StartTreeDelay() override {}
    void UpdateModified() override {}

private:
    image::cmcEeprom image_;
};

} // namespace

void SaveCloneConvShots(const QDir& folder)
{
    NoPrompts prompts;
    DefaultImageHost host;
    const cloning::CloneConvOptions kept = cloning::ConvOptions;
    // The options are reset before the dialog is made, so the pictures do not depend on what was
    // set earlier.
    cloning::ConvOptions = {};
    cloning::TFormCloneConv dialog(nullptr, host, prompts);

    dialog.ShowPanel(true);
    SaveImage(folder, QStringLiteral("clone-convert-pc-to-receiver.png"), dialog.grab().toImage());
    dialog.ShowPanel(false);
    SaveImage(folder, QStringLiteral("clone-convert-receiver-to-pc.png"), dialog.grab().toImage());
    // click() toggles the box and emits clicked, as a user's press does, so the dialog's own
    // handlers run.
    dialog.ToPcNameKeepBox().click();
    dialog.ToPcEdgeBox().click();
    dialog.ToPcSkipAreaBox().click();
    SaveImage(folder, QStringLiteral("clone-convert-receiver-to-pc-edges-and-skips.png"), dialog.grab().toImage());
    dialog.hide();
    cloning::ConvOptions = kept;
}

} // namespace snapshot
