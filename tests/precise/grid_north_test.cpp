// SPDX-License-Identifier: MIT
#include "grid_north.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace azimira {
namespace {

// Figures that hold without PROJ: the worked convergence, the zone origins themselves, and
// the sign of 真北方向角 on either side of the origin meridian.
TEST(ComputeGridPosition, WorkedFiguresAndSigns) {
  const GridPosition p = ComputeGridPosition(9, 36.0, 140.5);
  EXPECT_NEAR(p.convergence, 0.391869, 5e-7);
  EXPECT_EQ(p.trueNorthDirection, -p.convergence);
  EXPECT_GT(p.y, 0);
  EXPECT_NEAR(p.x, 205.5352, 1e-3);  // PROJ, EPSG:6677
  EXPECT_NEAR(p.y, 60103.5373, 1e-3);

  const GridPosition origin = ComputeGridPosition(11, 44.0, 140.25);
  EXPECT_NEAR(origin.x, 0, 1e-6);
  EXPECT_NEAR(origin.y, 0, 1e-6);
  EXPECT_NEAR(origin.convergence, 0, 1e-12);
  EXPECT_LT(ComputeGridPosition(11, 43.5, 139.9).convergence, 0);
  EXPECT_GT(ComputeGridPosition(11, 43.5, 139.9).trueNorthDirection, 0);
}

TEST(ComputeGridPosition, RejectsWhatItCannotTake) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(ComputeGridPosition(0, 36, 140), std::invalid_argument);
  EXPECT_THROW(ComputeGridPosition(20, 36, 140), std::invalid_argument);
  EXPECT_THROW(ComputeGridPosition(9, nan, 140), std::invalid_argument);
  EXPECT_THROW(ComputeGridPosition(9, 36, nan), std::invalid_argument);
  EXPECT_THROW(ComputeGridPosition(9, -90.5, 140), std::invalid_argument);
}

}  // namespace
}  // namespace azimira
