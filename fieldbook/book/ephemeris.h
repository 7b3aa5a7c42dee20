// SPDX-License-Identifier: MIT
// The sun, Polaris and the models a field book is reduced with, behind interfaces: the
// reduction asks for the sun or the star at a time and place and never knows which computation
// answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace azimira::fieldbook {

// The ephemeris a field book is reduced with; recorded in the book.
enum class EphemerisChoice { Precise, BuiltIn };

// The sun, or Polaris, asked for at one instant on the station's clock.
struct SunQuery {
  int year = 2000;  // civil date on the station's clock
  int month = 1;
  int day = 1;
  double seconds = 0;          // true time on that clock, seconds since midnight (may exceed a day)
  double utcOffsetHours = 9;   // the clock minus UTC
  double latitude = 0;         // degrees, north positive
  double longitude = 0;        // degrees, east positive
  double height = 0;           // metres
  std::optional<double> dut1;  // UT1 - UTC, seconds; empty: from the Earth orientation table
  double pressure = 1013.25;   // hPa
  double temperature = 15;     // degrees Celsius
};

// The Earth's orientation the precise sun took for an instant.
struct OrientationTaken {
  enum class Part { Observed, Predicted, Outside };
  double dut1 = 0;  // UT1 - UTC, seconds: as given, or from the table (0 outside it)
  bool dut1Given = false;
  double x = 0;  // the pole, arcseconds (0 outside the table)
  double y = 0;
  Part part = Part::Outside;  // where the instant lies in the table
  bool dubiousYear = false;   // ERFA's leap seconds are not sure of UTC on the date
};

// The sun as the observer sees it, degrees.
struct SunPlace {
  double azimuth = 0;  // clockwise from true north, [0, 360)
  double altitude = 0;
  double semiDiameter = 0;
  std::optional<OrientationTaken> orientation;  // the precise sun's; none for the built-in
};

// Polaris as the observer sees it, and the sun at the same instant, degrees.
struct StarPlace {
  double azimuth = 0;  // clockwise from true north, [0, 360)
  double altitude = 0;
  double sunAzimuth = 0;   // [0, 360)
  double sunAltitude = 0;  // as a sun pointing would have it
  // The sun's centre stands above -6° (geometric, civil twilight): the sky is not dark and the
  // star hard to see, though its place is computed.
  bool daylight = false;
  std::optional<OrientationTaken> orientation;
};

class SunEphemeris {
 public:
  virtual ~SunEphemeris() = default;
  // Throws RefusedInput (station_quantities.h), naming the quantity, for a query it cannot
  // take, or another std::exception with a message.
  virtual SunPlace Sun(const SunQuery& query) const = 0;
  // Whether it computes Polaris; the built-in series knows only the sun.
  virtual bool HasPolaris() const { return false; }
  // Polaris at the query's instant. Throws as Sun does, and std::logic_error from an
  // ephemeris without the star.
  virtual StarPlace Polaris(const SunQuery& query) const;
  // A short English description recorded with the results.
  virtual std::string Name() const = 0;
};

// The magnetic declination and grid north.
struct GridPlace {
  double x = 0;                   // metres, north of the zone's origin
  double y = 0;                   // metres, east of the zone's origin
  double trueNorthDirection = 0;  // 真北方向角, degrees
};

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
  // The station's place in zone 1..19 and its 真北方向角. Throws RefusedInput for another zone
  // or a station outside the zone's domain (quantity kZone), or a value out of its limits.
  virtual GridPlace Grid(int zone, double latitude, double longitude) const = 0;
  // The station's angular distance from zone 1..19's central meridian and the distance
  // within which the zone gives grid north, degrees; nothing without grid north or for
  // another zone.
  struct ZoneDistance {
    double distance = 0;
    double domain = 0;
  };
  virtual std::optional<ZoneDistance> DistanceFromZone(int zone, double latitude,
                                                       double longitude) const = 0;
};

// The built-in ephemeris of the main window: its series and its refraction, taken at
// fractional seconds, with the engine's low-precision semi-diameter
// (ComputeSolarSemiDiameter). It ignores DUT1, height, temperature and pressure.
const SunEphemeris& BuiltInEphemeris();

// The precise ephemeris (ERFA), the sun and Polaris, or nullptr when this build has none. This and
// BuildModels come from precise_models.cpp in a build with the engine's precise library, from
// built_in_models.cpp in one without.
const SunEphemeris* PreciseEphemeris();

// The ephemeris a book asks for: the precise one, or the built-in one when asked or when the
// build has no precise one.
const SunEphemeris& ChooseEphemeris(EphemerisChoice choice);

// The table of UT1 - UTC and polar motion the precise ephemeris takes: the one built into the
// program until the program chooses another. Its name and date ("IERS finals2000A",
// "2026-08-13", its last observed day), its days, and the file it came from (empty: built in).
struct EarthOrientationInUse {
  std::string name;
  std::string date;
  std::string firstDay;
  std::string lastDay;
  std::string file;
};
// Empty when the build has no precise ephemeris.
std::optional<EarthOrientationInUse> CurrentEarthOrientation();

// A table refused: the file, its line (0 for the whole file) and the reason, English.
struct EarthOrientationRefusal {
  std::string file;
  long line = 0;
  std::string reason;
  std::string message;  // "FILE, line N: REASON"
};

// Chooses the precise ephemeris' table: the file named (a setting; empty for none) when it
// can be read, else the newest of the IERS tables in dataFolder (finals2000A.all, finals.all,
// finals2000A.data) when newer than the built-in one, else the built-in one. Returns the
// files refused, each passed over. Not for use while a reduction runs on another thread.
std::vector<EarthOrientationRefusal> UseEarthOrientation(const std::string& file,
                                                         const std::string& dataFolder);

// IGRF-14 and Japan's plane rectangular zones when this build has them; otherwise the
// built-in declination estimate for Japan and no grid north.
const Models& BuildModels();

}  // namespace azimira::fieldbook
