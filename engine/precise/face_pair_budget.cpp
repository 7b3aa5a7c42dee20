// SPDX-License-Identifier: MIT
#include "face_pair_budget.h"

#include <cmath>

#include "angle_range.h"

namespace azimira {

AzimuthPartials AzimuthPartialsOf(double latitude, const TargetMotion& target) {
  const double phi = latitude * kRadiansPerDegree;
  const double a = target.azimuth * kRadiansPerDegree;
  const double h = target.altitude * kRadiansPerDegree;
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double cosH = std::cos(h);
  const double tanH = std::tan(h);
  const double sinDec = sinPhi * std::sin(h) + cosPhi * cosH * std::cos(a);
  const double cosDec = std::sqrt(std::fmax(0.0, 1.0 - sinDec * sinDec));

  AzimuthPartials p;
  p.perHourAngle = sinPhi - cosPhi * tanH * std::cos(a);
  // At a pole of the sky (cos δ = 0) the azimuth does not depend on a declination that cannot
  // change there in the one direction; the limit of the expression is taken as zero.
  p.perDeclination = cosDec > 0 ? -cosPhi * std::sin(a) / (cosH * cosDec) : 0.0;
  p.perLatitude = tanH * std::sin(a);
  p.perLongitude = p.perHourAngle;
  p.perSecond = p.perHourAngle * target.hourAngleRate + p.perDeclination * target.declinationRate;
  return p;
}

PairBudget FacePairBudget(const AzimuthPartials& partials, double sightAltitude,
                          const PairSigmas& sigmas) {
  const double h = sightAltitude * kRadiansPerDegree;
  const double onTarget = sigmas.pointing / std::cos(h);
  PairBudget b;
  b.time = std::fabs(sigmas.time * partials.perSecond) / std::sqrt(2.0);
  b.pointing = std::hypot(onTarget, sigmas.reference) / std::sqrt(2.0);
  b.level = std::fabs(sigmas.level * std::tan(h));
  b.position =
      std::hypot(sigmas.latitude * partials.perLatitude, sigmas.longitude * partials.perLongitude);
  b.pair = std::sqrt(b.time * b.time + b.pointing * b.pointing + b.level * b.level +
                     b.position * b.position);
  return b;
}

bool IsRecommended(double altitude, double sigmaPair, double threshold) {
  return altitude >= kLowestRecommendedAltitude && sigmaPair <= threshold;
}

}  // namespace azimira
