// SPDX-License-Identifier: MIT
// The reduction against hand-worked pointings, with an ephemeris whose answers are known, and
// the readings of angles and clock times.
#include "book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "horizontal_position.h"
#include "solar_coordinates.h"
#include "time_argument.h"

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
  DeclinationValue Declination(double, double, double) const override {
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
  const TimeArgument t = ComputeTimeArgument(o);
  const SolarCoordinates c = ComputeSolarCoordinates(t.T);
  const SolarSolution a = ComputeAzimuth(o, t, c);
  const SolarSolution h = ComputeAltitude(o, c, a.hourAngle);

  SunQuery q;
  q.year = 2024;
  q.month = 6;
  q.day = 21;
  q.seconds = 10 * 3600 + 30 * 60 + 15;
  q.latitude = 35.6;
  q.longitude = 139.7;
  const SunPlace jst = BuiltInEphemeris().Sun(q);
  EXPECT_DOUBLE_EQ(jst.azimuth, Wrap360(a.azimuth));
  EXPECT_DOUBLE_EQ(jst.altitude, h.altitude);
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

struct AngleCase {
  const char* text;
  std::optional<double> degrees;
};

TEST(ParseAngle, AcceptsTheSurveyorsForms) {
  const AngleCase cases[] = {
      {"123 45 30", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123-45-30", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123°45′30″", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123°45'30\"", 123 + 45 / 60.0 + 30 / 3600.0},
      {"  123 45 30.25 ", 123 + 45 / 60.0 + 30.25 / 3600.0},
      {"0 0 0.5", 0.5 / 3600.0},
      {"359 59 59.9", 359 + 59 / 60.0 + 59.9 / 3600.0},
      {"123 45", 123.75},
      {"123°45.5′", 123 + 45.5 / 60},
      {"123.7583", 123.7583},
      {"-35 30 00", -35.5},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"123 60 00", std::nullopt},
      {"123 45 60", std::nullopt},
      {"123.5 30", std::nullopt},
      {"1 2 3 4", std::nullopt},
      {"12 3x 00", std::nullopt},
      {"12..5", std::nullopt},
      {"- 12", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseAngle(c.text);
    ASSERT_EQ(got.has_value(), c.degrees.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.degrees, 1e-12) << c.text;
    }
  }
}

TEST(ParseClockTime, AcceptsTimesOfDay) {
  const AngleCase cases[] = {
      {"10:23:45.25", 36000 + 23 * 60 + 45.25},
      {"10 23 45", 37425},
      {"10-23-45", 37425},
      {"9:05", 9 * 3600 + 300},
      {"23:59:59.99", 86399.99},
      {"24:00:00", std::nullopt},
      {"10", std::nullopt},
      {"10:61:00", std::nullopt},
      {"ten", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseClockTime(c.text);
    ASSERT_EQ(got.has_value(), c.degrees.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.degrees, 1e-9) << c.text;
    }
  }
}

TEST(NarrowEntry, FullWidthDigitsAndSignsAsAnInputMethodTypesThem) {
  const struct {
    const char* typed;
    const char* read;
  } cases[] = {
      {"０１２３４５６７８９", "0123456789"},
      {"－０．１２５", "-0.125"},
      {"−２．５", "-2.5"},  // the minus sign
      {"＋３", "+3"},
      {"１０：０５：１２．３４", "10:05:12.34"},
      {"１２３°４５＇３０＂", "123°45'30\""},
      {"１２３　４５　３０", "123 45 30"},
      {"雲, 太陽が隠れた", "雲, 太陽が隠れた"},  // other text as it is
      {"ｅ１", "ｅ1"},
      {"\xEF\xBC", "\xEF\xBC"},  // a cut sequence stays
  };
  for (const auto& c : cases) EXPECT_EQ(NarrowEntry(c.typed), c.read) << c.typed;
}

TEST(FormatDms, RoundsAndCarries) {
  struct Case {
    double degrees;
    int decimals;
    const char* text;
  } cases[] = {
      {123 + 45 / 60.0 + 30 / 3600.0, 1, "123°45′30.0″"},
      {1 - 0.04 / 3600, 1, "1°00′00.0″"},  // 59.96″ rounds up into the next degree
      {0.5 / 3600, 0, "0°00′01″"},
      {-(7 + 30 / 60.0), 0, "-7°30′00″"},
      {359.99999, 2, "359°59′59.96″"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDms(c.degrees, c.decimals), c.text) << c.text;
}

TEST(FormatEntry, TheFewestDigitsThatReadBackUpToTenSignificant) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {-0.125, "-0.125"},
      {1013.25, "1013.25"},
      {0.00005, "0.00005"},
      {15, "15"},
      {-86400, "-86400"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.3333333333"},
      {35.123456789012, "35.12345679"},
      {1234.56789012, "1234.56789"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatEntry(c.value), c.text) << c.text;
}

TEST(FormatDmsEntry, TheFewestSecondDecimalsThatReadBack) {
  const struct {
    double degrees;
    const char* text;
  } cases[] = {
      {*ParseAngle("36 06 14.1234"), "36°06′14.123″"},  // beyond the field's three decimals
      {*ParseAngle("36 06 14.12"), "36°06′14.12″"},
      {*ParseAngle("140 05 15.8"), "140°05′15.8″"},
      {140.1, "140°06′00″"},
      {-(7 + 30 / 60.0), "-7°30′00″"},
      {35.123456789, "35°07′24.444″"},  // a decimal entry that no DMS text gives back
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDmsEntry(c.degrees), c.text) << c.text;
}

TEST(FormatClockTime, OneSignAndNeverMidnightOfTheNextDay) {
  const struct {
    double seconds;
    int decimals;
    const char* text;
  } cases[] = {
      {37425.25, 2, "10:23:45.25"},    {0, 0, "00:00:00"},
      {-11634.15, 3, "-03:13:54.150"}, {-0.001, 2, "00:00:00.00"},
      {86399.999, 2, "23:59:59.99"},  // a time of day is cut, not rounded into 24:00
      {86399.5, 0, "23:59:59"},        {90000, 0, "25:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatClockTime(c.seconds, c.decimals), c.text) << c.seconds;
  }
}

TEST(FormatDatedTime, TheTimeOfDayOnTheDateItFallsOn) {
  const struct {
    const char* name;
    Date date;
    double seconds;
    int decimals;
    Date onDate;
    const char* time;
  } cases[] = {
      {"within the day", {2025, 11, 12}, 37425.25, 2, {2025, 11, 12}, "10:23:45.25"},
      {"before midnight", {2025, 11, 12}, -11634.15, 3, {2025, 11, 11}, "20:46:05.850"},
      {"a day later", {2025, 11, 12}, 86400 + 5, 2, {2025, 11, 13}, "00:00:05.00"},
      {"back over new year", {2025, 1, 1}, -5, 1, {2024, 12, 31}, "23:59:55.0"},
      {"back over a leap day", {2024, 3, 1}, -1, 0, {2024, 2, 29}, "23:59:59"},
      {"back over no leap day", {2100, 3, 1}, -1, 0, {2100, 2, 28}, "23:59:59"},
      {"rounds up into the next day", {2025, 12, 31}, 86399.996, 2, {2026, 1, 1}, "00:00:00.00"},
      {"rounds up to the midnight it is before",
       {2025, 11, 12},
       -0.001,
       2,
       {2025, 11, 12},
       "00:00:00.00"},
  };
  for (const auto& c : cases) {
    const DatedTime t = FormatDatedTime(c.date, c.seconds, c.decimals);
    EXPECT_EQ(t.date, c.onDate) << c.name << ": " << FormatDate(t.date);
    EXPECT_EQ(t.time, c.time) << c.name;
  }
}

}  // namespace
}  // namespace azimira::fieldbook
