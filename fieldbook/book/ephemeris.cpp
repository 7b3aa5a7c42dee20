// SPDX-License-Identifier: MIT
#include "ephemeris.h"

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "calendar.h"
#include "records.h"
#include "solar_position.h"
#include "solar_semi_diameter.h"
#include "sun_query_clock.h"
#include "time_argument.h"

namespace azimira::fieldbook {

void CheckFinite(const SunQuery& q) {
  for (double v : {q.seconds, q.utcOffsetHours, q.latitude, q.longitude, q.height,
                   q.dut1.value_or(0), q.pressure, q.temperature}) {
    if (!std::isfinite(v)) throw std::invalid_argument("a value of the pointing is not finite");
  }
  if (std::abs(q.latitude) > 90) throw std::invalid_argument("latitude beyond 90 degrees");
}

SolarObservation OnClock(const SunQuery& q, double clockSeconds) {
  const CivilTime t = CivilTimeAfter(q.year, q.month, q.day, clockSeconds);
  SolarObservation o;
  o.year = t.year;
  o.month = t.month;
  o.day = t.day;
  o.hour = t.hour;
  o.minute = t.minute;
  o.second = t.second;
  o.latitude = q.latitude;
  o.longitude = q.longitude;
  o.referenceAngle = 0;
  return o;
}

namespace {

class BuiltIn final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    CheckFinite(q);
    // The series takes Japan Standard Time: move the instant onto that clock.
    const SolarObservation o = OnClock(q, q.seconds + (9 - q.utcOffsetHours) * 3600);
    // Its day count adds a leap day every fourth year: the calendar's count only from
    // 1900-03-01 to 2100-02-28 (JST), as in the main window. Beyond, every place is a day off.
    if (!DayCountHolds(static_cast<int>(o.year), static_cast<int>(o.month),
                       static_cast<int>(o.day))) {
      throw std::invalid_argument(
          "the built-in series takes dates from 1900-03-01 to 2100-02-28 (JST) only");
    }
    const SolarPosition sun = ComputeSolarPosition(o);
    sun.Require();
    SunPlace place;
    place.azimuth = Wrap360(sun.solution.azimuth);
    place.altitude = sun.solution.altitude;
    place.semiDiameter = ComputeSolarSemiDiameter(sun.time.T);
    return place;
  }
  std::string Name() const override {
    return "built-in series (the main window's), semi-diameter 959.63\"/r";
  }
};

}  // namespace

const SunEphemeris& BuiltInEphemeris() {
  static const BuiltIn ephemeris;
  return ephemeris;
}

const SunEphemeris& ChooseEphemeris(EphemerisChoice choice) {
  if (choice == EphemerisChoice::Precise) {
    if (const SunEphemeris* precise = PreciseEphemeris()) return *precise;
  }
  return BuiltInEphemeris();
}

}  // namespace azimira::fieldbook
