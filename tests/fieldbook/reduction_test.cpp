// SPDX-License-Identifier: MIT
// The reduction against hand-worked pointings, with an ephemeris whose answers are known, and
// the ephemerides' handling of dates and clocks.
#include "reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "angle_range.h"
#include "solar_position.h"

namespace azimira::fieldbook {
namespace {

constexpr double kArcsec = 1.0 / 3600;

// The sun standing still at a known place, or turning 15° an hour when asked, and remembering
// the last time asked for.
class FixedSun : public SunEphemeris {
 public:
  double azimuth = 150, altitude = 30, semiDiameter = 0.27;
  double degreesPerSecond = 0;
  mutable double lastSeconds = 0;
  SunPlace Sun(const SunQuery& q) const override {
    lastSeconds = q.seconds;
    if (q.seconds < 0) throw std::invalid_argument("no sun before midnight");
    return {Wrap360(azimuth + degreesPerSecond * (q.seconds - 36000)), altitude, semiDiameter, {}};
  }
  std::string Name() const override { return "fixed"; }
};

class FixedModels : public Models {
 public:
  mutable double askedYear = 0;  // the decimal year the declination was last asked for
  DeclinationValue Declination(double, double, double decimalYear) const override {
    askedYear = decimalYear;
    return {7.5, false, false};
  }
  std::string DeclinationName() const override { return "fixed"; }
  bool HasGrid() const override { return true; }
  double TrueNorthDirection(int zone, double, double) const override {
    if (zone < 1 || zone > 19) throw std::invalid_argument("zone");
    return -0.25;
  }
};

Pointing At(double clock, Face face, Target target, double reference, double sun) {
  Pointing p;
  p.clockSeconds = clock;
  p.face = face;
  p.target = target;
  p.referenceReading = reference;
  p.sunReading = sun;
  return p;
}

FieldBook BookOf(std::vector<Pointing> pointings) {
  FieldBook book;
  book.pointings = std::move(pointings);
  return book;
}

// With the sun at 150° and 30° high, a reference read 270° clockwise from the sun is at 60°.
struct PointingCase {
  const char* name;
  Pointing pointing;
  double bearing;
};

TEST(Reduction, OnePointingGivesTheReferenceBearing) {
  const double limb = 0.27 / std::cos(30 * std::numbers::pi / 180);
  const PointingCase cases[] = {
      {"face left on the centre", At(36000, Face::Left, Target::Centre, 10, 100), 60},
      {"face right: both readings 180° on", At(36000, Face::Right, Target::Centre, 190, 280), 60},
      {"reference reading below the sun's wraps", At(36000, Face::Left, Target::Centre, 350, 80),
       60},
      {"left limb read SD/cos h short of the centre",
       At(36000, Face::Left, Target::LeftLimb, 10, 100 - limb), 60},
      {"right limb read SD/cos h past the centre",
       At(36000, Face::Right, Target::RightLimb, 190, 280 + limb), 60},
      {"bearing through north", At(36000, Face::Left, Target::Centre, 300, 90), 0},
  };
  FixedSun sun;
  FixedModels models;
  for (const auto& c : cases) {
    const Reduction r = Reduce(BookOf({c.pointing}), sun, models);
    ASSERT_TRUE(r.pointings[0].computed) << c.name;
    EXPECT_NEAR(Wrap180(r.pointings[0].bearing - c.bearing), 0, 1e-9) << c.name;
    EXPECT_NEAR(r.meanBearing, r.pointings[0].bearing, 1e-9) << c.name;
  }
}

TEST(Reduction, FacePairCancelsCollimation) {
  // A collimation error of 20″ on the sun (at 30° high: 20″/cos h) and 20″ on the
  // reference shifts face left one way and face right the other.
  const double onSun = 20 * kArcsec / std::cos(30 * std::numbers::pi / 180);
  const double onReference = 20 * kArcsec;
  FixedSun sun;
  FixedModels models;
  const Reduction r =
      Reduce(BookOf({At(36000, Face::Left, Target::Centre, 10 + onReference, 100 + onSun),
                     At(36060, Face::Right, Target::Centre, 190 - onReference, 280 - onSun)}),
             sun, models);
  ASSERT_EQ(r.pairs.size(), 1u);
  EXPECT_GT(std::abs(r.pointings[0].bearing - 60), 3 * kArcsec);
  EXPECT_NEAR(r.pairs[0].meanBearing, 60, 1e-9);
  EXPECT_NEAR(r.meanBearing, 60, 1e-9);
  EXPECT_EQ(r.pointings[0].pair, 0);
  EXPECT_EQ(r.pointings[1].pair, 0);
}

TEST(Reduction, PairsFollowTheFacesOfAcceptedPointings) {
  FixedSun sun;
  FixedModels models;
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100),
                           At(36010, Face::Left, Target::Centre, 10, 100),
                           At(36020, Face::Right, Target::Centre, 190, 280),
                           At(36030, Face::Right, Target::Centre, 190, 280),
                           At(36040, Face::Left, Target::Centre, 10, 100)});
  Reduction r = Reduce(book, sun, models);
  // The second left pairs with the first right; the second right with the last left.
  ASSERT_EQ(r.pairs.size(), 2u);
  EXPECT_EQ(r.pairs[0].first, 1);
  EXPECT_EQ(r.pairs[0].second, 2);
  EXPECT_EQ(r.pairs[1].first, 3);
  EXPECT_EQ(r.pairs[1].second, 4);
  EXPECT_EQ(r.pointings[0].pair, -1);
  // An excluded pointing takes no part: the first left then pairs with the first right.
  book.pointings[1].excluded = true;
  r = Reduce(book, sun, models);
  ASSERT_EQ(r.pairs.size(), 2u);
  EXPECT_EQ(r.pairs[0].first, 0);
  EXPECT_EQ(r.pairs[0].second, 2);
}

