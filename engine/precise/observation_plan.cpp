// SPDX-License-Identifier: MIT
#include "observation_plan.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "solar_position.h"

namespace azimira {
namespace {

constexpr double kDay = 86400;
// Half the interval over which the target's hour angle and declination are differenced,
// seconds: their rates change by far less than a part in a million over it.
constexpr double kRateHalfSpan = 30;
// Between the samples a rise or a set is looked for, seconds, and how closely it is found.
constexpr double kRiseSearchStep = 600;
constexpr double kRiseTolerance = 0.5;

// The target where the observer sees it: as seen and geometric.
struct SkyPlace {
  double azimuth = 0;    // degrees
  double altitude = 0;   // degrees, as seen
  double geometric = 0;  // degrees, without refraction
};

// The request's clock `seconds` after midnight of its date (any number of days on) as the
// precise sun's observation.
PreciseObservation ObservationAt(const PlanRequest& r, double seconds) {
  const SolarObservation clock =
      ObservationOnClock(r.year, r.month, r.day, seconds, r.latitude, r.longitude);
  return MakePreciseObservation(clock, r.utcOffsetHours, r.conditions);
}

// The request's target at the instant, or the sun.
SkyPlace PlaceAt(const PlanRequest& r, double seconds, PlanTarget target) {
  const PrecisePosition p = ComputePreciseTarget(ObservationAt(r, seconds), target).target;
  return {p.azimuth, p.altitude, p.altitude - p.refraction};
}

SkyPlace PlaceAt(const PlanRequest& r, double seconds) {
  return PlaceAt(r, seconds, r.target);
}

// The target's topocentric hour angle and declination, radians, from its geometric place.
void HourAngleAndDeclination(const PlanRequest& r, const SkyPlace& place, double& hourAngle,
                             double& declination) {
  eraAe2hd(place.azimuth * kRadiansPerDegree, place.geometric * kRadiansPerDegree,
           r.latitude * kRadiansPerDegree, &hourAngle, &declination);
}

// The sun's centre above an altitude, degrees (negative below).
double SunAbove(const PlanRequest& r, double seconds, double altitude) {
  return PlaceAt(r, seconds, PlanTarget::kSun).geometric - altitude;
}

// The instant between `below` and `above` (one on each side of the altitude) where the sun
// crosses it, by bisection.
double Crossing(const PlanRequest& r, double altitude, double below, double above) {
  while (std::fabs(above - below) > kRiseTolerance) {
    const double middle = 0.5 * (below + above);
    (SunAbove(r, middle, altitude) >= 0 ? above : below) = middle;
  }
  return 0.5 * (below + above);
}

// The sun's rise (the first upward crossing) and set (the last downward one) on the date.
void RiseAndSet(const PlanRequest& r, ObservationPlan& plan) {
  const double h = kSunriseAltitude;
  double previousTime = 0;
  double previous = SunAbove(r, 0, h);
  if (previous >= 0) plan.rise = 0;
  for (double t = kRiseSearchStep; t <= kDay; t += kRiseSearchStep) {
    const double now = SunAbove(r, t, h);
    if (previous < 0 && now >= 0 && !plan.rise) plan.rise = Crossing(r, h, previousTime, t);
    if (previous >= 0 && now < 0) plan.set = Crossing(r, h, t, previousTime);
    previousTime = t;
    previous = now;
  }
  if (previous >= 0) plan.set = kDay;
  if (!plan.rise) plan.set.reset();
}

// The night that begins on the date: dusk, the first downward crossing of the dusk altitude
// after noon, and dawn, the first upward crossing after it, before the next noon. A sun below
// it at noon starts the night then, unless it comes up before midnight and goes down again
// (far west of the clock's meridian, near the polar night): that darkness ends the night
// before, and the night begins at the later dusk.
void DuskAndDawn(const PlanRequest& r, ObservationPlan& plan) {
  const double h = kDuskAltitude;
  constexpr double kNoon = kDay / 2;
  double previousTime = kNoon;
  double previous = SunAbove(r, kNoon, h);
  if (previous < 0) plan.dusk = kNoon;
  for (double t = kNoon + kRiseSearchStep; t <= kDay + kNoon; t += kRiseSearchStep) {
    const double now = SunAbove(r, t, h);
    const bool again = plan.dawn && *plan.dusk == kNoon && t <= kDay;
    if (previous >= 0 && now < 0 && (!plan.dusk || again)) {
      plan.dusk = Crossing(r, h, t, previousTime);
      plan.dawn.reset();
    }
    if (previous < 0 && now >= 0 && plan.dusk && !plan.dawn) {
      plan.dawn = Crossing(r, h, previousTime, t);
    }
    if (plan.dawn && (*plan.dusk != kNoon || t >= kDay)) break;
    previousTime = t;
    previous = now;
  }
  if (plan.dusk && !plan.dawn) plan.dawn = kDay + kNoon;
}

void CheckRequest(const PlanRequest& r) {
  if (!std::isfinite(r.stepSeconds) || r.stepSeconds < 1) {
    throw std::invalid_argument("the step is not a number of seconds from 1 on");
  }
  const PairSigmas& s = r.sigmas;
  for (const double sigma : {s.time, s.pointing, s.reference, s.level, s.latitude, s.longitude}) {
    if (!std::isfinite(sigma) || sigma < 0) {
      throw std::invalid_argument("an uncertainty is not a number from 0 on");
    }
  }
  if (!std::isfinite(r.threshold) || r.threshold < 0) {
    throw std::invalid_argument("the threshold is not a number from 0 on");
  }
  // The sun's span lies within its day, Polaris's within its night (up to the next noon).
  const double latest = r.target == PlanTarget::kSun ? kDay : kDay + kDay / 2;
  for (const std::optional<double>& end : {r.from, r.to}) {
    if (end && (!std::isfinite(*end) || *end < 0 || *end > latest)) {
      throw std::invalid_argument(r.target == PlanTarget::kSun
                                      ? "the span does not lie within the day"
                                      : "the span does not lie within the night");
    }
  }
  if (r.from && r.to && *r.to < *r.from) {
    throw std::invalid_argument("the span ends before it begins");
  }
}

}  // namespace

double DefaultPointingSigma(PlanTarget target) {
  switch (target) {
    case PlanTarget::kSun:
      break;
    case PlanTarget::kPolaris:
      return 2;
  }
  return 3;
}

PlanRow PlanRowAt(const PlanRequest& r, double clockSeconds) {
  const SkyPlace place = PlaceAt(r, clockSeconds);
  double hourAngle[2] = {0, 0};
  double declination[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    const double t = clockSeconds + (side == 0 ? -kRateHalfSpan : kRateHalfSpan);
    HourAngleAndDeclination(r, PlaceAt(r, t), hourAngle[side], declination[side]);
  }
  constexpr double kArcsecondsPerRadian = 180.0 * 3600.0 / ERFA_DPI;
  TargetMotion motion;
  motion.azimuth = place.azimuth;
  motion.altitude = place.geometric;
  motion.hourAngleRate =
      eraAnpm(hourAngle[1] - hourAngle[0]) / (2 * kRateHalfSpan) * kArcsecondsPerRadian;
  motion.declinationRate =
      (declination[1] - declination[0]) / (2 * kRateHalfSpan) * kArcsecondsPerRadian;

  PlanRow row;
  row.clockSeconds = clockSeconds;
  row.azimuth = Wrap360(place.azimuth);
  row.altitude = place.altitude;
  row.partials = AzimuthPartialsOf(r.latitude, motion);
  row.azimuthRate = row.partials.perSecond;
  row.budget = FacePairBudget(row.partials, place.altitude, r.sigmas);
  row.recommended = IsRecommended(row.altitude, row.budget.pair, r.threshold);
  return row;
}

ObservationPlan PlanObservations(const PlanRequest& r) {
  CheckRequest(r);
  ObservationPlan plan;
  RiseAndSet(r, plan);
  const bool sun = r.target == PlanTarget::kSun;
  if (!sun) DuskAndDawn(r, plan);
  const std::optional<double> first = r.from ? r.from : sun ? plan.rise : plan.dusk;
  const std::optional<double> last = r.to ? r.to : sun ? plan.set : plan.dawn;
  if (!first || !last) return plan;
  plan.first = *first;
  plan.last = *last;
  // A row at each step from the given start, or at each multiple of the step from the rise.
  const double start = r.from ? *r.from : std::ceil(*first / r.stepSeconds) * r.stepSeconds;
  // A whole number of steps from the start, so that no sum of steps drifts off the grid; the
  // end is taken when it lies on it to within a millisecond.
  for (long long k = 0;; ++k) {
    const double t = start + static_cast<double>(k) * r.stepSeconds;
    if (t > *last + 1e-3) break;
    plan.rows.push_back(PlanRowAt(r, std::fmin(t, *last)));
  }
  return plan;
}

std::vector<PlanWindow> RecommendedWindows(const ObservationPlan& plan) {
  std::vector<PlanWindow> windows;
  bool open = false;
  for (const PlanRow& row : plan.rows) {
    if (!row.recommended) {
      open = false;
      continue;
    }
    if (!open) windows.push_back({row.clockSeconds, row.clockSeconds});
    windows.back().last = row.clockSeconds;
    open = true;
  }
  return windows;
}

const PlanRow* BestRow(const ObservationPlan& plan) {
  const PlanRow* best = nullptr;
  for (const PlanRow& row : plan.rows) {
    if (row.altitude < kLowestRecommendedAltitude) continue;
    if (best == nullptr || row.budget.pair < best->budget.pair) best = &row;
  }
  return best;
}

}  // namespace azimira
