// SPDX-License-Identifier: MIT
// The readings of angles and clock times as they are typed, and the texts the book shows and
// prints.
#include "entry_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace azimira::fieldbook {
namespace {

struct AngleCase {
  const char* text;
  std::optional<double> degrees;
};

TEST(ParseAngle, AcceptsTheSurveyorsForms) {
  const AngleCase cases[] = {
      {"123 45 30", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123-45-30", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123°45′30″", 123 + 45 / 60.0 + 30 / 3600.0},
      {"123°45'30\"", 123 + 45 / 60.0 + 30 / 3600.0},
      {"  123 45 30.25 ", 123 + 45 / 60.0 + 30.25 / 3600.0},
      {"0 0 0.5", 0.5 / 3600.0},
      {"359 59 59.9", 359 + 59 / 60.0 + 59.9 / 3600.0},
      {"123 45", 123.75},
      {"123°45.5′", 123 + 45.5 / 60},
      {"123.7583", 123.7583},
      {"-35 30 00", -35.5},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"123 60 00", std::nullopt},
      {"123 45 60", std::nullopt},
      {"123.5 30", std::nullopt},
      {"1 2 3 4", std::nullopt},
      {"12 3x 00", std::nullopt},
      {"12..5", std::nullopt},
      {"- 12", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseAngle(c.text);
    ASSERT_EQ(got.has_value(), c.degrees.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.degrees, 1e-12) << c.text;
    }
  }
}

TEST(ParseClockTime, AcceptsTimesOfDay) {
  const AngleCase cases[] = {
      {"10:23:45.25", 36000 + 23 * 60 + 45.25},
      {"10 23 45", 37425},
      {"10-23-45", 37425},
      {"9:05", 9 * 3600 + 300},
      {"23:59:59.99", 86399.99},
      {"24:00:00", std::nullopt},
      {"10", std::nullopt},
      {"10:61:00", std::nullopt},
      {"ten", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseClockTime(c.text);
    ASSERT_EQ(got.has_value(), c.degrees.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.degrees, 1e-9) << c.text;
    }
  }
}

// The same texts under both conventions: only one decimal number reads differently.
TEST(ParseReading, OneDecimalNumberFollowsTheConvention) {
  const struct {
    const char* text;
    std::optional<double> decimal;  // under ReadingConvention::DecimalDegrees
    std::optional<double> packed;   // under ReadingConvention::DddMmSs
  } cases[] = {
      {"208.2140", 208.214, 208 + 21 / 60.0 + 40 / 3600.0},
      {"208.214", 208.214, 208 + 21 / 60.0 + 40 / 3600.0},
      {"208.21405", 208.21405, 208 + 21 / 60.0 + 40.5 / 3600.0},
      {"208.2", 208.2, 208 + 20 / 60.0},
      {"208", 208, 208},
      {"0.0021", 0.0021, 21 / 3600.0},
      {"359.5959", 359.5959, 359 + 59 / 60.0 + 59 / 3600.0},
      {"208 21 40", 208 + 21 / 60.0 + 40 / 3600.0, 208 + 21 / 60.0 + 40 / 3600.0},
      {"208°21′40.5″", 208 + 21 / 60.0 + 40.5 / 3600.0, 208 + 21 / 60.0 + 40.5 / 3600.0},
      {"208.6000", 208.6, std::nullopt},    // 60 minutes
      {"208.2160", 208.216, std::nullopt},  // 60 seconds
      {"360", std::nullopt, std::nullopt},
      {"360.0000", std::nullopt, std::nullopt},
      {"-10", std::nullopt, std::nullopt},
      {"208.21.40", std::nullopt, std::nullopt},
      {".5", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    for (const auto& [convention, expected] :
         {std::pair{ReadingConvention::DecimalDegrees, c.decimal},
          std::pair{ReadingConvention::DddMmSs, c.packed}}) {
      const auto got = ParseReading(c.text, convention);
      ASSERT_EQ(got.has_value(), expected.has_value())
          << c.text << " " << ConventionName(convention);
      if (got) {
        EXPECT_NEAR(*got, *expected, 1e-12) << c.text << " " << ConventionName(convention);
      }
    }
  }
}

TEST(ParseTilt, SignedSecondsWithinTheCompensatorsRange) {
  const AngleCase cases[] = {
      {"12", 12},
      {"+12.5", 12.5},
      {"-8", -8},
      {"3″", 3},
      {"-4.5\"", -4.5},
      {"600", 600},
      {"600.5", std::nullopt},
      {"1 2", std::nullopt},
      {"", std::nullopt},
      {"+-3", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = ParseTilt(c.text);
    ASSERT_EQ(got.has_value(), c.degrees.has_value()) << c.text;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.degrees) << c.text;
    }
  }
}

