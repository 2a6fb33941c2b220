#pragma once

#include "app/cloneeditor/cuiMain.h"

namespace cloneeditor {

// The clone editor of this receiver family: the model codes of the
// connected model, the tree's model-specific items and the normalisation
// after an image was opened or read.
class indMain : public cuiMain {
public:
    using cuiMain::cuiMain;

protected:
    void SetModelCodes() override;
    void AfterLoad() override;
    // The tree keeps the common-settings item of the connected model, right
    // after the auto-mode item, and shows the model's name at its root.
    void AdjustTree(ItemDefinition& tree) override;
};

} // namespace cloneeditor
