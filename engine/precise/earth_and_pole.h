// SPDX-License-Identifier: MIT
// The Earth's place and the celestial pole at an instant of TT: what ERFA's observed-place
// chain (eraApco) takes beyond the Earth's rotation and the site. Computed in full (epv00,
// IAU 2006 precession with IAU 2000B nutation, s06: some 70 us), or from Chebyshev series
// fitted to that full computation over 1900-2100 (earth_and_pole_series.h: well under 1 us).
#pragma once

namespace azimira {

struct EarthAndPole {
  double heliocentric[3];    // the Earth's heliocentric position, au (BCRS axes)
  double barycentric[2][3];  // its barycentric position (au) and velocity (au/day)
  double sunVelocity[3];     // the sun's barycentric velocity, au/day
  double x;                  // the celestial intermediate pole's X, radians
  double y;                  // and its Y, radians
  double s;                  // the CIO locator s, radians
};

// Computed in full at TT tt1 + tt2 (a two-part Julian date).
EarthAndPole ComputeEarthAndPoleInFull(double tt1, double tt2);

// From the series when they cover the instant (true), else untouched (false).
bool EarthAndPoleFromSeries(double tt1, double tt2, EarthAndPole& result);

// From the series where they cover the instant, in full elsewhere.
EarthAndPole EarthAndPoleAt(double tt1, double tt2);

}  // namespace azimira
