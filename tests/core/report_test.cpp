// SPDX-License-Identifier: MIT
#include "report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation_core.h"
#include "worked_cases.h"

namespace azimira {
namespace {

using test_support::WorkedCase;
using test_support::WorkedCaseNamed;

TEST(Report, WorkedCasesGiveTheirLines) {
  for (const WorkedCase& c : test_support::WorkedCases()) {
    SCOPED_TRACE(c.name);
    CoreState state;
    state.date = {c.year, c.month, c.day};
    state.time = {c.hour, c.minute, c.second};
    state.edits = c.edits;
    state.declinationBox = c.declinationBox;
    ASSERT_FALSE(Calculate(state).error);
    EXPECT_EQ(BuildReport(state), c.report);
  }
}

class ReportTest : public testing::Test {
 protected:
  ReportTest() {
    state.date = {2015, 6, 21};
    state.time = {12, 0, 0};
    state.edits = {"35", "40", "0", "139", "45", "0", "0", "0", "0"};
  }

  CoreState state;
};

TEST_F(ReportTest, NineLinesAfterTokyoNoonWithBoxTicked) {
  state.declinationBox = true;
  ASSERT_FALSE(Calculate(state).error);

  EXPECT_EQ(JoinReport(BuildReport(state), "\r\n"), WorkedCaseNamed("tokyo-noon").Report("\r\n"));
}

TEST_F(ReportTest, EightLinesWithBoxUnticked) {
  ASSERT_FALSE(Calculate(state).error);
  const std::vector<std::string> lines = BuildReport(state);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.back(), WorkedCaseNamed("tokyo-noon").report[7]);
}

TEST_F(ReportTest, StarFormComesFromTheLastCalculateNotTheField) {
  state.edits[kLatDeg] = "*35.5";
  state.edits[kRefDeg] = "*-10.25";
  ASSERT_FALSE(Calculate(state).error);

  state.edits[kLatDeg] = "40";  // edited after Calculate
  state.edits[kLonDeg] = "*1";  // not calculated yet: still the three-field form
  const std::vector<std::string> lines = BuildReport(state);
  EXPECT_EQ(lines[2], "緯　度：35.5°");
  EXPECT_EQ(lines[3], "経　度：*1°45′0″");
  EXPECT_EQ(lines[4], "基準点と太陽間の角度：-10.25°");
}

TEST_F(ReportTest, BeforeAnyCalculateUsesFieldsAsTheyStand) {
  state.edits = {"35", "", "", "", "", "", "", "", ""};
  state.time = {7, 5, 9};
  state.date = {987, 1, 2};
  const std::vector<std::string> lines = BuildReport(state);
  const std::vector<std::string> expected = {
      "測定年月日：987年1月2日",   "測定時刻：7時5分9秒",    "緯　度：35°′″",  "経　度：°′″",
      "基準点と太陽間の角度：°′″", "基準点と真北間の角度：", "太陽の方位角：", "太陽の高度："};
  EXPECT_EQ(lines, expected);
}

TEST(JoinReport, PutsTheLineEndAfterEveryLine) {
  EXPECT_EQ(JoinReport({"a", "", "b"}, "\n"), "a\n\nb\n");
  EXPECT_EQ(JoinReport({}, "\r\n"), "");
}

}  // namespace
}  // namespace azimira
