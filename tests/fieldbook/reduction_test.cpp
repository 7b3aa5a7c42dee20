// SPDX-License-Identifier: MIT
// The reduction against hand-worked pointings, with an ephemeris whose answers are known, and
// the ephemerides' handling of dates and clocks.
#include "reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "angle_range.h"
#include "entry_text.h"
#include "solar_position.h"

namespace azimira::fieldbook {
namespace {

constexpr double kArcsec = 1.0 / 3600;

// The sun standing still at a known place, or turning 15° an hour when asked, and Polaris
// still at its own, both remembering the last time asked for.
class FixedSun : public SunEphemeris {
 public:
  double azimuth = 150, altitude = 30, semiDiameter = 0.27;
  double degreesPerSecond = 0;
  double starAzimuth = 359.5, starAltitude = 36;
  bool daylight = false;
  mutable double lastSeconds = 0;
  SunPlace Sun(const SunQuery& q) const override {
    lastSeconds = q.seconds;
    if (q.seconds < 0) throw std::invalid_argument("no sun before midnight");
    return {Wrap360(azimuth + degreesPerSecond * (q.seconds - 36000)), altitude, semiDiameter, {}};
  }
  bool HasPolaris() const override { return true; }
  StarPlace Polaris(const SunQuery& q) const override {
    lastSeconds = q.seconds;
    StarPlace star;
    star.azimuth = starAzimuth;
    star.altitude = starAltitude;
    star.sunAzimuth = azimuth;
    star.sunAltitude = daylight ? -3 : -40;
    star.daylight = daylight;
    return star;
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
  GridPlace Grid(int zone, double, double) const override {
    if (zone == 19) throw RefusedInput(Quantity::kZone, "outside the zone's domain");
    return {-1234.5, 6789.25, -0.25};
  }
  std::optional<ZoneDistance> DistanceFromZone(int, double, double) const override {
    return ZoneDistance{40, 35};
  }
};

Pointing At(double clock, Face face, Target target, double reference, double sun) {
  Pointing p;
  p.clock = ClockEntryOf(clock);
  p.face = face;
  p.target = target;
  p.reference = ReadingEntryOf(reference);
  p.sun = ReadingEntryOf(sun);
  return p;
}

Pointing Typed(const char* clock, Face face, const char* reference, const char* sun,
               ReadingConvention convention, const char* tilt = "") {
  Pointing p;
  p.clock = ReadClockEntry(clock);
  p.face = face;
  p.reference = ReadReadingEntry(reference, convention);
  p.sun = ReadReadingEntry(sun, convention);
  p.tilt = ReadTiltEntry(tilt);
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
      // 10.2000 as ddd.mmss is 10°20′; the sun 20′ on gives the same angle of 270°.
      {"readings typed as ddd.mmss",
       Typed("10:00:00", Face::Left, "10.2000", "100.2000", ReadingConvention::DddMmSs), 60},
      {"readings typed as decimal degrees",
       Typed("10:00:00", Face::Left, "10.2000", "100.2", ReadingConvention::DecimalDegrees), 60},
      // Tilt +20″ (right end high) at 30°: the circle reads 20″·tan 30° = 11.547″ too much on
      // the sun, so a sun read that much past 100° is the sun at 100°.
      {"a tilt across the line of sight",
       Typed("10:00:00", Face::Left, "10 00 00", "100 00 11.547005", ReadingConvention::DddMmSs,
             "+20"),
       60},
      {"a tilt the other way",
       Typed("10:00:00", Face::Right, "190 00 00", "279 59 48.452995", ReadingConvention::DddMmSs,
             "-20″"),
       60},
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

// Polaris is a point: no limb and no semi-diameter, the tilt taken at its altitude. The star
// at 359.5°, 36° high; a target point read 61° clockwise of it is at 60.5°.
TEST(Reduction, APolarisPointingIsOnAPoint) {
  FixedSun sun;
  FixedModels models;
  Pointing star = At(79200, Face::Left, Target::Polaris, 10, 309);
  Reduction r = Reduce(BookOf({star}), sun, models);
  ASSERT_TRUE(r.pointings[0].computed);
  EXPECT_EQ(r.pointings[0].body, Body::Polaris);
  EXPECT_NEAR(r.pointings[0].bearing, 60.5, 1e-9);
  EXPECT_EQ(r.pointings[0].targetAzimuth, 359.5);
  EXPECT_EQ(r.pointings[0].targetAltitude, 36);
  EXPECT_EQ(r.pointings[0].limbCorrection, 0);
  EXPECT_EQ(r.pointings[0].semiDiameter, 0);
  // The sun of the instant is kept beside it, below the horizon.
  EXPECT_EQ(r.pointings[0].sunAzimuth, 150);
  EXPECT_EQ(r.pointings[0].sunAltitude, -40);
  EXPECT_FALSE(r.pointings[0].daylight);
  EXPECT_TRUE(r.daylight.empty());
  // A tilt of +20″ at 36° reads 20″·tan 36° too much on the star.
  star.tilt = ReadTiltEntry("+20");
  star.sun = ReadingEntryOf(309 + 20 * std::tan(36 * std::numbers::pi / 180) * kArcsec);
  r = Reduce(BookOf({star}), sun, models);
  EXPECT_NEAR((r.pointings[0].bearing - 60.5) * 3600, 0, 1e-6);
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
  EXPECT_EQ(r.outsideTolerance, 0);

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
  EXPECT_EQ(r.gridX, -1234.5);
  EXPECT_EQ(r.gridY, 6789.25);
  // A station outside the zone's domain keeps the refusal and its quantity.
  book.station.zone = 19;
  r = Reduce(book, sun, models);
  EXPECT_FALSE(r.hasGrid);
  EXPECT_EQ(r.gridRefusedQuantity, Quantity::kZone);
  ASSERT_TRUE(r.zoneDistance);
  EXPECT_EQ(r.zoneDistance->distance, 40);
  EXPECT_FALSE(r.gridError.empty());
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
  EXPECT_EQ(r.pointings[1].status, PointingStatus::Refused);
  EXPECT_EQ(r.pointings[1].refusedQuantity, std::nullopt);
  EXPECT_EQ(r.pointings[1].error, "no sun before midnight");
  EXPECT_EQ(r.accepted, 1);
}

// The station's values beyond the table's limits are refused by either ephemeris with their
// quantity, as the window translates them.
TEST(Reduction, TheEphemeridesNameTheQuantityTheyRefuse) {
  const struct {
    const char* name;
    double Station::*value;
    double given;
    Quantity quantity;
  } rows[] = {
      {"latitude", &Station::latitude, 90.5, Quantity::kLatitude},
      {"longitude", &Station::longitude, 181, Quantity::kLongitude},
      {"UTC offset", &Station::utcOffsetHours, 15, Quantity::kUtcOffset},
      {"pressure", &Station::pressure, 1300, Quantity::kPressure},
  };
  std::vector<EphemerisChoice> choices = {EphemerisChoice::BuiltIn};
  if (PreciseEphemeris()) choices.push_back(EphemerisChoice::Precise);
  for (EphemerisChoice choice : choices) {
    for (const auto& row : rows) {
      FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100)});
      book.ephemeris = choice;
      book.station.*row.value = row.given;
      const Reduction r = Reduce(book);
      EXPECT_EQ(r.pointings[0].status, PointingStatus::Refused) << row.name;
      EXPECT_EQ(r.pointings[0].refusedQuantity, row.quantity) << row.name;
    }
  }
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100)});
  book.ephemeris = EphemerisChoice::BuiltIn;
  book.date = {1899, 12, 31};
  EXPECT_EQ(Reduce(book).pointings[0].refusedQuantity, Quantity::kDate);
}

