// SPDX-License-Identifier: MIT
// Angles in degrees brought into one turn. The remainder of a division by 360 is exact, and
// so is a turn added to or taken from a remainder of at least half a turn; only a turn added
// to a small negative remainder rounds (by 2^-45 degrees at most). An angle already in range
// comes back unchanged, and Wrap180 of a small difference of two directions keeps every bit.
#pragma once

#include <numbers>

namespace azimira {

// Radians in a degree and degrees in a radian, each the double nearest the quotient taken
// with the double nearest pi.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Wraps an angle into [0, 360).
//   degrees  any; a NaN or an infinity gives a NaN
// Returns degrees in [0, 360), never -0. A negative angle so small that one turn added to it
// rounds to 360 gives 0.
double Wrap360(double degrees);

// Wraps an angle into [-180, 180): a direction relative to another, turned the shorter way.
//   degrees  any; a NaN or an infinity gives a NaN
// Returns degrees in [-180, 180); exactly half a turn either way is -180.
double Wrap180(double degrees);

}  // namespace azimira
