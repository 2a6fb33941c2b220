#pragma once

#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"
#include "app/memorylists/TableReset.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzzing {

// What the list-file readers need around them: the blank template filled,
// every mode usable, message boxes that answer at once, and tables to read
// into whose every name is marked, so that a read that changed them shows.
class ListFileFuzzing {
public:
    ListFileFuzzing()
    {
        memorylists::FillBlankTemplate();
        *marked_ = memory::BlankTemplate;
        const auto mark = [](auto& entries) {
            for (auto& entry : entries)
                entry.Name = "kept";
        };
        mark(marked_->Bank);
        mark(marked_->McmBank);
        mark(marked_->Scan);
        mark(marked_->Skip);
        mark(marked_->Auto);
        mark(marked_->P25UnitId);
        mark(marked_->P25Tgid);
        context_.appTitle = "ZN-DYXVora";
        context_.cancellerColumns = context_.dvColumns = context_.p25Columns = true;
        context_.prompts = &prompts_;
    }

    // The input's first byte picks the locale (its top bit: the ',' / ';'
    // pair, else '.' / ',') and is left to the target for its own choice;
    // the rest is the file. Tables a read has changed are marked afresh.
    std::filesystem::path Take(const uint8_t* data, size_t size, const char* name)
    {
        const bool comma = (data[0] & 0x80) != 0;
        context_.decimalSeparator = comma ? ',' : '.';
        context_.listSeparator = comma ? ';' : ',';
        prompts_.shown.clear();
        if (changed_)
            *tables_ = *marked_;
        changed_ = false;
        return InputFile(data + 1, size - 1, name);
    }

    memory::cmap_eepPc& Tables() { return *tables_; }
    const memorylists::ListFileContext& Context() const { return context_; }

    // A read that refused its file must leave every table as it was.
    void CheckRefusal(bool read)
    {
        changed_ = read;
        if (read)
            return;
        const memory::cmap_eepPc& t = *tables_;
        const memory::cmap_eepPc& m = *marked_;
        if (t.Bank != m.Bank || t.McmBank != m.McmBank || t.Scan != m.Scan || t.Skip != m.Skip || t.Auto != m.Auto ||
            t.P25UnitId != m.P25UnitId || t.P25Tgid != m.P25Tgid)
            __builtin_trap();
    }

private:
    testing_support::FakeModeAvailability modes_;
    testing_support::FakePrompts prompts_;
    memorylists::ListFileContext context_;
    std::unique_ptr<memory::cmap_eepPc> marked_ = std::make_unique<memory::cmap_eepPc>();
    std::unique_ptr<memory::cmap_eepPc> tables_ = std::make_unique<memory::cmap_eepPc>();
    bool changed_ = true;
};

inline ListFileFuzzing& Lists()
{
    static ListFileFuzzing lists;
    return lists;
}

} // namespace fuzzing
