#pragma once

#include "app/rxlogic/DialogHooks.h"
#include "app/settings/gui/TFormAP25.h"
#include "app/settings/gui/TFormDstar.h"
#include "app/settings/gui/TFormDtcs.h"
#include "app/settings/gui/TFormOffset.h"
#include "app/settings/gui/TFormTrain.h"
#include "app/settings/gui/TFormTsql.h"
#include "app/settings/gui/TFormUserTs.h"

#include <array>

namespace core {
class Prompts;
}

namespace settings {

// The option dialogs, created at start-up and kept to the end, answering
// the receiver logic's and the key layer's dialog hooks while they live.
class OptionDialogs final : public core::DialogHooks {
public:
    explicit OptionDialogs(core::Prompts& prompts, QWidget* parent = nullptr);
    ~OptionDialogs() override;
    OptionDialogs(const OptionDialogs&) = delete;
    OptionDialogs& operator=(const OptionDialogs&) = delete;

    void ShowOptionDialog(core::OptionDialog dialog, int rx) override;
    void HideOptionDialog(core::OptionDialog dialog, int rx) override;
    bool IsOptionDialogShown(core::OptionDialog dialog, int rx) const override;
    void RefreshOptionDialogs(int rx) override;

    TFormTsql tsql;
    TFormDtcs dtcs;
    TFormTrain train;
    TFormDstar dstar;
    TFormAP25 p25;
    TFormUserTs userTs;
    TFormOffset offset;

private:
    OptionDialogForm& Form(core::OptionDialog dialog) const;
    // The user-step and offset dialogs show the receiver they were opened
    // for, the others the operated one.
    bool Shows(core::OptionDialog dialog, int rx) const;

    // By OptionDialog.
    std::array<OptionDialogForm*, 7> forms_;
};

} // namespace settings
