#pragma once

#include "platform/LogFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace scope {

// The band scope's CSV logs: in the FREQ kind one row per sweep with its
// levels, in the TIME kind one row per wall-clock slot with the highest
// level of the slot. Rows are 8-bit text ended by CR LF, with the list and
// decimal separators the program chose for its CSV files. A log ends by the
// save-stop key, by stopping the scope, by a failed write (the user is told;
// every row written before stays whole) or at the size cap.

// The size a log may reach: 10 KiB under 2 GiB.
inline constexpr uint64_t ScopeLogSizeCap = 2147473408;
// The TIME rows' interval by TimeFileInterval, ms.
extern const int32_t ScopeLogIntervalTable[4];

using platform::LocalTime;

void ResetScopeLog();
bool IsScopeLogOpen();
// The kind of the open log for the key layer (rxlogic::ScopeLogFreq/Time).
int ScopeLogKind();

// The wall clock the rows are stamped with; an empty function restores the
// local time.
void SetScopeLogClock(std::function<LocalTime()> clock);

// The save key: asks for the file and starts the log of the running kind.
void StartScopeLog();
// 0 when the file was created, 1 when not.
int OpenScopeLog(const std::filesystem::path& name);
void CloseScopeLog();

// One FREQ row of the current sweep around the centre.
void WriteScopeSweepRow(uint32_t centreHz);
// The row writers; with header set they write the header row and ignore the
// rest. 1 when they closed the log.
int WriteScopeLog(bool header, const LocalTime& time, uint32_t centre, int32_t span, int32_t pitch,
                  const uint8_t* levels, int count);
int WriteLevelLog(bool header, const LocalTime& time, uint32_t frequency, int32_t level);

// A TIME sample while the log is open: raises the slot's peak and writes the
// row of a finished slot, after which the peak starts again.
void NoteLevelSample(uint8_t level);
// True when a TIME row was written.
bool LogLevelSample(uint8_t peak);
// The TIME rows start over: the next sample opens a slot.
void ResetLevelLogSlot();

// The sign of the first differing field, year first.
int CompareSystemTime(const LocalTime& a, const LocalTime& b);
// The time moved to the last millisecond of its slot.
void NextLogSlot(LocalTime& time);

} // namespace scope
