// SPDX-License-Identifier: MIT
// A night's book on Polaris with the precise ephemeris: the example's star is the engine's at
// each true instant, the rows after midnight taken on the next day; its CSV; the same book on
// the built-in series; and Polaris sighted before the sky is dark.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "book_csv.h"
#include "book_file.h"
#include "entry_text.h"
#include "precise_star.h"
#include "reduction.h"

namespace azimira::fieldbook {
namespace {

FieldBook Example() {
  std::ifstream in(AZIMIRA_POLARIS_EXAMPLE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const LoadResult loaded = ReadBookJson(text.str());
  EXPECT_TRUE(loaded.ok()) << loaded.error.detail;
  return loaded.book;
}

// Polaris from the engine at a civil instant on the station's clock, under its air.
PreciseSky StarAt(const FieldBook& book, int day, int hour, int minute, double second) {
  PreciseObservation o;
  o.year = 2025, o.month = 12, o.day = day, o.hour = hour, o.minute = minute, o.second = second;
  o.utcOffsetHours = book.station.utcOffsetHours;
  o.latitude = book.station.latitude;
  o.longitude = book.station.longitude;
  o.height = book.station.height;
  o.refraction = Refraction::Standard;
  o.pressure = book.station.pressure;
  o.temperature = book.station.temperature;
  return ComputePreciseTarget(o, PreciseTarget::kPolaris);
}

// Four 対回 at Matsumoto on the evening of 2025-12-03, the last five pointings after midnight,
// the clock 0.3 s slow; its readings were made for a target point at 118°42′36″ with a few
// seconds of noise.
TEST(NightBook, TheExampleIsReducedOnTheStarOfEachInstant) {
  const FieldBook book = Example();
  ASSERT_EQ(book.pointings.size(), 8u);
  const Reduction r = Reduce(book);
  ASSERT_TRUE(r.intoNextDay);
  ASSERT_EQ(r.accepted, 8);
  EXPECT_EQ(r.acceptedPolaris, 8);
  // The first before midnight, on the book's date; the sixth, 00:01:06.8 on the clock, on the
  // next day.
  const struct {
    size_t pointing;
    int day, hour, minute;
    double second;
  } instants[] = {
      {0, 3, 23, 28, 14.9}, {4, 3, 23, 57, 31.7}, {5, 4, 0, 1, 7.1}, {7, 4, 0, 18, 25.8}};
  for (const auto& at : instants) {
    const PreciseSky sky = StarAt(book, at.day, at.hour, at.minute, at.second);
    const PointingReduction& q = r.pointings[at.pointing];
    EXPECT_NEAR(q.targetAzimuth, sky.target.azimuth, 1e-9) << at.pointing + 1;
    EXPECT_NEAR(q.targetAltitude, sky.target.altitude, 1e-9) << at.pointing + 1;
    EXPECT_NEAR(q.sunAltitude, sky.sun.altitude, 1e-9) << at.pointing + 1;
    EXPECT_FALSE(q.daylight);
  }
  // Taken a day early, the sixth pointing's star would stand about 50″ elsewhere.
  const PreciseSky dayEarly = StarAt(book, 3, 0, 1, 7.1);
  EXPECT_GT(std::abs(dayEarly.target.azimuth - r.pointings[5].targetAzimuth) * 3600, 30);

  EXPECT_TRUE(r.withinTolerance);
  EXPECT_EQ(r.pairs.size(), 4u);
  EXPECT_LT(std::abs(r.meanBearing - (118 + 42 / 60.0 + 36 / 3600.0)) * 3600, 3);
  EXPECT_LT(r.standardDeviationSeconds, 5);
  EXPECT_LT(r.pairSpreadSeconds, 5);
  ASSERT_TRUE(r.polarisAzimuth);
  EXPECT_NEAR(*r.polarisAzimuth, 359.65, 0.1);
  EXPECT_FALSE(r.sunAzimuth);
}

// The CSV names the star, gives each row its true date and the star's place in the target's
// columns, with the sun of the instant in the sun's.
TEST(NightBook, TheCsvCarriesTheStarAndEachRowsDate) {
  FieldBook book = Example();
  std::string csv = WriteBookCsv(book, Reduce(book));
  EXPECT_NE(csv.find(",status,target_azimuth_deg,target_altitude_deg,daylight\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find("\r\n1,23:28:14.600,23:28:14.900,2025-12-03,left,polaris,"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\n6,00:01:06.800,00:01:07.100,2025-12-04,right,polaris,"),
            std::string::npos)
      << csv;
  const size_t sixth = csv.find("\r\n6,");
  const std::string row = csv.substr(sixth + 2, csv.find("\r\n", sixth + 2) - sixth - 2);
  EXPECT_NE(row.find(",0 01 06.8,270.0014,150.5450,"), std::string::npos) << row;
  EXPECT_NE(row.find(",reduced,359.62035"), std::string::npos) << row;
  EXPECT_NE(row.find(",36.80"), std::string::npos) << row;
  EXPECT_NE(row.find(",-75.0"), std::string::npos) << row;  // the sun far below
  EXPECT_EQ(row.substr(row.size() - 3), ",no");
  for (const char* line : {"\r\naccepted_sun,0\r\n", "\r\naccepted_polaris,8\r\n",
                           "\r\npairs,4\r\n", "\r\nwithin_tolerance,yes\r\n"}) {
    EXPECT_NE(csv.find(line), std::string::npos) << line << csv;
  }

  // On the built-in series no pointing is reduced, and each is refused as the star.
  book.ephemeris = EphemerisChoice::BuiltIn;
  csv = WriteBookCsv(book, Reduce(book));
  EXPECT_NE(csv.find("\r\nfailed_check,no_polaris 1 2 3 4 5 6 7 8\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",Polaris needs the precise ephemeris,0 01 06.8,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",no-polaris,,,\r\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("\r\nmean_bearing_deg"), std::string::npos);
}

// Tsukuba at midsummer, the sun set at about 19:00: at 19:10 it stands 2.6° below the horizon,
// above civil twilight's -6°, at 19:40 7.6° below.
TEST(NightBook, PolarisBeforeTheSkyIsDarkIsNoted) {
  FieldBook book;
  book.date = {2025, 6, 21};
  book.station.latitude = 36.1;
  book.station.longitude = 140.1;
  for (const char* clock : {"19:10", "19:40"}) {
    Pointing p;
    p.clock = ReadClockEntry(clock);
    p.target = Target::Polaris;
    p.reference = ReadingEntryOf(100);
    p.sun = ReadingEntryOf(0);
    book.pointings.push_back(p);
  }
  const Reduction r = Reduce(book);
  ASSERT_EQ(r.accepted, 2);
  EXPECT_TRUE(r.pointings[0].daylight);
  EXPECT_FALSE(r.pointings[1].daylight);
  EXPECT_EQ(r.daylight, std::vector<int>{0});
  const std::string csv = WriteBookCsv(book, r);
  EXPECT_NE(csv.find("\r\ndaylight,1\r\n"), std::string::npos) << csv;
}

}  // namespace
}  // namespace azimira::fieldbook