// A night's book is dated by its evening: in a book with Polaris that begins at or after noon
// or on the star, a clock time before noon is of the next day. A book of the sun keeps every
// time on its date, whatever order they were typed in.
TEST(Reduction, ANightOfPolarisRunsPastMidnight) {
  struct Row {
    double clock;  // seconds of the clock's day; negative: a draft without a time
    Target target;
    int day;  // the day after the book's date the pointing is taken on
  };
  const struct {
    const char* name;
    std::vector<Row> rows;
    bool intoNextDay;
  } cases[] = {
      {"an evening of Polaris into the small hours",
       {{23 * 3600 + 50 * 60, Target::Polaris, 0}, {10 * 60, Target::Polaris, 1}},
       true},
      {"a night begun on the star after midnight, dated by its evening",
       {{30 * 60, Target::Polaris, 1}, {3600, Target::Polaris, 1}},
       true},
      {"the sun at dusk, then Polaris past midnight",
       {{16.5 * 3600, Target::Centre, 0},
        {19 * 3600, Target::Polaris, 0},
        {40 * 60, Target::Polaris, 1}},
       true},
      {"a draft without a time does not decide",
       {{-1, Target::Centre, 0}, {3600, Target::Polaris, 1}},
       true},
      {"a sun book begun in the afternoon keeps a morning row on its date",
       {{14 * 3600, Target::LeftLimb, 0}, {9 * 3600, Target::RightLimb, 0}},
       false},
      {"a morning of the sun with Polaris the same evening",
       {{9 * 3600, Target::Centre, 0}, {21 * 3600, Target::Polaris, 0}},
       false},
  };
  FixedSun sun;
  FixedModels models;
  for (const auto& c : cases) {
    std::vector<Pointing> pointings;
    for (const Row& row : c.rows) {
      Pointing p = At(std::max(0.0, row.clock), Face::Left, row.target, 10, 100);
      if (row.clock < 0) p.clock = {};
      pointings.push_back(p);
    }
    FieldBook book = BookOf(pointings);
    book.station.clockCorrection = 0.5;
    EXPECT_EQ(RunsIntoNextDay(book), c.intoNextDay) << c.name;
    const Reduction r = Reduce(book, sun, models);
    EXPECT_EQ(r.intoNextDay, c.intoNextDay) << c.name;
    for (size_t k = 0; k < c.rows.size(); ++k) {
      if (c.rows[k].clock < 0) continue;
      ASSERT_TRUE(r.pointings[k].computed) << c.name << ", row " << k + 1;
      EXPECT_EQ(r.pointings[k].trueSeconds, c.rows[k].clock + 86400 * c.rows[k].day + 0.5)
          << c.name << ", row " << k + 1;
    }
    // Across midnight the times are in order; typed out of order they stay out of it.
    const bool ordered =
        std::none_of(r.failedChecks.begin(), r.failedChecks.end(),
                     [](const FailedCheck& f) { return f.kind == CheckKind::TimesOutOfOrder; });
    EXPECT_EQ(ordered, c.rows.back().clock > c.rows.front().clock || c.intoNextDay) << c.name;
  }
  // The ephemeris is asked for the next day's instant.
  Reduce(BookOf({At(23 * 3600, Face::Left, Target::Polaris, 10, 100),
                 At(600, Face::Right, Target::Polaris, 190, 280)}),
         sun, models);
  EXPECT_EQ(sun.lastSeconds, 86400 + 600);
}

