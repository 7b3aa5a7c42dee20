// SPDX-License-Identifier: MIT
// The reduction of a field book: each pointing's true bearing of the reference, and the set's
// mean with its spread, face pairs, grid bearing and magnetic bearing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book.h"
#include "ephemeris.h"

namespace azimira::fieldbook {

// The reduction of one pointing, degrees unless named otherwise.
struct PointingReduction {
  bool computed = false;  // false when the sun could not be computed (see error)
  std::string error;
  double trueSeconds = 0;  // the clock time plus the clock correction
  double sunAzimuth = 0;   // at the true time, [0, 360)
  double sunAltitude = 0;
  double semiDiameter = 0;
  double limbCorrection = 0;    // added to the sun reading to bring it to the centre
  double angle = 0;             // sun to reference clockwise: reference - corrected sun, [0, 360)
  double bearing = 0;           // the reference's true bearing, [0, 360)
  double deviationSeconds = 0;  // bearing - set mean, arc seconds (accepted pointings)
  bool outsideTolerance = false;
  int pair = -1;                                // index into Reduction::pairs, -1 when unpaired
  std::optional<OrientationTaken> orientation;  // the precise sun's Earth orientation
};

// A face-left and a face-right pointing taken one after the other, and their mean.
struct FacePair {
  int first = 0;
  int second = 0;
  double meanBearing = 0;
};

struct Reduction {
  std::vector<PointingReduction> pointings;
  std::vector<FacePair> pairs;
  int accepted = 0;                     // pointings not excluded and computed
  double meanBearing = 0;               // circular mean of the accepted pointings, [0, 360)
  double standardDeviationSeconds = 0;  // sample standard deviation about the mean, arc seconds
  double spreadSeconds = 0;             // 較差: largest minus smallest deviation, arc seconds
  int outsideTolerance = 0;      // accepted pointings further than the tolerance from the mean
  bool withinTolerance = false;  // at least one accepted pointing and none outside
  // Grid north, with a zone.
  bool hasGrid = false;
  std::string gridError;
  double trueNorthDirection = 0;  // 真北方向角, degrees
  double gridBearing = 0;         // 方向角 of the reference, [0, 360)
  // Magnetic north, always.
  bool hasDeclination = false;
  double declination = 0;  // west positive
  bool declinationOutsideModel = false;
  bool declinationPredicted = false;
  double magneticBearing = 0;  // [0, 360)
  std::string ephemerisName;
  std::string declinationModel;
  // The Earth orientation the precise sun took at the first accepted pointing (the instant of
  // the declination too), and its table ("IERS finals2000A 2026-08-13"); none for the
  // built-in ephemeris. Any pointing past the observed days or outside the table, or in a
  // year ERFA's leap seconds are not sure of, is counted.
  std::optional<OrientationTaken> orientation;
  std::string earthOrientationTable;
  int predictedOrientation = 0;
  int outsideOrientation = 0;
  int dubiousYears = 0;
};

// Reduces the book with the given ephemeris and models. Never throws for a book's values: a
// pointing the ephemeris rejects is reported in its error and left out of the set.
Reduction Reduce(const FieldBook& book, const SunEphemeris& ephemeris, const Models& models);

// Reduces with the ephemeris the book names and the models of this build.
Reduction Reduce(const FieldBook& book);

}  // namespace azimira::fieldbook
