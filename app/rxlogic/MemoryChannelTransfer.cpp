/*
 * Copies settings between a receiver and the live memory table in both directions.
 * ChannelFromReceiver fills a record and ApplyChannelSettings takes one over, except for
 * frequency, tuning step and duplex, which LoadChannel handles. MemoryWrite and ClearChannel
 * commit the editor's pending edits first, then the change is reported to the editor and the table
 * is marked modified.
 */
#include "app/rxlogic/MemoryChannelTransfer.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/rxlogic/ReceiverSetters.h"

namespace rxlogic {
namespace {

int FlatChannel(MemoryLocation where)
{
    const bool inside = where.bank >= 0 && where.bank < memory::MemBankCount && where.channel >= 0 &&
                        where.channel < memory::MemChPerBank;
    // An invalid location maps outside the flat range, which the tables
    // report as an internal fault.
    return inside ? where.bank * memory::MemChPerBank + where.channel : -1;
}

} // namespace

memory::memchtable& LiveChannel(MemoryLocation where)
{
    return memory::MemChannel(memory::LiveTables, FlatChannel(where));
}

void ChannelFromReceiver(int rx, memory::memchtable& record)
{
    const core::sys_s& sys = core::Sys[rx];
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    record.Used = 1;
    record.Freq = IsSubRangeBlocked(rx) ? ram.ParkedFreq : sys.Freq;
    record.Dup = sys.Dup;
    record.Offset = static_cast<uint32_t>(ram.DupOffsetHz);
    record.Mode = GetMode(rx);
    record.Filter = GetFilter(rx);
    record.Att = sys.Att;
    record.Ts = sys.Ts;
    record.ToneType = sys.Tone;
    record.Ctcss = sys.Ctcss;
    record.Dtcs = sys.Dtcs;
    record.DtcsP = sys.DtcsP ? 1 : 0;
    // Packs two settings into one number, with Msk as the lowest bit: Train 1 gives 2 with Msk 0
    // and 3 with Msk 1.
    record.Canceller = sys.Train * 2 + sys.Msk;
    record.CancellerFreq = sys.TrainFreq;
    record.P25Sql = sys.P25Sql;
    record.Nac = sys.Nac;
    record.Tgid = sys.Tgid;
    record.UnitId = sys.UnitId;
    record.DvSql = sys.dstar.DvSql;
    record.CallSign = sys.dstar.CallSign;
    record.DsqlCode = sys.dstar.DsqlCode;
}

bool WriteChannel(int rx, MemoryLocation where, const std::string& name)
{
    memory::memchtable& record = LiveChannel(where);
    // A stopped receiver is refused before anything changes, so the record, the editor and the
    // modified mark stay as they were.
    if (core::Sys[rx].Freq == 0)
        return false;
    ChannelFromReceiver(rx, record);
    record.Name = name;
    MemoryEditor().ChannelChanged(where);
    memory::SetMemChModified();
    return true;
}

bool MemoryWrite(int rx, MemoryLocation where, const std::string& name)
{
    // Pending edits must go in first; committed after the write, they could overwrite the new
    // record.
    MemoryEditor().CommitPendingEdits();
    return WriteChannel(rx, where, name);
}

void ClearChannel(MemoryLocation where)
{
    MemoryEditor().CommitPendingEdits();
    const int flat = FlatChannel(where);
    // The template is read at the same flat index as the channel, so each channel gets the blank
    // record of its own position.
    memory::MemChannel(memory::LiveTables, flat) = memory::MemChannel(memory::BlankTemplate, flat);
    MemoryEditor().ChannelChanged(where);
    memory::SetMemChModified();
}

void ApplyChannelSettings(int rx, const memory::memchtable& record)
{
    core::sys_s& sys = core::Sys[rx];
    ApplyModeAndFilter(rx, record.Mode, record.Filter, record.Att);
    sys.Ctcss = record.Ctcss;
    sys.Dtcs = record.Dtcs;
    sys.DtcsP = record.DtcsP;
    sys.TrainFreq = record.CancellerFreq;
    SetP25Squelch(rx, record.P25Sql);
    sys.Nac = record.Nac;
    sys.Tgid = record.Tgid;
    sys.UnitId = record.UnitId;
    sys.dstar.CallSign = record.CallSign;
    SetDvSquelch(rx, record.DvSql);
    sys.dstar.DsqlCode = record.DsqlCode;
    Dialogs().RefreshOptionDialogs(rx);
    // The tone type and the canceller value are not copied above; ApplyChannelTone gets the whole
    // record once the codes are in place.
    ApplyChannelTone(rx, record);
    core::SetRefreshFlag();
}

} // namespace rxlogic
