// SPDX-License-Identifier: MIT
#include "precise_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "reference_table.h"

namespace azimira {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;
constexpr double kPi = 3.14159265358979323846;

PreciseObservation Tokyo() {
  PreciseObservation o;
  o.year = 2025;
  o.month = 6;
  o.day = 21;
  o.hour = 9;
  o.minute = 30;
  o.second = 0;
  o.latitude = 35.6581;
  o.longitude = 139.7414;
  return o;
}

double AzimuthDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Every row of the astropy table in azimuth (scaled by cos h, the sky distance) and in
// altitude within 0.015″, a little above the worst case of 0.011″ that the program states
// (0.05″ is its promise), and within 0.0065″ RMS over the table, where it states 0.005″:
// instants 1976 to the end of the IERS table anywhere on Earth up to 3,000 m, and sites
// across Japan 1990-2040 (past the table: DUT1 0, no polar motion), some with DUT1 given,
// some with standard refraction, one in a leap second; the sun at least 3 degrees up. Astropy
// takes the Earth orientation from the same IERS table.
TEST(ComputePreciseSun, AgreesWithAstropyAsDocumented) {
  constexpr double kWorst = 0.015, kRms = 0.0065;  // arc seconds
  const testing::ReferenceTable table("precise_sun_reference.csv");
  ASSERT_GT(table.size(), 700u);
  struct Spread {
    double sumSquares = 0, worst = 0;
    int count = 0;
  };
  std::map<std::string, Spread> azimuth, altitude;
  for (std::size_t row = 0; row < table.size(); ++row) {
    PreciseObservation o;
    o.year = table.Integer(row, "year");
    o.month = table.Integer(row, "month");
    o.day = table.Integer(row, "day");
    o.hour = table.Integer(row, "hour");
    o.minute = table.Integer(row, "minute");
    o.second = table.Number(row, "second");
    o.utcOffsetHours = table.Number(row, "utc_offset");
    o.latitude = table.Number(row, "latitude");
    o.longitude = table.Number(row, "longitude");
    o.height = table.Number(row, "height");
    if (!table.Text(row, "dut1").empty()) o.dut1 = table.Number(row, "dut1");
    o.refraction =
        table.Text(row, "refraction") == "standard" ? Refraction::Standard : Refraction::None;
    const PrecisePosition p = ComputePreciseSun(o);
    const double h = table.Number(row, "altitude");
    const double dA = AzimuthDifference(p.azimuth, table.Number(row, "azimuth")) *
                      std::cos(h * kPi / 180) / kArcsecond;
    const double dh = (p.altitude - h) / kArcsecond;
    EXPECT_LE(std::fabs(dA), kWorst) << "row " << row + 2 << ": azimuth off by " << dA << "″";
    EXPECT_LE(std::fabs(dh), kWorst) << "row " << row + 2 << ": altitude off by " << dh << "″";
    EXPECT_GE(p.azimuth, 0);
    EXPECT_LT(p.azimuth, 360);
    for (const std::string& group : {table.Text(row, "group"), std::string("all")}) {
      azimuth[group].sumSquares += dA * dA;
      azimuth[group].worst = std::max(azimuth[group].worst, std::fabs(dA));
      ++azimuth[group].count;
      altitude[group].sumSquares += dh * dh;
      altitude[group].worst = std::max(altitude[group].worst, std::fabs(dh));
      ++altitude[group].count;
    }
  }
  for (const auto& [group, spread] : azimuth) {
    const Spread& up = altitude[group];
    std::printf(
        "  %-10s %3d rows: azimuth·cos h RMS %.4f″ max %.4f″; altitude RMS %.4f″ max %.4f″\n",
        group.c_str(), spread.count, std::sqrt(spread.sumSquares / spread.count), spread.worst,
        std::sqrt(up.sumSquares / up.count), up.worst);
  }
  EXPECT_LE(std::sqrt(azimuth["all"].sumSquares / azimuth["all"].count), kRms);
  EXPECT_LE(std::sqrt(altitude["all"].sumSquares / altitude["all"].count), kRms);
}

// The angle between two places on the sky, arc seconds.
double Separation(const PrecisePosition& a, const PrecisePosition& b) {
  const auto unit = [](const PrecisePosition& p, double v[3]) {
    const double az = p.azimuth * kPi / 180;
    const double h = p.altitude * kPi / 180;
    v[0] = std::cos(h) * std::cos(az);
    v[1] = std::cos(h) * std::sin(az);
    v[2] = std::sin(h);
  };
  double u[3];
  double v[3];
  unit(a, u);
  unit(b, v);
  const double cross =
      std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  return std::atan2(cross, dot) * 180 / kPi / kArcsecond;
}

// The series of the Earth's place and the pole against the full computation: random instants
// over 1900-2100 worldwide, the ends of the years and instants on the boundary between two
// spans (every 32 days from TT 1899-11-10 12h), within 0.001" on the sky and 1 km in distance.
// Outside the series' years the two are one computation.
TEST(ComputePreciseSun, SeriesAgreeWithTheFullComputation) {
  std::vector<PreciseObservation> instants;
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28), hour(0, 23),
      minute(0, 59);
  std::uniform_real_distribution<double> second(0, 60), latitude(-89, 89), longitude(-180, 180),
      height(0, 3000);
  for (int i = 0; i < 3000; ++i) {
    PreciseObservation o;
    o.year = year(random), o.month = month(random), o.day = day(random);
    o.hour = hour(random), o.minute = minute(random), o.second = second(random);
    o.utcOffsetHours = 0;
    o.latitude = latitude(random), o.longitude = longitude(random), o.height = height(random);
    instants.push_back(o);
  }
  const auto at = [](int y, int mo, int d, int h, int mi, double s, double offset) {
    PreciseObservation o = Tokyo();
    o.year = y, o.month = mo, o.day = d, o.hour = h, o.minute = mi, o.second = s;
    o.utcOffsetHours = offset;
    return o;
  };
  instants.push_back(at(1900, 1, 1, 0, 0, 0, 9));         // 1899-12-31 15h UTC
  instants.push_back(at(2100, 12, 31, 23, 59, 59, -12));  // 2101-01-01 12h UTC
  // A span boundary: TT 1899-11-10 12h + 32 days x 1000, 1987-06-22 11:59:04.816 UTC.
  instants.push_back(at(1987, 6, 22, 11, 59, 4.81, 0));
  instants.push_back(at(1987, 6, 22, 11, 59, 4.82, 0));
  double worst = 0;
  double worstDistance = 0;
  for (const PreciseObservation& o : instants) {
    const PrecisePosition fast = ComputePreciseSun(o);
    const PrecisePosition full = ComputePreciseSunInFull(o);
    const double apart = Separation(fast, full);
    EXPECT_LE(apart, 0.001) << o.year << "-" << o.month << "-" << o.day << " " << o.hour << ":"
                            << o.minute << ":" << o.second;
    worst = std::max(worst, apart);
    worstDistance = std::max(worstDistance, std::fabs(fast.distance - full.distance) * 1.496e8);
  }
  EXPECT_LE(worstDistance, 1.0);
  std::printf(
      "  %zu instants 1900-2100: series against the full computation at most %.6f\" "
      "apart, %.3f km in distance\n",
      instants.size(), worst, worstDistance);
  for (const PreciseObservation& outside :
       {at(1899, 6, 1, 12, 0, 0, 9), at(2101, 6, 1, 12, 0, 0, 9)}) {
    const PrecisePosition fast = ComputePreciseSun(outside);
    const PrecisePosition full = ComputePreciseSunInFull(outside);
    EXPECT_EQ(fast.azimuth, full.azimuth);
    EXPECT_EQ(fast.altitude, full.altitude);
  }
}

