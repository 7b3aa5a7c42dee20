// SPDX-License-Identifier: MIT
// The calendar against dates worked out by hand and day counts from Python's proleptic
// Gregorian date.toordinal(); the decimal year on UTC across the ends of a year.
#include "calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace azimira {
namespace {

struct MonthCase {
  const char* name;
  int year, month;
  int days;
  bool leap;
};

TEST(Calendar, LeapYearsAndMonthLengths) {
  const MonthCase cases[] = {
      {"a fourth year", 2024, 2, 29, true},
      {"a common year", 2023, 2, 28, false},
      {"a century is common", 1900, 2, 28, false},
      {"the fourth century is leap", 2000, 2, 29, true},
      {"2100 is common", 2100, 2, 28, false},
      {"year 0 (1 BC) is leap", 0, 2, 29, true},
      {"a negative fourth year", -4, 2, 29, true},
      {"a negative century", -100, 2, 28, false},
      {"April", 2024, 4, 30, true},
      {"January", 2023, 1, 31, false},
      {"December", 2023, 12, 31, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.name;
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.name;
  }
}

TEST(Calendar, DayOfYear) {
  const struct {
    int year, month, day;
    int number;
  } cases[] = {
      {2025, 1, 1, 1},     {2025, 3, 1, 60},    {2024, 3, 1, 61}, {2025, 10, 15, 288},
      {2023, 12, 31, 365}, {2024, 12, 31, 366}, {1900, 3, 1, 60}, {2000, 3, 1, 61},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayOfYear(c.year, c.month, c.day), c.number)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(Calendar, DayCountsBothWays) {
  const struct {
    int year, month, day;
    long long days;
  } cases[] = {
      {1970, 1, 1, 0},
      {2000, 1, 1, 10957},
      {1900, 3, 1, -25508},
      {2100, 2, 28, 47540},
      {1600, 2, 29, -135081},
      {1, 1, 1, -719162},
      {9999, 12, 31, 2932896},
      // Julian day 0, 4713 BC November 24 proleptic Gregorian (JD 2440587.5 is 1970-01-01).
      {-4713, 11, 24, -2440588},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days) << c.year;
    int y = 0, m = 0, d = 0;
    CivilFromDays(c.days, y, m, d);
    EXPECT_EQ(y, c.year) << c.days;
    EXPECT_EQ(m, c.month) << c.days;
    EXPECT_EQ(d, c.day) << c.days;
  }
  // A day past the month's end counts on into the next month.
  EXPECT_EQ(DaysFromCivil(2025, 1, 32), DaysFromCivil(2025, 2, 1));
  EXPECT_EQ(DaysFromCivil(2024, 2, 30), DaysFromCivil(2024, 3, 1));
}

TEST(Calendar, EveryDayOfEightCenturiesFollowsTheDayBefore) {
  long long expected = DaysFromCivil(1600, 1, 1);
  for (int year = 1600; year < 2400; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        ASSERT_EQ(DaysFromCivil(year, month, day), expected) << year << "-" << month << "-" << day;
        int y = 0, m = 0, d = 0;
        CivilFromDays(expected, y, m, d);
        ASSERT_TRUE(y == year && m == month && d == day) << expected;
        ++expected;
      }
    }
  }
}

TEST(Calendar, DecimalYearOnUtc) {
  const struct {
    const char* name;
    int year, month, day;
    double utcSeconds;
    double expected;
  } cases[] = {
      {"the year's first moment", 2025, 1, 1, 0, 2025.0},
      {"noon of July 2 is half a common year", 2025, 7, 2, 43200, 2025.5},
      {"noon of the leap year's last day", 2024, 12, 31, 43200, 2024 + 365.5 / 366},
      {"a day after the leap year's last day", 2024, 12, 31, 86400, 2025.0},
      // 05:00 JST on January 1 is 20:00 UTC on December 31 of the leap year before.
      {"back over the new year", 2025, 1, 1, 5 * 3600 - 9 * 3600, 2024 + (365 + 20.0 / 24) / 366},
      {"a fraction of a second", 2025, 10, 15, 1815.25, 2025 + (287 + 1815.25 / 86400) / 365},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DecimalYear(c.year, c.month, c.day, c.utcSeconds), c.expected, 1e-12) << c.name;
  }
  EXPECT_TRUE(std::isnan(DecimalYear(2025, 1, 1, std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(DecimalYear(2025, 1, 1, std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(DecimalYear(2025, 1, 1, 2e12)));
}

TEST(Calendar, ClockTimeAfterMidnightFallsOnItsDate) {
  const struct {
    const char* name;
    double seconds;
    CivilTime expected;
  } cases[] = {
      {"midnight", 0, {2025, 11, 12, 0, 0, 0}},
      {"a time of the day", 9 * 3600 + 30 * 60 + 15.25, {2025, 11, 12, 9, 30, 15.25}},
      {"past midnight is the next date", 86400 + 1800, {2025, 11, 13, 0, 30, 0}},
      {"before midnight is the date before", -1, {2025, 11, 11, 23, 59, 59}},
      // The remainder of -1e-13 over a day rounds to the whole day: that is this date's
      // midnight, not the midnight a day earlier.
      {"a rounding below midnight", -1e-13, {2025, 11, 12, 0, 0, 0}},
      {"over the year's end", 50 * 86400, {2026, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const CivilTime t = CivilTimeAfter(2025, 11, 12, c.seconds);
    EXPECT_EQ(t.year, c.expected.year) << c.name;
    EXPECT_EQ(t.month, c.expected.month) << c.name;
    EXPECT_EQ(t.day, c.expected.day) << c.name;
    EXPECT_EQ(t.hour, c.expected.hour) << c.name;
    EXPECT_EQ(t.minute, c.expected.minute) << c.name;
    EXPECT_NEAR(t.second, c.expected.second, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace azimira