TEST(Reduction, ClockCorrectionMovesTheTimeTheSunIsTakenAt) {
  FixedSun sun;
  sun.degreesPerSecond = 15.0 / 3600;
  FixedModels models;
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100)});
  book.station.clockCorrection = -12.5;  // the clock is 12.5 s fast
  const Reduction r = Reduce(book, sun, models);
  EXPECT_DOUBLE_EQ(sun.lastSeconds, 36000 - 12.5);
  EXPECT_DOUBLE_EQ(r.pointings[0].trueSeconds, 36000 - 12.5);
  // 12.5 s earlier the sun stood 187.5″ further east, and so does the bearing.
  EXPECT_NEAR((r.pointings[0].bearing - 60) * 3600, -187.5, 1e-6);
}

TEST(Reduction, StatisticsAndToleranceMarking) {
  FixedSun sun;
  FixedModels models;
  // Bearings 60° plus these seconds: a tight set and one pointing 60″ off.
  const double offsets[] = {-5, 5, -5, 5, 0, 60};
  std::vector<Pointing> pointings;
  for (double off : offsets) {
    pointings.push_back(At(36000, Face::Left, Target::Centre, 10 + off * kArcsec, 100));
  }
  FieldBook book = BookOf(pointings);
  Reduction r = Reduce(book, sun, models);
  EXPECT_NEAR((r.meanBearing - 60) * 3600, 10, 1e-6);
  EXPECT_NEAR(r.spreadSeconds, 65, 1e-6);
  EXPECT_EQ(r.outsideTolerance, 1);
  EXPECT_FALSE(r.withinTolerance);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(r.pointings[i].outsideTolerance) << i;
  EXPECT_TRUE(r.pointings[5].outsideTolerance);
  EXPECT_NEAR(r.pointings[5].deviationSeconds, 50, 1e-6);

  // Excluding the stray one leaves the tight set: mean 60°, σ = 5″, spread 10″.
  book.pointings[5].excluded = true;
  book.pointings[5].reason = "cloud";
  r = Reduce(book, sun, models);
  EXPECT_EQ(r.accepted, 5);
  EXPECT_NEAR((r.meanBearing - 60) * 3600, 0, 1e-6);
  EXPECT_NEAR(r.standardDeviationSeconds, 5, 1e-6);
  EXPECT_NEAR(r.spreadSeconds, 10, 1e-6);
  EXPECT_TRUE(r.withinTolerance);

  // A tighter tolerance marks the ±5″ ones; a deviation equal to the tolerance is inside.
  book.toleranceSeconds = 5;
  r = Reduce(book, sun, models);
  EXPECT_EQ(r.outsideTolerance, 0);
  book.toleranceSeconds = 4;
  r = Reduce(book, sun, models);
  EXPECT_EQ(r.outsideTolerance, 4);
}

