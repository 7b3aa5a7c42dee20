// SPDX-License-Identifier: MIT
// The sun's apparent topocentric position from ERFA: IAU 2006 precession with IAU 2000B
// nutation, the Earth from epv00, light deflection, aberration, the Earth's orientation (UT1
// and polar motion from the IERS table) and the observer's geodetic place on WGS84.
// Independent of the built-in ephemeris, whose results it never changes.
#pragma once

#include <memory>
#include <optional>

#include "earth_orientation.h"
#include "records.h"
#include "station_quantities.h"

namespace azimira {

enum class Refraction { None, Standard };

// One observation on a local clock. The limits of the site's quantities and of the air are
// those of the station table (station_quantities.h).
struct PreciseObservation {
  int year = 2000;  // civil date on the local clock
  int month = 1;
  int day = 1;
  int hour = 0;  // clock time on the local clock
  int minute = 0;
  double second = 0;           // may carry a fraction
  double utcOffsetHours = 9;   // local clock minus UTC, hours (JST: +9)
  double latitude = 0;         // geodetic, degrees, north positive, WGS84
  double longitude = 0;        // degrees, east positive
  double height = 0;           // above the ellipsoid, metres
  std::optional<double> dut1;  // UT1 - UTC, seconds; empty: from the Earth orientation table
  // The table of UT1 - UTC and polar motion; empty: the one built into the program.
  std::shared_ptr<const EarthOrientationTable> earthOrientation;
  Refraction refraction = Refraction::None;
  double pressure = 1013.25;      // hPa, for Refraction::Standard
  double temperature = 15;        // degrees Celsius, for Refraction::Standard
  double relativeHumidity = 0.5;  // 0..1, for Refraction::Standard
};

// What a precise observation takes beyond its moment and place: the site's height, DUT1 or
// the Earth orientation table, and the refraction with its air.
struct PreciseConditions {
  double height = 0;           // above the ellipsoid, metres
  std::optional<double> dut1;  // UT1 - UTC, seconds; empty: from the table
  std::shared_ptr<const EarthOrientationTable> earthOrientation;  // empty: the built-in one
  Refraction refraction = Refraction::None;
  double pressure = 1013.25;      // hPa, for Refraction::Standard
  double temperature = 15;        // degrees Celsius, for Refraction::Standard
  double relativeHumidity = 0.5;  // 0..1, for Refraction::Standard
};

// The precise sun's input for an observation's date, clock time, latitude and longitude,
// read on a clock utcOffsetHours ahead of UTC (the built-in engine's clock is JST, +9), taken
// under the conditions. The date and the clock's hours and minutes are whole numbers; the
// reference angle has no part in it.
PreciseObservation MakePreciseObservation(const SolarObservation& observation,
                                          double utcOffsetHours,
                                          const PreciseConditions& conditions);

// The sun, or a star (precise_star.h), as the observer sees it.
struct PrecisePosition {
  double azimuth = 0;       // degrees, [0, 360), clockwise from true north
  double altitude = 0;      // degrees, above the horizon, refracted when asked for
  double refraction = 0;    // degrees added to the geometric altitude (0 for None)
  double semiDiameter = 0;  // the apparent semi-diameter, degrees (0 for a star)
  double distance = 0;      // the topocentric distance, astronomical units
  // The Earth's orientation taken: DUT1 as given or from the table, the pole from the table,
  // and where the instant lies in the table.
  EarthOrientation earthOrientation;
  // ERFA's "dubious year": its table of leap seconds is not sure of UTC on the date (before
  // 1960, or years after the ERFA release).
  bool dubiousYear = false;
};

// Thrown for an observation the computation cannot take: a date ERFA rejects, a quantity
// beyond its limits or not finite. quantity() is the input refused; what() is an English
// message naming it.
class PreciseInputError : public RefusedInput {
 public:
  using RefusedInput::RefusedInput;
};

// Computes the sun's apparent topocentric azimuth and altitude. The Earth's place and the
// pole come from their series (earth_and_pole.h) in 1900-2100, within 0.001" of the full
// computation, and are computed in full outside those years. Each instant on its own: the
// result depends on nothing computed before.
// Throws PreciseInputError for an observation it cannot take.
PrecisePosition ComputePreciseSun(const PreciseObservation& observation);

// The same with the Earth's place and the pole computed in full at every date (some 70 us).
PrecisePosition ComputePreciseSunInFull(const PreciseObservation& observation);

}  // namespace azimira
