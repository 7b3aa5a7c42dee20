// SPDX-License-Identifier: MIT
// Magnetic declination estimate for Japan: a fixed second-order polynomial about
// 37° N, 138° E that ignores the date (it matches the field of about the year 2000).
#pragma once

namespace azimira {

// Computes the estimated magnetic declination.
//   latitude, longitude  degrees, north and east positive
// Returns degrees, west positive as the polynomial gives it. Throws FloatingPointFault only
// when the result overflows a double (inputs far outside the Earth).
double ComputeMagneticDeclination(double latitude, double longitude);

}  // namespace azimira