TEST(Reduction, CircularMeanAcrossNorth) {
  FixedSun sun;
  FixedModels models;
  // Bearings 359°59′50″ and 0°00′10″.
  const Reduction r =
      Reduce(BookOf({At(36000, Face::Left, Target::Centre, 300 - 10 * kArcsec, 90),
                     At(36000, Face::Right, Target::Centre, 120 + 10 * kArcsec, 270)}),
             sun, models);
  EXPECT_NEAR(Wrap180(r.meanBearing) * 3600, 0, 1e-6);
  EXPECT_NEAR(r.spreadSeconds, 20, 1e-6);
}

TEST(Reduction, GridAndMagneticBearings) {
  FixedSun sun;
  FixedModels models;
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100)});
  Reduction r = Reduce(book, sun, models);
  EXPECT_FALSE(r.hasGrid);  // no zone
  ASSERT_TRUE(r.hasDeclination);
  EXPECT_NEAR(r.magneticBearing, 67.5, 1e-9);  // 7.5° west: magnetic bearings are larger
  book.station.zone = 9;
  r = Reduce(book, sun, models);
  ASSERT_TRUE(r.hasGrid);
  EXPECT_NEAR(r.gridBearing, 59.75, 1e-9);  // 方向角 = true bearing + 真北方向角
}

TEST(Reduction, DeclinationIsTakenAtTheFirstAcceptedPointingOnUtc) {
  FixedSun sun;
  FixedModels models;
  // 05:00 on a JST clock that is 30 s slow, on January 1: 20:00:30 UTC on the last day of the
  // leap year before. The excluded pointing before it does not count.
  FieldBook book = BookOf({At(4 * 3600, Face::Left, Target::Centre, 10, 100),
                           At(5 * 3600, Face::Left, Target::Centre, 10, 100),
                           At(6 * 3600, Face::Right, Target::Centre, 190, 280)});
  book.date = {2025, 1, 1};
  book.station.clockCorrection = 30;
  book.pointings[0].excluded = true;
  const Reduction r = Reduce(book, sun, models);
  ASSERT_TRUE(r.hasDeclination);
  EXPECT_NEAR(models.askedYear, 2024 + (365 + (20 * 3600 + 30) / 86400.0) / 366, 1e-12);
}

TEST(Reduction, PointingTheEphemerisRejectsStaysOutOfTheSet) {
  FixedSun sun;
  FixedModels models;
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100),
                           At(10, Face::Left, Target::Centre, 10, 100)});
  book.station.clockCorrection = -20;  // the second pointing falls before midnight
  const Reduction r = Reduce(book, sun, models);
  EXPECT_TRUE(r.pointings[0].computed);
  EXPECT_FALSE(r.pointings[1].computed);
  EXPECT_EQ(r.pointings[1].error, "no sun before midnight");
  EXPECT_EQ(r.accepted, 1);
}

TEST(BuiltInEphemeris, AnswersAsTheMainWindowsEngine) {
  SolarObservation o;
  o.year = 2024;
  o.month = 6;
  o.day = 21;
  o.hour = 10;
  o.minute = 30;
  o.second = 15;
  o.latitude = 35.6;
  o.longitude = 139.7;
  const SolarPosition sun = ComputeSolarPosition(o);
  ASSERT_EQ(sun.reached, SolarStep::Altitude);

  SunQuery q;
  q.year = 2024;
  q.month = 6;
  q.day = 21;
  q.seconds = 10 * 3600 + 30 * 60 + 15;
  q.latitude = 35.6;
  q.longitude = 139.7;
  const SunPlace jst = BuiltInEphemeris().Sun(q);
  EXPECT_DOUBLE_EQ(jst.azimuth, Wrap360(sun.solution.azimuth));
  EXPECT_DOUBLE_EQ(jst.altitude, sun.solution.altitude);
  // Near aphelion: 959.63″ / 1.0163 AU.
  EXPECT_NEAR(jst.semiDiameter * 3600, 944.3, 0.5);

  // The same instant on a UTC clock the day before (01:30:15 UTC), and on a clock 10 hours
  // behind UTC, which is still on June 20.
  q.utcOffsetHours = 0;
  q.seconds = 1 * 3600 + 30 * 60 + 15;
  EXPECT_DOUBLE_EQ(BuiltInEphemeris().Sun(q).azimuth, jst.azimuth);
  q.utcOffsetHours = -10;
  q.day = 20;
  q.seconds = 15 * 3600 + 30 * 60 + 15;
  EXPECT_DOUBLE_EQ(BuiltInEphemeris().Sun(q).azimuth, jst.azimuth);
}

