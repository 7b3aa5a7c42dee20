// SPDX-License-Identifier: MIT
#include "calculation_core.h"

#include <gtest/gtest.h>

#include <string>

#include "worked_cases.h"

namespace azimira {
namespace {

using test_support::WorkedCase;
using test_support::WorkedCaseNamed;
using test_support::WorkedCases;

// The window as the case leaves it before Calculate.
CoreState StateOf(const WorkedCase& c) {
  CoreState state;
  state.date = {c.year, c.month, c.day};
  state.time = {c.hour, c.minute, c.second};
  state.edits = c.edits;
  state.declinationBox = c.declinationBox;
  return state;
}

TEST(Calculate, WorkedCasesGiveTheirPanels) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    CoreState state = StateOf(c);
    state.panels[kDeclinationPanel] = "old";
    const CalculationOutcome outcome = Calculate(state);
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(state.panels[kTrueNorthPanel], c.trueNorth);
    EXPECT_EQ(state.panels[kAzimuthPanel], c.azimuth);
    EXPECT_EQ(state.panels[kDeclinationPanel], c.declination);
    EXPECT_EQ(state.panels[kAltitudePanel], c.altitude);
    EXPECT_EQ(outcome.magneticDeclination.has_value(), c.declinationBox);
  }
}

// A window just reset, dated 2015-06-21 12:00:00.
class CalculateTest : public testing::Test {
 protected:
  CalculateTest() {
    state.date = {2015, 6, 21};
    state.time = {12, 0, 0};
  }

  void EnterTokyo() { state.edits = {"35", "40", "0", "139", "45", "0", "0", "0", "0"}; }

  CoreState state;
};

TEST_F(CalculateTest, AllFieldsEmptyWithBoxTicked) {
  state.declinationBox = true;
  const CalculationOutcome outcome = Calculate(state);

  ASSERT_FALSE(outcome.error) << *outcome.error;
  for (const std::string& edit : state.edits) EXPECT_EQ(edit, "0");
  const WorkedCase& c = WorkedCaseNamed("all-empty");
  EXPECT_EQ(state.panels[kTrueNorthPanel], c.trueNorth);
  EXPECT_EQ(state.panels[kAzimuthPanel], c.azimuth);
  EXPECT_EQ(state.panels[kAltitudePanel], c.altitude);
  EXPECT_EQ(state.panels[kDeclinationPanel], c.declination);
  EXPECT_EQ(outcome.trueNorthNeedle, 58.3064);
  EXPECT_EQ(outcome.azimuthNeedle, 58.3064);
}

TEST_F(CalculateTest, TokyoAtNoon) {
  EnterTokyo();
  state.declinationBox = true;
  const CalculationOutcome outcome = Calculate(state);

  ASSERT_FALSE(outcome.error) << *outcome.error;
  const WorkedCase& c = WorkedCaseNamed("tokyo-noon");
  EXPECT_EQ(state.panels[kTrueNorthPanel], c.trueNorth);
  EXPECT_EQ(state.panels[kAzimuthPanel], c.azimuth);
  EXPECT_EQ(state.panels[kAltitudePanel], c.altitude);
  EXPECT_EQ(state.panels[kDeclinationPanel], c.declination);
  ASSERT_TRUE(outcome.azimuth && outcome.trueNorthAngle && outcome.altitude &&
              outcome.magneticDeclination);
  EXPECT_NEAR(*outcome.azimuth, 198.277273, 1e-6);
  EXPECT_EQ(*outcome.trueNorthAngle, *outcome.azimuth);
  EXPECT_NEAR(*outcome.altitude, 77.207565, 1e-6);
  EXPECT_NEAR(*outcome.magneticDeclination, 6.907382, 1e-6);
  EXPECT_EQ(outcome.trueNorthNeedle, 198.2773);
  EXPECT_EQ(outcome.azimuthNeedle, 198.2773);
}

