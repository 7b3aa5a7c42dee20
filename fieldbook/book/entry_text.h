// SPDX-License-Identifier: MIT
// The field book's texts: the readings, times and station values as they are typed and as
// they are shown and printed. Every number is written with std::to_chars (number_text.h),
// so a program running in a language with a decimal comma still shows and writes points.
//
// The book reads angles and times in a grammar of its own, apart from the main window's
// (core/entry_reading.h), and the two are kept apart on purpose. The book takes an angle as
// one text, as a surveyor writes it in a field book, and a sign belongs to the whole angle:
// "-35 30" is -35.5°. The window takes degrees, minutes and seconds in three fields, each
// read as a number of its own, so a minus there belongs to the degrees alone: "-35:30" on
// the command line is -34.5°, which the window's results and warnings are built on. One
// reader for both would change the one or the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "book.h"

namespace azimira::fieldbook {

// An entry as a Japanese input method may type it, with the full-width digits ０-９, signs
// ＋ and － (and the minus sign −), point ．, colon ：, marks ＇ and ＂ and the ideographic
// space in their ASCII forms; everything else as it is. For the readings and the station's
// numbers, not for names and reasons.
std::string NarrowEntry(std::string_view text);

// Angle reading: "123 45 30", "123-45-30", "123°45′30″" (also ASCII ' and "), "123°45.5′",
// or decimal degrees "123.7583"; decimals are allowed in the last part, a leading sign on the
// whole. Minutes and seconds must be below 60. Returns nothing for any other text.
std::optional<double> ParseAngle(std::string_view text);

// Clock time reading: "10:23:45.25", "10 23 45.25", "10-23-45" or "10:23"; hours 0..23.
// Returns seconds since midnight, or nothing.
std::optional<double> ParseClockTime(std::string_view text);

// d°m′s″ with the seconds to `decimals` places (trailing zeros kept), carrying 60″ over.
// Negative angles carry a leading minus.
std::string FormatDms(double degrees, int decimals = 1);
// A station value as its field shows it and the calculation book prints it: the fewest
// decimals that read back to the value (-0.125, 1013.25, 0.00005), at most ten significant
// digits; no exponent.
std::string FormatEntry(double value);
// An angle of the station as d°m′s″ with the fewest second decimals, up to maxDecimals, whose
// text ParseAngle reads back to the value.
std::string FormatDmsEntry(double degrees, int maxDecimals = 3);

// hh:mm:ss.s; a negative time carries one leading minus. A time of day, [0, 86400), never
// shows as 24:00:00: one that would round up to it is cut to 23:59:59.99….
std::string FormatClockTime(double seconds, int decimals = 2);

// YYYY-MM-DD.
std::string FormatDate(const Date& date);

// A time on the clock of `date`, in seconds from its midnight (before it or a day or more after
// it too), as the time of day on the date it falls on. Rounded to `decimals` places first, so a
// time that rounds up to midnight is 00:00:00 of the next day.
struct DatedTime {
  Date date;
  std::string time;  // hh:mm:ss with the decimals, 00:00:00 up to 23:59:59.99…
};
DatedTime FormatDatedTime(const Date& date, double seconds, int decimals = 2);

}  // namespace azimira::fieldbook
