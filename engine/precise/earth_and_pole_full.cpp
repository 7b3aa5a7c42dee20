// SPDX-License-Identifier: MIT
// The Earth's place and the celestial pole computed in full: a file of its own, so that the
// series' generator (make_earth_and_pole_series.cpp) links it without the series.
#include <erfa.h>
#include <erfam.h>

#include "earth_and_pole.h"

namespace azimira {

// IAU 2006 precession as Fukushima-Williams angles with IAU 2000B nutation, scaled for the
// IAU 2006 obliquity rate as the 2000A series is, and s from the IAU 2006 series.
EarthAndPole ComputeEarthAndPoleInFull(double tt1, double tt2) {
  EarthAndPole e;
  double helio[2][3];
  eraEpv00(tt1, tt2, helio, e.barycentric);
  for (int i = 0; i < 3; ++i) {
    e.heliocentric[i] = helio[0][i];
    e.sunVelocity[i] = e.barycentric[1][i] - helio[1][i];
  }
  double gamb = 0;
  double phib = 0;
  double psib = 0;
  double epsa = 0;
  eraPfw06(tt1, tt2, &gamb, &phib, &psib, &epsa);
  double dpsi = 0;
  double deps = 0;
  eraNut00b(tt1, tt2, &dpsi, &deps);
  const double t = ((tt1 - ERFA_DJ00) + tt2) / ERFA_DJC;
  const double fj2 = -2.7774e-6 * t;
  dpsi *= 1.0 + 0.4697e-6 + fj2;
  deps *= 1.0 + fj2;
  double npb[3][3];
  eraFw2m(gamb, phib, psib + dpsi, epsa + deps, npb);
  eraBpn2xy(npb, &e.x, &e.y);
  e.s = eraS06(tt1, tt2, e.x, e.y);
  return e;
}

}  // namespace azimira
