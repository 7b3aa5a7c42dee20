// SPDX-License-Identifier: MIT
// The sun in the observer's sky and the angle between the reference point and true north.
#pragma once

#include "records.h"

namespace azimira {

// Computes local sidereal time, hour angle, azimuth and the true-north angle.
//   observation  latitude, longitude and referenceAngle are read (degrees)
//   time         hours and T are read
//   coordinates  rightAscension and declination are read (degrees)
// Returns a SolarSolution with siderealTime, hourAngle, azimuth in [-90, 270) and
// trueNorthAngle (not reduced) filled; the altitude fields are 0.
// Throws FloatingPointFault on a floating-point fault.
SolarSolution ComputeAzimuth(const SolarObservation& observation, const TimeArgument& time,
                             const SolarCoordinates& coordinates);

// Computes the geometric altitude, the refraction and the refracted altitude.
//   observation  latitude is read (degrees)
//   coordinates  declination is read (degrees)
//   hourAngle    H from ComputeAzimuth (degrees)
// Returns a SolarSolution with geometricAltitude, refraction and altitude filled (degrees);
// the other fields are 0. Throws FloatingPointFault on a floating-point fault.
SolarSolution ComputeAltitude(const SolarObservation& observation,
                              const SolarCoordinates& coordinates, double hourAngle);

}  // namespace azimira
