// SPDX-License-Identifier: MIT
#include "precise_star.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "reference_table.h"

namespace azimira {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;
constexpr double kPi = 3.14159265358979323846;

double AzimuthDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

PreciseObservation TsukubaNight() {
  PreciseObservation o;
  o.year = 2025;
  o.month = 11;
  o.day = 12;
  o.hour = 21;
  o.latitude = 36.1036;
  o.longitude = 140.0875;
  o.height = 25;
  return o;
}

// Every row of the astropy table within 0.003″ in azimuth (times cos h) and in altitude, far
// inside the 0.05″ the program promises, so that a part of the chain left out shows: the
// annual parallax is at most 0.0075″, the proper motion over 1991-2027 some 1.6″.
// Polaris from the catalogue values of data/stars.txt carried along its space motion by
// astropy's apply_space_motion, seen at night instants 1976 to the end of the IERS table
// from stations across Japan up to 3,776 m, astropy taking the same IERS table; most rows
// without refraction, some with standard refraction. The sun computed with the star is the
// sun astropy sees (its geometric altitude).
TEST(ComputePreciseStar, PolarisAgreesWithAstropy) {
  constexpr double kWorst = 0.003;  // arc seconds
  const testing::ReferenceTable table("polaris_reference.csv");
  ASSERT_GE(table.size(), 300u);
  struct Spread {
    double sumSquares = 0, worst = 0;
    int count = 0;
    void Add(double d) {
      sumSquares += d * d;
      worst = std::max(worst, std::fabs(d));
      ++count;
    }
  };
  std::map<std::string, Spread> azimuth, altitude;
  double worstSun = 0;
  for (std::size_t row = 0; row < table.size(); ++row) {
    PreciseObservation o;
    o.year = table.Integer(row, "year");
    o.month = table.Integer(row, "month");
    o.day = table.Integer(row, "day");
    o.hour = table.Integer(row, "hour");
    o.minute = table.Integer(row, "minute");
    o.second = table.Number(row, "second");
    o.utcOffsetHours = 9;
    o.latitude = table.Number(row, "latitude");
    o.longitude = table.Number(row, "longitude");
    o.height = table.Number(row, "height");
    o.refraction =
        table.Text(row, "refraction") == "standard" ? Refraction::Standard : Refraction::None;
    const PreciseSky sky = ComputePreciseStar(o, Polaris());
    const double h = table.Number(row, "altitude");
    const double dA = AzimuthDifference(sky.target.azimuth, table.Number(row, "azimuth")) *
                      std::cos(h * kPi / 180) / kArcsecond;
    const double dh = (sky.target.altitude - h) / kArcsecond;
    EXPECT_LE(std::fabs(dA), kWorst) << "row " << row + 2 << ": azimuth off by " << dA << "″";
    EXPECT_LE(std::fabs(dh), kWorst) << "row " << row + 2 << ": altitude off by " << dh << "″";
    EXPECT_NEAR(sky.target.earthOrientation.dut1, table.Number(row, "ut1_utc"), 1e-6)
        << "row " << row + 2;
    EXPECT_EQ(sky.target.semiDiameter, 0);
    const double sunAltitude = sky.sun.altitude - sky.sun.refraction;
    worstSun = std::max(worstSun, std::fabs(sunAltitude - table.Number(row, "sun_altitude")));
    for (const std::string& group : {table.Text(row, "group"), std::string("all")}) {
      azimuth[group].Add(dA);
      altitude[group].Add(dh);
    }
  }
  EXPECT_LE(worstSun, 1e-5);
  for (const auto& [group, spread] : azimuth) {
    const Spread& up = altitude[group];
    std::printf(
        "  %-10s %3d rows: azimuth·cos h RMS %.4f″ max %.4f″; altitude RMS %.4f″ max %.4f″\n",
        group.c_str(), spread.count, std::sqrt(spread.sumSquares / spread.count), spread.worst,
        std::sqrt(up.sumSquares / up.count), up.worst);
  }
}

// The sun of ComputePreciseTarget is the precise sun itself, and for the sun the target too;
// for Polaris the sun is the one of the same instant.
TEST(ComputePreciseStar, TargetsShareTheSunOfTheInstant) {
  const PreciseObservation o = TsukubaNight();
  const PrecisePosition sun = ComputePreciseSun(o);
  const PreciseSky forSun = ComputePreciseTarget(o, PreciseTarget::kSun);
  EXPECT_EQ(forSun.target.azimuth, sun.azimuth);
  EXPECT_EQ(forSun.sun.altitude, sun.altitude);
  const PreciseSky forPolaris = ComputePreciseTarget(o, PreciseTarget::kPolaris);
  EXPECT_NEAR(forPolaris.sun.azimuth, sun.azimuth, 1e-9);
  EXPECT_NEAR(forPolaris.sun.altitude, sun.altitude, 1e-9);
  // Polaris within a degree of the pole: at the latitude's altitude, near north.
  EXPECT_NEAR(forPolaris.target.altitude, o.latitude, 1.0);
  EXPECT_LT(std::fabs(AzimuthDifference(forPolaris.target.azimuth, 0)), 1.5);
  EXPECT_EQ(PreciseTargetNamed("polaris"), PreciseTarget::kPolaris);
  EXPECT_EQ(PreciseTargetNamed("sun"), PreciseTarget::kSun);
  EXPECT_FALSE(PreciseTargetNamed("Polaris"));
}

// Standard refraction lifts the star by the figure it reports and leaves its azimuth.
TEST(ComputePreciseStar, RefractionLiftsTheStarAndLeavesItsAzimuth) {
  PreciseObservation o = TsukubaNight();
  const PreciseSky geometric = ComputePreciseStar(o, Polaris());
  EXPECT_EQ(geometric.target.refraction, 0);
  o.refraction = Refraction::Standard;
  const PreciseSky refracted = ComputePreciseStar(o, Polaris());
  EXPECT_NEAR(refracted.target.altitude - geometric.target.altitude, refracted.target.refraction,
              1e-12);
  EXPECT_NEAR(refracted.target.azimuth, geometric.target.azimuth, 1e-9);
  // About 58″ cot h at sea level, 15 °C.
  EXPECT_NEAR(refracted.target.refraction / kArcsecond,
              58.0 / std::tan(geometric.target.altitude * kPi / 180), 2.0);
}

// The refusals are the precise sun's, for the same quantities.
TEST(ComputePreciseStar, RefusesWhatThePreciseSunRefuses) {
  PreciseObservation o = TsukubaNight();
  o.latitude = 91;
  try {
    ComputePreciseStar(o, Polaris());
    ADD_FAILURE() << "latitude 91 accepted";
  } catch (const PreciseInputError& error) {
    EXPECT_EQ(error.quantity(), Quantity::kLatitude);
  }
  o = TsukubaNight();
  o.month = 2;
  o.day = 30;
  try {
    ComputePreciseStar(o, Polaris());
    ADD_FAILURE() << "30 February accepted";
  } catch (const PreciseInputError& error) {
    EXPECT_EQ(error.quantity(), Quantity::kDate);
  }
}

}  // namespace
}  // namespace azimira
