// SPDX-License-Identifier: MIT
#include "face_pair_budget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace azimira {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Rows worked by hand: the random terms over √2, the level and the station not.
TEST(FacePairBudget, AddsTheSharesAsWorkedByHand) {
  struct Row {
    const char* name;
    AzimuthPartials partials;
    double altitude;
    PairSigmas sigmas;
    PairBudget expected;
  };
  AzimuthPartials morning;
  morning.perSecond = 10;
  morning.perLatitude = 0.5;
  morning.perLongitude = 0.8;
  AzimuthPartials high;
  high.perSecond = -20;  // a falling azimuth costs as much as a rising one
  high.perLatitude = 1.5;
  high.perLongitude = -2;
  PairSigmas levelOnly{0, 0, 0, 5, 0, 0};
  PairSigmas timeOnly{0.5, 0, 0, 0, 0, 0};
  const Row rows[] = {
      // 0.2·10/√2; √((3/cos 30°)² + 2²)/√2 = √(12 + 4)/√2; 5 tan 30°; √(0.05² + 0.08²)
      {"thirty degrees, defaults",
       morning,
       30,
       {},
       {1.4142135624, 2.8284271247, 2.8867513459, 0.0943398113, 4.2827833}},
      // 0.2·20/√2; √(6² + 2²)/√2 = √20; 5√3; √(0.15² + 0.2²); √(8 + 20 + 75 + 0.0625)
      {"sixty degrees, defaults",
       high,
       60,
       {},
       {2.8284271247, 4.4721359550, 8.6602540378, 0.25, 10.1519702521}},
      // The tilt is the same on both faces: the pair keeps all of it.
      {"level alone is not averaged", morning, 45, levelOnly, {0, 0, 5, 0, 5}},
      // The timing is independent on the two faces: the pair halves its variance.
      {"timing alone is averaged", morning, 45, timeOnly, {3.5355339059, 0, 0, 0, 3.5355339059}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PairBudget b = FacePairBudget(row.partials, row.altitude, row.sigmas);
    EXPECT_NEAR(b.time, row.expected.time, 1e-9);
    EXPECT_NEAR(b.pointing, row.expected.pointing, 1e-9);
    EXPECT_NEAR(b.level, row.expected.level, 1e-9);
    EXPECT_NEAR(b.position, row.expected.position, 1e-9);
    EXPECT_NEAR(b.pair, row.expected.pair, 1e-7);
  }
}

// Where the triangle's partials have a known closed form: on the meridian the azimuth turns
// at cos δ / cos h per unit of hour angle, on the prime vertical a step north turns it by
// tan h, and on the meridian the declination does not move it.
TEST(AzimuthPartialsOf, MeetsTheTriangleOnTheMeridianAndThePrimeVertical) {
  const double latitude = 36;
  const double declination = -17.5;
  // Transit south of the zenith: h = 90° − φ + δ.
  TargetMotion transit;
  transit.azimuth = 180;
  transit.altitude = 90 - latitude + declination;
  const AzimuthPartials t = AzimuthPartialsOf(latitude, transit);
  EXPECT_NEAR(
      t.perHourAngle,
      std::cos(declination * kRadiansPerDegree) / std::cos(transit.altitude * kRadiansPerDegree),
      1e-12);
  EXPECT_NEAR(t.perDeclination, 0, 1e-12);
  EXPECT_NEAR(t.perLatitude, 0, 1e-12);
  EXPECT_DOUBLE_EQ(t.perLongitude, t.perHourAngle);

  TargetMotion east;
  east.azimuth = 90;
  east.altitude = 25;
  east.hourAngleRate = 15;
  const AzimuthPartials e = AzimuthPartialsOf(latitude, east);
  EXPECT_NEAR(e.perLatitude, std::tan(25 * kRadiansPerDegree), 1e-12);
  // On the prime vertical cos A = 0: the hour angle turns the azimuth at sin φ.
  EXPECT_NEAR(e.perHourAngle, std::sin(latitude * kRadiansPerDegree), 1e-12);
  EXPECT_NEAR(e.perSecond, 15 * e.perHourAngle + 0 * e.perDeclination, 1e-12);
}

TEST(IsRecommended, TakesBothEdgesAsRecommended) {
  struct Row {
    const char* name;
    double altitude, sigma, threshold;
    bool recommended;
  };
  const Row rows[] = {
      {"ten degrees and the threshold exactly", 10, 10, 10, true},
      {"just below ten degrees", 9.999999, 3, 10, false},
      {"just above the threshold", 40, 10.000001, 10, false},
      {"a threshold of its own", 40, 12, 15, true},
      {"below the horizon", -5, 1, 10, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsRecommended(row.altitude, row.sigma, row.threshold), row.recommended);
  }
}

}  // namespace
}  // namespace azimira
