// SPDX-License-Identifier: MIT
// The field book's file round trip and the files it refuses.
#include "book_file.h"

#include <gtest/gtest.h>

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
