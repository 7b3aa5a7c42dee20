// SPDX-License-Identifier: MIT
// The field book's file round trip and the files it refuses.
#include "book_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "entry_text.h"
#include "sample_book.h"
#include "station_quantities.h"

namespace azimira::fieldbook {
namespace {

TEST(BookFile, RoundTripKeepsEveryValue) {
  const FieldBook book = SampleBook();
  const std::string text = WriteBookJson(book);
  const LoadResult back = ReadBookJson(text);
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_EQ(back.book, book);
  EXPECT_NE(text.find("\"version\": 2"), std::string::npos);  // it has a tilt
  EXPECT_NE(text.find("\"clockTime\": \"10:06:13.54\""), std::string::npos);
  EXPECT_NE(text.find("\"clockTyped\": \"10 06 13.54\""), std::string::npos);
  EXPECT_NE(text.find("\"referenceTyped\": \"190.2000\""), std::string::npos);
  EXPECT_NE(text.find("\"readingConvention\": \"ddd.mmss\""), std::string::npos);
  EXPECT_EQ(WriteBookJson(back.book), text);
}

// A station without a DUT1 (from the Earth orientation table) has none in the file, and a file
// without one reads so.
TEST(BookFile, NoDut1IsNoneInTheFile) {
  FieldBook book = SampleBook();
  book.station.dut1.reset();
  const std::string text = WriteBookJson(book);
  EXPECT_EQ(text.find("dut1"), std::string::npos) << text;
  const LoadResult back = ReadBookJson(text);
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_FALSE(back.book.station.dut1);
  EXPECT_EQ(back.book, book);
  EXPECT_EQ(ReadBookJson(WriteBookJson(SampleBook())).book.station.dut1, 0.03);
}

TEST(BookFile, ATimeJustBeforeMidnightIsWrittenAsOneThatReadsBack) {
  FieldBook book = SampleBook();
  book.pointings[0].clock = ReadClockEntry("23:59:59.99999999");
  const LoadResult back = ReadBookJson(WriteBookJson(book));
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_NEAR(*back.book.pointings[0].clock.value, 86399.999999, 1e-9);
  EXPECT_EQ(back.book.pointings[0].clock.typed, "23:59:59.99999999");
}

// A book is written in the oldest layout that holds it, so that older programs open it; what
// they would take wrongly or refuse as damaged makes it the second.
TEST(BookFile, TheLayoutIsTheOldestThatHoldsTheBook) {
  FieldBook book = SampleBook();
  book.pointings[2].tilt = {};
  EXPECT_EQ(FileVersionOf(book), 1);
  const struct {
    const char* name;
    std::function<void(Pointing&)> change;
  } second[] = {
      {"a tilt", [](Pointing& p) { p.tilt = ReadTiltEntry("0"); }},
      {"a draft", [](Pointing& p) { p.sun = {}; }},
      {"an unreadable entry", [](Pointing& p) { p.clock = ReadClockEntry("25:00"); }},
      {"a proposed reading",
       [](Pointing& p) {
         p.reference = {};
         p.proposedReference = 10;
       }},
  };
  for (const auto& c : second) {
    FieldBook changed = book;
    c.change(changed.pointings[1]);
    EXPECT_EQ(FileVersionOf(changed), 2) << c.name;
    const LoadResult back = ReadBookJson(WriteBookJson(changed));
    ASSERT_TRUE(back.ok()) << c.name << ": " << back.error.detail;
    EXPECT_EQ(back.book, changed) << c.name;
  }
}

// Polaris needs no new layout: a program that knows only the sun refuses the name as a
// target it does not know, and says which it takes, rather than reading the star as a sun.
TEST(BookFile, APolarisPointingKeepsTheFirstLayout) {
  FieldBook book = SampleBook();
  book.pointings[2].tilt = {};
  book.pointings[1].target = Target::Polaris;
  const std::string text = WriteBookJson(book);
  EXPECT_EQ(FileVersionOf(book), 1);
  EXPECT_NE(text.find("\"target\": \"polaris\""), std::string::npos) << text;
  const LoadResult back = ReadBookJson(text);
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_EQ(back.book, book);

  std::string moon = text;
  moon.replace(moon.find("\"polaris\""), 9, "\"moon\"");
  const LoadError refused = ReadBookJson(moon).error;
  EXPECT_EQ(refused.kind, LoadError::Kind::BadValue);
  EXPECT_EQ(refused.member, "target");
  EXPECT_EQ(refused.pointing, 2);
  EXPECT_EQ(refused.allowed,
            (std::vector<std::string>{"centre", "left-limb", "right-limb", "polaris"}));
}

// A file of the first layout, as the program before typed entries wrote it: the values are
// taken, the texts are those of the values, and its readings were read as decimal degrees.
TEST(BookFile, ReadsTheFirstLayout) {
  const std::string text = R"({
    "format": "azimira-fieldbook", "version": 1, "date": "2025-11-12",
    "ephemeris": "precise", "toleranceSeconds": 30.0,
    "station": {"siteName": "T-12", "latitude": 36.1, "longitude": 140.1, "zone": 9},
    "pointings": [{"clockTime": "09:31:12.4", "face": "left", "target": "left-limb",
                   "referenceReading": 0.005833333333333334, "sunReading": 263.17083333333335,
                   "excluded": false, "reason": ""}]})";
  const LoadResult r = ReadBookJson(text);
  ASSERT_TRUE(r.ok()) << r.error.detail;
  EXPECT_EQ(r.book.station.readings, ReadingConvention::DecimalDegrees);
  const Pointing& p = r.book.pointings[0];
  EXPECT_EQ(p.clock.typed, "09:31:12.4");
  EXPECT_EQ(p.reference.typed, "0°00′21″");
  EXPECT_EQ(p.sun.typed, "263°10′15″");
  EXPECT_EQ(*p.reference.value, 0.005833333333333334);
  EXPECT_TRUE(IsComplete(p));
  // The first layout has every reading: one missing is damage.
  std::string cut = text;
  cut.erase(cut.find("\"sunReading\""), std::string("\"sunReading\": 263.17083333333335,").size());
  const LoadResult missing = ReadBookJson(cut);
  EXPECT_EQ(missing.error.kind, LoadError::Kind::BadValue);
  EXPECT_EQ(missing.error.member, "sunReading");
  EXPECT_EQ(missing.error.problem, LoadError::Problem::Missing);
  EXPECT_EQ(missing.error.pointing, 1);
}

