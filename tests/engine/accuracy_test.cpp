// SPDX-License-Identifier: MIT
// The built-in engine's accuracy against astropy: the sun's azimuth, which the true-north angle
// inherits, at the instants of the precise sun's reference table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "reference_table.h"
#include "solar_position.h"

namespace azimira {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;

// Measured over 51,250 instants from 1950 to 2050 at Japanese sites, the azimuth is within
// 11″ RMS and 47″ at worst with the sun at most 60° high, 9 to 12″ RMS in each decade. The
// table's instants at Japanese sites (1990-2040, the sun 3° or more up; not its worldwide
// group, on the UTC clock) are taken on a UT1 clock: the JST clock time plus the UT1 - UTC the
// reference took, as the engine takes its clock time for UT + 9 h. The leap second's row is
// left out, its UT1 being a second apart on either reading of 60.5 s.
TEST(BuiltInEngine, AzimuthAgreesWithAstropyAsDocumented) {
  const testing::ReferenceTable table("precise_sun_reference.csv");
  double sumSquares = 0, worst = 0;
  int count = 0;
  for (std::size_t row = 0; row < table.size(); ++row) {
    const double altitude = table.Number(row, "altitude");
    const std::string& group = table.Text(row, "group");
    if (group == "leap" || group == "world" || altitude > 60) continue;
    SolarObservation o;
    o.year = table.Integer(row, "year");
    o.month = table.Integer(row, "month");
    o.day = table.Integer(row, "day");
    o.hour = table.Integer(row, "hour");
    o.minute = table.Integer(row, "minute");
    o.second = table.Number(row, "second") + table.Number(row, "ut1_utc");
    o.latitude = table.Number(row, "latitude");
    o.longitude = table.Number(row, "longitude");
    const SolarPosition sun = ComputeSolarPosition(o);
    ASSERT_EQ(sun.reached, SolarStep::Altitude) << "row " << row + 2;
    double difference = std::fmod(sun.solution.azimuth - table.Number(row, "azimuth"), 360.0);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    difference /= kArcsecond;
    EXPECT_LE(std::fabs(difference), 47) << "row " << row + 2;
    sumSquares += difference * difference;
    worst = std::max(worst, std::fabs(difference));
    ++count;
  }
  ASSERT_GT(count, 250);
  const double rms = std::sqrt(sumSquares / count);
  std::printf("  %d rows, the sun at most 60° high: azimuth RMS %.1f″, max %.1f″\n", count, rms,
              worst);
  // This sample of 309 instants gives 11.7″; the bound is the documented worst decade's.
  EXPECT_LE(rms, 12);
}

}  // namespace
}  // namespace azimira