// The standard refraction lifts the sun by the figure it reports, leaves the azimuth, and
// grows with pressure; without refraction the figure is nil.
TEST(ComputePreciseSun, RefractionIsReportedAndFollowsTheAir) {
  PreciseObservation o = Tokyo();
  const PrecisePosition geometric = ComputePreciseSun(o);
  EXPECT_EQ(geometric.refraction, 0);
  o.refraction = Refraction::Standard;
  const PrecisePosition refracted = ComputePreciseSun(o);
  EXPECT_NEAR(refracted.altitude - geometric.altitude, refracted.refraction, 1e-12);
  EXPECT_NEAR(refracted.azimuth, geometric.azimuth, 1e-9);
  // About 58″ cot h at sea level, 15 °C.
  EXPECT_NEAR(refracted.refraction / kArcsecond, 58.0 / std::tan(geometric.altitude * kPi / 180),
              2.0);
  o.pressure = 700;
  EXPECT_LT(ComputePreciseSun(o).refraction, refracted.refraction * 0.75);
}

// DUT1 shifts the Earth's rotation: one second of UT1 moves the sun as one second of clock.
TEST(ComputePreciseSun, Dut1ActsAsClockTime) {
  PreciseObservation o = Tokyo();
  o.dut1 = 0.8;
  const PrecisePosition withDut1 = ComputePreciseSun(o);
  o.dut1 = 0;
  o.second = 0.8;
  const PrecisePosition later = ComputePreciseSun(o);
  // Not identical: TT moves with the clock and not with DUT1, but the sun's own motion in
  // 0.8 s is about 0.03″, against some 10″ for the Earth's rotation.
  EXPECT_NEAR(withDut1.azimuth, later.azimuth, 0.05 * kArcsecond);
  EXPECT_NEAR(withDut1.altitude, later.altitude, 0.05 * kArcsecond);
  o.second = 0;
  EXPECT_GT(std::fabs(withDut1.azimuth - ComputePreciseSun(o).azimuth), 5 * kArcsecond);
}

