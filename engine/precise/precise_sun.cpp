// SPDX-License-Identifier: MIT
#include "precise_sun.h"

#include <erfa.h>

#include "earth_and_pole.h"
#include "observed_place.h"

namespace azimira {

PreciseObservation MakePreciseObservation(const SolarObservation& observation,
                                          double utcOffsetHours,
                                          const PreciseConditions& conditions) {
  PreciseObservation o;
  o.year = static_cast<int>(observation.year);
  o.month = static_cast<int>(observation.month);
  o.day = static_cast<int>(observation.day);
  o.hour = static_cast<int>(observation.hour);
  o.minute = static_cast<int>(observation.minute);
  o.second = observation.second;
  o.utcOffsetHours = utcOffsetHours;
  o.latitude = observation.latitude;
  o.longitude = observation.longitude;
  o.height = conditions.height;
  o.dut1 = conditions.dut1;
  o.earthOrientation = conditions.earthOrientation;
  o.refraction = conditions.refraction;
  o.pressure = conditions.pressure;
  o.temperature = conditions.temperature;
  o.relativeHumidity = conditions.relativeHumidity;
  return o;
}

namespace {

PrecisePosition Compute(const PreciseObservation& o, bool inFull) {
  observed::SiteAtMoment site = observed::ObserveFrom(o, inFull);
  PrecisePosition position = observed::SunPlace(site.earth, site.astrom);
  position.earthOrientation = site.moment.orientation;
  position.dubiousYear = site.moment.dubiousYear;
  return position;
}

}  // namespace

PrecisePosition ComputePreciseSun(const PreciseObservation& observation) {
  return Compute(observation, false);
}

PrecisePosition ComputePreciseSunInFull(const PreciseObservation& observation) {
  return Compute(observation, true);
}

}  // namespace azimira
