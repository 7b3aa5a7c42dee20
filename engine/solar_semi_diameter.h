// SPDX-License-Identifier: MIT
// The sun's apparent semi-diameter from its distance, by a low-precision formula.
#pragma once

namespace azimira {

// Computes the sun's geocentric semi-diameter.
//   T  Julian years from 2000 January 1.5 (TT), as ComputeTimeArgument gives it
// Returns degrees: 0.2622 at aphelion to 0.2711 at perihelion. Over 1900-2100 it is within
// 0.11″ (0.03″ RMS) of 959.63″ over the Earth-Sun distance of ERFA's eraEpv00.
// The distance is the low-precision formula of the Astronomical Almanac (section C) in the
// U.S. Naval Observatory's "Approximate Solar Coordinates": the mean anomaly
// g = 357.529° + 0.98560028° D, D days from J2000.0, and R = 1.00014 - 0.01671 cos g
// - 0.00014 cos 2g au. The semi-diameter at 1 au is the Almanac's 15′59.63″ (959.63″, after
// Auwers).
double ComputeSolarSemiDiameter(double T);

}  // namespace azimira
