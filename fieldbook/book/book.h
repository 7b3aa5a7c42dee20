// SPDX-License-Identifier: MIT
// The field book: a station, a day's pointings on the sun and a reference point. Plain C++,
// no toolkit; its reduction is in reduction.h, its texts in entry_text.h, its file in
// book_file.h and its CSV in book_csv.h. The window, the calculation book and the exports only
// present what is computed here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"

namespace azimira::fieldbook {

// The telescope's face: 正 (circle left) or 反 (circle right).
enum class Face { Left, Right };

// What the sun pointing was set on. The left limb is the one on the side of smaller
// azimuth (to the left in an erecting telescope), the right limb the other.
enum class Target { Centre, LeftLimb, RightLimb };

// The names the file and the CSV give them: "left", "right"; "centre", "left-limb",
// "right-limb".
std::string_view FaceName(Face face);
std::string_view TargetName(Target target);

// The station: where, who, with what, and the clock.
struct Station {
  std::string siteName;
  double latitude = 35.0;    // degrees, north positive (geodetic, WGS84/JGD2011)
  double longitude = 135.0;  // degrees, east positive
  double height = 0;         // metres above the ellipsoid
  int zone = 0;              // plane rectangular zone 1..19 of Japan, 0 when none
  std::string observer;
  std::string instrument;
  std::string referenceName;
  double temperature = 15;     // degrees Celsius
  double pressure = 1013.25;   // hPa
  double clockCorrection = 0;  // seconds: true time = clock time + correction
  std::optional<double> dut1;  // UT1 - UTC, seconds; empty: from the Earth orientation table
  double utcOffsetHours = 9;   // the clock's zone, local minus UTC (JST: +9)
  bool operator==(const Station&) const = default;
};

// One pointing: the time on the clock, the face, the target and the two circle readings.
struct Pointing {
  double clockSeconds = 0;  // seconds since midnight on the clock, may carry a fraction
  Face face = Face::Left;
  Target target = Target::Centre;
  double referenceReading = 0;  // horizontal circle on the reference point, degrees
  double sunReading = 0;        // horizontal circle on the sun, degrees
  bool excluded = false;
  std::string reason;  // why it is excluded
  bool operator==(const Pointing&) const = default;
};

struct Date {
  int year = 2025;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

struct FieldBook {
  Station station;
  Date date;  // the civil date of the observations on the station's clock
  EphemerisChoice ephemeris = EphemerisChoice::Precise;
  double toleranceSeconds = 30;  // a pointing further than this from the mean is marked
  std::vector<Pointing> pointings;
  bool operator==(const FieldBook&) const = default;
};

}  // namespace azimira::fieldbook