// A book may hold the sun and Polaris: each face pair is on one body, since the collimation
// error goes with the body's altitude, and the faces must balance on each.
TEST(Reduction, AMixedBookPairsAndBalancesEachBodyApart) {
  FixedSun sun;
  FixedModels models;
  // The target point at 60°: read 270° clockwise of the sun, 60.5° of the star.
  const auto on = [](double clock, Face face, Target target) {
    const double turn = face == Face::Left ? 0 : 180;
    return At(clock, face, target, 10 + turn, (target == Target::Polaris ? 309.5 : 100) + turn);
  };
  FieldBook book =
      BookOf({on(60000, Face::Left, Target::Centre), on(60300, Face::Right, Target::Polaris),
              on(60600, Face::Left, Target::Polaris), on(60900, Face::Right, Target::Centre),
              on(61200, Face::Left, Target::Centre)});
  Reduction r = Reduce(book, sun, models);
  ASSERT_EQ(r.accepted, 5);
  EXPECT_EQ(r.acceptedSun, 3);
  EXPECT_EQ(r.acceptedPolaris, 2);
  EXPECT_NEAR(r.meanBearing, 60, 1e-9);
  EXPECT_EQ(r.sunAzimuth, 150);
  EXPECT_EQ(r.polarisAzimuth, 359.5);
  // The star's two pair; the sun's left and right do not pair across them with the star.
  ASSERT_EQ(r.pairs.size(), 2u);
  EXPECT_EQ(r.pairs[0].first, 1);
  EXPECT_EQ(r.pairs[0].second, 2);
  EXPECT_EQ(r.pairs[1].first, 3);
  EXPECT_EQ(r.pairs[1].second, 4);
  // Three faces left and two right in all; on the sun two left, one right.
  const auto faces =
      std::find_if(r.failedChecks.begin(), r.failedChecks.end(),
                   [](const FailedCheck& f) { return f.kind == CheckKind::UnequalFaces; });
  ASSERT_NE(faces, r.failedChecks.end());
  EXPECT_EQ(faces->body, Body::Sun);
  EXPECT_EQ(faces->faceLeft, 2);
  EXPECT_EQ(faces->faceRight, 1);
  // Balanced in all, unbalanced on each body: both named.
  book.pointings[4].face = Face::Right;
  book.pointings[4].reference = ReadingEntryOf(190);
  book.pointings[4].sun = ReadingEntryOf(280);
  book.pointings[2].face = Face::Right;
  book.pointings[2].reference = ReadingEntryOf(190);
  book.pointings[2].sun = ReadingEntryOf(129.5);
  book.pointings[3].face = Face::Left;
  book.pointings[3].reference = ReadingEntryOf(10);
  book.pointings[3].sun = ReadingEntryOf(100);
  r = Reduce(book, sun, models);
  EXPECT_EQ(r.faceLeft, 2);
  EXPECT_EQ(r.faceRight, 3);
  std::vector<Body> unequal;
  for (const FailedCheck& f : r.failedChecks) {
    if (f.kind == CheckKind::UnequalFaces) unequal.push_back(*f.body);
  }
  EXPECT_EQ(unequal, (std::vector<Body>{Body::Sun, Body::Polaris}));
}

