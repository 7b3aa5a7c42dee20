// SPDX-License-Identifier: MIT
// Apparent solar coordinates from a fixed periodic series.
#pragma once

#include "records.h"

namespace azimira {

// Computes the sun's apparent ecliptic longitude, the obliquity, right ascension and
// declination.
//   T  Julian years from 2000 January 1.5 (TT)
// Returns degrees: lambda in [0, 360), epsilon, alpha in [0, 360], delta in [-90, 90].
// Throws FloatingPointFault on a floating-point fault.
SolarCoordinates ComputeSolarCoordinates(double T);

}  // namespace azimira
