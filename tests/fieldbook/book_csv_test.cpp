// SPDX-License-Identifier: MIT
// The CSV export: a row per pointing, the set's results, quoting and the true date.
#include "book_csv.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sample_book.h"

namespace azimira::fieldbook {
namespace {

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
  // Two accepted pointings on one face: no 対回, unequal faces.
  EXPECT_NE(csv.find("failed_check,unequal_faces left 2 right 0\r\n"
                     "failed_check,too_few_pairs 0\r\n"),
            std::string::npos)
      << csv;
  // The entries as typed follow the computed columns.
  EXPECT_NE(lines[2].find(",10 06 13.54,190.2000,100°07′24.4″,"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(",-12.5,"), std::string::npos) << lines[3];
}

TEST(BookCsv, ADraftHasItsRowWithoutResults) {
  FieldBook book = SampleBook();
  Pointing draft;
  draft.clock = ReadClockEntry("10:09");
  book.pointings.push_back(draft);
  const std::string csv = WriteBookCsv(book, Reduce(book));
  EXPECT_NE(csv.find("\r\n4,10:09:00.000,,,left,centre,,,no,,,,,,,,,,,,,10:09,,,,,,draft,,,\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("drafts,1\r\n"), std::string::npos);
}

TEST(BookCsv, ATrueTimeBeforeMidnightIsOnTheDayBefore) {
  FieldBook book = SampleBook();
  book.date = {2025, 3, 1};
  book.pointings.resize(1);
  book.pointings[0].clock = ReadClockEntry("00:00:05");
  book.station.clockCorrection = -11639.15;  // 3 h 13 min 59.15 s
  const std::string csv = WriteBookCsv(book, Reduce(book));
  const std::string row = csv.substr(csv.find("\r\n") + 2, 40);
  EXPECT_EQ(row.substr(0, 39), "1,00:00:05.000,20:46:05.850,2025-02-28,") << row;
}

}  // namespace
}  // namespace azimira::fieldbook