// The built-in series knows only the sun: a Polaris pointing in a book on it is refused by
// name and never reduced as a sun; the sun's pointings beside it are.
TEST(Reduction, ThePolarisOfABookOnTheBuiltInSeriesIsRefused) {
  FieldBook book = BookOf({At(36000, Face::Left, Target::Centre, 10, 100),
                           At(79200, Face::Left, Target::Polaris, 10, 300),
                           At(79500, Face::Right, Target::Polaris, 190, 120)});
  book.ephemeris = EphemerisChoice::BuiltIn;
  book.pointings[2].excluded = true;
  const Reduction r = Reduce(book);
  EXPECT_TRUE(r.pointings[0].computed);
  EXPECT_EQ(r.pointings[1].status, PointingStatus::NoPolaris);
  EXPECT_FALSE(r.pointings[1].computed);
  EXPECT_EQ(r.pointings[2].status, PointingStatus::NoPolaris);
  EXPECT_EQ(r.accepted, 1);
  EXPECT_FALSE(r.withinTolerance);
  std::vector<CheckKind> kinds;
  for (const FailedCheck& f : r.failedChecks) {
    kinds.push_back(f.kind);
    // The excluded one is not named.
    if (f.kind == CheckKind::NoPolaris) {
      EXPECT_EQ(f.pointings, std::vector<int>{1});
    }
  }
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), CheckKind::NoPolaris), kinds.end());
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), CheckKind::NotReduced), kinds.end());
}

// Polaris sighted with the sun above -6°: computed, and named, as long as it counts.
TEST(Reduction, PolarisInDaylightIsNamed) {
  FixedSun sun;
  sun.daylight = true;
  FixedModels models;
  FieldBook book = BookOf({At(68400, Face::Left, Target::Polaris, 10, 309),
                           At(68700, Face::Right, Target::Polaris, 190, 129),
                           At(69000, Face::Left, Target::Polaris, 10, 309)});
  book.pointings[2].excluded = true;
  const Reduction r = Reduce(book, sun, models);
  EXPECT_TRUE(r.pointings[0].computed);
  EXPECT_TRUE(r.pointings[0].daylight);
  EXPECT_EQ(r.daylight, (std::vector<int>{0, 1}));
  EXPECT_NEAR(r.meanBearing, 60.5, 1e-9);
}

