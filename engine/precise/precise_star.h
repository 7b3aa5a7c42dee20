// SPDX-License-Identifier: MIT
// A star's apparent topocentric position from ERFA: its catalogue place (star_catalogue.h)
// carried to the date along its space motion (eraPmsafe), then the same observed-place chain
// as the precise sun's: annual parallax, light deflection by the sun, aberration, IAU 2006/2000B
// precession-nutation, the Earth's orientation from the IERS table, the site on WGS84 and,
// when asked for, refraction. With it the sun at the same instant, to tell night from day.
#pragma once

#include <optional>
#include <string_view>

#include "precise_sun.h"
#include "star_catalogue.h"

namespace azimira {

// What is observed.
enum class PreciseTarget { kSun, kPolaris };

// "sun", "polaris": the names on the command line and in the output.
std::string_view PreciseTargetName(PreciseTarget target);
// The target of that name; empty for any other text.
std::optional<PreciseTarget> PreciseTargetNamed(std::string_view name);

// Polaris, HIP 11767.
const CatalogueStar& Polaris();

// The target and the sun, both as the observer sees them at one instant under the same air.
struct PreciseSky {
  // The target: for a star its semi-diameter is 0 and its distance that of its parallax at
  // the date (au).
  PrecisePosition target;
  PrecisePosition sun;
};

// The sun's geometric altitude, degrees, above which the sky is not dark: civil twilight.
inline constexpr double kCivilTwilightAltitude = -6;

// Computes a star's apparent topocentric azimuth and altitude, and the sun's, as
// ComputePreciseSun computes the sun (the Earth's place and the pole from their series in
// 1900-2100, each instant on its own).
// Throws PreciseInputError for an observation it cannot take.
PreciseSky ComputePreciseStar(const PreciseObservation& observation, const CatalogueStar& star);

// The target's place with the sun's: for the sun, target and sun are one computation.
// Throws PreciseInputError for an observation it cannot take.
PreciseSky ComputePreciseTarget(const PreciseObservation& observation, PreciseTarget target);

}  // namespace azimira
