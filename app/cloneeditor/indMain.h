#pragma once

#include "app/cloneeditor/cuiMain.h"

namespace cloneeditor {

// The clone editor of this receiver family: the model codes of the
// connected model, and the normalisation after an image was opened or read.
class indMain : public cuiMain {
public:
    using cuiMain::cuiMain;

protected:
    void SetModelCodes() override;
    void AfterLoad() override;
};

} // namespace cloneeditor
