#pragma once

#include "app/cells/CellServices.h"
#include "app/cells/cmcCellCapsule.h"
#include "app/cells/indActiveCell.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/image/cmcEeprom.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcClipCh.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheet/datCh.h"
#include "support/FakeBandPlan.h"
#include "support/FakeClock.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace cells_testing {

// One event as a listener got it.
struct GotEvent {
    uint32_t number;
    intptr_t a;
    intptr_t b;

    bool operator==(const GotEvent&) const = default;
};

// Puts the clone channel in use at the frequency and the bank place (group
// 255: no bank), and rebuilds the image's bank map.
inline void PlaceCloneChannel(image::cmcEeprom& image, int row, uint32_t frequency, int group, int slot)
{
    sheet::datCh channel(&image);
    channel.Load(sheet::KindCloneCh, row);
    channel.Used = 1;
    channel.Freq = frequency;
    channel.BankGroup = group;
    channel.BankCh = slot;
    channel.StoreCurrent();
    image::RebuildBankSlotIndex(image);
}

// The cell engine over fresh live tables: the program's text table, an
// event bus on a manual clock, the band plan and mode checks (every mode
// usable, every frequency in band 0), message boxes that answer OK and a
// clone image. Every event the bus delivers is recorded.
class CellEngineFixture : public ::testing::Test {
protected:
    CellEngineFixture()
    {
        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        sheet::InstallEvMan(&bus);
        bus.AddListener(Record, this);
        cells::InstallCellServices(&services);
        memory::ClearTables(memory::LiveTables);
        memorylists::FillBlankTemplate();
        sheet::SharedClipboard().Clear();
        memory::ClearMemChModified();
        memory::ClearMcmModified();
        memory::ClearP25IdModified();
    }

    ~CellEngineFixture() override
    {
        cells::InstallCellServices(nullptr);
        bus.RemoveListener(Record, this);
        sheet::InstallEvMan(nullptr);
    }

    // Runs the engine for the cell with a key, or with a typed text, on a
    // sheet with the parameters.
    cells::cmcCellCapsule Run(const sheet::cmcCellObj& cell, int32_t key, const char* typed = nullptr,
                              int operation = 0, std::string_view parameters = "")
    {
        cells::cmcCellCapsule c;
        c.cell = &cell;
        c.sheetParameters = parameters;
        c.keyMode = key != 0;
        c.command = key;
        c.operation = operation;
        if (typed) {
            c.typedText = typed;
            c.editState = cells::cmcCellCapsule::EditClosed;
        }
        cells::indActiveCell::Process(c, false);
        c.cell = nullptr;
        return c;
    }

    // Delivers what was posted and gives every event since the last call.
    std::vector<GotEvent> Events()
    {
        timers.Advance(sheet::cmcEvMan::TickIntervalMs);
        std::vector<GotEvent> events;
        events.swap(got);
        return events;
    }

    static void Record(void* user, const sheet::cmcEvent& event)
    {
        static_cast<CellEngineFixture*>(user)->got.push_back({event.number, event.a, event.b});
    }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus{timers};
    testing_support::FakeBandPlan bandPlan;
    testing_support::FakeModeAvailability modes;
    testing_support::FakePrompts prompts;
    image::cmcEeprom image{image::ImageSize};
    image::cmcEeprom defaults{image::ImageSize};
    cells::CellServices services{&prompts, &image, &defaults};
    std::vector<GotEvent> got;
};

} // namespace cells_testing
