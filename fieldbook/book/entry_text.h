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
// ＋ and － (and the minus sign −), point ．, colon ：, slash ／, marks ＇ and ＂ and the
// ideographic space in their ASCII forms; everything else as it is. For the readings and the
// station's numbers, not for names and reasons.
std::string NarrowEntry(std::string_view text);

// Angle reading: "123 45 30", "123-45-30", "123°45′30″" (also ASCII ' and "), "123°45.5′",
// or decimal degrees "123.7583"; decimals are allowed in the last part, a leading sign on the
// whole. Minutes and seconds must be below 60. Returns nothing for any other text.
std::optional<double> ParseAngle(std::string_view text);

// Clock time reading: "10:23:45.25", "10 23 45.25", "10-23-45" or "10:23"; hours 0..23.
// Returns seconds since midnight, or nothing.
std::optional<double> ParseClockTime(std::string_view text);

// Horizontal circle reading, degrees [0, 360): an angle as ParseAngle reads it without a
// sign, except that one decimal number under ReadingConvention::DddMmSs is degrees, then two
// digits of minutes and the seconds with their decimals ("208.2140" and "208.214" are
// 208°21′40″, "208.21405" 208°21′40.5″, "208.2" 208°20′). Minutes and seconds below 60.
std::optional<double> ParseReading(std::string_view text, ReadingConvention convention);

// Tilt across the line of sight, arc seconds: a decimal number with an optional sign and an
// optional second mark ("+12", "-8.5", "3″"), within ±kTiltLimitSeconds.
std::optional<double> ParseTilt(std::string_view text);

// Calendar date: year, month and day in that order, as "2026-03-10", "2026/3/10",
// "2026.3.10", "2026 3 10" or "20260310"; a real date of the years 1 to 9999.
std::optional<Date> ParseDate(std::string_view text);

// The entries of a pointing as typed: the text kept as it is (without surrounding blanks),
// the value read from its narrowed form (NarrowEntry), none when it cannot be read or is
// empty.
TypedValue ReadClockEntry(std::string_view typed);
TypedValue ReadReadingEntry(std::string_view typed, ReadingConvention convention);
TypedValue ReadTiltEntry(std::string_view typed);
// A time or a reading given by value alone (a file of the first layout): its text as the
// table shows it, hh:mm:ss with the decimals it carries and d°m′s″ to 0.01″ without
// trailing zeros; a reading of 360°, or one that rounds to it, as 0°00′00″, the text a reading
// is typed as.
TypedValue ClockEntryOf(double seconds);
TypedValue ReadingEntryOf(double degrees);
std::string ReadingText(double degrees);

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

// The text with a leading hyphen-minus, as the formats above write it, set as the minus sign
// U+2212, for the window and the printed page; "-" alone (no value) stays.
std::string TypographicMinus(std::string text);

// A time on the clock of `date`, in seconds from its midnight (before it or a day or more after
// it too), as the time of day on the date it falls on. Rounded to `decimals` places first, so a
// time that rounds up to midnight is 00:00:00 of the next day.
struct DatedTime {
  Date date;
  std::string time;  // hh:mm:ss with the decimals, 00:00:00 up to 23:59:59.99…
};
DatedTime FormatDatedTime(const Date& date, double seconds, int decimals = 2);

}  // namespace azimira::fieldbook
