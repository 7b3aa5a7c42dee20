// SPDX-License-Identifier: MIT
// The observation plan of a field book: its station and date planned with the precise sun or
// Polaris, and where to set the telescope for each row once the circle's orientation is known,
// from a reduced pointing or an approximate bearing of the target point.
#pragma once

#include <optional>

#include "book.h"
#include "observation_plan.h"
#include "reduction.h"

namespace azimira::fieldbook {

// The plan's request for the book: its station (place, height, DUT1, air) on its clock and
// date, the target as seen with standard refraction every `stepSeconds`: the sun from sunrise
// to sunset, or Polaris through the night that begins on the date, from dusk to dawn.
PlanRequest PlanRequestFor(const FieldBook& book, double stepSeconds = 600,
                           PlanTarget target = PlanTarget::kSun);

// What a plan of the book is for: Polaris when its last pointing is on the star, else the sun.
PlanTarget PlanTargetOf(const FieldBook& book);

// The horizontal circle's reading of true north on face left (正), degrees in [0, 360): a
// direction of azimuth A then reads orientation + A on face left and 180° more on face right.
// The circle as the last pointing left it (it is often set anew for each set): from the last
// reduced pointing when the book has one (its reference reading against the set's mean
// bearing, or against its own bearing when none is accepted); otherwise from an approximate
// bearing of the target point, against the last target reading typed (or proposed) or, in a
// book without one, a circle set to 0 on the target point on face left. Empty when there is
// neither.
std::optional<double> CircleOrientation(const FieldBook& book, const Reduction& reduction,
                                        std::optional<double> approximateBearing);

// Where the telescope is set for a direction, degrees.
struct CircleReadings {
  double horizontalLeft = 0;   // face left, [0, 360)
  double horizontalRight = 0;  // face right, [0, 360)
  double zenithLeft = 0;       // face left: 90° − altitude
  double zenithRight = 0;      // face right: 270° + altitude
};

// The readings for a direction of azimuth and altitude (as seen), degrees, with the circle's
// orientation (CircleOrientation).
CircleReadings PredictReadings(double orientation, double azimuth, double altitude);

}  // namespace azimira::fieldbook
