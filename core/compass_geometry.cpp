// SPDX-License-Identifier: MIT
#include "compass_geometry.h"

#include <cmath>

#include "extended_math.h"

namespace azimira {

int RoundHalfUp(long double v) {
  const long double whole = std::trunc(v);
  return static_cast<int>(v - whole >= 0.5L ? whole + 1 : whole);
}

CardPoint NeedleEndAt(double bearing, long double scale) {
  const long double angle = (static_cast<long double>(bearing) - 90) * kPi / 180;
  return {RoundHalfUp(scale * (100 + 70 * std::cos(angle))),
          RoundHalfUp(scale * (100 + 70 * std::sin(angle)))};
}

}  // namespace azimira