// The local clock's day and offset: 08:00 JST on 1 March is 23:00 UTC on the last day of
// February, the same instant on a clock at UTC.
TEST(ComputePreciseSun, LocalClockIsTurnedIntoUtc) {
  struct Case {
    const char* name;
    int year, month, day, hour;
    double offset;
  };
  const Case cases[] = {
      {"leap year, JST", 2024, 3, 1, 8, 9},
      {"leap year, UTC", 2024, 2, 29, 23, 0},
      {"leap year, UTC-5", 2024, 2, 29, 18, -5},
      {"UTC+5:45", 2024, 3, 1, 4, 5.75},
  };
  PreciseObservation o = Tokyo();
  o.minute = 0;
  double azimuth0 = -1;
  for (const Case& c : cases) {
    o.year = c.year;
    o.month = c.month;
    o.day = c.day;
    o.hour = c.hour;
    o.minute = c.offset == 5.75 ? 45 : 0;
    o.utcOffsetHours = c.offset;
    const double azimuth = ComputePreciseSun(o).azimuth;
    if (azimuth0 < 0) azimuth0 = azimuth;
    EXPECT_NEAR(azimuth, azimuth0, 5e-3) << c.name;
  }
}

TEST(ComputePreciseSun, SemiDiameterAndDistanceFollowTheSeason) {
  PreciseObservation o = Tokyo();
  o.month = 1;
  o.day = 3;
  const PrecisePosition perihelion = ComputePreciseSun(o);
  o.month = 7;
  o.day = 4;
  const PrecisePosition aphelion = ComputePreciseSun(o);
  EXPECT_NEAR(perihelion.distance, 0.98329, 2e-4);
  EXPECT_NEAR(aphelion.distance, 1.01671, 2e-4);
  EXPECT_NEAR(perihelion.semiDiameter * 60, 16.26, 0.02);
  EXPECT_NEAR(aphelion.semiDiameter * 60, 15.73, 0.02);
}

// Each refusal names the quantity refused (the message names it too), from the station
// table's limits.
TEST(ComputePreciseSun, RejectsWhatItCannotTake) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    void (*spoil)(PreciseObservation&);
    Quantity quantity;
    const char* message;
  };
  const Case cases[] = {
      {"month 13", [](PreciseObservation& o) { o.month = 13; }, Quantity::kDate, "month"},
      {"30 February", [](PreciseObservation& o) { o.month = 2, o.day = 30; }, Quantity::kDate,
       "day"},
      {"hour 24", [](PreciseObservation& o) { o.hour = 24; }, Quantity::kClockTime, "hour"},
      {"minute 60", [](PreciseObservation& o) { o.minute = 60; }, Quantity::kClockTime, "minute"},
      {"second 60 on no leap day", [](PreciseObservation& o) { o.second = 60; },
       Quantity::kClockTime, "leap"},
      {"negative second", [](PreciseObservation& o) { o.second = -0.5; }, Quantity::kClockTime,
       "second"},
      {"latitude 91", [](PreciseObservation& o) { o.latitude = 91; }, Quantity::kLatitude,
       "latitude"},
      {"longitude not a number", [](PreciseObservation& o) { o.longitude = nan; },
       Quantity::kLongitude, "longitude"},
      {"height not a number", [](PreciseObservation& o) { o.height = nan; }, Quantity::kHeight,
       "height"},
      {"height in space", [](PreciseObservation& o) { o.height = 1e15; }, Quantity::kHeight,
       "height"},
      {"height below the ground", [](PreciseObservation& o) { o.height = -1001; },
       Quantity::kHeight, "height"},
      {"DUT1 of 2 s", [](PreciseObservation& o) { o.dut1 = 2; }, Quantity::kDut1, "DUT1"},
      {"offset of 15 h", [](PreciseObservation& o) { o.utcOffsetHours = 15; }, Quantity::kUtcOffset,
       "offset"},
      {"negative pressure",
       [](PreciseObservation& o) { o.refraction = Refraction::Standard, o.pressure = -1; },
       Quantity::kPressure, "pressure"},
      {"air hotter than any measured",
       [](PreciseObservation& o) { o.refraction = Refraction::Standard, o.temperature = 71; },
       Quantity::kTemperature, "temperature"},
      {"humidity above 1",
       [](PreciseObservation& o) { o.refraction = Refraction::Standard, o.relativeHumidity = 2; },
       Quantity::kRelativeHumidity, "humidity"},
  };
  for (const Case& c : cases) {
    PreciseObservation o = Tokyo();
    c.spoil(o);
    try {
      ComputePreciseSun(o);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const PreciseInputError& error) {
      EXPECT_EQ(error.quantity(), c.quantity) << c.name;
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
  // A pressure out of range is nothing to a computation without refraction.
  PreciseObservation o = Tokyo();
  o.pressure = -1;
  EXPECT_NO_THROW(ComputePreciseSun(o));
}

}  // namespace
}  // namespace azimira
