// SPDX-License-Identifier: MIT
#include "entry_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace azimira {
namespace {

struct AcceptedRow {
  const char* name;
  std::string text;
  long double value;
};

class AcceptedNumber : public testing::TestWithParam<AcceptedRow> {};

TEST_P(AcceptedNumber, ReadsItsValue) {
  const AcceptedRow& row = GetParam();
  const long double value = ReadNumber(row.text);
  EXPECT_EQ(value, row.value) << "text '" << row.text << "'";
  EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << "text '" << row.text << "'";
}

// 1 + 2^-64 lies exactly halfway between two extended values; a reader that is not
// correctly rounded tips it either way.
const std::string kHalfway = "1.0000000000000000000542101086242752217003726400434970855712890625";

INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedNumber,
    testing::Values(
        AcceptedRow{"BlanksAndPlus", " +1.5 ", 1.5L}, AcceptedRow{"LoneSeparatorIsZero", ".", 0.0L},
        AcceptedRow{"SignedLoneSeparator", "-.", -0.0L},
        AcceptedRow{"NoFractionDigits", "5.", 5.0L}, AcceptedRow{"NoIntegerDigits", ".25", 0.25L},
        AcceptedRow{"NegativeZero", "-0", -0.0L},
        AcceptedRow{"ExponentWithoutDigitsIsZero", "1E", 1.0L},
        AcceptedRow{"ExponentSignWithoutDigits", "1e+", 1.0L},
        AcceptedRow{"LowerCaseNegativeExponent", "25e-1", 2.5L},
        AcceptedRow{"ExponentBelowTheLimitBeforeItsLastDigit", "1E499", 1e499L},
        AcceptedRow{"ExponentReachesTheLimit", "1e500", 1e500L},
        AcceptedRow{"NegativeExponentReachesTheLimit", "-1e500", -1e500L},
        AcceptedRow{"ExponentNearTheExtendedMaximum", "1e4932", 1e4932L},
        AcceptedRow{"ZeroWithTheLargestExponent", "0e4999", 0.0L},
        AcceptedRow{"ExponentReachesTheLimitBelowZero", "1e-500", 1e-500L},
        AcceptedRow{"LargestNegativeExponentUnderflowsToZero", "1e-4999", 0.0L},
        AcceptedRow{"LeadingZeroInExponent", "1E0499", 1e499L},
        AcceptedRow{"TinyValueKept", "1E-499", 1e-499L},
        AcceptedRow{"ExtendedNotDoubleRounding", "0.1", 0.1L},
        AcceptedRow{"HalfwayRoundsToEven", kHalfway, 1.0L},
        AcceptedRow{"JustAboveHalfwayRoundsUp", kHalfway + "1", 1.0L + 0x1p-63L},
        AcceptedRow{"LongDigitRunBelowUnderflow", "0." + std::string(5000, '0') + "1", 0.0L}),
    [](const testing::TestParamInfo<AcceptedRow>& info) { return std::string(info.param.name); });

struct RejectedRow {
  const char* name;
  std::string text;
};

class RejectedNumber : public testing::TestWithParam<RejectedRow> {};

TEST_P(RejectedNumber, FailsNamingTheTextAsTyped) {
  const RejectedRow& row = GetParam();
  try {
    ReadNumber(row.text);
    FAIL() << "accepted '" << row.text << "'";
  } catch (const EntryError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + row.text + "' は浮動小数点数ではありません");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, RejectedNumber,
    testing::Values(
        RejectedRow{"Empty", ""}, RejectedRow{"BlanksOnly", "   "}, RejectedRow{"LonePlus", "+"},
        RejectedRow{"LoneMinus", "-"}, RejectedRow{"StartsWithExponent", "E5"},
        RejectedRow{"LargestExponentBeyondTheExtendedRange", "1E4999"},
        RejectedRow{"ExponentLeavesItsLastDigitOver", "1E5000"},
        RejectedRow{"ExponentLeavesDigitsOver", "1E49999"}, RejectedRow{"TwoSeparators", "1.2.3"},
        RejectedRow{"CommaUnderFullStopSetting", "1,5"}, RejectedRow{"LeadingTab", "\t1"},
        RejectedRow{"TrailingTab", "1\t"}, RejectedRow{"IdeographicSpace", "\u30001"},
        RejectedRow{"FullwidthDigit", "\uFF11"}, RejectedRow{"BlankInside", "1 2"},
        RejectedRow{"BlankBeforeExponent", "1 e5"}, RejectedRow{"DoubleSign", "+-1"},
        RejectedRow{"Hexadecimal", "0x10"}, RejectedRow{"Infinity", "inf"},
        RejectedRow{"NotANumber", "nan"}, RejectedRow{"TrailingLetter", "12a"},
        RejectedRow{"BeyondExtendedRange", "1" + std::string(4500, '0') + "E499"},
        RejectedRow{"NegativeBeyondExtendedRange", "-1" + std::string(4500, '0') + "E499"}),
    [](const testing::TestParamInfo<RejectedRow>& info) { return std::string(info.param.name); });