// Four 対回 on a sun standing still: bearings 60° plus these seconds.
FieldBook FourRounds(const std::vector<double>& offsets) {
  std::vector<Pointing> pointings;
  for (size_t i = 0; i < offsets.size(); ++i) {
    const bool right = i % 2 == 1;
    pointings.push_back(At(36000 + 60.0 * static_cast<double>(i), right ? Face::Right : Face::Left,
                           Target::Centre, (right ? 190 : 10) + offsets[i] * kArcsec,
                           right ? 280 : 100));
  }
  FieldBook book = BookOf(pointings);
  book.toleranceSeconds = 15;
  return book;
}

struct VerdictCase {
  const char* name;
  std::function<void(FieldBook&)> change;
  std::vector<CheckKind> failed;  // in the order the checks are named
  std::vector<int> marked;        // the pointings marked ✕
};

TEST(Reduction, TheVerdictPassesOnlyWhenEveryCheckDoes) {
  const std::vector<double> tight = {-3, 3, -2, 2, -1, 1, 0, 0};
  const VerdictCase cases[] = {
      {"four tight 対回", [](FieldBook&) {}, {}, {}},
      // Against the mean, 120″ drags it 15″ and the pointings 3″ the other way are marked too.
      {"a blunder is marked alone against the median",
       [](FieldBook& b) {
         b.pointings[6].reference.value = *b.pointings[6].reference.value + 120 * kArcsec;
       },
       {CheckKind::OutsideTolerance, CheckKind::PairSpread},
       {6}},
      {"対回較差 over the tolerance, every pointing near the median",
       [&](FieldBook& b) {
         b = FourRounds({0, 0, 8, 8, -8, -8, 0, 0});
       },
       {CheckKind::PairSpread},
       {}},
      {"対回較差 equal to the tolerance passes",
       [&](FieldBook& b) {
         b = FourRounds({0, 0, 7.5, 7.5, -7.5, -7.5, 0, 0});
       },
       {},
       {}},
      {"unequal faces",
       [](FieldBook& b) { b.pointings[7].excluded = true; },
       {CheckKind::UnequalFaces},
       {}},
      {"one 対回", [](FieldBook& b) { b.pointings.resize(2); }, {CheckKind::TooFewPairs}, {}},
      {"times out of order",
       [](FieldBook& b) { std::swap(b.pointings[3].clock, b.pointings[4].clock); },
       {CheckKind::TimesOutOfOrder},
       {}},
      {"a draft row is not reduced and fails nothing",
       [](FieldBook& b) {
         Pointing draft;
         draft.clock = ReadClockEntry("10:09:00");
         draft.proposedReference = 190;
         b.pointings.push_back(draft);
       },
       {},
       {}},
      {"an unreadable entry is kept and named",
       [](FieldBook& b) {
         b.pointings[2].reference = ReadReadingEntry("10 60 00", ReadingConvention::DecimalDegrees);
       },
       {CheckKind::UnequalFaces, CheckKind::NotReduced},
       {}},
  };
  FixedSun sun;
  FixedModels models;
  for (const auto& c : cases) {
    FieldBook book = FourRounds(tight);
    c.change(book);
    const Reduction r = Reduce(book, sun, models);
    std::vector<CheckKind> failed;
    for (const FailedCheck& f : r.failedChecks) failed.push_back(f.kind);
    EXPECT_EQ(failed, c.failed) << c.name;
    EXPECT_EQ(MarkedPointings(r), c.marked) << c.name;
    EXPECT_EQ(r.withinTolerance, c.failed.empty()) << c.name;
  }
}

