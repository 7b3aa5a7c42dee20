// SPDX-License-Identifier: MIT
#include "solar_position.h"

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

}  // namespace azimira
