// SPDX-License-Identifier: MIT
// Records of the solar position engine, shared with the calculation core and its callers.
// Every named quantity is a double; the engine evaluates the expressions between them in
// long double (a 64-bit significand), which decides displayed digits at exact halves.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits >= 64,
              "The engine needs a long double with at least a 64-bit significand "
              "(80-bit extended on x86-64); this compiler's long double is too narrow.");

namespace azimira {

// One observation of the sun. Date and time are whole numbers of Japan Standard Time
// (UT + 9 h); angles are degrees, latitude north positive, longitude east positive,
// referenceAngle the horizontal angle turned clockwise from the sun to the reference point.
struct SolarObservation {
  double year = 0;
  double month = 0;
  double day = 0;
  double hour = 0;
  double minute = 0;
  double second = 0;
  double latitude = 0;
  double longitude = 0;
  double referenceAngle = 0;
};

// The time argument of one observation.
struct TimeArgument {
  double hours = 0;          // hour + minute/60 + second/3600
  double adjustedYear = 0;   // year, less 1 for January and February
  double adjustedMonth = 0;  // month, 13 for January and 14 for February
  double deltaT = 0;         // TT - UT, seconds
  double dayCount = 0;       // days from 2000 Jan 1 12:00 UT to 0 h local of the date
  double days = 0;           // dayCount + day fraction of the clock time + deltaT
  double T = 0;              // Julian years from 2000 Jan 1.5
};

// The sun's apparent coordinates, degrees.
struct SolarCoordinates {
  double eclipticLongitude = 0;  // lambda, [0, 360)
  double obliquity = 0;          // epsilon
  double rightAscension = 0;     // alpha, [0, 360]
  double declination = 0;        // delta, [-90, 90]
};

// The sun in the observer's sky and the true-north angle, degrees, unrounded.
struct SolarSolution {
  double siderealTime = 0;       // theta, local sidereal time
  double hourAngle = 0;          // H = theta - alpha, not reduced
  double azimuth = 0;            // A from true north, clockwise, [-90, 270)
  double trueNorthAngle = 0;     // N = A + referenceAngle, not reduced
  double geometricAltitude = 0;  // h0, before refraction
  double refraction = 0;         // r
  double altitude = 0;           // h = h0 + r
};

}  // namespace azimira