TEST(Reduction, TheChecksSayWhatFailed) {
  FixedSun sun;
  FixedModels models;
  FieldBook book = FourRounds({0, 0, 9, 9, -9, -9, 0, 0});
  book.pointings[7].excluded = true;
  std::swap(book.pointings[1].clock, book.pointings[2].clock);
  const Reduction r = Reduce(book, sun, models);
  ASSERT_EQ(r.failedChecks.size(), 3u);
  EXPECT_EQ(r.failedChecks[0].kind, CheckKind::PairSpread);
  EXPECT_NEAR(r.failedChecks[0].value, 18, 1e-6);
  EXPECT_EQ(r.failedChecks[0].limit, 15);
  EXPECT_NEAR(r.pairSpreadSeconds, 18, 1e-6);
  EXPECT_EQ(r.failedChecks[1].kind, CheckKind::UnequalFaces);
  EXPECT_EQ(r.failedChecks[1].faceLeft, 4);
  EXPECT_EQ(r.failedChecks[1].faceRight, 3);
  EXPECT_EQ(r.failedChecks[2].kind, CheckKind::TimesOutOfOrder);
  EXPECT_EQ(r.failedChecks[2].pointings, std::vector<int>{2});
  EXPECT_EQ(r.accepted, 7);
  EXPECT_NEAR(r.medianBearing, 60, 1e-9);
}

// A body below the horizon cannot have been sighted: the date, the clock or the zone is wrong,
// and the verdict says which pointings, whatever else passes.
TEST(Reduction, ABodyBelowTheHorizonFailsTheVerdict) {
  FixedModels models;
  const struct {
    const char* name;
    double altitude;
    std::vector<int> below;
  } cases[] = {
      {"the sun just above", 0.01, {}},
      {"the sun just below", -0.01, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"the sun at night", -40, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedSun sun;
    sun.altitude = c.altitude;
    const Reduction r = Reduce(FourRounds({-3, 3, -2, 2, -1, 1, 0, 0}), sun, models);
    EXPECT_EQ(r.accepted, 8);
    std::vector<int> below;
    for (const FailedCheck& f : r.failedChecks) {
      if (f.kind == CheckKind::BelowHorizon) below = f.pointings;
    }
    EXPECT_EQ(below, c.below);
    EXPECT_EQ(r.withinTolerance, c.below.empty());
  }
  FixedSun sun;
  sun.starAltitude = -35;  // Polaris from the southern hemisphere
  FieldBook night = FourRounds({-3, 3, -2, 2, -1, 1, 0, 0});
  for (Pointing& p : night.pointings) p.target = Target::Polaris;
  const Reduction r = Reduce(night, sun, models);
  ASSERT_FALSE(r.failedChecks.empty());
  EXPECT_EQ(r.failedChecks.back().kind, CheckKind::BelowHorizon);
  EXPECT_FALSE(r.withinTolerance);
}

// Rows before the readings are typed: an empty book's first row and the other face's row,
// which proposes the target 180° on, count for nothing.
TEST(Reduction, DraftsAreNotReduced) {
  FixedSun sun;
  FixedModels models;
  Pointing empty;
  Pointing timed;
  timed.clock = ReadClockEntry("10:00:00");
  timed.reference = ReadReadingEntry("10", ReadingConvention::DddMmSs);
  Pointing proposed = timed;
  proposed.reference = {};
  proposed.sun = ReadReadingEntry("100", ReadingConvention::DddMmSs);
  proposed.proposedReference = 10;
  const Reduction r = Reduce(BookOf({empty, timed, proposed}), sun, models);
  EXPECT_EQ(r.accepted, 0);
  EXPECT_EQ(r.drafts, 3);
  for (const PointingReduction& p : r.pointings) EXPECT_EQ(p.status, PointingStatus::Draft);
  EXPECT_FALSE(r.withinTolerance);
  EXPECT_TRUE(r.failedChecks.empty());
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
      shifted.pointings[0].clock = ClockEntryOf(c.clock);
      shifted.station.clockCorrection = c.correction;
      FieldBook same = book;
      same.date = c.sameDate;
      same.pointings[0].clock = ClockEntryOf(c.sameClock);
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