// A first-layout reading off the 0.01″ of its text (0.06″ for 0.0634″), or of 360°, whose text
// reads as 0°, is written with that text beside the value, and the file written opens again:
// the text is the value's to within the text's last digit and around the circle, which is no
// contradiction.
TEST(BookFile, AFirstLayoutBookSavedOpensAgain) {
  const LoadResult first = ReadBookJson(R"({
    "format": "azimira-fieldbook", "version": 1, "date": "2025-11-12",
    "ephemeris": "precise", "toleranceSeconds": 30.0,
    "station": {"siteName": "T-12", "latitude": 36.1, "longitude": 140.1, "zone": 9},
    "pointings": [{"clockTime": "09:45:06.1", "face": "right", "target": "centre",
                   "referenceReading": 315.0000176201394, "sunReading": 221.98055555555555,
                   "excluded": false, "reason": ""},
                  {"clockTime": "09:46:06.1", "face": "left", "target": "centre",
                   "referenceReading": 360.0, "sunReading": 41.9, "excluded": false,
                   "reason": ""}]})");
  ASSERT_TRUE(first.ok()) << first.error.detail;
  EXPECT_EQ(first.book.pointings[0].reference.typed, "315°00′00.06″");
  EXPECT_EQ(first.book.pointings[1].reference.typed, "0°00′00″");
  const std::string written = WriteBookJson(first.book);
  const LoadResult again = ReadBookJson(written);
  ASSERT_TRUE(again.ok()) << again.error.detail;
  EXPECT_EQ(*again.book.pointings[0].reference.value, 315.0000176201394);
  EXPECT_EQ(WriteBookJson(again.book), written);
}

TEST(BookFile, TheRecoveryCopyCarriesItsFilesPath) {
  const FieldBook book = SampleBook();
  const RecoveryResult r =
      ReadRecoveryJson(WriteRecoveryJson(book, "/home/山田/T-12.azfb.json", "2026-03-10 10:05"));
  ASSERT_TRUE(r.load.ok()) << r.load.error.detail;
  EXPECT_EQ(r.load.book, book);
  EXPECT_EQ(r.path, "/home/山田/T-12.azfb.json");
  EXPECT_EQ(r.time, "2026-03-10 10:05");
  // A recovery copy opens as a book too.
  EXPECT_TRUE(ReadBookJson(WriteRecoveryJson(book, "", "")).ok());
}

