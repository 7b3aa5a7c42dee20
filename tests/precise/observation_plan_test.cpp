// SPDX-License-Identifier: MIT
#include "observation_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "precise_star.h"
#include "precise_sun.h"

namespace azimira {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;

struct Station {
  const char* name;
  double latitude, longitude;
  int year, month, day;
  int hour, minute;
};

// The station's instant moved by `offset` seconds, at another latitude or longitude.
PreciseObservation At(const Station& s, double latitude, double longitude, double offset) {
  const double seconds = s.hour * 3600.0 + s.minute * 60.0 + offset;
  PreciseObservation o;
  o.year = s.year;
  o.month = s.month;
  o.day = s.day;
  o.hour = static_cast<int>(seconds / 3600);
  o.minute = static_cast<int>((seconds - o.hour * 3600.0) / 60);
  o.second = seconds - o.hour * 3600.0 - o.minute * 60.0;
  o.latitude = latitude;
  o.longitude = longitude;
  return o;
}

// The precise sun's azimuth, arc seconds, as a function of one of its arguments.
double Azimuth(const PreciseObservation& o) {
  return ComputePreciseSun(o).azimuth * 3600;
}

PlanRequest RequestFor(const Station& s) {
  PlanRequest r;
  r.year = s.year;
  r.month = s.month;
  r.day = s.day;
  r.latitude = s.latitude;
  r.longitude = s.longitude;
  return r;
}

// The triangle's dA/dt, ∂A/∂φ and ∂A/∂λ against central differences of the precise sun's own
// azimuth (over ±1 s and ±1″), across the day's shapes of the triangle: a morning sun, the sun
// at culmination low in winter and nearly overhead in summer, a setting sun, the sun across
// the north at midnight in the Arctic, and the southern hemisphere.
TEST(PlanRowAt, PartialsMatchFiniteDifferencesOfThePreciseSun) {
  const Station stations[] = {
      {"Tsukuba 9:00", 36.1056, 140.0870, 2025, 11, 12, 9, 0},
      {"Tsukuba culmination", 36.1056, 140.0870, 2025, 11, 12, 11, 25},
      {"Naha near culmination, h 87", 26.2124, 127.6792, 2025, 6, 21, 12, 30},
      {"Naha just after culmination", 26.2124, 127.6792, 2025, 6, 21, 12, 40},
      {"Sapporo low sun, h 3", 43.0621, 141.3544, 2025, 12, 21, 15, 50},
      {"Tromso midnight sun in the north", 69.6492, 18.9553, 2025, 6, 21, 8, 10},
      {"Sydney winter noon", -33.8688, 151.2093, 2025, 6, 21, 11, 0},
  };
  for (const Station& s : stations) {
    SCOPED_TRACE(s.name);
    const PlanRow row = PlanRowAt(RequestFor(s), s.hour * 3600.0 + s.minute * 60.0);
    const double dt = 1;  // seconds
    const double rate = Wrap180((Azimuth(At(s, s.latitude, s.longitude, dt)) -
                                 Azimuth(At(s, s.latitude, s.longitude, -dt))) *
                                kArcsecond) /
                        kArcsecond / (2 * dt);
    const double step = kArcsecond;  // one arc second of latitude or longitude, in degrees
    const double perLatitude = Wrap180((Azimuth(At(s, s.latitude + step, s.longitude, 0)) -
                                        Azimuth(At(s, s.latitude - step, s.longitude, 0))) *
                                       kArcsecond) /
                               kArcsecond / 2;
    const double perLongitude = Wrap180((Azimuth(At(s, s.latitude, s.longitude + step, 0)) -
                                         Azimuth(At(s, s.latitude, s.longitude - step, 0))) *
                                        kArcsecond) /
                                kArcsecond / 2;
    // dA/dt to parts in 10^5. The station's partials to 10^-4 of (1 + their size): the
    // triangle holds the sun at infinity, while the precise sun moves with the station by
    // its parallax (8.8″, 4.3e-5 of a radian), which a wrong term would exceed many times.
    EXPECT_NEAR(row.azimuthRate, rate, 1e-5 * std::fabs(rate) + 1e-5);
    EXPECT_NEAR(row.partials.perLatitude, perLatitude, 1e-4 * (std::fabs(perLatitude) + 1));
    EXPECT_NEAR(row.partials.perLongitude, perLongitude, 1e-4 * (std::fabs(perLongitude) + 1));
  }
}

// Sunrise and sunset (the centre at −50′ geometric) from astropy
// (make_plan_references.py), seconds after midnight JST, within 2 s.
TEST(PlanObservations, RunsFromSunriseToSunsetOnTheStepsOfTheClock) {
  struct Row {
    const char* name;
    double latitude, longitude;
    int year, month, day;
    double rise, set;
  };
  const Row rows[] = {
      {"Tsukuba", 36.1056, 140.087, 2025, 11, 12, 22383.0, 59646.3},
      {"Naha", 26.2124, 127.6792, 2025, 6, 21, 20253.8, 69873.8},
      {"Sapporo", 43.0621, 141.3544, 2025, 12, 21, 25360.5, 57747.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlanRequest r;
    r.year = row.year;
    r.month = row.month;
    r.day = row.day;
    r.latitude = row.latitude;
    r.longitude = row.longitude;
    r.stepSeconds = 600;
    const ObservationPlan plan = PlanObservations(r);
    ASSERT_TRUE(plan.rise && plan.set);
    EXPECT_NEAR(*plan.rise, row.rise, 2);
    EXPECT_NEAR(*plan.set, row.set, 2);
    ASSERT_FALSE(plan.rows.empty());
    // The first row is the first ten minutes after sunrise, the last the last before sunset.
    EXPECT_DOUBLE_EQ(plan.rows.front().clockSeconds, std::ceil(row.rise / 600) * 600);
    EXPECT_DOUBLE_EQ(plan.rows.back().clockSeconds, std::floor(row.set / 600) * 600);
    for (std::size_t i = 1; i < plan.rows.size(); ++i) {
      EXPECT_DOUBLE_EQ(plan.rows[i].clockSeconds - plan.rows[i - 1].clockSeconds, 600);
    }
  }
}

// Polaris's night from dusk to dawn (the sun's centre at −6° geometric) from astropy
// (make_plan_references.py), seconds after midnight JST of the evening's date, within 2 s:
// the rows run across midnight into the next morning, at the multiples of the step.
TEST(PlanObservations, PolarisRunsFromDuskToDawnAcrossMidnight) {
  struct Row {
    const char* name;
    double latitude, longitude;
    int year, month, day;
    double dusk, dawn;
  };
  const Row rows[] = {
      {"Tsukuba", 36.1056, 140.087, 2025, 11, 12, 61275.0, 107210.9},
      {"Naha", 26.2124, 127.6792, 2025, 6, 21, 71443.7, 105097.2},
      {"Sapporo", 43.0621, 141.3544, 2025, 12, 21, 59696.2, 109842.2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlanRequest r;
    r.year = row.year;
    r.month = row.month;
    r.day = row.day;
    r.latitude = row.latitude;
    r.longitude = row.longitude;
    r.target = PlanTarget::kPolaris;
    r.stepSeconds = 1800;
    const ObservationPlan plan = PlanObservations(r);
    ASSERT_TRUE(plan.dusk && plan.dawn);
    EXPECT_NEAR(*plan.dusk, row.dusk, 2);
    EXPECT_NEAR(*plan.dawn, row.dawn, 2);
    ASSERT_FALSE(plan.rows.empty());
    EXPECT_DOUBLE_EQ(plan.rows.front().clockSeconds, std::ceil(row.dusk / 1800) * 1800);
    EXPECT_DOUBLE_EQ(plan.rows.back().clockSeconds, std::floor(row.dawn / 1800) * 1800);
    for (const PlanRow& planned : plan.rows) {
      // The star at about the latitude's height all night, near north, and recommended.
      EXPECT_NEAR(planned.altitude, row.latitude, 1.2) << planned.clockSeconds;
      EXPECT_LT(std::fabs(Wrap180(planned.azimuth)), 1.5) << planned.clockSeconds;
      EXPECT_TRUE(planned.recommended) << planned.clockSeconds;
    }
  }
  EXPECT_EQ(DefaultPointingSigma(PlanTarget::kPolaris), 2);
  EXPECT_EQ(DefaultPointingSigma(PlanTarget::kSun), 3);
}

// Polaris's dA/dt from the triangle against central differences of the precise star's own
// azimuth: at its greatest elongation the rate is nil, at culmination it is largest (some
// 12″ a minute at Tsukuba).
TEST(PlanRowAt, PolarisRateMatchesFiniteDifferences) {
  PlanRequest r;
  r.year = 2025;
  r.month = 11;
  r.day = 12;
  r.latitude = 36.1056;
  r.longitude = 140.087;
  r.target = PlanTarget::kPolaris;
  const auto azimuth = [&](double seconds) {
    PreciseObservation o;
    o.year = 2025, o.month = 11, o.day = seconds >= 86400 ? 13 : 12;
    const double within = std::fmod(seconds, 86400);
    o.hour = static_cast<int>(within / 3600);
    o.minute = static_cast<int>((within - o.hour * 3600) / 60);
    o.second = within - o.hour * 3600 - o.minute * 60;
    o.latitude = r.latitude, o.longitude = r.longitude;
    return ComputePreciseStar(o, Polaris()).target.azimuth * 3600;
  };
  double largest = 0;
  for (double t = 64800; t <= 104400; t += 3600) {
    SCOPED_TRACE(t);
    const PlanRow row = PlanRowAt(r, t);
    const double rate = Wrap180((azimuth(t + 1) - azimuth(t - 1)) * kArcsecond) / kArcsecond / 2;
    EXPECT_NEAR(row.azimuthRate, rate, 1e-3 * std::fabs(rate) + 1e-5);
    largest = std::max(largest, std::fabs(rate));
    // A fifth of a second of timing costs Polaris less than 0.1″.
    EXPECT_LT(row.budget.time, 0.1);
  }
  EXPECT_NEAR(largest * 60, 12.3, 0.5);
}

// The flags follow the rule row by row: at the morning's 10° the flag turns on, at noon in
// Naha's summer the high sun's σ_pair turns it off, and a threshold of zero recommends nothing.
TEST(PlanObservations, RecommendsAboveTenDegreesAndWithinTheThreshold) {
  PlanRequest r;
  r.year = 2025;
  r.month = 6;
  r.day = 21;
  r.latitude = 26.2124;
  r.longitude = 127.6792;
  r.stepSeconds = 60;
  const ObservationPlan plan = PlanObservations(r);
  bool crossedTen = false;
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const PlanRow& row = plan.rows[i];
    EXPECT_EQ(row.recommended, row.altitude >= 10 && row.budget.pair <= 10) << row.clockSeconds;
    if (i > 0 && plan.rows[i - 1].altitude < 10 && row.altitude >= 10 && row.clockSeconds < 43200) {
      crossedTen = true;
      EXPECT_FALSE(plan.rows[i - 1].recommended);
      EXPECT_TRUE(row.recommended) << "σ_pair " << row.budget.pair;
    }
  }
  EXPECT_TRUE(crossedTen);
  const PlanRow noon = PlanRowAt(r, 12 * 3600 + 30 * 60);
  EXPECT_GT(noon.altitude, 85);
  EXPECT_GT(noon.budget.pair, 50);
  EXPECT_FALSE(noon.recommended);

  r.threshold = 0;
  r.from = 9 * 3600;
  r.to = 10 * 3600;
  for (const PlanRow& row : PlanObservations(r).rows) EXPECT_FALSE(row.recommended);
}

TEST(PlanObservations, TakesAGivenSpanAndRefusesABadOne) {
  PlanRequest r;
  r.year = 2025;
  r.month = 11;
  r.day = 12;
  r.latitude = 36.1056;
  r.longitude = 140.087;
  r.from = 9 * 3600 + 5 * 60;
  r.to = 9 * 3600 + 35 * 60;
  r.stepSeconds = 900;
  const ObservationPlan plan = PlanObservations(r);
  ASSERT_EQ(plan.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(plan.rows[0].clockSeconds, 9 * 3600 + 5 * 60);
  EXPECT_DOUBLE_EQ(plan.rows[2].clockSeconds, 9 * 3600 + 35 * 60);

  PlanRequest backwards = r;
  backwards.to = 8 * 3600;
  EXPECT_THROW(PlanObservations(backwards), std::invalid_argument);
  PlanRequest noStep = r;
  noStep.stepSeconds = 0;
  EXPECT_THROW(PlanObservations(noStep), std::invalid_argument);
  PlanRequest negative = r;
  negative.sigmas.level = -1;
  EXPECT_THROW(PlanObservations(negative), std::invalid_argument);
  PlanRequest pole = r;
  pole.latitude = 91;
  EXPECT_THROW(PlanObservations(pole), PreciseInputError);
  // The sun's span lies within its day; Polaris's within its night, up to the next noon.
  PlanRequest nextMorning = r;
  nextMorning.from = 22 * 3600;
  nextMorning.to = 26 * 3600;
  EXPECT_THROW(PlanObservations(nextMorning), std::invalid_argument);
  nextMorning.target = PlanTarget::kPolaris;
  nextMorning.stepSeconds = 3600;
  ASSERT_EQ(PlanObservations(nextMorning).rows.size(), 5u);
  nextMorning.to = 37 * 3600;
  EXPECT_THROW(PlanObservations(nextMorning), std::invalid_argument);
}

// In the polar night the sun does not rise: no rows unless a span is given. In the midnight
// sun it is up from midnight to midnight.
TEST(PlanObservations, KnowsDaysWithoutSunriseOrSunset) {
  PlanRequest night;
  night.year = 2025;
  night.month = 12;
  night.day = 21;
  night.latitude = 78.2232;  // Longyearbyen
  night.longitude = 15.6267;
  const ObservationPlan dark = PlanObservations(night);
  EXPECT_FALSE(dark.rise);
  EXPECT_TRUE(dark.rows.empty());
  night.from = 0;
  night.to = 3600;
  EXPECT_EQ(PlanObservations(night).rows.size(), 7u);

  PlanRequest day = night;
  day.month = 6;
  day.from.reset();
  day.to.reset();
  const ObservationPlan light = PlanObservations(day);
  ASSERT_TRUE(light.rise && light.set);
  EXPECT_EQ(*light.rise, 0);
  EXPECT_EQ(*light.set, 86400);
  EXPECT_EQ(light.rows.size(), 145u);

  // Polaris: the polar night is one long night from noon to noon; the midnight sun has none.
  PlanRequest star = night;
  star.target = PlanTarget::kPolaris;
  star.from.reset();
  star.to.reset();
  const ObservationPlan longNight = PlanObservations(star);
  ASSERT_TRUE(longNight.dusk && longNight.dawn);
  EXPECT_EQ(*longNight.dusk, 43200);
  EXPECT_EQ(*longNight.dawn, 129600);
  // Far west of the clock's meridian near the polar night, the sun is below -6° at noon on the
  // clock, comes up to about -4° in the afternoon and goes down again: the night begins at that
  // dusk, 16:45:53 by astropy (make_plan_references.py's crossing), not at noon.
  PlanRequest west = star;
  west.month = 12;
  west.day = 10;
  west.latitude = 71;
  west.longitude = 90;
  const ObservationPlan lateNight = PlanObservations(west);
  ASSERT_TRUE(lateNight.dusk && lateNight.dawn);
  EXPECT_NEAR(*lateNight.dusk, 60353.4, 2);
  EXPECT_EQ(*lateNight.dawn, 129600);
  star.month = 6;
  const ObservationPlan noNight = PlanObservations(star);
  EXPECT_FALSE(noNight.dusk);
  EXPECT_TRUE(noNight.rows.empty());
}

}  // namespace
}  // namespace azimira
