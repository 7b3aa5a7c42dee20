// SPDX-License-Identifier: MIT
#include "ephemeris.h"

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "records.h"
#include "solar_position.h"
#include "solar_semi_diameter.h"
#include "station_quantities.h"
#include "sun_query_clock.h"
#include "time_argument.h"

namespace azimira::fieldbook {

void CheckQuery(const SunQuery& q) {
  if (!std::isfinite(q.seconds)) {
    throw RefusedInput(Quantity::kClockTime, "the clock time is not a finite number");
  }
  RequireWithinLimits(Quantity::kUtcOffset, q.utcOffsetHours);
  RequireWithinLimits(Quantity::kLatitude, q.latitude);
  RequireWithinLimits(Quantity::kLongitude, q.longitude);
  RequireWithinLimits(Quantity::kHeight, q.height);
  if (q.dut1) RequireWithinLimits(Quantity::kDut1, *q.dut1);
  RequireWithinLimits(Quantity::kPressure, q.pressure);
  RequireWithinLimits(Quantity::kTemperature, q.temperature);
}

SolarObservation OnClock(const SunQuery& q, double clockSeconds) {
  return ObservationOnClock(q.year, q.month, q.day, clockSeconds, q.latitude, q.longitude);
}

StarPlace SunEphemeris::Polaris(const SunQuery&) const {
  throw std::logic_error("this ephemeris computes the sun only");
}

namespace {

class BuiltIn final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    CheckQuery(q);
    // The series takes Japan Standard Time: move the instant onto that clock.
    const SolarObservation o = OnClock(q, q.seconds + (9 - q.utcOffsetHours) * 3600);
    // Its day count adds a leap day every fourth year: the calendar's count only from
    // 1900-03-01 to 2100-02-28 (JST), as in the main window. Beyond, every place is a day off.
    if (!DayCountHolds(static_cast<int>(o.year), static_cast<int>(o.month),
                       static_cast<int>(o.day))) {
      throw RefusedInput(
          Quantity::kDate,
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