struct RefusedCase {
  const char* name;
  std::string text;
  LoadError::Kind kind;
  const char* detail;  // a part of the detail that says where
  const char* member;  // the member at fault, for BadValue
  int pointing;
};

TEST(BookFile, RefusesDamagedAndNewerFiles) {
  const std::string good = WriteBookJson(SampleBook());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  // The first pointing's member `name` given the value `to`.
  auto member = [&](const std::string& name, const std::string& to) {
    std::string t = good;
    const size_t at = t.find("\"" + name + "\": ");
    EXPECT_NE(at, std::string::npos) << name;
    const size_t start = at + name.size() + 4;
    return t.replace(start, t.find_first_of(",\n", start) - start, to);
  };
  using Kind = LoadError::Kind;
  const RefusedCase cases[] = {
      {"cut short", good.substr(0, good.size() / 2), Kind::NotJson, "parse error", "", 0},
      {"empty", "", Kind::NotJson, "parse error", "", 0},
      {"number beyond a double", replaced("\"height\": 67.5", "\"height\": 6e4444"), Kind::NotJson,
       "number overflow", "", 0},
      {"another JSON", "{\"type\": \"FeatureCollection\"}", Kind::NotFieldBook, "", "", 0},
      {"a list", "[1, 2]", Kind::NotFieldBook, "", "", 0},
      {"newer version", replaced("\"version\": 2", "\"version\": 3"), Kind::NewerVersion,
       "version 3", "", 0},
      {"version as text", replaced("\"version\": 2", "\"version\": \"2\""), Kind::BadValue,
       "version", "version", 0},
      {"unknown face", replaced("\"face\": \"right\"", "\"face\": \"up\""), Kind::BadValue,
       "pointing 2: face", "face", 2},
      {"bad time", member("clockTime", "\"25:05:12\""), Kind::BadValue, "pointing 1: clockTime",
       "clockTime", 1},
      {"reading as text", member("sunReading", "\"100\""), Kind::BadValue, "pointing 1: sunReading",
       "sunReading", 1},
      {"tilt beyond the compensator", member("tilt", "700"), Kind::BadValue, "pointing 3: tilt",
       "tilt", 3},
      {"no such date", replaced("2025-03-20", "2025-02-30"), Kind::BadValue, "date", "date", 0},
      // Once taken as the 20th, the rest of the text dropped without a word.
      {"a time after the date", replaced("2025-03-20", "2025-03-20T09:30"), Kind::BadValue, "date",
       "date", 0},
      {"a second date", replaced("2025-03-20", "2025-03-20-21"), Kind::BadValue, "date", "date", 0},
      {"latitude out of range", replaced("\"latitude\": 36.1043", "\"latitude\": 96.1"),
       Kind::BadValue, "latitude", "latitude", 0},
      {"zone 20", replaced("\"zone\": 9", "\"zone\": 20"), Kind::BadValue, "zone", "zone", 0},
      {"DUT1 as text", replaced("\"dut1\": 0.03", "\"dut1\": \"\""), Kind::BadValue, "dut1", "dut1",
       0},
      {"unknown convention", replaced("\"ddd.mmss\"", "\"grads\""), Kind::BadValue,
       "readingConvention", "readingConvention", 0},
      {"unknown ephemeris", replaced("\"built-in\"", "\"moon\""), Kind::BadValue, "ephemeris",
       "ephemeris", 0},
      {"a date not written out", replaced("2025-03-20", " 2025-3-20"), Kind::BadValue, "date",
       "date", 0},
      // Which of two values is meant cannot be told: nothing is taken.
      {"a member given twice",
       replaced("\"face\": \"right\"", "\"face\": \"right\", \"face\": \"left\""), Kind::BadValue,
       "pointing 2: face is given twice", "face", 2},
      {"a station member given twice", replaced("\"zone\": 9", "\"zone\": 9, \"zone\": 10"),
       Kind::BadValue, "zone is given twice", "zone", 0},
      // The text printed as the record and the value reduced must be the same reading.
      {"a typed reading that is not its value", member("sunTyped", "\"100 00 00\""), Kind::BadValue,
       "pointing 1: sunTyped does not read as sunReading", "sunTyped", 1},
      {"a typed time that is not its value", member("clockTyped", "\"10:00:00\""), Kind::BadValue,
       "pointing 1: clockTyped does not read as clockTime", "clockTyped", 1},
      {"a typed reading that cannot be read", member("referenceTyped", "\"abc\""), Kind::BadValue,
       "pointing 1: referenceTyped", "referenceTyped", 1},
  };
  for (const auto& c : cases) {
    const LoadResult r = ReadBookJson(c.text);
    EXPECT_EQ(r.error.kind, c.kind) << c.name;
    EXPECT_NE(r.error.detail.find(c.detail), std::string::npos) << c.name << ": " << r.error.detail;
    EXPECT_EQ(r.error.member, c.member) << c.name;
    EXPECT_EQ(r.error.pointing, c.pointing) << c.name;
    EXPECT_EQ(r.book, FieldBook()) << c.name;  // nothing half read is handed out
  }
  EXPECT_EQ(ReadBookJson(replaced("\"version\": 2", "\"version\": 7")).error.version, 7);
  EXPECT_TRUE(
      ReadBookJson(replaced("\"latitude\": 36.1043", "\"latitude\": 96.1")).error.inStation);
  EXPECT_TRUE(ReadBookJson(replaced("\"zone\": 9", "\"zone\": 9, \"zone\": 9")).error.inStation);
  // The same member in different objects is no duplicate.
  EXPECT_TRUE(ReadBookJson(good).ok());
  // Where the JSON stops: the line and the column, counting characters, not bytes.
  const LoadError cut = ReadBookJson("{\n  \"format\": \"観測\" x").error;
  EXPECT_EQ(cut.line, 2);
  EXPECT_EQ(cut.column, 18);  // the x
}

