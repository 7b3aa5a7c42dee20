// SPDX-License-Identifier: MIT
#include "solar_position.h"

#include "calendar.h"
#include "horizontal_position.h"
#include "solar_coordinates.h"
#include "time_argument.h"

namespace azimira {

SolarPosition ComputeSolarPosition(const SolarObservation& observation) {
  SolarPosition p;
  try {
    p.time = ComputeTimeArgument(observation);
    p.reached = SolarStep::TimeArgument;
    p.coordinates = ComputeSolarCoordinates(p.time.T);
    p.reached = SolarStep::Coordinates;
    p.solution = ComputeAzimuth(observation, p.time, p.coordinates);
    p.reached = SolarStep::Azimuth;
    const SolarSolution height = ComputeAltitude(observation, p.coordinates, p.solution.hourAngle);
    p.solution.geometricAltitude = height.geometricAltitude;
    p.solution.refraction = height.refraction;
    p.solution.altitude = height.altitude;
    p.reached = SolarStep::Altitude;
  } catch (const FloatingPointFault& fault) {
    p.fault = fault;
  }
  return p;
}

SolarObservation ObservationOnClock(int year, int month, int day, double seconds, double latitude,
                                    double longitude) {
  const CivilTime t = CivilTimeAfter(year, month, day, seconds);
  SolarObservation o;
  o.year = t.year;
  o.month = t.month;
  o.day = t.day;
  o.hour = t.hour;
  o.minute = t.minute;
  o.second = t.second;
  o.latitude = latitude;
  o.longitude = longitude;
  return o;
}

}  // namespace azimira
