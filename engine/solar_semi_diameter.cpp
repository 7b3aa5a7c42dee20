// SPDX-License-Identifier: MIT
#include "solar_semi_diameter.h"

#include <cmath>

#include "angle_range.h"

namespace azimira {

double ComputeSolarSemiDiameter(double T) {
  const double d = T * 365.25;  // days from J2000.0
  const double g = (357.529 + 0.98560028 * d) * kRadiansPerDegree;
  const double r = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);  // au
  return 959.63 / 3600 / r;
}

}  // namespace azimira