TEST(Ephemerides, ATrueTimeOffTheBooksDateIsTakenOnTheDateItFallsOn) {
  // A clock on UTC at Tokyo, where midnight is mid-morning. A pointing at 00:00:05 of June 22
  // with the clock 10 s fast is the instant 23:59:55 of June 21, and one 5 s slow at 23:59:58
  // of June 21 is 00:00:03 of June 22.
  FieldBook book;
  book.station.latitude = 35.6;
  book.station.longitude = 139.7;
  book.station.utcOffsetHours = 0;
  book.pointings = {At(5, Face::Left, Target::Centre, 0, 0)};
  const struct {
    const char* name;
    Date date;
    double clock, correction;
    Date sameDate;
    double sameClock;
  } cases[] = {
      {"back over midnight", {2025, 6, 22}, 5, -10, {2025, 6, 21}, 86395},
      {"on over midnight", {2025, 6, 21}, 86398, 5, {2025, 6, 22}, 3},
      {"back over new year", {2025, 1, 1}, 5, -10, {2024, 12, 31}, 86395},
      {"back over a leap day", {2024, 3, 1}, 5, -10, {2024, 2, 29}, 86395},
      // A hair before midnight rounds to midnight itself, of the next day.
      {"a hair before midnight", {2025, 6, 22}, 0, -1e-13, {2025, 6, 22}, 0},
  };
  std::vector<const SunEphemeris*> ephemerides = {&BuiltInEphemeris()};
  if (PreciseEphemeris()) ephemerides.push_back(PreciseEphemeris());
  for (const SunEphemeris* sun : ephemerides) {
    for (const auto& c : cases) {
      FieldBook shifted = book;
      shifted.date = c.date;
      shifted.pointings[0].clockSeconds = c.clock;
      shifted.station.clockCorrection = c.correction;
      FieldBook same = book;
      same.date = c.sameDate;
      same.pointings[0].clockSeconds = c.sameClock;
      const Reduction a = Reduce(shifted, *sun, BuildModels());
      const Reduction b = Reduce(same, *sun, BuildModels());
      ASSERT_TRUE(a.pointings[0].computed)
          << sun->Name() << ", " << c.name << ": " << a.pointings[0].error;
      ASSERT_TRUE(b.pointings[0].computed) << sun->Name() << ", " << c.name;
      EXPECT_NEAR(a.pointings[0].sunAzimuth, b.pointings[0].sunAzimuth, 1e-9)
          << sun->Name() << ", " << c.name;
      EXPECT_NEAR(a.pointings[0].sunAltitude, b.pointings[0].sunAltitude, 1e-9)
          << sun->Name() << ", " << c.name;
      EXPECT_NEAR(a.declination, b.declination, 1e-6) << sun->Name() << ", " << c.name;
    }
  }
}

TEST(BuiltInEphemeris, TakesOnlyTheDatesItsDayCountHolds) {
  const struct {
    const char* name;
    int year, month, day;
    double seconds, utcOffsetHours;
    bool taken;
  } cases[] = {
      {"first day", 1900, 3, 1, 0, 9, true},
      {"the day before", 1900, 2, 28, 86399, 9, false},
      {"last day", 2100, 2, 28, 86399, 9, true},
      {"the day after", 2100, 3, 1, 0, 9, false},
      {"the last day on UTC, the day after in JST", 2100, 2, 28, 20 * 3600, 0, false},
      {"the day before on UTC, the first day in JST", 1900, 2, 28, 20 * 3600, 0, true},
  };
  for (const auto& c : cases) {
    SunQuery q;
    q.year = c.year, q.month = c.month, q.day = c.day;
    q.seconds = c.seconds;
    q.utcOffsetHours = c.utcOffsetHours;
    q.latitude = 35;
    q.longitude = 135;
    if (c.taken) {
      EXPECT_NO_THROW(BuiltInEphemeris().Sun(q)) << c.name;
    } else {
      EXPECT_THROW(BuiltInEphemeris().Sun(q), std::invalid_argument) << c.name;
    }
  }
}

TEST(BuiltInEphemeris, SemiDiameterThroughTheYear) {
  SunQuery q;
  q.year = 2025;
  q.month = 1;
  q.day = 4;
  q.seconds = 12 * 3600;
  q.latitude = 35;
  q.longitude = 135;
  EXPECT_NEAR(BuiltInEphemeris().Sun(q).semiDiameter * 3600, 975.9, 0.5);  // perihelion
}

}  // namespace
}  // namespace azimira::fieldbook
