// SPDX-License-Identifier: MIT
#include "earth_orientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "precise_sun.h"
#include "reference_table.h"

namespace azimira {
namespace {

constexpr double kMjd0 = 2400000.5;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(AZIMIRA_PRECISE_TEST_DATA) + "/data/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const EarthOrientationTable& BuiltIn() {
  static const auto table = EarthOrientationTable::BuiltIn();
  return *table;
}

// The built-in table as astropy's reader of the same IERS file interpolates it: across leap
// seconds (UT1 - UTC runs on to the end of the day and steps with UTC), at the table's first
// day, about its last observed one and in the predictions; before and past it, no values.
TEST(EarthOrientationTable, InterpolatesAsAstropyReadsTheFile) {
  const testing::ReferenceTable table("earth_orientation_reference.csv");
  ASSERT_GT(table.size(), 20u);
  for (std::size_t row = 0; row < table.size(); ++row) {
    const std::string& instant = table.Text(row, "utc");
    const EarthOrientation o =
        BuiltIn().At(kMjd0 + table.Number(row, "mjd"), table.Number(row, "fraction"));
    const std::string& source = table.Text(row, "dut1_source");
    if (source == "before" || source == "beyond") {
      EXPECT_EQ(o.part,
                source == "before" ? EarthOrientationPart::kBefore : EarthOrientationPart::kPast)
          << instant;
      EXPECT_EQ(o.dut1, 0) << instant;
      EXPECT_EQ(o.x, 0) << instant;
      EXPECT_EQ(o.y, 0) << instant;
      continue;
    }
    EXPECT_TRUE(o.FromTable()) << instant;
    EXPECT_NEAR(o.dut1, table.Number(row, "dut1"), 2e-9) << instant;
    EXPECT_NEAR(o.x, table.Number(row, "x"), 2e-9) << instant;
    EXPECT_NEAR(o.y, table.Number(row, "y"), 2e-9) << instant;
  }
}

// The edges of the built-in table, with the file's own rows as the values.
TEST(EarthOrientationTable, EdgesOfTheBuiltInTable) {
  struct Case {
    const char* name;
    int mjd;
    double fraction;
    EarthOrientationPart part;
    double dut1, x, y;  // the file's row (final values in 1973, rapid ones in 2026-2027)
  };
  const Case cases[] = {
      {"first day", 41684, 0, EarthOrientationPart::kObserved, 0.8075, 0.143, 0.137},
      {"a second before it", 41683, 86399.0 / 86400, EarthOrientationPart::kBefore, 0, 0, 0},
      {"last observed day", 61265, 0, EarthOrientationPart::kObserved, 0.0111537, 0.223007,
       0.356260},
      {"first predicted day", 61266, 0, EarthOrientationPart::kPredicted, 0.0104492, 0.223112,
       0.355486},
      {"last day", 61638, 0, EarthOrientationPart::kPredicted, -0.0683654, 0.269050, 0.372959},
      {"a second past it", 61638, 1.0 / 86400, EarthOrientationPart::kPast, 0, 0, 0},
      {"a year past it", 62003, 0.5, EarthOrientationPart::kPast, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const EarthOrientation o = BuiltIn().At(kMjd0 + c.mjd, c.fraction);
    EXPECT_EQ(o.part, c.part) << c.name;
    EXPECT_NEAR(o.dut1, c.dut1, 1e-12) << c.name;
    EXPECT_NEAR(o.x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(o.y, c.y, 1e-12) << c.name;
  }
  // Halfway from the last observed day to the first predicted one is a prediction.
  EXPECT_EQ(BuiltIn().At(kMjd0 + 61265, 0.5).part, EarthOrientationPart::kPredicted);
  EXPECT_EQ(BuiltIn().name(), "IERS finals2000A");
  EXPECT_EQ(BuiltIn().Date(), "2026-08-13");
  EXPECT_EQ(EarthOrientationText(BuiltIn(), EarthOrientationPart::kObserved),
            "IERS finals2000A 2026-08-13 observed");
  EXPECT_EQ(EarthOrientationText(BuiltIn(), EarthOrientationPart::kBefore),
            "none: before the table, DUT1 0, no polar motion");
  // Radians as eraApco takes them.
  EarthOrientation o;
  o.x = 1;
  o.y = -0.5;
  EXPECT_DOUBLE_EQ(o.xp(), 4.84813681109536e-6);
  EXPECT_DOUBLE_EQ(o.yp(), -2.42406840554768e-6);
}

// A user's file in the IERS layout reads to the same days as the built-in table, which was
// written from the same file by another reader (scripts/make-earth-orientation): the final
// values in 1973, the rapid ones from observed to predicted in 2026, the empty days at the end.
TEST(EarthOrientationTable, ReadsTheIersLayoutAsTheBuiltInTable) {
  for (const char* name :
       {"finals2000A-1973.all", "finals2000A-2026.all", "finals2000A-2027.all"}) {
    const auto table = EarthOrientationTable::Read(Fixture(name), name, nullptr);
    EXPECT_EQ(table->name(), "IERS finals2000A") << name;
    ASSERT_FALSE(table->days().empty()) << name;
    for (const EarthOrientationDay& day : table->days()) {
      const EarthOrientationDay& built =
          BuiltIn().days()[static_cast<std::size_t>(day.mjd - BuiltIn().days().front().mjd)];
      EXPECT_EQ(day.mjd, built.mjd) << name;
      EXPECT_EQ(day.observed, built.observed) << name << " " << day.mjd;
      EXPECT_NEAR(day.x, built.x, 1e-12) << name << " " << day.mjd;
      EXPECT_NEAR(day.y, built.y, 1e-12) << name << " " << day.mjd;
      EXPECT_NEAR(day.dut1, built.dut1, 1e-12) << name << " " << day.mjd;
    }
  }
  // The end's empty days are left out; windows line ends and the IAU 1980 table's name.
  EXPECT_EQ(
      EarthOrientationTable::Read(Fixture("finals2000A-2027.all"), "x", nullptr)->days().size(),
      3u);
  std::string crlf;
  for (char c : Fixture("finals2000A-2026.all"))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto windows = EarthOrientationTable::Read(crlf, "downloads/finals.all", nullptr);
  EXPECT_EQ(windows->name(), "IERS finals");
  EXPECT_EQ(windows->days().size(), 8u);
  EXPECT_EQ(windows->Date(), "2026-08-13");
  // Old Macintosh line ends (CR alone): the same days, not the first alone.
  std::string cr = Fixture("finals2000A-2026.all");
  std::replace(cr.begin(), cr.end(), '\n', '\r');
  EXPECT_EQ(EarthOrientationTable::Read(cr, "x", nullptr)->days().size(), 8u);
  // A byte order mark in front, and a whole last line without its line end.
  std::string marked = "\xEF\xBB\xBF" + Fixture("finals2000A-2026.all");
  marked.pop_back();
  EXPECT_EQ(EarthOrientationTable::Read(marked, "x", nullptr)->days().size(), 8u);
}

// A short table (finals2000A.data, finals2000A.daily) takes its earlier days from the built-in
// one, so that its years stay covered.
TEST(EarthOrientationTable, ShortTableKeepsTheEarlierDays) {
  const auto table =
      EarthOrientationTable::Read(Fixture("finals2000A-2026.all"), "finals2000A.data", &BuiltIn());
  const EarthOrientation early = table->At(kMjd0 + 47584, 0.25);
  const EarthOrientation built = BuiltIn().At(kMjd0 + 47584, 0.25);
  EXPECT_EQ(early.part, EarthOrientationPart::kObserved);
  EXPECT_EQ(early.dut1, built.dut1);
  EXPECT_EQ(early.x, built.x);
  // Its own end ends it: 2026-08-18 is its last day.
  EXPECT_EQ(table->At(kMjd0 + 61270, 0.5).part, EarthOrientationPart::kPast);
  EXPECT_EQ(table->At(kMjd0 + 61269, 0.5).part, EarthOrientationPart::kPredicted);
}

// Replaces columns first..last (from 1) of line `line` (from 1) of a text.
std::string Spoiled(std::string text, int line, std::size_t first, const std::string& with) {
  std::size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
  text.replace(at + first - 1, with.size(), with);
  return text;
}

// A damaged or foreign file is refused, naming the file and the line.
TEST(EarthOrientationTable, RefusesDamagedAndForeignFiles) {
  const std::string good = Fixture("finals2000A-2026.all");
  const std::string truncated = good.substr(0, good.find('\n', good.find('\n') + 1) + 64);
  // A download stopped past the rapid values, within the final ones.
  const std::string cutInFinals = good.substr(0, good.find('\n', good.find('\n') + 1) + 101);
  struct Case {
    const char* name;
    std::string text;
    const char* where;   // the message's beginning
    const char* reason;  // a word of its reason
  };
  const Case cases[] = {
      {"the leap-second file",
       "#  Value of TAI-UTC in second valid beetween the initial value until\n"
       "    41317.0    1  1 1972       10\n",
       "f, line 1: ", "not a day"},
      {"a web page", "<!DOCTYPE html>\n<html><body>Not found</body></html>\n",
       "f, line 1: ", "not a day"},
      {"MJD of another day", Spoiled(good, 3, 8, "61200.00"), "f, line 3: ", "MJD"},
      {"a day missing",
       good.substr(0, good.find('\n') + 1) + good.substr(good.find('\n', good.find('\n') + 1) + 1),
       "f, line 2: ", "follow"},
      {"a flag of neither", Spoiled(good, 4, 17, "X"), "f, line 4: ", "flag"},
      {"a value not a number", Spoiled(good, 5, 59, "0.01x1537"), "f, line 5: ", "number"},
      {"UT1 - UTC of 3 s", Spoiled(good, 2, 59, "3.0114589"), "f, line 2: ", "beyond"},
      {"observed after predicted", Spoiled(Spoiled(good, 7, 17, "I"), 7, 58, "I"),
       "f, line 7: ", "observed"},
      {"cut off in a value", truncated, "f, line 3: ", "ends within"},
      {"cut off before the final values", cutInFinals, "f, line 3: ", "ends within"},
      {"values after the end", Fixture("finals2000A-2027.all") + "27 825 61642.00 I  0.1\n",
       "f, line 7: ", "after a day without"},
      {"empty", "", "f: ", "no day"},
      {"only the empty days", good.substr(0, 15) + "\n", "f: ", "no day"},
  };
  for (const Case& c : cases) {
    try {
      EarthOrientationTable::Read(c.text, "f", &BuiltIn());
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const EarthOrientationFileError& error) {
      const std::string what = error.what();
      EXPECT_EQ(what.rfind(c.where, 0), 0u) << c.name << ": " << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << c.name << ": " << what;
      EXPECT_EQ(error.file(), "f");
    }
  }
  EXPECT_THROW(EarthOrientationTable::ReadFile("/nonexistent/finals2000A.all", nullptr),
               EarthOrientationFileError);
}

// The data folder: a newer table there is taken, an older one or a damaged one is not (the
// damaged one reported), and without one the built-in table stays.
TEST(ChooseEarthOrientation, TakesANewerTableFromTheFolder) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "azimira-choose-earth-orientation";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  };
  EXPECT_EQ(ChooseEarthOrientation(folder).table.get(), &BuiltIn());
  EXPECT_EQ(ChooseEarthOrientation(folder / "missing").table.get(), &BuiltIn());

  // Older: observed to the same day, predicted to 2026-08-18 only.
  write("finals2000A.data", Fixture("finals2000A-2026.all"));
  EXPECT_EQ(ChooseEarthOrientation(folder).table.get(), &BuiltIn());

  // Newer: 2026-08-14 and 15 observed since.
  std::string newer = Fixture("finals2000A-2026.all");
  for (int line : {4, 5}) newer = Spoiled(Spoiled(newer, line, 17, "I"), line, 58, "I");
  write("finals.all", newer);
  EarthOrientationChoice choice = ChooseEarthOrientation(folder);
  EXPECT_EQ(choice.table->Date(), "2026-08-15");
  EXPECT_EQ(choice.table->name(), "IERS finals");
  EXPECT_EQ(choice.table->file(), (folder / "finals.all").string());
  EXPECT_TRUE(choice.refused.empty());

  // Damaged: refused with its line, and the newer one still taken.
  write("finals2000A.all", Spoiled(Fixture("finals2000A-2026.all"), 2, 8, "12345.00"));
  choice = ChooseEarthOrientation(folder);
  EXPECT_EQ(choice.table->Date(), "2026-08-15");
  ASSERT_EQ(choice.refused.size(), 1u);
  EXPECT_EQ(choice.refused[0].line(), 2);
  EXPECT_EQ(choice.refused[0].file(), (folder / "finals2000A.all").string());
  std::filesystem::remove_all(folder);
}

// The precise sun takes the orientation from the table: before 1973 none (as DUT1 0 and no
// polar motion), a given DUT1 in place of the table's with the table's pole, and UT1 running
// on smoothly through a leap second.
TEST(ComputePreciseSun, TakesTheEarthOrientationFromTheTable) {
  PreciseObservation o;
  o.year = 2016, o.month = 12, o.day = 31, o.hour = 12, o.minute = 0, o.second = 0;
  o.utcOffsetHours = 0;
  o.latitude = -33.9, o.longitude = 18.4;  // Cape Town
  const PrecisePosition fromTable = ComputePreciseSun(o);
  EXPECT_EQ(fromTable.earthOrientation.part, EarthOrientationPart::kObserved);
  EXPECT_NEAR(fromTable.earthOrientation.dut1, -0.408231245, 2e-9);
  EXPECT_NEAR(fromTable.earthOrientation.x, 0.080884005, 2e-9);

  o.dut1 = 0.3;
  const PrecisePosition given = ComputePreciseSun(o);
  EXPECT_EQ(given.earthOrientation.dut1, 0.3);
  EXPECT_EQ(given.earthOrientation.x, fromTable.earthOrientation.x);
  EXPECT_EQ(given.earthOrientation.part, EarthOrientationPart::kObserved);

  o.year = 1972, o.month = 6, o.day = 30;
  o.dut1.reset();
  const PrecisePosition before = ComputePreciseSun(o);
  EXPECT_EQ(before.earthOrientation.part, EarthOrientationPart::kBefore);
  o.dut1 = 0;
  o.earthOrientation = EarthOrientationTable::Read(Fixture("finals2000A-2026.all"), "f", nullptr);
  const PrecisePosition none = ComputePreciseSun(o);  // outside that table too
  EXPECT_EQ(before.azimuth, none.azimuth);
  EXPECT_EQ(before.altitude, none.altitude);

  // Half-second steps of UTC through 2016-12-31 23:59:60 move the sun alike, the leap second
  // included: each is half a second of UT1 (about 0.0019 degrees here; a second of UT1 lost or
  // gained at the step would show as 0.004).
  o = PreciseObservation();
  o.utcOffsetHours = 0;
  o.latitude = -33.9, o.longitude = 150;  // morning in eastern Australia
  std::vector<double> azimuths;
  for (const double second : {58.5, 59.0, 59.5, 60.0, 60.5, 61.0, 61.5}) {
    const bool late = second >= 61;
    o.year = late ? 2017 : 2016, o.month = late ? 1 : 12, o.day = late ? 1 : 31;
    o.hour = late ? 0 : 23, o.minute = late ? 0 : 59, o.second = late ? second - 61 : second;
    azimuths.push_back(ComputePreciseSun(o).azimuth);
  }
  for (std::size_t i = 1; i + 1 < azimuths.size(); ++i) {
    EXPECT_NEAR(azimuths[i + 1] - azimuths[i], azimuths[i] - azimuths[i - 1], 1e-6) << i;
  }
}

// ERFA's "dubious year": before 1960, where UTC is not defined, and past the years its
// table of leap seconds is sure of.
TEST(ComputePreciseSun, MarksDubiousYears) {
  struct Case {
    int year;
    int month;
    int day;
    bool dubious;
  };
  // The last day before 1960 too, though ERFA's eraUtctai answers for the day after it.
  for (const Case c : {Case{1955, 6, 1, true}, Case{1959, 12, 31, true}, Case{1960, 1, 1, false},
                       Case{1960, 6, 1, false}, Case{2026, 6, 1, false}, Case{2035, 6, 1, true}}) {
    PreciseObservation o;
    o.year = c.year, o.month = c.month, o.day = c.day, o.hour = 12;
    EXPECT_EQ(ComputePreciseSun(o).dubiousYear, c.dubious) << c.year << "-" << c.month;
  }
}

}  // namespace
}  // namespace azimira
