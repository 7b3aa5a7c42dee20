// SPDX-License-Identifier: MIT
// The field book's file round trip, the files it refuses, and the CSV export.
#include "book_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace azimira::fieldbook {
namespace {

FieldBook SampleBook() {
  FieldBook book;
  book.date = {2025, 3, 20};
  book.ephemeris = EphemerisChoice::BuiltIn;
  book.toleranceSeconds = 20;
  Station& s = book.station;
  s.siteName = "つくば 基準点A, 屋上";
  s.latitude = 36.1043;
  s.longitude = 140.0875;
  s.height = 67.5;
  s.zone = 9;
  s.observer = "山田 \"太郎\"";
  s.instrument = "TS-1";
  s.referenceName = "鉄塔";
  s.temperature = 12.5;
  s.pressure = 1008;
  s.clockCorrection = -1.25;
  s.dut1 = 0.03;
  s.utcOffsetHours = 9;
  Pointing a;
  a.clockSeconds = 10 * 3600 + 5 * 60 + 12.34;
  a.referenceReading = 10 + 1 / 3.0;
  a.sunReading = 100.123456789;
  Pointing b = a;
  b.face = Face::Right;
  b.target = Target::RightLimb;
  b.clockSeconds = *ParseClockTime("10:06:13.54");  // as typed
  b.excluded = true;
  b.reason = "雲, 太陽が隠れた";
  Pointing c = a;
  c.target = Target::LeftLimb;
  book.pointings = {a, b, c};
  return book;
}

TEST(BookFile, RoundTripKeepsEveryValue) {
  const FieldBook book = SampleBook();
  const std::string text = WriteBookJson(book);
  const LoadResult back = ReadBookJson(text);
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_EQ(back.book, book);
  EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
  EXPECT_NE(text.find("\"clockTime\": \"10:05:12.34\""), std::string::npos);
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
  book.pointings[0].clockSeconds = *ParseClockTime("23:59:59.99999999");
  const LoadResult back = ReadBookJson(WriteBookJson(book));
  ASSERT_TRUE(back.ok()) << back.error.detail;
  EXPECT_NEAR(back.book.pointings[0].clockSeconds, 86399.999999, 1e-9);
}

struct RefusedCase {
  const char* name;
  std::string text;
  LoadError::Kind kind;
  const char* detail;  // a part of the detail that says where
};

TEST(BookFile, RefusesDamagedAndNewerFiles) {
  const std::string good = WriteBookJson(SampleBook());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  const RefusedCase cases[] = {
      {"cut short", good.substr(0, good.size() / 2), LoadError::Kind::NotJson, "parse error"},
      {"empty", "", LoadError::Kind::NotJson, "parse error"},
      {"number beyond a double", replaced("\"height\": 67.5", "\"height\": 6e4444"),
       LoadError::Kind::NotJson, "number overflow"},
      {"another JSON", "{\"type\": \"FeatureCollection\"}", LoadError::Kind::NotFieldBook, ""},
      {"a list", "[1, 2]", LoadError::Kind::NotFieldBook, ""},
      {"newer version", replaced("\"version\": 1", "\"version\": 2"), LoadError::Kind::NewerVersion,
       "version 2"},
      {"version as text", replaced("\"version\": 1", "\"version\": \"1\""),
       LoadError::Kind::BadValue, "version"},
      {"unknown face", replaced("\"face\": \"right\"", "\"face\": \"up\""),
       LoadError::Kind::BadValue, "pointing 2: face"},
      {"bad time", replaced("10:05:12.34", "25:05:12"), LoadError::Kind::BadValue,
       "pointing 1: clockTime"},
      {"reading as text", replaced("\"sunReading\": 100.123456789", "\"sunReading\": \"100\""),
       LoadError::Kind::BadValue, "pointing 1: sunReading"},
      {"no such date", replaced("2025-03-20", "2025-02-30"), LoadError::Kind::BadValue, "date"},
      {"latitude out of range", replaced("\"latitude\": 36.1043", "\"latitude\": 96.1"),
       LoadError::Kind::BadValue, "latitude"},
      {"zone 20", replaced("\"zone\": 9", "\"zone\": 20"), LoadError::Kind::BadValue, "zone"},
      {"DUT1 as text", replaced("\"dut1\": 0.03", "\"dut1\": \"\""), LoadError::Kind::BadValue,
       "dut1"},
      {"unknown ephemeris", replaced("\"built-in\"", "\"moon\""), LoadError::Kind::BadValue,
       "ephemeris"},
  };
  for (const auto& c : cases) {
    const LoadResult r = ReadBookJson(c.text);
    EXPECT_EQ(r.error.kind, c.kind) << c.name;
    EXPECT_NE(r.error.detail.find(c.detail), std::string::npos) << c.name << ": " << r.error.detail;
    EXPECT_EQ(r.book, FieldBook()) << c.name;  // nothing half read is handed out
  }
  EXPECT_EQ(ReadBookJson(replaced("\"version\": 1", "\"version\": 7")).error.version, 7);
}

TEST(BookFile, UnknownMembersAreIgnored) {
  std::string text = WriteBookJson(SampleBook());
  text.insert(text.find("\"date\""), "\"comment\": {\"any\": [1]},\n  ");
  const LoadResult r = ReadBookJson(text);
  ASSERT_TRUE(r.ok()) << r.error.detail;
  EXPECT_EQ(r.book, SampleBook());
}

TEST(BookCsv, OneRowPerPointingAndTheResults) {
  const FieldBook book = SampleBook();
  const Reduction r = Reduce(book);
  const std::string csv = WriteBookCsv(book, r);
  // A byte order mark first, so that a spreadsheet reads the text as UTF-8.
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  std::istringstream in(csv.substr(3));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0].substr(0, 30), "no,clock_time,true_time,true_d");
  EXPECT_EQ(lines[1].substr(0, 39), "1,10:05:12.340,10:05:11.090,2025-03-20,");
  // A reason with a comma is quoted; the excluded pointing has no deviation.
  EXPECT_NE(lines[2].find(",yes,\"雲, 太陽が隠れた\","), std::string::npos) << lines[2];
  EXPECT_TRUE(lines[4].empty());
  EXPECT_EQ(lines[5], "accepted,2");
  EXPECT_NE(csv.find("mean_bearing_dms,"), std::string::npos);
  EXPECT_NE(csv.find("within_tolerance,"), std::string::npos);
}

TEST(BookCsv, ATrueTimeBeforeMidnightIsOnTheDayBefore) {
  FieldBook book = SampleBook();
  book.date = {2025, 3, 1};
  book.pointings.resize(1);
  book.pointings[0].clockSeconds = 5;
  book.station.clockCorrection = -11639.15;  // 3 h 13 min 59.15 s
  const std::string csv = WriteBookCsv(book, Reduce(book));
  const std::string row = csv.substr(csv.find("\r\n") + 2, 40);
  EXPECT_EQ(row.substr(0, 39), "1,00:00:05.000,20:46:05.850,2025-02-28,") << row;
}

}  // namespace
}  // namespace azimira::fieldbook