TEST_F(CalculateTest, MorningWithReferenceAngleAndBoxOff) {
  EnterTokyo();
  state.edits[kRefDeg] = "10";
  state.edits[kRefMin] = "30";
  state.time = {9, 30, 0};
  state.panels[kDeclinationPanel] = "old";
  const CalculationOutcome outcome = Calculate(state);

  ASSERT_FALSE(outcome.error) << *outcome.error;
  const WorkedCase& c = WorkedCaseNamed("tokyo-0930");
  EXPECT_EQ(state.panels[kTrueNorthPanel], c.trueNorth);
  EXPECT_EQ(state.panels[kAzimuthPanel], c.azimuth);
  EXPECT_EQ(state.panels[kAltitudePanel], c.altitude);
  EXPECT_EQ(state.panels[kDeclinationPanel], "");
  EXPECT_FALSE(outcome.magneticDeclination);
  EXPECT_EQ(outcome.trueNorthNeedle, 114.4642);
  EXPECT_EQ(outcome.azimuthNeedle, 103.9642);
}

TEST_F(CalculateTest, StarDecimalLatitudeMatchesDegreesMinutesSeconds) {
  EnterTokyo();
  state.declinationBox = true;
  const CalculationOutcome sexagesimal = Calculate(state);
  const auto expectedPanels = state.panels;

  state.edits[kLatDeg] = "*35.666666666666664";
  state.edits[kLatMin] = "not read";
  state.edits[kLatSec] = "";
  const CalculationOutcome decimal = Calculate(state);

  ASSERT_FALSE(decimal.error) << *decimal.error;
  EXPECT_EQ(state.panels, expectedPanels);
  EXPECT_EQ(decimal.azimuth, sexagesimal.azimuth);
  EXPECT_EQ(decimal.altitude, sexagesimal.altitude);
  EXPECT_EQ(decimal.magneticDeclination, sexagesimal.magneticDeclination);
  EXPECT_EQ(state.memo.latitude.firstCharacter, "*");
  EXPECT_EQ(state.memo.latitude.remainder, "35.666666666666664");
  // The seconds field is still filled with "0" even though the star form ignores it.
  EXPECT_EQ(state.edits[kLatSec], "0");
}

TEST_F(CalculateTest, BadMinutesStopsAfterTheDegreesAndKeepsOldPanels) {
  EnterTokyo();
  state.declinationBox = true;
  ASSERT_FALSE(Calculate(state).error);
  const auto previous = state.panels;

  state.edits = {"36", "abc", "", "", "45", "0", "*", "", ""};
  const CalculationOutcome outcome = Calculate(state);

  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(*outcome.error, "'abc' は浮動小数点数ではありません");
  EXPECT_EQ(state.panels[kDeclinationPanel], "");
  EXPECT_EQ(state.panels[kTrueNorthPanel], previous[kTrueNorthPanel]);
  EXPECT_EQ(state.panels[kAzimuthPanel], previous[kAzimuthPanel]);
  EXPECT_EQ(state.panels[kAltitudePanel], previous[kAltitudePanel]);
  const std::array<std::string, 9> filled = {"36", "abc", "0", "0", "45", "0", "*", "0", "0"};
  EXPECT_EQ(state.edits, filled);
  // The memo was taken before reading, from the filled fields.
  EXPECT_EQ(state.memo.latitude.firstCharacter, "3");
  EXPECT_EQ(state.memo.latitude.remainder, "6");
  EXPECT_EQ(state.memo.longitude.firstCharacter, "0");
  EXPECT_EQ(state.memo.referenceAngle.firstCharacter, "*");
  EXPECT_EQ(state.memo.referenceAngle.remainder, "");
  EXPECT_FALSE(outcome.trueNorthAngle || outcome.azimuth || outcome.altitude ||
               outcome.magneticDeclination || outcome.trueNorthNeedle || outcome.azimuthNeedle);
}

