// SPDX-License-Identifier: MIT
// The field book: a station, a day's or a night's pointings on the sun or Polaris and a target
// point. Plain C++, no toolkit; its reduction is in reduction.h, its texts in entry_text.h, its
// file in book_file.h and its CSV in book_csv.h. The window, the calculation book and the
// exports only present what is computed here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"

namespace azimira::fieldbook {

// The telescope's face: 正 (circle left) or 反 (circle right).
enum class Face { Left, Right };

// What the pointing was set on: the sun's centre or one of its limbs, or Polaris, a point. The
// left limb is the one on the side of smaller azimuth (to the left in an erecting telescope),
// the right limb the other.
enum class Target { Centre, LeftLimb, RightLimb, Polaris };

// The body a pointing was on.
enum class Body { Sun, Polaris };
inline Body BodyOf(Target target) {
  return target == Target::Polaris ? Body::Polaris : Body::Sun;
}

// How a circle reading typed as one decimal number is read. Readings typed in parts
// ("208 21 40", "208°21′40″") read the same in both.
enum class ReadingConvention {
  DecimalDegrees,  // "208.2140" is 208.2140° (208°12′50.4″)
  DddMmSs,         // "208.2140" is 208°21′40″, as a survey calculator takes it
};

// The names the file and the CSV give them: "left", "right"; "centre", "left-limb",
// "right-limb", "polaris"; "decimal-degrees", "ddd.mmss".
std::string_view FaceName(Face face);
std::string_view TargetName(Target target);
std::string_view ConventionName(ReadingConvention convention);

// The station: where, who, with what, and the clock.
struct Station {
  std::string siteName;
  double latitude = 35.0;    // degrees, north positive (geodetic, WGS84/JGD2011)
  double longitude = 135.0;  // degrees, east positive
  // 標高, metres, as a surveyor gives it: above mean sea level. The sun is computed with it
  // as the height above the ellipsoid; the geoid's 30 to 50 m in Japan move the sun's
  // parallax by about 1e-4″.
  double height = 0;
  int zone = 0;          // plane rectangular zone 1..19 of Japan, 0 when none
  std::string workName;  // 作業名
  std::string observer;
  std::string calculator;  // 計算者
  std::string checker;     // 点検者
  std::string instrument;
  std::string referenceName;  // the target point sighted (目標点)
  ReadingConvention readings = ReadingConvention::DddMmSs;
  double temperature = 15;     // degrees Celsius
  double pressure = 1013.25;   // hPa
  double clockCorrection = 0;  // seconds: true time = clock time + correction
  std::optional<double> dut1;  // UT1 - UTC, seconds; empty: from the Earth orientation table
  double utcOffsetHours = 9;   // the clock's zone, local minus UTC (JST: +9)
  bool operator==(const Station&) const = default;
};

// An entry of a pointing: the text as it was typed, which is the record, and the value read
// from it. A text that cannot be read is kept without a value; an entry not yet typed has
// neither.
struct TypedValue {
  std::string typed;
  std::optional<double> value;
  bool operator==(const TypedValue&) const = default;
};

// Whether an entry was typed and read, typed but unreadable, or not typed.
inline bool IsRead(const TypedValue& entry) {
  return entry.value.has_value();
}
inline bool IsUnreadable(const TypedValue& entry) {
  return !entry.value && !entry.typed.empty();
}

// One pointing: the time on the clock, the face, the target, the two circle readings and the
// instrument's tilt. A pointing is reduced once its time and both readings are read; until
// then it is a draft.
struct Pointing {
  TypedValue clock;  // the time of day on the clock, seconds from midnight, may carry a fraction
  Face face = Face::Left;
  Target target = Target::Centre;
  TypedValue reference;  // horizontal circle on the target point, degrees [0, 360)
  TypedValue sun;        // horizontal circle on the sun, or on Polaris, degrees [0, 360)
  // The tilt of the trunnion axis across the line of sight as a compensator shows it, arc
  // seconds, positive when its right end (as the observer looks through the telescope) is
  // high; not typed: no tilt.
  TypedValue tilt;
  // For a row not yet read on the target: the reading the other face's row gives, + 180°.
  // Shown and offered for typing, never reduced.
  std::optional<double> proposedReference;
  bool excluded = false;
  std::string reason;  // why it is excluded
  bool operator==(const Pointing&) const = default;
};

// Whether the pointing's time and readings are read, and its tilt when one was typed.
bool IsComplete(const Pointing& pointing);
// Whether an entry of the pointing was typed but cannot be read.
bool HasUnreadableEntry(const Pointing& pointing);

struct Date {
  int year = 2025;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

struct FieldBook {
  Station station;
  // The civil date of the observations on the station's clock; for a night's book the date of
  // the evening it began (RunsIntoNextDay).
  Date date;
  EphemerisChoice ephemeris = EphemerisChoice::Precise;
  // Arc seconds: a pointing further than this from the median is marked, and the spread of
  // the face pairs' means (対回較差) must not exceed it.
  double toleranceSeconds = 30;
  std::vector<Pointing> pointings;
  bool operator==(const FieldBook&) const = default;
};

// Whether the book's pointings run on past midnight into the next day: a book that holds a
// Polaris pointing and whose first pointing with a time read is on Polaris or at or after noon.
// Such a book is dated, as a night's observations are, by the evening the night began, and a
// clock time before noon in it is of the next day. A book of the sun alone keeps to its date.
bool RunsIntoNextDay(const FieldBook& book);

// A clock time of day, seconds from midnight, as seconds from midnight of the book's date: a
// day more for a time before noon in a book that runs into the next day (`intoNextDay`).
double ClockOnBookDate(double clockSeconds, bool intoNextDay);

// The tilt a compensator can show, arc seconds either way: beyond it a typed tilt is refused.
inline constexpr double kTiltLimitSeconds = 600;

}  // namespace azimira::fieldbook
