// SPDX-License-Identifier: MIT
// The sun for one observation: the engine's four steps in their order, behind one call.
#pragma once

#include <optional>

#include "floating_point.h"
#include "records.h"

namespace azimira {

// The engine's steps, in the order they run; None is before the first.
enum class SolarStep { None, TimeArgument, Coordinates, Azimuth, Altitude };

// What the steps computed. They stop at the first floating-point fault, and the records of
// the steps done before it are kept, so a caller can show what was found before the failure.
struct SolarPosition {
  TimeArgument time;             // from the time-argument step
  SolarCoordinates coordinates;  // from the coordinates step
  SolarSolution solution;        // θ, H, A and N from the azimuth step; h0, r and h from the
                                 // altitude step
  SolarStep reached = SolarStep::None;      // the last step done
  std::optional<FloatingPointFault> fault;  // what stopped the step after it, if any

  // Whether `step` was done.
  bool Reached(SolarStep step) const { return reached >= step; }
  // Throws the fault that stopped the steps before `step` was done; nothing once it was.
  void Require(SolarStep step = SolarStep::Altitude) const {
    if (!Reached(step)) throw *fault;
  }
};

// Runs the time argument, the apparent coordinates, the azimuth and true-north angle, and the
// altitude with refraction, each on the results of the ones before.
//   observation  date and clock time (JST, whole numbers but for the seconds), latitude,
//                longitude and reference angle (degrees)
// Returns every step's record up to the first fault, and that fault. The results are those of
// ComputeTimeArgument, ComputeSolarCoordinates, ComputeAzimuth and ComputeAltitude called one
// after the other, bit for bit. Never throws.
SolarPosition ComputeSolarPosition(const SolarObservation& observation);

// The observation of a site at a clock time counted from a date's midnight, with the
// reference angle 0.
//   year, month, day     the date the clock time counts from
//   seconds              seconds after its midnight, finite; whole days beyond one move the
//                        date (CivilTimeAfter)
//   latitude, longitude  degrees, north and east positive
SolarObservation ObservationOnClock(int year, int month, int day, double seconds, double latitude,
                                    double longitude);

}  // namespace azimira
