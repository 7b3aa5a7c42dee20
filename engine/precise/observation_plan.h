// SPDX-License-Identifier: MIT
// The plan of a day's observations: at each step of the clock, where the target stands, how
// fast its azimuth moves, what one face pair's bearing would cost (face_pair_budget.h) and
// whether the instant is recommended. The target's place comes from the precise sun, or for
// Polaris from the precise star (precise_star.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "face_pair_budget.h"
#include "precise_star.h"
#include "precise_sun.h"

namespace azimira {

// What is observed: the sun by day, Polaris by night.
using PlanTarget = PreciseTarget;

// The pointing uncertainty on the target, arc seconds: 3 on a limb of the sun, 2 on a star.
double DefaultPointingSigma(PlanTarget target);

struct PlanRequest {
  int year = 2025;  // the civil date on the clock
  int month = 1;
  int day = 1;
  double utcOffsetHours = 9;  // the clock minus UTC, hours
  double latitude = 0;        // geodetic, degrees, north positive
  double longitude = 0;       // degrees, east positive
  // Height, DUT1 and the refraction of the altitude as seen (standard air unless asked).
  PreciseConditions conditions = [] {
    PreciseConditions c;
    c.refraction = Refraction::Standard;
    return c;
  }();
  PlanTarget target = PlanTarget::kSun;
  // The first and last instant, seconds after midnight of the date on the clock; empty: for
  // the sun its rise and set, for Polaris the night's dusk and dawn. For Polaris both may lie
  // in the next day (up to 2 days), the night being the one that begins on the date.
  std::optional<double> from;
  std::optional<double> to;
  double stepSeconds = 600;  // between rows, positive
  PairSigmas sigmas;
  double threshold = kDefaultPairThreshold;  // σ_pair of a recommended row, arc seconds
};

// One instant of the plan.
struct PlanRow {
  double clockSeconds = 0;  // after midnight of the date on the clock
  double azimuth = 0;       // degrees, [0, 360)
  double altitude = 0;      // degrees, as seen (refracted as the request asks)
  double azimuthRate = 0;   // dA/dt, arc seconds per second of time
  AzimuthPartials partials;
  PairBudget budget;
  bool recommended = false;
};

struct ObservationPlan {
  // The sun's rise and set on the clock, seconds after midnight of the date (the centre's
  // geometric altitude at −50′, 34′ of refraction and a semi-diameter of 16′ below the
  // horizon); 0 and 86400 when it stays up across midnight. Empty when it does not rise.
  std::optional<double> rise;
  std::optional<double> set;
  // The night that begins on the date, for Polaris: the sun's centre going down through
  // kDuskAltitude (geometric) after noon of the date, and coming up through it again, seconds
  // after midnight of the date (dawn in the next day, up to its noon, 129600). Noon when the
  // sun is already lower then (unless it comes up and goes down again before midnight: the
  // night is then the later one), the next noon when it does not come up. Empty when the sun
  // never goes that low between the two noons.
  std::optional<double> dusk;
  std::optional<double> dawn;
  double first = 0;  // the span planned, seconds after midnight of the date
  double last = 0;
  // Empty when the target does not rise on the date and no span was given.
  std::vector<PlanRow> rows;
};

// The sun's altitude, degrees, at which it rises and sets (its centre, geometric).
inline constexpr double kSunriseAltitude = -50.0 / 60.0;
// The sun's altitude, degrees, at dusk and dawn: civil twilight, when a star such as Polaris
// shows in the telescope against the sky (its centre, geometric).
inline constexpr double kDuskAltitude = kCivilTwilightAltitude;

// Plans the day (for Polaris the night). Rows lie at every step from `from` when it is given,
// otherwise at the multiples of the step after midnight from the rise (dusk) on, up to `to`
// or the set (dawn), both ends included.
// Throws PreciseInputError for a request the precise sun cannot take (a date, a place or a
// condition beyond its limits) and std::invalid_argument for a step that is not positive or a
// span that ends before it begins.
ObservationPlan PlanObservations(const PlanRequest& request);

// A run of consecutive recommended rows: the first row's instant and the last's.
struct PlanWindow {
  double first = 0;  // seconds after midnight of the date on the clock
  double last = 0;
};

// The plan's recommended windows, in order.
std::vector<PlanWindow> RecommendedWindows(const ObservationPlan& plan);

// The row of the smallest σ_pair among those with the target at least
// kLowestRecommendedAltitude high; nullptr when there is none.
const PlanRow* BestRow(const ObservationPlan& plan);

// The target's row at one instant, seconds after midnight of the request's date on its clock.
// Throws as PlanObservations.
PlanRow PlanRowAt(const PlanRequest& request, double clockSeconds);

}  // namespace azimira
