/*
 * Turns sweeps and level samples into CSV rows and keeps the one log they go to. Opening a log
 * records its kind and raises the logging flag in ScopePanelState, which alone decides whether a
 * log counts as open. Both row writers end in WriteRow, which closes the log on a failed write or
 * past the size cap. Level samples gather a peak until one lies past the slot's end; the peak is
 * then written and cleared.
 */
#include "app/scope/ScopeLog.h"

#include "app/core/CsvSeparators.h"
#include "app/core/DataFolder.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeView.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace scope {

const int32_t ScopeLogIntervalTable[4] = {100, 500, 1000, 5000};

namespace {

struct LogState {
    platform::LogFile file;
    std::filesystem::path name;
    int32_t kind = ScopeKindOff;      // the kind the log's rows are of
    LocalTime nextSlot;
    LocalTime lastSeen;
    // While set, nextSlot is not to be relied on: the next sample only opens a slot and writes no
    // row.
    bool resync = true;
    uint8_t peak = 0;
    std::function<LocalTime()> clock;
};
LogState Log;

constexpr const char* OpenErrorText = "File Open Error.";
constexpr const char* DiskErrorText = "Not enough disk to save the file ";
constexpr const char* KindChangedText = "The band scope changed while the file was chosen. The data is not saved.";

LocalTime Now()
{
    return Log.clock ? Log.clock() : platform::ReadLocalTime();
}

std::string Joined(std::initializer_list<const char*> fields)
{
    std::string row;
    for (const char* field : fields) {
        if (!row.empty())
            row += core::ListSeparator();
        row += field;
    }
    return row + "\r\n";
}

// Date, time of day with tenths, as every row begins.
std::string Stamp(const LocalTime& time)
{
    char clock[32];
    // Tenths are cut, not rounded: 987 ms gives 9, so a stamp does not run ahead of the clock.
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d%c%01d", time.hour, time.minute, time.second,
                  core::DecimalSeparator(), time.milliseconds / 100);
    return platform::ShortDateText(time) + core::ListSeparator() + clock;
}

// The separator goes in front, so the row must already hold its first field. 24 characters are
// ample for a 32-bit number in decimal.
template <typename... Values>
void AppendFields(std::string& row, const char* format, Values... values)
{
    char field[24];
    std::snprintf(field, sizeof field, format, values...);
    row += core::ListSeparator();
    row += field;
}

// Writes one row whole; 1 when the log had to be closed.
int WriteRow(const std::string& row)
{
    if (!Log.file.WriteRow(row)) {
        const std::string name = Log.name.string();
        // Closed before the message, so that the logging flag is already down while the message
        // shows.
        CloseScopeLog();
        View().ShowMessage(DiskErrorText + ("'" + name + "'."), core::PromptIcon::Error);
        return 1;
    }
    // Checked after the write: the row that passes the cap is still in the file, and the log ends
    // without a message.
    if (Log.file.Size() > ScopeLogSizeCap) {
        CloseScopeLog();
        return 1;
    }
    return 0;
}

int32_t LogInterval()
{
    return ScopeLogIntervalTable[std::clamp(core::ScopeSet.TimeFileInterval, 0, 3)];
}

int TimeMs(const LocalTime& time)
{
    return time.second * 1000 + time.milliseconds;
}

void SetTimeMs(LocalTime& time, int ms)
{
    time.second = static_cast<uint16_t>(ms / 1000);
    time.milliseconds = static_cast<uint16_t>(ms % 1000);
}

} // namespace

void ResetScopeLog()
{
    CloseScopeLog();
    Log.resync = true;
    Log.peak = 0;
    Log.lastSeen = {};
    Log.nextSlot = {};
}

bool IsScopeLogOpen()
{
    return ScopePanelState.logging != 0;
}

int ScopeLogKind()
{
    if (!IsScopeLogOpen())
        return rxlogic::ScopeNotLogging;
    return Log.kind == ScopeKindTime ? rxlogic::ScopeLogTime : rxlogic::ScopeLogFreq;
}

void SetScopeLogClock(std::function<LocalTime()> clock)
{
    Log.clock = std::move(clock);
}

void StartScopeLog()
{
    const int32_t kind = core::Ram.ScopeKind;
    if (kind == ScopeKindOff || IsScopeLogOpen())
        return;
    const std::optional<std::filesystem::path> name = View().AskLogFileName(core::GetUserDataFolder());
    if (!name)
        return;
    // The scope may have been stopped or switched while the dialog was open:
    // a header of one kind must not head rows of the other.
    if (core::Ram.ScopeKind != kind) {
        View().ShowMessage(KindChangedText, core::PromptIcon::Warning);
        return;
    }
    if (OpenScopeLog(*name) != 0) {
        View().ShowMessage(OpenErrorText, core::PromptIcon::Warning);
        return;
    }
    Log.kind = kind;
    const LocalTime none{};
    if (kind == ScopeKindFreq)
        WriteScopeLog(true, none, 0, 0, 0, nullptr, 0);
    else
        WriteLevelLog(true, none, 0, 0);
}

