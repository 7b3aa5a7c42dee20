// SPDX-License-Identifier: MIT
#include "earth_and_pole.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdint>

#include "earth_and_pole_series.h"

namespace azimira {
namespace {

const std::int64_t kSeries[] = {
#include "earth_and_pole_series.inc"
};
static_assert(sizeof kSeries / sizeof kSeries[0] == series::kSpans * series::kPerSpan,
              "the series do not match their layout");

// The Chebyshev sum of n coefficients c (in units of quantum) at x in [-1, 1], and its
// derivative in x when asked for.
double Chebyshev(const std::int64_t* c, std::size_t n, double quantum, double x,
                 double* derivative = nullptr) {
  // T(j) and U(j - 1) by their recurrences: d/dx T(j) = j U(j - 1).
  double t0 = 1;
  double t1 = x;
  double u0 = 1;
  double u1 = 2 * x;
  double sum = static_cast<double>(c[0]) + static_cast<double>(c[1]) * x;
  double slope = static_cast<double>(c[1]);
  for (std::size_t j = 2; j < n; ++j) {
    const double t2 = 2 * x * t1 - t0;
    const double cj = static_cast<double>(c[j]);
    sum += cj * t2;
    slope += cj * static_cast<double>(j) * u1;
    const double u2 = 2 * x * u1 - u0;
    t0 = t1;
    t1 = t2;
    u0 = u1;
    u1 = u2;
  }
  if (derivative) *derivative = slope * quantum;
  return sum * quantum;
}

}  // namespace

bool EarthAndPoleFromSeries(double tt1, double tt2, EarthAndPole& e) {
  using namespace series;
  const double day = (tt1 - ERFA_DJ00) + tt2;
  const double span = std::floor((day - kFirstDay) / kSpanDays);
  if (!(span >= 0 && span < static_cast<double>(kSpans))) return false;
  const std::int64_t* c = kSeries + static_cast<std::size_t>(span) * kPerSpan;
  // The instant within its span, -1 to 1, and days per unit of it.
  const double x = 2 * (day - (kFirstDay + span * kSpanDays)) / kSpanDays - 1;
  constexpr double kPerDay = 2 / kSpanDays;

  double sun[3];
  const std::int64_t* sunSeries = c + 3 * kHeliocentric;
  for (int i = 0; i < 3; ++i) {
    double heliocentricRate = 0;
    double sunRate = 0;
    e.heliocentric[i] =
        Chebyshev(c + i * kHeliocentric, kHeliocentric, kHeliocentricQuantum, x, &heliocentricRate);
    sun[i] = Chebyshev(sunSeries + i * kSun, kSun, kSunQuantum, x, &sunRate);
    e.sunVelocity[i] = sunRate * kPerDay;
    e.barycentric[0][i] = e.heliocentric[i] + sun[i];
    e.barycentric[1][i] = (heliocentricRate + sunRate) * kPerDay;
  }
  const std::int64_t* pole = sunSeries + 3 * kSun;
  e.x = Chebyshev(pole, kPole, kPoleQuantum, x);
  e.y = Chebyshev(pole + kPole, kPole, kPoleQuantum, x);
  e.s = Chebyshev(pole + 2 * kPole, kLocator, kLocatorQuantum, x) - e.x * e.y / 2;
  return true;
}

EarthAndPole EarthAndPoleAt(double tt1, double tt2) {
  EarthAndPole e;
  if (!EarthAndPoleFromSeries(tt1, tt2, e)) e = ComputeEarthAndPoleInFull(tt1, tt2);
  return e;
}

}  // namespace azimira
