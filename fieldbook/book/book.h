// SPDX-License-Identifier: MIT
// The field book: a station, a day's pointings on the sun and a reference point, and their
// reduction to one true bearing of the reference with its spread. Plain C++, no toolkit; the
// window, the calculation book and the exports only present what is computed here.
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

// The reduction of one pointing, degrees unless named otherwise.
struct PointingReduction {
  bool computed = false;  // false when the sun could not be computed (see error)
  std::string error;
  double trueSeconds = 0;  // the clock time plus the clock correction
  double sunAzimuth = 0;   // at the true time, [0, 360)
  double sunAltitude = 0;
  double semiDiameter = 0;
  double limbCorrection = 0;    // added to the sun reading to bring it to the centre
  double angle = 0;             // sun to reference clockwise: reference - corrected sun, [0, 360)
  double bearing = 0;           // the reference's true bearing, [0, 360)
  double deviationSeconds = 0;  // bearing - set mean, arc seconds (accepted pointings)
  bool outsideTolerance = false;
  int pair = -1;                                // index into Reduction::pairs, -1 when unpaired
  std::optional<OrientationTaken> orientation;  // the precise sun's Earth orientation
};

// A face-left and a face-right pointing taken one after the other, and their mean.
struct FacePair {
  int first = 0;
  int second = 0;
  double meanBearing = 0;
};

struct Reduction {
  std::vector<PointingReduction> pointings;
  std::vector<FacePair> pairs;
  int accepted = 0;                     // pointings not excluded and computed
  double meanBearing = 0;               // circular mean of the accepted pointings, [0, 360)
  double standardDeviationSeconds = 0;  // sample standard deviation about the mean, arc seconds
  double spreadSeconds = 0;             // 較差: largest minus smallest deviation, arc seconds
  int outsideTolerance = 0;      // accepted pointings further than the tolerance from the mean
  bool withinTolerance = false;  // at least one accepted pointing and none outside
  // Grid north, with a zone.
  bool hasGrid = false;
  std::string gridError;
  double trueNorthDirection = 0;  // 真北方向角, degrees
  double gridBearing = 0;         // 方向角 of the reference, [0, 360)
  // Magnetic north, always.
  bool hasDeclination = false;
  double declination = 0;  // west positive
  bool declinationOutsideModel = false;
  bool declinationPredicted = false;
  double magneticBearing = 0;  // [0, 360)
  std::string ephemerisName;
  std::string declinationModel;
  // The Earth orientation the precise sun took at the first accepted pointing (the instant of
  // the declination too), and its table ("IERS finals2000A 2026-08-13"); none for the
  // built-in ephemeris. Any pointing past the observed days or outside the table, or in a
  // year ERFA's leap seconds are not sure of, is counted.
  std::optional<OrientationTaken> orientation;
  std::string earthOrientationTable;
  int predictedOrientation = 0;
  int outsideOrientation = 0;
  int dubiousYears = 0;
};

// Reduces the book with the given ephemeris and models. Never throws for a book's values: a
// pointing the ephemeris rejects is reported in its error and left out of the set.
Reduction Reduce(const FieldBook& book, const SunEphemeris& ephemeris, const Models& models);

// Reduces with the ephemeris the book names and the models of this build.
Reduction Reduce(const FieldBook& book);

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

// Wraps to [0, 360).
double Wrap360(double degrees);
// Wraps to [-180, 180).
double Wrap180(double degrees);

// The day of the year as a fraction of the year, for the declination model.
double DecimalYear(const Date& date, double seconds);

}  // namespace azimira::fieldbook