TEST(ReadNumberSeparator, UsesTheSeparatorPassedIn) {
  EXPECT_EQ(ReadNumber("1,5", ","), 1.5L);
  EXPECT_EQ(ReadNumber(",", ","), 0.0L);
  EXPECT_THROW(ReadNumber("1.5", ","), EntryError);
}

// Texts of up to 19 digits take a short route; they must read exactly as the C library's
// correctly rounded reader reads them, whatever the split between integer and fraction.
TEST(ReadNumberValue, ShortTextsReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 50000; ++i) {
    const int length = 1 + static_cast<int>(random() % 19);
    std::string digits;
    for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (length + 1));
    std::string text =
        (random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
    const long double expected = std::strtold(text.c_str(), nullptr);
    ASSERT_EQ(ReadNumber(text), expected) << text;
  }
  EXPECT_EQ(ReadNumber("9999999999999999999"), 9999999999999999999.0L);
  EXPECT_EQ(ReadNumber(".1234567890123456789"), std::strtold("0.1234567890123456789", nullptr));
}

TEST(ReadAngleEntry, SumsTheThreeFieldsInExtendedPrecision) {
  EXPECT_EQ(ReadAngleEntry("35", "40", "0"), 35.666666666666664);
  // Summed in double this would be 35.019999999999996.
  EXPECT_EQ(ReadAngleEntry("35", "1", "12"), 0x1.1828f5c28f5c3p+5);
  // The sign belongs only to the field it is written in.
  EXPECT_EQ(ReadAngleEntry("-35", "30", "0"), -34.5);
  EXPECT_EQ(ReadAngleEntry("-0", "30", "0"), 0.5);
}

TEST(ReadAngleEntry, StarFormReadsOnlyTheDegreesText) {
  EXPECT_EQ(ReadAngleEntry("*35.666666666666664", "abc", "xyz"), 35.666666666666664);
  EXPECT_EQ(ReadAngleEntry("* -1.25 ", "", ""), -1.25);
}

TEST(ReadAngleEntry, StarOnlyAtTheStartCounts) {
  EXPECT_THROW(ReadAngleEntry(" *35", "0", "0"), EntryError);
}

struct AngleFailureRow {
  const char* name;
  const char* degrees;
  const char* minutes;
  const char* seconds;
  std::string message;
};

class AngleEntryFailure : public testing::TestWithParam<AngleFailureRow> {};

TEST_P(AngleEntryFailure, GivesTheMessage) {
  const AngleFailureRow& row = GetParam();
  try {
    ReadAngleEntry(row.degrees, row.minutes, row.seconds);
    FAIL() << "no failure";
  } catch (const EntryError& error) {
    EXPECT_EQ(std::string(error.what()), row.message);
  }
}

const std::string kOverflow = "浮動小数点数のオーバーフロー";

INSTANTIATE_TEST_SUITE_P(
    Messages, AngleEntryFailure,
    testing::Values(
        AngleFailureRow{"StarAloneNamesEmptyText", "*", "1", "2",
                        "'' は浮動小数点数ではありません"},
        AngleFailureRow{"StarNamesTheRest", "*x1", "1", "2", "'x1' は浮動小数点数ではありません"},
        AngleFailureRow{"DegreesReadFirst", "a", "b", "c", "'a' は浮動小数点数ではありません"},
        AngleFailureRow{"MinutesBeforeSeconds", "1", "b", "c", "'b' は浮動小数点数ではありません"},
        AngleFailureRow{"SecondsLast", "1", "2", " c", "' c' は浮動小数点数ではありません"},
        AngleFailureRow{"DegreesBeyondDouble", "1E499", "0", "0", kOverflow},
        AngleFailureRow{"StarBeyondDouble", "*-1E400", "", "", kOverflow},
        AngleFailureRow{"ExponentAtTheLimitBeyondDouble", "1e500", "0", "0", kOverflow},
        AngleFailureRow{"StarNegativeExponentAtTheLimit", "*-1e500", "", "", kOverflow},
        AngleFailureRow{"SecondsNearTheExtendedMaximum", "0", "0", "1e4932", kOverflow},
        AngleFailureRow{"ExponentBeyondTheExtendedRange", "1e4999", "0", "0",
                        "'1e4999' は浮動小数点数ではありません"},
        AngleFailureRow{"SumBeyondDouble", "1.7E308", "6E308", "0", kOverflow}),
    [](const testing::TestParamInfo<AngleFailureRow>& info) {
      return std::string(info.param.name);
    });

TEST(ReadAngleEntry, ValueTooSmallForDoubleBecomesZero) {
  EXPECT_EQ(ReadAngleEntry("1E-499", "0", "0"), 0.0);
  EXPECT_EQ(ReadAngleEntry("*1E-499", "", ""), 0.0);
  EXPECT_EQ(ReadAngleEntry("1e-4999", "0", "1e-500"), 0.0);
}

TEST(ReadAngleEntry, LargestDoubleStillFits) {
  EXPECT_EQ(ReadAngleEntry("1.7976931348623157E308", "0", "0"), 1.7976931348623157e308);
}

}  // namespace
}  // namespace azimira
