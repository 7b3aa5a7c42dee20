// SPDX-License-Identifier: MIT
// The reduction of a field book: each pointing's true bearing of the target point from the sun
// or Polaris, and the set's mean with its spread, face pairs (対回), the checks a set must
// pass, grid bearing and magnetic bearing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book.h"
#include "ephemeris.h"
#include "station_quantities.h"

namespace azimira::fieldbook {

// What became of a pointing.
enum class PointingStatus {
  Reduced,     // its bearing is computed
  Draft,       // its time or a reading is not typed yet
  Unreadable,  // an entry was typed but cannot be read
  Refused,     // the ephemeris refused its instant or the station (refusedQuantity)
  NearZenith,  // the sun stood too near the zenith for a limb or tilt correction
  NoPolaris,   // a pointing on Polaris with an ephemeris that computes the sun only
};

// The reduction of one pointing, degrees unless named otherwise.
struct PointingReduction {
  PointingStatus status = PointingStatus::Draft;
  bool computed = false;  // status == Reduced
  // For Refused: the quantity refused, nothing when the computation itself failed; and the
  // ephemeris' message, English.
  std::optional<Quantity> refusedQuantity;
  std::string error;
  Body body = Body::Sun;  // what was pointed at
  // The clock time plus the clock correction, seconds from midnight of the book's date (a day
  // more after midnight in a book that runs into the next day).
  double trueSeconds = 0;
  // The body pointed at at the true time: azimuth [0, 360), and altitude as the telescope is
  // pointed (apparent).
  double targetAzimuth = 0;
  double targetAltitude = 0;
  // The sun at the true time: for a sun pointing the body pointed at, for Polaris the sun
  // below the horizon.
  double sunAzimuth = 0;
  double sunAltitude = 0;
  double semiDiameter = 0;            // the sun's; 0 for Polaris
  double limbCorrection = 0;          // added to the sun reading to bring it to the centre
  double tiltCorrection = 0;          // added to the body's reading for the tilt: -tilt × tan h
  double angle = 0;                   // body to target point clockwise, [0, 360)
  bool daylight = false;              // Polaris with the sun above -6° (StarPlace::daylight)
  double bearing = 0;                 // the target's true bearing, [0, 360)
  double deviationSeconds = 0;        // bearing - set mean, arc seconds (accepted pointings)
  double medianDeviationSeconds = 0;  // bearing - set median, arc seconds (accepted)
  bool outsideTolerance = false;      // further than the tolerance from the median
  int pair = -1;                      // index into Reduction::pairs, -1 when unpaired
  std::optional<OrientationTaken> orientation;  // the precise sun's Earth orientation
};

// A face pair (対回): an accepted pointing and the next accepted one on the same body on the
// other face, and their mean.
struct FacePair {
  int first = 0;
  int second = 0;
  double meanBearing = 0;
};

// A check the set fails; the verdict is 許容範囲内 only when it fails none.
enum class CheckKind {
  OutsideTolerance,  // pointings further than the tolerance from the median (marked ✕)
  PairSpread,        // the 対回較差 exceeds the tolerance
  UnequalFaces,      // unequal numbers of face left and face right on a body: collimation stays
  TooFewPairs,       // fewer than two 対回
  TimesOutOfOrder,   // a pointing's true time is not after the one before it
  BelowHorizon,      // the body stood below the horizon at a pointing's true time: a wrong
                     // date, clock or zone, since it cannot have been sighted
  NotReduced,        // pointings not excluded that could not be reduced (not drafts)
  NoPolaris,         // pointings on Polaris that the book's ephemeris cannot compute
};

struct FailedCheck {
  CheckKind kind = CheckKind::OutsideTolerance;
  std::vector<int> pointings;  // the pointings concerned, for the kinds that have them
  double value = 0;            // PairSpread: the 対回較差, arc seconds; TooFewPairs: the pairs
  double limit = 0;            // PairSpread: the tolerance, arc seconds; TooFewPairs: 2
  int faceLeft = 0;            // UnequalFaces: on the body that has them unequal
  int faceRight = 0;
  std::optional<Body> body;  // UnequalFaces in a book of both bodies: the one concerned
};

struct Reduction {
  std::vector<PointingReduction> pointings;
  std::vector<FacePair> pairs;
  int accepted = 0;  // pointings not excluded and reduced
  int drafts = 0;    // pointings not yet complete (and not excluded)
  int faceLeft = 0;  // of the accepted pointings
  int faceRight = 0;
  int acceptedSun = 0;  // the accepted pointings on each body
  int acceptedPolaris = 0;
  // The pointings run into the next day (RunsIntoNextDay): their dates differ.
  bool intoNextDay = false;
  // Pointings on Polaris, reduced and not excluded, with the sun above -6°: the result is
  // computed, but the star was hard to see.
  std::vector<int> daylight;
  // Where the bodies stood: the circular mean of the accepted pointings' azimuths of each,
  // [0, 360); none without an accepted pointing on it.
  std::optional<double> sunAzimuth;
  std::optional<double> polarisAzimuth;
  double meanBearing = 0;               // circular mean of the accepted pointings, [0, 360)
  double medianBearing = 0;             // their median, [0, 360)
  double standardDeviationSeconds = 0;  // sample standard deviation about the mean, arc seconds
  double spreadSeconds = 0;             // 較差: largest minus smallest deviation, arc seconds
  double pairSpreadSeconds = 0;  // 対回較差: largest minus smallest pair mean, arc seconds
  int outsideTolerance = 0;      // accepted pointings marked ✕
  std::vector<FailedCheck> failedChecks;
  bool withinTolerance = false;  // the verdict: an accepted pointing and no check failed
  // Grid north, with a zone: the station's place and the grid bearing, or the refusal.
  bool hasGrid = false;
  std::string gridError;                        // English; empty with hasGrid or without a zone
  std::optional<Quantity> gridRefusedQuantity;  // kZone: outside the zone's domain
  std::optional<Models::ZoneDistance> zoneDistance;  // with gridRefusedQuantity kZone
  double gridX = 0;                                  // metres
  double gridY = 0;
  double trueNorthDirection = 0;  // 真北方向角, degrees
  double gridBearing = 0;         // 方向角 of the target, [0, 360)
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
// pointing the ephemeris rejects is reported with its status and left out of the set.
Reduction Reduce(const FieldBook& book, const SunEphemeris& ephemeris, const Models& models);

// Reduces with the ephemeris the book names and the models of this build.
Reduction Reduce(const FieldBook& book);

// The pointings the reduction marks ✕ (accepted and outside the tolerance), in order.
std::vector<int> MarkedPointings(const Reduction& reduction);

}  // namespace azimira::fieldbook
