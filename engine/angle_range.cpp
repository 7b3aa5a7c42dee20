// SPDX-License-Identifier: MIT
#include "angle_range.h"

#include <cmath>

namespace azimira {

double Wrap360(double degrees) {
  double r = std::fmod(degrees, 360.0);  // (-360, 360), exact
  if (r < 0) r += 360;
  // -1e-20 + 360 rounds to 360.
  if (r >= 360) r -= 360;
  return r + 0.0;  // -0 becomes +0
}

double Wrap180(double degrees) {
  double r = std::fmod(degrees, 360.0);
  // Exact by Sterbenz's lemma: r and 360 are within a factor of two of each other.
  if (r >= 180) {
    r -= 360;
  } else if (r < -180) {
    r += 360;
  }
  return r;
}

}  // namespace azimira
