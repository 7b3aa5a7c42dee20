// SPDX-License-Identifier: MIT
// The calculation core: what the window holds (field texts, date and time, the declination
// box, the panel texts, the remembered decimal entries) and the commands that work on it,
// free of any toolkit. The window and the command-line program only move texts in and out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records.h"
#include "time_argument.h"

namespace azimira {

// How one angle's degrees field read at the last Calculate.
struct DecimalEntryMemoEntry {
  std::string firstCharacter;  // "" or the first character (UTF-8)
  std::string remainder;       // the text without its first character
};

// The three angle entries at the last Calculate. Survives the reset.
struct DecimalEntryMemo {
  DecimalEntryMemoEntry latitude;
  DecimalEntryMemoEntry longitude;
  DecimalEntryMemoEntry referenceAngle;
};

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// The dates the day count holds for (DayCountHolds).
inline constexpr CalendarDate kFirstValidDate{1900, 3, 1};
inline constexpr CalendarDate kLastValidDate{2100, 2, 28};
inline constexpr const char* kValidDateRangeText = "1900-03-01 to 2100-02-28";

// Whether a calendar date lies in that range.
constexpr bool IsInValidDateRange(const CalendarDate& date) {
  return DayCountHolds(date.year, date.month, date.day);
}

struct ClockTime {
  // A constructor rather than an aggregate, so that {hour, minute, second} stays complete.
  ClockTime(int h = 12, int m = 0, int s = 0, std::string fraction = {})
      : hour(h), minute(m), second(s), secondFraction(std::move(fraction)) {}
  int hour = 12;
  int minute = 0;
  int second = 0;
  // The digits after the decimal point of the seconds as typed ("25" for 15.25 s), empty
  // for whole seconds (always so in the window); at most 9 ASCII digits.
  std::string secondFraction;
};

// Indexes of the nine entry fields (Edit1 .. Edit9) and the four panels (Panel1 .. Panel4).
enum EditIndex { kLatDeg, kLatMin, kLatSec, kLonDeg, kLonMin, kLonSec, kRefDeg, kRefMin, kRefSec };
enum PanelIndex { kTrueNorthPanel, kAzimuthPanel, kDeclinationPanel, kAltitudePanel };

struct CoreState {
  std::array<std::string, 9> edits;   // Edit1 .. Edit9, UTF-8
  CalendarDate date;                  // DateTimePicker1
  ClockTime time;                     // DateTimePicker2
  bool declinationBox = false;        // CheckBox1
  std::array<std::string, 4> panels;  // Panel1 (N), Panel2 (A), Panel3 (declination), Panel4 (h)
  DecimalEntryMemo memo;
};

// What one Calculate produced. Values are unrounded degrees, present when computed.
struct CalculationOutcome {
  std::optional<std::string> error;  // the message, UTF-8, without the "." of the error box
  // The entry field (an EditIndex) whose text caused the error, when an entry did.
  std::optional<int> errorField;
  std::optional<double> trueNorthAngle;
  std::optional<double> azimuth;
  std::optional<double> altitude;
  std::optional<double> magneticDeclination;
  // The four-place decimals of N and A for the compass needles, set only on success.
  std::optional<double> trueNorthNeedle;
  std::optional<double> azimuthNeedle;
  // The date, the clock time and the three angles as read, set once all three have read;
  // callers that go on with the observation take it from here rather than read it again.
  std::optional<SolarObservation> observation;
};

// Empties the nine fields and four panels and unticks the box. Date, time and the memo
// are left alone (the caller sets today and 12:00:00).
void ResetEntries(CoreState& state);

// The ΔT table as the window's hidden list holds it after the reset: one number text per
// adjusted year from 1981 (TT - UT, whole seconds).
//   decimalSeparator  as for Calculate
std::vector<std::string> DeltaTTableTexts(std::string_view decimalSeparator = ".");

// Runs the Calculate command on the state: empties Panel3, fills empty fields with "0",
// fills the memo, reads the three angles, runs the engine and writes the panels step by
// step. The first failure stops it there; what was written before stays.
//   decimalSeparator  the user's decimal separator for reading and writing numbers (UTF-8)
CalculationOutcome Calculate(CoreState& state, std::string_view decimalSeparator = ".");

}  // namespace azimira