int OpenScopeLog(const std::filesystem::path& name)
{
    if (!Log.file.Create(name))
        return 1;
    Log.name = name;
    Log.kind = core::Ram.ScopeKind;
    ScopePanelState.logging = 1;
    View().RequestRedraw();
    return 0;
}

void CloseScopeLog()
{
    if (!IsScopeLogOpen())
        return;
    Log.file.Close();
    ScopePanelState.logging = 0;
    View().RequestRedraw();
}

void WriteScopeSweepRow(uint32_t centreHz)
{
    // Halving makes the row symmetric about the centre: 100 points give half 50, hence 101 levels
    // from index 78 to 178, and at a pitch of 12500 Hz a span field of 625000.
    const int half = core::Ram.ScopePoints / 2;
    const int32_t pitch = static_cast<int32_t>(core::Ram.ScopePitchHz);
    WriteScopeLog(false, Now(), centreHz, half * pitch, pitch, core::Ram.ScopeLevels.data() + (ScopeCentreIndex - half),
                  2 * half + 1);
}

int WriteScopeLog(bool header, const LocalTime& time, uint32_t centre, int32_t span, int32_t pitch,
                  const uint8_t* levels, int count)
{
    if (header)
        return WriteRow(Joined({"Date", "Time", "Center Frequency", "Span", "Pitch", "Data"}));
    std::string row = Stamp(time);
    AppendFields(row, "%u", centre);
    AppendFields(row, "%d", span);
    AppendFields(row, "%d", pitch);
    for (int i = 0; i < count; ++i)
        AppendFields(row, "%d", levels[i]);
    return WriteRow(row + "\r\n");
}

int WriteLevelLog(bool header, const LocalTime& time, uint32_t frequency, int32_t level)
{
    if (header)
        return WriteRow(Joined({"Date", "Time", "Frequency", "Level"}));
    std::string row = Stamp(time);
    AppendFields(row, "%u", frequency);
    AppendFields(row, "%d", level);
    return WriteRow(row + "\r\n");
}

void NoteLevelSample(uint8_t level)
{
    // Raised before the slot test, so the sample that ends a slot still counts in the row it
    // triggers.
    Log.peak = std::max(Log.peak, level);
    if (LogLevelSample(Log.peak))
        Log.peak = 0;
}

bool LogLevelSample(uint8_t peak)
{
    LocalTime t = Now();
    // A clock set back would leave nextSlot far ahead and hold the rows up until the time caught
    // up, so the slot is opened afresh.
    if (CompareSystemTime(Log.lastSeen, t) > 0)
        Log.resync = true;
    Log.lastSeen = t;
    if (Log.resync) {
        Log.resync = false;
        Log.nextSlot = t;
        NextLogSlot(Log.nextSlot);
        return false;
    }
    // nextSlot is the last millisecond that still belongs to the slot, so an equal time writes
    // nothing yet.
    if (CompareSystemTime(t, Log.nextSlot) <= 0)
        return false;
    // The row is stamped with the start of the slot it closes.
    const int interval = LogInterval();
    const int ms = TimeMs(t);
    // With 500 ms slots and a slot end of 12.499 s, a sample at 12.510 s is stamped 12.500 s and
    // the next end becomes 12.999 s. After a long gap one row is written, none for the slots
    // passed over.
    SetTimeMs(t, ms - ms % interval);
    WriteLevelLog(false, t, ScopeListenFrequency(), peak);
    Log.nextSlot = t;
    NextLogSlot(Log.nextSlot);
    return true;
}

void ResetLevelLogSlot()
{
    Log.resync = true;
    Log.peak = 0;
}

int CompareSystemTime(const LocalTime& a, const LocalTime& b)
{
    // The first field that differs decides, so the larger units must come first.
    const uint16_t LocalTime::*fields[] = {&LocalTime::year,   &LocalTime::month,  &LocalTime::day,
                                           &LocalTime::hour,   &LocalTime::minute, &LocalTime::second,
                                           &LocalTime::milliseconds};
    for (const auto field : fields) {
        if (a.*field != b.*field)
            return a.*field < b.*field ? -1 : 1;
    }
    return 0;
}

void NextLogSlot(LocalTime& time)
{
    const int interval = LogInterval();
    int ms = TimeMs(time);
    // At 500 ms, 12340 becomes 12499. Each interval in the table divides 60000, so the result is
    // at most 59999 and needs no carry into the minutes.
    ms = ms - ms % interval + interval - 1;
    SetTimeMs(time, ms);
}

} // namespace scope
