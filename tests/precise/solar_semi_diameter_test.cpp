// SPDX-License-Identifier: MIT
// The built-in ephemeris' semi-diameter against 959.63″ over the Earth-Sun distance of ERFA's
// eraEpv00, over two centuries.
#include "solar_semi_diameter.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

namespace azimira {
namespace {

TEST(SolarSemiDiameter, FollowsTheDistanceOverTwoCenturies) {
  double worst = 0, squares = 0;
  int count = 0;
  // Every 3.7 days of TT from 1900 to 2100, so that the samples fall through the year.
  for (double jd = 2415020.5; jd < 2488070.5; jd += 3.7) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(jd, 0, heliocentric, barycentric);
    const double distance = eraPm(heliocentric[0]);  // au
    const double error =
        ComputeSolarSemiDiameter((jd - ERFA_DJ00) / 365.25) * 3600 - 959.63 / distance;
    worst = std::max(worst, std::abs(error));
    squares += error * error;
    ++count;
  }
  EXPECT_LT(worst, 0.11);  // arc seconds
  EXPECT_LT(std::sqrt(squares / count), 0.035);
}

}  // namespace
}  // namespace azimira
