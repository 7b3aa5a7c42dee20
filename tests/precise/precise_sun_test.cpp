// SPDX-License-Identifier: MIT
#include "precise_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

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

// Every row of the astropy table (sites across Japan, 1990-2040, the sun at least 3 degrees
// up; rows with DUT1, with standard refraction and one in a leap second) in azimuth (scaled by
// cos h, the sky distance) and in altitude within 0.015″, a little above the worst case of
// 0.011″ that the program states, and within 0.0065″ RMS over the table, where it states
// 0.005″.
TEST(ComputePreciseSun, AgreesWithAstropyAsDocumented) {
  constexpr double kWorst = 0.015, kRms = 0.0065;  // arc seconds
  const testing::ReferenceTable table("precise_sun_reference.csv");
  ASSERT_GT(table.size(), 300u);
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
    o.latitude = table.Number(row, "latitude");
    o.longitude = table.Number(row, "longitude");
    o.height = table.Number(row, "height");
    o.dut1 = table.Number(row, "dut1");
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

// A moment near an earlier one is carried from it rather than computed in full: within a
// two-hundredth of an arc second of the full computation, either side, up to three hours away.
TEST(ComputePreciseSun, SeriesOfMomentsAgreeWithFullComputations) {
  struct Case {
    const char* name;
    int minutesLater;
  };
  const Case cases[] = {
      {"same moment", 0},        {"one minute later", 1},      {"an hour later", 60},
      {"2 h 59 min later", 179}, {"2 h 59 min earlier", -179}, {"past the reach", 185},
  };
  for (const Case& c : cases) {
    PreciseObservation first = Tokyo();
    first.hour = 12;
    first.minute = 0;
    first.refraction = Refraction::Standard;
    PreciseObservation later = first;
    later.minute += c.minutesLater % 60;
    later.hour += c.minutesLater / 60;
    if (later.minute < 0) later.minute += 60, --later.hour;
    ForgetPreciseSunMoments();
    const PrecisePosition full = ComputePreciseSun(later);
    ForgetPreciseSunMoments();
    ComputePreciseSun(first);
    const PrecisePosition carried = ComputePreciseSun(later);
    EXPECT_NEAR(AzimuthDifference(carried.azimuth, full.azimuth) / kArcsecond, 0, 5e-3) << c.name;
    EXPECT_NEAR((carried.altitude - full.altitude) / kArcsecond, 0, 5e-3) << c.name;
    EXPECT_NEAR((carried.distance - full.distance) * 1.496e8, 0, 2.0) << c.name << " (km)";
  }
  ForgetPreciseSunMoments();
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
