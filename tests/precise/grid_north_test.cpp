// SPDX-License-Identifier: MIT
#include "grid_north.h"

#include <gtest/gtest.h>

#include <limits>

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

// Each refusal names the quantity refused, which callers place at their option or column.
TEST(ComputeGridPosition, RejectsWhatItCannotTake) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    int zone;
    double latitude, longitude;
    Quantity quantity;
  } rows[] = {
      {"zone 0", 0, 36, 140, Quantity::kZone},
      {"zone 20", 20, 36, 140, Quantity::kZone},
      {"latitude not a number", 9, nan, 140, Quantity::kLatitude},
      {"longitude not a number", 9, 36, nan, Quantity::kLongitude},
      {"latitude beyond the pole", 9, -90.5, 140, Quantity::kLatitude},
      {"site outside the zone's domain", 9, 0, -130 - 10.0 / 60, Quantity::kZone},
  };
  for (const auto& row : rows) {
    try {
      ComputeGridPosition(row.zone, row.latitude, row.longitude);
      ADD_FAILURE() << row.name << ": accepted";
    } catch (const RefusedInput& refusal) {
      EXPECT_EQ(refusal.quantity(), row.quantity) << row.name << ": " << refusal.what();
    }
  }
}

// The distance from the zone's central meridian (zone IX, 139°50′ E): across the meridian
// within 90° of longitude, to the nearer pole beyond.
TEST(DistanceFromZoneMeridian, IsTheArcToTheHalfMeridian) {
  const double origin = 139 + 50.0 / 60;
  EXPECT_NEAR(*DistanceFromZoneMeridian(9, 36, origin), 0, 1e-12);
  EXPECT_NEAR(*DistanceFromZoneMeridian(9, 0, origin + 35), 35, 1e-12);
  EXPECT_NEAR(*DistanceFromZoneMeridian(9, 0, origin - 35 + 360), 35, 1e-9);
  // On a sphere, cos 60° sin 90° = 1/2: 30° of arc.
  EXPECT_NEAR(*DistanceFromZoneMeridian(9, 60, origin + 90), 30, 1e-12);
  EXPECT_NEAR(*DistanceFromZoneMeridian(9, -70, origin + 150), 20, 1e-12);
  EXPECT_FALSE(DistanceFromZoneMeridian(0, 36, 140));
}

}  // namespace
}  // namespace azimira
