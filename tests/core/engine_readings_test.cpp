// SPDX-License-Identifier: MIT
// The engine's results as the window shows them: the engine's steps in the order of a
// Calculate, each result written by MakeAngleReading.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "angle_presentation.h"
#include "magnetic_declination.h"
#include "records.h"
#include "solar_position.h"
#include "worked_cases.h"

namespace azimira {
namespace {

// 35°40′0″ summed in extended precision, as the window reads it.
const double kTokyoLatitude = static_cast<double>(35.0L + 40.0L / 60.0L);
constexpr double kTokyoLongitude = 139.75;

using test_support::WorkedCase;
using test_support::WorkedCaseNamed;

SolarObservation Observation(double latitude, double longitude, double referenceAngle, double year,
                             double month, double day, double hour, double minute, double second) {
  return {year, month, day, hour, minute, second, latitude, longitude, referenceAngle};
}

struct Readings {
  std::string north, azimuth, altitude, declination;
  SolarSolution solution;
};

Readings Calculate(const SolarObservation& o) {
  Readings r;
  const SolarPosition sun = ComputeSolarPosition(o);
  sun.Require();
  r.solution = sun.solution;
  r.north = MakeAngleReading(r.solution.trueNorthAngle).text;
  r.azimuth = MakeAngleReading(r.solution.azimuth).text;
  r.altitude = MakeAngleReading(r.solution.altitude).text;
  r.declination = MakeAngleReading(ComputeMagneticDeclination(o.latitude, o.longitude)).text;
  return r;
}

TEST(Calculation, TokyoMidsummerNoon) {
  const Readings r =
      Calculate(Observation(kTokyoLatitude, kTokyoLongitude, 0, 2015, 6, 21, 12, 0, 0));
  EXPECT_NEAR(r.solution.hourAngle, 4.341805, 5e-7);
  EXPECT_NEAR(r.solution.azimuth, 198.277273, 5e-7);
  EXPECT_EQ(r.solution.trueNorthAngle, r.solution.azimuth);
  EXPECT_NEAR(r.solution.geometricAltitude, 77.203804, 5e-7);
  EXPECT_NEAR(r.solution.refraction, 0.003761, 5e-7);
  EXPECT_NEAR(r.solution.altitude, 77.207565, 5e-7);
  const WorkedCase& c = WorkedCaseNamed("tokyo-noon");
  EXPECT_EQ(r.north, c.trueNorth);
  EXPECT_EQ(r.azimuth, c.azimuth);
  EXPECT_EQ(r.altitude, c.altitude);
  EXPECT_EQ(r.declination, c.declination);
}

TEST(Calculation, TokyoMorningWithReferenceAngle) {
  const Readings r =
      Calculate(Observation(kTokyoLatitude, kTokyoLongitude, 10.5, 2015, 6, 21, 9, 30, 0));
  EXPECT_NEAR(r.solution.azimuth, 103.964249, 5e-7);
  EXPECT_NEAR(r.solution.trueNorthAngle, 114.464249, 5e-7);
  EXPECT_NEAR(r.solution.altitude, 58.876359, 5e-7);
  const WorkedCase& c = WorkedCaseNamed("tokyo-0930");
  EXPECT_EQ(r.north, c.trueNorth);
  EXPECT_EQ(r.azimuth, c.azimuth);
  EXPECT_EQ(r.altitude, c.altitude);
}

TEST(Calculation, OsakaWinterAfternoonNegativeReference) {
  const Readings r = Calculate(Observation(34.5, 135.5, -20.25, 2010, 1, 15, 15, 0, 0));
  EXPECT_NEAR(r.solution.azimuth, 223.078187, 5e-7);
  EXPECT_NEAR(r.solution.trueNorthAngle, 202.828187, 5e-7);
  EXPECT_NEAR(r.solution.altitude, 20.922042, 5e-7);
}

TEST(Calculation, AllZeroEntries) {
  const Readings r = Calculate(Observation(0, 0, 0, 2015, 6, 21, 12, 0, 0));
  const WorkedCase& c = WorkedCaseNamed("all-empty");  // empty fields read as 0
  EXPECT_EQ(r.north, c.trueNorth);
  EXPECT_EQ(r.azimuth, c.azimuth);
  EXPECT_EQ(r.altitude, c.altitude);
  EXPECT_EQ(r.declination, c.declination);
}

TEST(Calculation, MagneticDeclinationReadings) {
  struct Row {
    const char* name;
    double latitude, longitude;
    std::string text;
  };
  const Row rows[] = {
      {"Centre", 37, 138, "7°37′8.52″(7.619)"},
      {"Tokyo", kTokyoLatitude, kTokyoLongitude, WorkedCaseNamed("tokyo-noon").declination},
      {"Sapporo", 43, 141.35, "9°23′15.11″(9.3875)"},
      {"NullIsland", 0, 0, "-219°34′50.04″(-219.5805)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MakeAngleReading(ComputeMagneticDeclination(row.latitude, row.longitude)).text,
              row.text);
  }
}

TEST(MakeAngleReading, FlagsRaisedBeforeTheCallAreNotItsFault) {
  std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  EXPECT_EQ(MakeAngleReading(198.27).text, "198°16′12″(198.27)");
}

}  // namespace
}  // namespace azimira
