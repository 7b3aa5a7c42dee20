// SPDX-License-Identifier: MIT
#include "solar_coordinates.h"

#include <cmath>

#include "extended_math.h"
#include "floating_point.h"

namespace azimira {

namespace {

[[gnu::always_inline]] inline long double SinDegrees(long double degrees) {
  return Sin(degrees * kPi / 180.0L);
}

// The sun's apparent ecliptic longitude as a short trigonometric series in T, Julian years of
// TT from J2000.0 (2000 January 1.5):
//   280.4603 + 360.00769 T        mean longitude and its yearly motion (with the aberration)
//   (1.9146 - 0.00005 T) sin M    equation of the centre, M = 357.538 + 359.991 T the sun's
//                                 mean anomaly; its second harmonic is the 0.0200 term
//   0.0048 sin(234.95 + 19.341 T) nutation in longitude (the Moon's node, 17″)
//   the other terms               each below 8″: the third harmonic of the centre
//                                 (1079.97°/yr) and perturbations by the Moon
//                                 (4452.67°/yr is its mean elongation), Venus, Mars and
//                                 Jupiter
// The obliquity is the mean obliquity of J2000.0, 23°26′21.448″, with its secular decrease of
// 46.815″ per Julian century (IAU 1976). The series is for use within a century or so of
// 2000; compared with ERFA's ephemeris (through astropy) over 1950-2050 the sun's azimuth
// derived from it is within 11″ RMS, 47″ at worst, in normal use (sun at most 60° high, sites
// in Japan).
//
// References:
//   Nagasawa, K., 1999, Hi no de, hi no iri no keisan: tentai no shutsubotsu jikoku no
//   motomekata (The computation of sunrise and sunset), Chijin Shokan, Tokyo,
//   ISBN 4-8052-0634-9: the series for λ in Julian years from J2000.0, and ε.
//   Lieske, J.H., Lederle, T., Fricke, W., Morando, B., 1977, "Expressions for the precession
//   quantities based upon the IAU (1976) system of astronomical constants", Astronomy and
//   Astrophysics 58, 1-16: the mean obliquity, 84381.448″ - 46.8150″ per Julian century.
//
// One periodic term of the ecliptic longitude: coefficient × sin(rate × T + phase).
struct PeriodicTerm {
  long double coefficient;
  long double rate;   // degrees per Julian year
  long double phase;  // degrees
};

// Summed in this order after the leading term, whose coefficient depends on T.
constexpr PeriodicTerm kPeriodicTerms[] = {
    {0.0200L, 719.981L, 355.05L}, {0.0048L, 19.341L, 234.95L}, {0.0020L, 329.64L, 247.1L},
    {0.0018L, 4452.67L, 297.8L},  {0.0018L, 0.20L, 251.3L},    {0.0015L, 450.37L, 343.2L},
    {0.0013L, 225.18L, 81.4L},    {0.0008L, 659.29L, 132.5L},  {0.0007L, 90.38L, 153.3L},
    {0.0007L, 30.35L, 206.8L},    {0.0006L, 337.18L, 29.8L},   {0.0005L, 1.50L, 207.4L},
    {0.0005L, 22.81L, 291.2L},    {0.0004L, 315.56L, 234.9L},  {0.0004L, 299.30L, 157.3L},
    {0.0004L, 720.02L, 21.1L},    {0.0003L, 1079.97L, 352.5L}, {0.0003L, 44.43L, 329.7L},
};

// Brings the ecliptic longitude into [0, 360). A value of 360 or more loses
// 360 × trunc(λ / 360); a negative one gains whole turns until it is not negative.
double ReduceLongitude(double lambda, const FloatingPointWatch& watch) {
  const long double l = lambda;
  if (lambda >= 360) {
    lambda = StoreChecked(l - 360.0L * Trunc(l / 360.0L), watch);
  } else if (lambda < 0) {
    // All the turns at once: every added turn but the last is exact, so one rounding of the
    // exact sum gives what turn-by-turn addition gives, without looping on huge values.
    long double turns = Ceil(-l / 360.0L);
    long double reduced = l + 360.0L * turns;
    if (reduced < 0) reduced += 360.0L;
    lambda = StoreChecked(reduced, watch);
  }
  // Far from the epoch (|T| beyond about 1e13) the products above lose the whole fraction;
  // an exact remainder keeps the result in range there.
  if (!(lambda >= 0 && lambda < 360)) {
    long double r = fmodl(l, 360.0L);
    if (r < 0) r += 360.0L;
    lambda = StoreChecked(r, watch);
    if (lambda >= 360) lambda = 0;
  }
  return lambda;
}

}  // namespace

SolarCoordinates ComputeSolarCoordinates(double T) {
  return RunWatched([&](const FloatingPointWatch& watch) {
    SolarCoordinates c;
    const long double t = T;

    long double lambda =
        280.4603L + 360.00769L * t + (1.9146L - 0.00005L * t) * SinDegrees(359.991L * t + 357.538L);
    for (const PeriodicTerm& term : kPeriodicTerms) {
      lambda += term.coefficient * SinDegrees(term.rate * t + term.phase);
    }
    c.eclipticLongitude = ReduceLongitude(StoreChecked(lambda, watch), watch);

    c.obliquity = StoreChecked(23.439291L - 0.000130042L * t, watch);

    const long double lambdaRad = static_cast<long double>(c.eclipticLongitude) * kPi / 180.0L;
    const long double epsilonRad = static_cast<long double>(c.obliquity) * kPi / 180.0L;

    // R is the principal value; the half of the ecliptic and the sign of R pick the quadrant.
    // R is exactly 0 only at λ = 0, the equinox, where α is 0, so there R = 0 is taken with the
    // positive values (adding 180 would put the sun on the opposite side of the sky). In the
    // second half tan λ never vanishes in this arithmetic, so R = 0 cannot arise there.
    const double R = StoreChecked(Atan(Tan(lambdaRad) * Cos(epsilonRad)) * 180.0L / kPi, watch);
    const long double r = R;
    if (c.eclipticLongitude < 180) {
      c.rightAscension = R >= 0 ? R : StoreChecked(r + 180.0L, watch);
    } else {
      c.rightAscension = StoreChecked(R > 0 ? r + 180.0L : r + 360.0L, watch);
    }

    c.declination = StoreChecked(Asin(Sin(lambdaRad) * Sin(epsilonRad)) * 180.0L / kPi, watch);
    return c;
  });
}

}  // namespace azimira