// A date typed as it is written: year, month, day, whatever separates them.
TEST(ParseDate, TheDateAsItIsWritten) {
  const struct {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"2026-03-10", Date{2026, 3, 10}}, {"2026/3/10", Date{2026, 3, 10}},
      {"2026.03.10", Date{2026, 3, 10}}, {"2026 3 10", Date{2026, 3, 10}},
      {"20260310", Date{2026, 3, 10}},   {" 2024-02-29 ", Date{2024, 2, 29}},
      {"2025-02-29", std::nullopt},      {"2026-13-01", std::nullopt},
      {"2026-03", std::nullopt},         {"10/03/2026x", std::nullopt},
      {"2026-03-10-1", std::nullopt},    {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
}

TEST(TypedEntries, KeepTheTextAndReadItsNarrowForm) {
  const TypedValue wide = ReadReadingEntry(" ２０８．２１４０ ", ReadingConvention::DddMmSs);
  EXPECT_EQ(wide.typed, "２０８．２１４０");
  ASSERT_TRUE(wide.value);
  EXPECT_NEAR(*wide.value, 208 + 21 / 60.0 + 40 / 3600.0, 1e-12);
  const TypedValue bad = ReadClockEntry("10:61");
  EXPECT_EQ(bad.typed, "10:61");
  EXPECT_FALSE(bad.value);
  EXPECT_TRUE(IsUnreadable(bad));
  EXPECT_EQ(ReadTiltEntry("  "), TypedValue{});
  EXPECT_EQ(ReadingText(10 + 1 / 3.0), "10°20′00″");
  EXPECT_EQ(ReadingText(100.123456789), "100°07′24.44″");
  EXPECT_EQ(ClockEntryOf(36312.5).typed, "10:05:12.5");
}

TEST(TypographicMinus, OnlyALeadingSign) {
  EXPECT_EQ(TypographicMinus(FormatDms(-0.1499, 1)), "\u22120°08′59.6″");
  EXPECT_EQ(TypographicMinus("-0.125"), "\u22120.125");
  EXPECT_EQ(TypographicMinus("12-3"), "12-3");
  EXPECT_EQ(TypographicMinus("-"), "-");
}

TEST(NarrowEntry, FullWidthDigitsAndSignsAsAnInputMethodTypesThem) {
  const struct {
    const char* typed;
    const char* read;
  } cases[] = {
      {"０１２３４５６７８９", "0123456789"},
      {"－０．１２５", "-0.125"},
      {"−２．５", "-2.5"},  // the minus sign
      {"＋３", "+3"},
      {"１０：０５：１２．３４", "10:05:12.34"},
      {"１２３°４５＇３０＂", "123°45'30\""},
      {"１２３　４５　３０", "123 45 30"},
      {"雲, 太陽が隠れた", "雲, 太陽が隠れた"},  // other text as it is
      {"ｅ１", "ｅ1"},
      {"\xEF\xBC", "\xEF\xBC"},  // a cut sequence stays
  };
  for (const auto& c : cases) EXPECT_EQ(NarrowEntry(c.typed), c.read) << c.typed;
}

TEST(FormatDms, RoundsAndCarries) {
  struct Case {
    double degrees;
    int decimals;
    const char* text;
  } cases[] = {
      {123 + 45 / 60.0 + 30 / 3600.0, 1, "123°45′30.0″"},
      {1 - 0.04 / 3600, 1, "1°00′00.0″"},  // 59.96″ rounds up into the next degree
      {0.5 / 3600, 0, "0°00′01″"},
      {-(7 + 30 / 60.0), 0, "-7°30′00″"},
      {359.99999, 2, "359°59′59.96″"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDms(c.degrees, c.decimals), c.text) << c.text;
}

TEST(FormatEntry, TheFewestDigitsThatReadBackUpToTenSignificant) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {-0.125, "-0.125"},
      {1013.25, "1013.25"},
      {0.00005, "0.00005"},
      {15, "15"},
      {-86400, "-86400"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.3333333333"},
      {35.123456789012, "35.12345679"},
      {1234.56789012, "1234.56789"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatEntry(c.value), c.text) << c.text;
}

TEST(FormatDmsEntry, TheFewestSecondDecimalsThatReadBack) {
  const struct {
    double degrees;
    const char* text;
  } cases[] = {
      {*ParseAngle("36 06 14.1234"), "36°06′14.123″"},  // beyond the field's three decimals
      {*ParseAngle("36 06 14.12"), "36°06′14.12″"},
      {*ParseAngle("140 05 15.8"), "140°05′15.8″"},
      {140.1, "140°06′00″"},
      {-(7 + 30 / 60.0), "-7°30′00″"},
      {35.123456789, "35°07′24.444″"},  // a decimal entry that no DMS text gives back
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDmsEntry(c.degrees), c.text) << c.text;
}

TEST(FormatClockTime, OneSignAndNeverMidnightOfTheNextDay) {
  const struct {
    double seconds;
    int decimals;
    const char* text;
  } cases[] = {
      {37425.25, 2, "10:23:45.25"},    {0, 0, "00:00:00"},
      {-11634.15, 3, "-03:13:54.150"}, {-0.001, 2, "00:00:00.00"},
      {86399.999, 2, "23:59:59.99"},  // a time of day is cut, not rounded into 24:00
      {86399.5, 0, "23:59:59"},        {90000, 0, "25:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatClockTime(c.seconds, c.decimals), c.text) << c.seconds;
  }
}

TEST(FormatDatedTime, TheTimeOfDayOnTheDateItFallsOn) {
  const struct {
    const char* name;
    Date date;
    double seconds;
    int decimals;
    Date onDate;
    const char* time;
  } cases[] = {
      {"within the day", {2025, 11, 12}, 37425.25, 2, {2025, 11, 12}, "10:23:45.25"},
      {"before midnight", {2025, 11, 12}, -11634.15, 3, {2025, 11, 11}, "20:46:05.850"},
      {"a day later", {2025, 11, 12}, 86400 + 5, 2, {2025, 11, 13}, "00:00:05.00"},
      {"back over new year", {2025, 1, 1}, -5, 1, {2024, 12, 31}, "23:59:55.0"},
      {"back over a leap day", {2024, 3, 1}, -1, 0, {2024, 2, 29}, "23:59:59"},
      {"back over no leap day", {2100, 3, 1}, -1, 0, {2100, 2, 28}, "23:59:59"},
      {"rounds up into the next day", {2025, 12, 31}, 86399.996, 2, {2026, 1, 1}, "00:00:00.00"},
      {"rounds up to the midnight it is before",
       {2025, 11, 12},
       -0.001,
       2,
       {2025, 11, 12},
       "00:00:00.00"},
  };
  for (const auto& c : cases) {
    const DatedTime t = FormatDatedTime(c.date, c.seconds, c.decimals);
    EXPECT_EQ(t.date, c.onDate) << c.name << ": " << FormatDate(t.date);
    EXPECT_EQ(t.time, c.time) << c.name;
  }
}

}  // namespace
}  // namespace azimira::fieldbook
