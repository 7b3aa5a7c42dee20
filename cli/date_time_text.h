// SPDX-License-Identifier: MIT
// Date, clock time and angle texts of the command line and of the batch rows.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "calculation_core.h"

namespace azimira {

// Reads "YYYY-MM-DD": a real calendar date (Gregorian) in the valid range (1900-03-01 to
// 2100-02-28, IsInValidDateRange).
std::optional<CalendarDate> ParseDate(std::string_view text);

// Reads "HH:MM:SS" from 00:00:00 to 23:59:59, optionally with a fraction of the second:
// "." and 1 to 9 digits (kept as typed).
std::optional<ClockTime> ParseTime(std::string_view text);

// The date and time on Japan's clock (UTC + 9 h) at the moment `now`, whatever the
// machine's time zone: what --date now and --time now take. The time is in whole seconds,
// with the milliseconds beside it.
struct JapanClock {
  CalendarDate date;
  ClockTime time;
  int millisecond = 0;  // 0..999
};
JapanClock JapanClockAt(std::chrono::system_clock::time_point now);

// Splits "D[:M[:S]]" into the texts of the three fields of one angle; a missing part is an
// empty field. Returns nothing for more than three parts.
std::optional<std::array<std::string, 3>> SplitAngleText(std::string_view text);

// Reasons for a bad date or time text (the text shown escaped).
std::string BadDateMessage(std::string_view text);
std::string BadTimeMessage(std::string_view text);

}  // namespace azimira
