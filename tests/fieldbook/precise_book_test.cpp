// SPDX-License-Identifier: MIT
// The field book with the precise sun: the Earth orientation from the table when the station
// has no DUT1, a DUT1 given in its place, the pointings past the observed days or outside the
// table counted, and a newer table taken from the setting or the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "book.h"
#include "entry_text.h"
#include "precise_sun.h"
#include "reduction.h"

namespace azimira::fieldbook {
namespace {

FieldBook Tsukuba(Date date) {
  FieldBook book;
  book.date = date;
  book.station.latitude = 36.1;
  book.station.longitude = 140.1;
  book.ephemeris = EphemerisChoice::Precise;
  for (double clock : {36000.0, 36300.0}) {
    Pointing p;
    p.clock = ClockEntryOf(clock);
    p.reference = ReadingEntryOf(10);
    p.sun = ReadingEntryOf(100);
    book.pointings.push_back(p);
  }
  return book;
}

TEST(PreciseBook, TakesTheEarthOrientationFromTheTableWithoutADut1) {
  FieldBook book = Tsukuba({2025, 11, 12});
  const Reduction fromTable = Reduce(book);
  ASSERT_TRUE(fromTable.orientation);
  const OrientationTaken& o = *fromTable.orientation;
  EXPECT_FALSE(o.dut1Given);
  EXPECT_EQ(o.part, OrientationTaken::Part::Observed);
  EXPECT_EQ(fromTable.earthOrientationTable, "IERS finals2000A 2026-08-13");
  // The precise sun's own for the first pointing, 10:00 JST.
  PreciseObservation sun;
  sun.year = 2025, sun.month = 11, sun.day = 12, sun.hour = 10;
  sun.latitude = 36.1, sun.longitude = 140.1;
  sun.refraction = Refraction::Standard;
  const PrecisePosition p = ComputePreciseSun(sun);
  EXPECT_EQ(o.dut1, p.earthOrientation.dut1);
  EXPECT_EQ(o.x, p.earthOrientation.x);
  EXPECT_EQ(fromTable.pointings[0].sunAzimuth, p.azimuth);

  book.station.dut1 = 0.25;
  const Reduction given = Reduce(book);
  ASSERT_TRUE(given.orientation);
  EXPECT_TRUE(given.orientation->dut1Given);
  EXPECT_EQ(given.orientation->dut1, 0.25);
  EXPECT_EQ(given.orientation->x, o.x);
  EXPECT_NE(given.pointings[0].sunAzimuth, fromTable.pointings[0].sunAzimuth);

  // The built-in ephemeris takes no Earth orientation.
  book.ephemeris = EphemerisChoice::BuiltIn;
  EXPECT_FALSE(Reduce(book).orientation);
}

TEST(PreciseBook, CountsThePointingsPastOrOutsideTheTable) {
  struct Case {
    const char* name;
    Date date;
    int predicted, outside, dubious;
  };
  const Case cases[] = {
      {"observed", {2025, 11, 12}, 0, 0, 0},
      {"predicted, in a year ERFA is not sure of", {2027, 3, 1}, 2, 0, 2},
      {"past the table", {2028, 3, 1}, 0, 2, 2},
      {"before it", {1972, 3, 1}, 0, 2, 0},
  };
  for (const Case& c : cases) {
    const Reduction r = Reduce(Tsukuba(c.date));
    ASSERT_EQ(r.accepted, 2) << c.name;
    EXPECT_EQ(r.predictedOrientation, c.predicted) << c.name;
    EXPECT_EQ(r.outsideOrientation, c.outside) << c.name;
    EXPECT_EQ(r.dubiousYears, c.dubious) << c.name;
  }
}

std::string NewerTable() {
  std::ifstream in(std::string(AZIMIRA_EARTH_ORIENTATION_FIXTURES) + "/finals2000A-2026.all",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string table = text.str();
  // 2026-08-14 and 15 observed since the built-in table.
  std::size_t line = 0;
  for (int i = 0; i < 5; ++i, line = table.find('\n', line) + 1) {
    if (i >= 3) table[line + 16] = table[line + 57] = 'I';
  }
  return table;
}

TEST(PreciseBook, TakesANewerTableFromTheSettingOrTheDataFolder) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "azimira-fieldbook-earth-orientation";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "data");
  std::ofstream(folder / "data" / "finals2000A.all", std::ios::binary) << NewerTable();
  std::ofstream(folder / "damaged.all", std::ios::binary) << NewerTable().substr(0, 250);

  EXPECT_TRUE(UseEarthOrientation("", (folder / "data").string()).empty());
  EXPECT_EQ(CurrentEarthOrientation()->date, "2026-08-15");
  EXPECT_EQ(Reduce(Tsukuba({2025, 11, 12})).earthOrientationTable, "IERS finals2000A 2026-08-15");

  // A setting refused: said so, with its line, and the data folder's table taken.
  const std::vector<EarthOrientationRefusal> refused =
      UseEarthOrientation((folder / "damaged.all").string(), (folder / "data").string());
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].file, (folder / "damaged.all").string());
  EXPECT_EQ(refused[0].line, 2);
  EXPECT_EQ(refused[0].reason, "the line ends within its values");
  EXPECT_EQ(CurrentEarthOrientation()->date, "2026-08-15");

  // The setting taken: the file is an older table, and it is used all the same.
  std::ofstream(folder / "older.all", std::ios::binary) << NewerTable().substr(0, 3 * 188);
  EXPECT_TRUE(UseEarthOrientation((folder / "older.all").string(), "").empty());
  EXPECT_EQ(CurrentEarthOrientation()->date, "2026-08-13");
  EXPECT_EQ(CurrentEarthOrientation()->lastDay, "2026-08-13");
  EXPECT_EQ(CurrentEarthOrientation()->file, (folder / "older.all").string());

  EXPECT_TRUE(UseEarthOrientation("", "").empty());
  EXPECT_EQ(CurrentEarthOrientation()->file, "");
  EXPECT_EQ(CurrentEarthOrientation()->lastDay, "2027-08-21");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace azimira::fieldbook
