// SPDX-License-Identifier: MIT
// The sun and the models a field book is reduced with, behind interfaces: the reduction asks
// for the sun at a time and place and never knows which computation answers.
#pragma once

#include <string>

namespace azimira::fieldbook {

// The ephemeris a field book is reduced with; recorded in the book.
enum class EphemerisChoice { Precise, BuiltIn };

// The sun asked for at one instant on the station's clock.
struct SunQuery {
  int year = 2000;  // civil date on the station's clock
  int month = 1;
  int day = 1;
  double seconds = 0;         // true time on that clock, seconds since midnight (may exceed a day)
  double utcOffsetHours = 9;  // the clock minus UTC
  double latitude = 0;        // degrees, north positive
  double longitude = 0;       // degrees, east positive
  double height = 0;          // metres
  double dut1 = 0;            // UT1 - UTC, seconds
  double pressure = 1013.25;  // hPa
  double temperature = 15;    // degrees Celsius
};

// The sun as the observer sees it, degrees.
struct SunPlace {
  double azimuth = 0;  // clockwise from true north, [0, 360)
  double altitude = 0;
  double semiDiameter = 0;
};

class SunEphemeris {
 public:
  virtual ~SunEphemeris() = default;
  // Throws std::exception with a message for a query it cannot take.
  virtual SunPlace Sun(const SunQuery& query) const = 0;
  // A short English description recorded with the results.
  virtual std::string Name() const = 0;
};

// The magnetic declination and grid north.
struct DeclinationValue {
  double declination = 0;  // degrees, west positive
  bool outsideModelYears = false;
  bool predicted = false;
};

class Models {
 public:
  virtual ~Models() = default;
  // The declination at a place, degrees, at a moment given as a year with its fraction on UTC
  // (DecimalYear of calendar.h).
  virtual DeclinationValue Declination(double latitude, double longitude,
                                       double decimalYear) const = 0;
  virtual std::string DeclinationName() const = 0;
  // Whether grid north can be computed in this build.
  virtual bool HasGrid() const = 0;
  // 真北方向角 in degrees for zone 1..19; throws std::invalid_argument for another zone.
  virtual double TrueNorthDirection(int zone, double latitude, double longitude) const = 0;
};

// The built-in ephemeris of the main window: its series and its refraction, taken at
// fractional seconds, with the engine's low-precision semi-diameter
// (ComputeSolarSemiDiameter). It ignores DUT1, height, temperature and pressure.
const SunEphemeris& BuiltInEphemeris();

// The precise ephemeris (ERFA), or nullptr when this build has none. This and BuildModels
// come from precise_models.cpp in a build with the engine's precise library, from
// built_in_models.cpp in one without.
const SunEphemeris* PreciseEphemeris();

// The ephemeris a book asks for: the precise one, or the built-in one when asked or when the
// build has no precise one.
const SunEphemeris& ChooseEphemeris(EphemerisChoice choice);

// IGRF-14 and Japan's plane rectangular zones when this build has them; otherwise the
// built-in declination estimate for Japan and no grid north.
const Models& BuildModels();

}  // namespace azimira::fieldbook
