// SPDX-License-Identifier: MIT
// The layout of the Chebyshev series of the Earth's place and the celestial pole
// (earth_and_pole_series.inc, written by make_earth_and_pole_series.cpp): spans of 32 days of
// TT, each with the coefficients of its quantities one after another, each quantity's
// coefficients in units of its own quantum.
#pragma once

#include <cstddef>

namespace azimira::series {

// The first span begins at TT kFirstDay days from J2000.0 (1899-11-10 12h); the spans cover
// 1900-2100 with a month to spare either side.
constexpr double kFirstDay = -36576;
constexpr double kSpanDays = 32;
constexpr std::size_t kSpans = 2297;

// Coefficients per component, in the order they are stored.
constexpr std::size_t kHeliocentric = 19;  // the Earth's heliocentric x, y, z (au)
constexpr std::size_t kSun = 4;            // the sun's barycentric x, y, z (au)
constexpr std::size_t kPole = 22;          // X and Y (radians)
constexpr std::size_t kLocator = 4;        // s + XY/2 (radians)
constexpr std::size_t kPerSpan = 3 * kHeliocentric + 3 * kSun + 2 * kPole + kLocator;

// The quanta: a coefficient is stored as the nearest whole multiple.
constexpr double kHeliocentricQuantum = 1e-12;  // au (15 cm)
constexpr double kSunQuantum = 1e-12;           // au
constexpr double kPoleQuantum = 1e-13;          // radians (0.00002")
constexpr double kLocatorQuantum = 1e-15;       // radians

}  // namespace azimira::series
