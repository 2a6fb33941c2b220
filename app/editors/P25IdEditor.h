#pragma once

#include "app/core/RegistryHelper.h"
#include "app/editors/ListFileCommands.h"

#include <functional>
#include <string>

namespace editors {

// What the P25 ID list editor asks of its window.
class P25IdView {
public:
    virtual ~P25IdView() = default;
    // Both sheets redraw every value.
    virtual void RefreshSheets() = 0;
};

// The P25 ID list editor below its window: the unit-ID and talkgroup-ID
// lists of the live tables, the .pid list file with the question before
// changes are dropped, and printing. Whenever the lists are replaced it
// tells the bus, for the unit list and then for the talkgroup list, so
// that received calls get their names again.
class P25IdEditor final : public ListFileCommands {
public:
    static constexpr const char* UnitSheetSpec = "GI_Sheet_P25UnitIdList";
    static constexpr const char* TalkgroupSheetSpec = "GI_Sheet_P25TGIDList";

    P25IdEditor(P25IdView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                const core::RegistryHelper& registry, std::function<std::string()> appTitle);

    // The sheets' font scale in percent: larger under the Japanese code page.
    static int FontScale();

    // Once, at power-on: without the P25 option the lists are emptied (the
    // stored path is kept for a start with the option); otherwise the last
    // file is read again when the lists are to be reloaded.
    void OpenLastFile();

    void PrintList(bool talkgroups);
    void PrintAll();

    // The last file, stored on the dual-receiver model only.
    void SaveSettings() const;

private:
    void ListsReplaced();

    // ListFileCommands.
    void CommitEdits() override;
    void LoadBlankList() override;
    void ListOpened() override;

    P25IdView& view_;
    const core::RegistryHelper& registry_;
};

} // namespace editors
