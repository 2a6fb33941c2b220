/*
 * Puts the receiver logic's global records into a known state for a test and offers shortcuts for
 * tuning a receiver. The fixture's constructor runs StartDualModel, which resets everything and
 * then builds the dual model on top; its destructor resets again, so no state leaks into the next
 * test.
 */
#include "support/ReceiverLogicFixture.h"

#include "app/core/BandDefaults.h"
#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/clsScanLock.h"

namespace testing_support {

void ResetReceiverLogicState()
{
    for (core::sys_s& sys : core::Sys)
        sys = {};
    for (auto& bands : core::BandMem)
        for (core::bandmem_s& band : bands)
            band = {};
    core::Common = {};
    for (core::scanset_s& scan : core::ScanSet)
        scan = {};
    core::DspSet = {};
    core::Setting = {};
    core::Ram = {};
    rxlogic::ControlBar = {};
    rxlogic::TenKey = {};
    for (rxlogic::clsScanLock& lock : rxlogic::ScanLock) {
        // The locks are reset through their own calls, each given the owner it has at that moment.
        lock.Access(false, lock.GetOwner());
        lock.SetRequest(0);
    }
    rxlogic::ClearMuteReasons();
    rxlogic::ClearSmeterHideReasons();
    rxlogic::ClearBusyHideReasons();
    memory::ClearTables(memory::LiveTables);
    memory::ClearTables(memory::BlankTemplate);
    memory::ClearMemChModified();
    // Cleared last, so flags raised by the calls above do not reach the test.
    core::SendFlags = 0;
    core::RefreshFlags = 0;
}

void FillBandMemory(int region)
{
    core::Ram.Region = region;
    for (auto& bands : core::BandMem) {
        for (int band = 0; band < core::BandCount; ++band) {
            const core::BandDefault& d = core::GetBandDefault(region, band);
            // Filled by position, so this order must match the members of bandmem_s.
            bands[band] = {d.Freq, d.Mode, d.Filter, d.Dup, d.Offset, d.Ts, d.UserTs};
        }
    }
}

void PlaceInFm(int rx, uint32_t f, int step)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Freq = f;
    sys.Mode = rxlogic::ModeFm;
    sys.Filter = rxlogic::Filter15k;
    sys.Auto = 0;
    sys.Band = rxlogic::GetBandIndex(f, rx);
    sys.Ts = step;
    // Only the step goes into the band's memory; its frequency and mode keep their earlier values.
    core::BandMem[rx][sys.Band].Ts = step;
}

void TuneOnUserStep(int rx, uint32_t f, int32_t mode, int32_t stepHz)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Freq = f;
    sys.Mode = mode;
    sys.Band = rxlogic::GetBandIndex(f, rx);
    // The index only selects the user step; its size in Hz is the band memory's UserTs, set below.
    // Filter and Auto stay as they were.
    sys.Ts = rxlogic::UserStepIndex;
    core::bandmem_s& band = core::BandMem[rx][sys.Band];
    band.Freq = f;
    band.Mode = mode;
    band.Ts = rxlogic::UserStepIndex;
    band.UserTs = stepHz;
}

void StartDualModel()
{
    // Must come first, since it clears Common and the band memory filled below.
    ResetReceiverLogicState();
    core::Common.mtype = core::ModelDual;
    core::Common.Dual = 1;
    core::Common.Main = 1;
    FillBandMemory(8);
}

ReceiverLogicTest::ReceiverLogicTest()
{
    StartDualModel();
    // Set after StartDualModel, whose reset would wipe them.
    core::Setting.BeepEnable = 1;
    core::Setting.PocketBeepRepeat = 30;
    link.Clear();
}

ReceiverLogicTest::~ReceiverLogicTest()
{
    ResetReceiverLogicState();
}

} // namespace testing_support
