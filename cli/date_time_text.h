// Date, clock time and angle texts of the command line and of the batch rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calculation_core.h"

namespace azimira {

// Reads "YYYY-MM-DD": a real calendar date (Gregorian) in the valid range (1900-03-01 to
// 2100-02-28, IsInValidDateRange).
std::optional<CalendarDate> ParseDate(std::string_view text);

// Reads "HH:MM:SS", 00:00:00 to 23:59:59.
std::optional<ClockTime> ParseTime(std::string_view text);

// Today's date on the local clock, as the window's date picker starts.
CalendarDate TodayLocal();

// Splits "D[:M[:S]]" into the texts of the three fields of one angle; a missing part is an
// empty field. Returns nothing for more than three parts.
std::optional<std::array<std::string, 3>> SplitAngleText(std::string_view text);

// One-line reasons for a bad date or time text.
std::string BadDateMessage(std::string_view text);
std::string BadTimeMessage(std::string_view text);

}  // namespace azimira
