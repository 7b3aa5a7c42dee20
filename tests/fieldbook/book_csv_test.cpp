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
