// SPDX-License-Identifier: MIT
// The two wraps of an angle: their ranges' ends, many turns, the sign of zero, and no bit lost
// from a small difference of directions. Remainders of large values from Python's math.fmod.
#include "angle_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace azimira {
namespace {

struct WrapCase {
  const char* name;
  double degrees;
  double expected;
};

TEST(AngleRange, Wrap360) {
  const WrapCase cases[] = {
      {"zero", 0, 0},
      {"in range", 123.456, 123.456},
      {"a turn", 360, 0},
      {"just below a turn", 359.99999999999994, 359.99999999999994},
      {"negative", -90, 270},
      {"minus a turn", -360, 0},
      {"a hair below zero rounds to a turn, which is 0", -1e-20, 0},
      {"many turns", 1080.5, 0.5},
      {"a large angle", 1e20, 280},
      {"a large negative angle", -1e20, 80},
  };
  for (const auto& c : cases) {
    const double r = Wrap360(c.degrees);
    EXPECT_EQ(r, c.expected) << c.name;
    EXPECT_FALSE(std::signbit(r)) << c.name;
  }
  EXPECT_FALSE(std::signbit(Wrap360(-0.0)));
  EXPECT_TRUE(std::isnan(Wrap360(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(Wrap360(std::numeric_limits<double>::infinity())));
}

TEST(AngleRange, Wrap180) {
  const WrapCase cases[] = {
      {"zero", 0, 0},
      {"half a turn is the lower end", 180, -180},
      {"minus half a turn", -180, -180},
      {"just below half a turn", 179.99999999999997, 179.99999999999997},
      {"past half a turn", 190, -170},
      {"past minus half a turn", -190, 170},
      {"a turn and a little", 360.25, 0.25},
      {"a tiny difference keeps every bit", 1e-300, 1e-300},
      {"a tiny negative difference", -3e-12, -3e-12},
      {"a large angle", 1e20, -80},
  };
  for (const auto& c : cases) EXPECT_EQ(Wrap180(c.degrees), c.expected) << c.name;
  EXPECT_TRUE(std::isnan(Wrap180(-std::numeric_limits<double>::infinity())));
}

}  // namespace
}  // namespace azimira