// The sun in the zenith: latitude equal to its declination and an hour angle of -5e-12°, where
// the altitude's arcsine is taken of a value that rounds above 1. The azimuth step is done by
// then, so its two panels are new while the altitude keeps the previous one's text.
TEST_F(CalculateTest, AltitudeFaultLeavesTheAzimuthStepsPanels) {
  EnterTokyo();
  state.declinationBox = true;
  ASSERT_FALSE(Calculate(state).error);
  const auto previous = state.panels;

  state.time = {12, 8, 0};
  state.edits = {"23.436183478740876", "", "", "133.40849891314667", "", "", "", "", ""};
  const CalculationOutcome outcome = Calculate(state);

  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(*outcome.error, "不正な浮動小数点数演算命令");
  EXPECT_FALSE(outcome.errorField);
  EXPECT_EQ(state.panels[kTrueNorthPanel], "91°8′39.03″(91.1442)");
  EXPECT_EQ(state.panels[kAzimuthPanel], "91°8′39.03″(91.1442)");
  EXPECT_EQ(state.panels[kAltitudePanel], previous[kAltitudePanel]);
  EXPECT_EQ(state.panels[kDeclinationPanel], "");
  EXPECT_TRUE(outcome.trueNorthAngle && outcome.azimuth);
  EXPECT_FALSE(outcome.altitude || outcome.magneticDeclination || outcome.trueNorthNeedle ||
               outcome.azimuthNeedle);
}

struct FailureRow {
  const char* name;
  std::array<std::string, 9> edits;
  std::string message;
  int field;  // the entry field named as the one at fault
};

class CalculateFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(CalculateFailure, ReportsTheFirstFailure) {
  CoreState state;
  state.date = {2015, 6, 21};
  state.edits = GetParam().edits;
  const CalculationOutcome outcome = Calculate(state);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(*outcome.error, GetParam().message);
  EXPECT_EQ(outcome.errorField, GetParam().field);
  for (const std::string& panel : state.panels) EXPECT_EQ(panel, "");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CalculateFailure,
    testing::Values(FailureRow{"StarAloneInLongitude",
                               {"35", "", "", "*", "", "", "", "", ""},
                               "'' は浮動小数点数ではありません",
                               kLonDeg},
                    FailureRow{"LatitudeBeforeLongitude",
                               {"x", "", "", "y", "", "", "", "", ""},
                               "'x' は浮動小数点数ではありません",
                               kLatDeg},
                    FailureRow{"ReferenceAngleOverflows",
                               {"35", "", "", "139", "", "", "1E499", "", ""},
                               "浮動小数点数のオーバーフロー",
                               kRefDeg},
                    FailureRow{"SecondsOfTheLongitude",
                               {"35", "", "", "139", "45", "4O", "", "", ""},
                               "'4O' は浮動小数点数ではありません",
                               kLonSec},
                    FailureRow{"OverflowNamesTheLargestTerm",
                               {"35", "", "", "139", "", "", "1", "2", "-1E400"},
                               "浮動小数点数のオーバーフロー",
                               kRefSec}),
    [](const testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

TEST_F(CalculateTest, MemoTakesTheFirstCharacterWhole) {
  state.edits[kLatDeg] = "＊35.5";  // fullwidth asterisk: not the decimal form
  const CalculationOutcome outcome = Calculate(state);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(*outcome.error, "'＊35.5' は浮動小数点数ではありません");
  EXPECT_EQ(state.memo.latitude.firstCharacter, "＊");
  EXPECT_EQ(state.memo.latitude.remainder, "35.5");
}

TEST_F(CalculateTest, ResetEmptiesEntriesButKeepsMemoDateAndTime) {
  state.edits[kLatDeg] = "*35.5";
  state.declinationBox = true;
  state.time = {9, 30, 15};
  ASSERT_FALSE(Calculate(state).error);

  ResetEntries(state);

  for (const std::string& edit : state.edits) EXPECT_EQ(edit, "");
  for (const std::string& panel : state.panels) EXPECT_EQ(panel, "");
  EXPECT_FALSE(state.declinationBox);
  EXPECT_EQ(state.memo.latitude.remainder, "35.5");
  EXPECT_EQ(state.date.day, 21);
  EXPECT_EQ(state.time.second, 15);
}

}  // namespace
}  // namespace azimira