// The file takes each station quantity exactly within the station table's limits, which the
// window and the models hold it to as well, so a value a file gives can be typed back.
TEST(BookFile, TakesEachStationQuantityWithinTheTablesLimits) {
  using Value = double& (*)(Station&);
  const struct {
    Quantity quantity;
    Value value;
    const char* member;
  } members[] = {
      {Quantity::kLatitude, [](Station& s) -> double& { return s.latitude; }, "latitude"},
      {Quantity::kLongitude, [](Station& s) -> double& { return s.longitude; }, "longitude"},
      {Quantity::kHeight, [](Station& s) -> double& { return s.height; }, "height"},
      {Quantity::kTemperature, [](Station& s) -> double& { return s.temperature; }, "temperature"},
      {Quantity::kPressure, [](Station& s) -> double& { return s.pressure; }, "pressure"},
      {Quantity::kClockCorrection, [](Station& s) -> double& { return s.clockCorrection; },
       "clockCorrection"},
      {Quantity::kDut1, [](Station& s) -> double& { return s.dut1.emplace(); }, "dut1"},
      {Quantity::kUtcOffset, [](Station& s) -> double& { return s.utcOffsetHours; },
       "utcOffsetHours"},
  };
  for (const auto& m : members) {
    const QuantityLimits& limits = LimitsOf(m.quantity);
    for (const double edge : {limits.lowest, limits.highest}) {
      FieldBook book = SampleBook();
      m.value(book.station) = edge;
      LoadResult r = ReadBookJson(WriteBookJson(book));
      EXPECT_EQ(r.error.kind, LoadError::Kind::None) << m.member << " " << edge;
      EXPECT_EQ(r.book.station, book.station) << m.member;
    }
    for (const double beyond : {limits.lowest - 0.5, limits.highest + 0.5}) {
      FieldBook book = SampleBook();
      m.value(book.station) = beyond;
      const LoadResult r = ReadBookJson(WriteBookJson(book));
      EXPECT_EQ(r.error.kind, LoadError::Kind::BadValue) << m.member << " " << beyond;
      EXPECT_NE(r.error.detail.find(m.member), std::string::npos) << r.error.detail;
    }
  }
}

TEST(BookFile, UnknownMembersAreIgnored) {
  std::string text = WriteBookJson(SampleBook());
  text.insert(text.find("\"date\""), "\"comment\": {\"any\": [1]},\n  ");
  const LoadResult r = ReadBookJson(text);
  ASSERT_TRUE(r.ok()) << r.error.detail;
  EXPECT_EQ(r.book, SampleBook());
}

}  // namespace
}  // namespace azimira::fieldbook
