// SPDX-License-Identifier: MIT
// The warnings of one observation of azimira-cli. They never change a result: they say what
// the entries were read as, where the target stood, and where a model is out of its depth.
#pragma once

#include <string>
#include <vector>

#include "calculation_core.h"
#include "precise_results.h"

namespace azimira {

// A warning: a short code for the batch's notes column and a sentence for standard error.
struct Warning {
  std::string code;
  std::string text;  // without the "azimira-cli: warning: " prefix
};

// The sun's altitude, degrees, below which refraction is large and uncertain (some 0.5° at
// the horizon, changing with the air), and the models' refraction with it: ERFA's refco is
// meant for zenith distances below about 75° and holds its value near the horizon.
inline constexpr double kLowSunDegrees = 5;
// Above this altitude, degrees, the built-in ephemeris' azimuth is less accurate.
inline constexpr double kHighSunDegrees = 60;

// Appends the warnings of an observation that was calculated:
//   state     the window's state after Calculate (the fields as typed)
//   read      the observation as Calculate read it
//   altitude  the target's altitude of the chosen ephemeris, degrees (the sun's, or Polaris's)
//   withText  write the sentences too (one observation); a batch keeps the codes alone
void AddObservationWarnings(const CoreState& state, const SolarObservation& read, double altitude,
                            const ModelSettings& settings, bool withText,
                            std::vector<Warning>& warnings);

}  // namespace azimira
