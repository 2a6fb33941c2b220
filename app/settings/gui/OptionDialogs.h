#pragma once

#include "app/rxlogic/DialogHooks.h"
#include "app/settings/gui/TFormAP25.h"
#include "app/settings/gui/TFormDstar.h"
#include "app/settings/gui/TFormDtcs.h"
#include "app/settings/gui/TFormOffset.h"
#include "app/settings/gui/TFormScanSet.h"
#include "app/settings/gui/TFormTrain.h"
#include "app/settings/gui/TFormTsql.h"
#include "app/settings/gui/TFormUserTs.h"

#include <array>

namespace core {
class Prompts;
class RegistryHelper;
} // namespace core

namespace settings {

// The option dialogs and the scan settings dialog, created at start-up and
// kept to the end, answering the receiver logic's and the key layer's
// dialog hooks while they live. The bank-scan selections and the page of the
// edge sheets are read from the settings when they are created and written
// back by the program's close.
class OptionDialogs final : public rxlogic::DialogHooks {
public:
    OptionDialogs(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent = nullptr);
    ~OptionDialogs() override;
    OptionDialogs(const OptionDialogs&) = delete;
    OptionDialogs& operator=(const OptionDialogs&) = delete;

    // The scan dialog's bank-scan selections and page into the settings.
    void SaveBankSelections() const;

    void ShowOptionDialog(rxlogic::OptionDialog dialog, int rx) override;
    void HideOptionDialog(rxlogic::OptionDialog dialog, int rx) override;
    bool IsOptionDialogShown(rxlogic::OptionDialog dialog, int rx) const override;
    void RefreshOptionDialogs(int rx) override;
    void ShowScanSettings(int rx, int kind) override;
    void HideScanSettings(bool keepScopePanels) override;
    void HideScanSettingsFor(int rx) override;
    int ShownScanPanel() const override;
    void UpdateWatchButtons() override;
    void RefreshScanSettings() override;

    TFormTsql tsql;
    TFormDtcs dtcs;
    TFormTrain train;
    TFormDstar dstar;
    TFormAP25 p25;
    TFormUserTs userTs;
    TFormOffset offset;
    TFormScanSet scanSet;

private:
    const core::RegistryHelper& registry_;
    OptionDialogForm& Form(rxlogic::OptionDialog dialog) const;
    // The user-step and offset dialogs show the receiver they were opened
    // for, the others the operated one.
    bool Shows(rxlogic::OptionDialog dialog, int rx) const;

    // By OptionDialog.
    std::array<OptionDialogForm*, 7> forms_;
};

} // namespace settings
