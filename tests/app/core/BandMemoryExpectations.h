/*
 * Compares all seven fields of each band memory, for both receivers, with the default table that
 * GetBandDefault gives for one region.
 */
#pragma once

#include "app/core/BandDefaults.h"
#include "app/core/BandMem.h"
#include "app/core/StateSizes.h"

#include <gtest/gtest.h>

#include <vector>

// Checks that both receivers' band memories hold the built-in defaults of
// the region variant.
inline void ExpectBandMemoriesOfRegion(int region)
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        for (int band = 0; band < core::BandCount; ++band) {
            const core::BandDefault& d = core::GetBandDefault(region, band);
            const core::bandmem_s& m = core::BandMem[rx][band];
            // Widening to int64_t lets unsigned frequencies and signed offsets share one vector,
            // so a single mismatch prints the whole band memory.
            EXPECT_EQ((std::vector<int64_t>{m.Freq, m.Mode, m.Filter, m.Dup, m.Offset, m.Ts, m.UserTs}),
                      (std::vector<int64_t>{d.Freq, d.Mode, d.Filter, d.Dup, d.Offset, d.Ts, d.UserTs}))
                << "region " << region << " receiver " << rx << " band " << band;
        }
    }
}
