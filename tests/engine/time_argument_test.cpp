// SPDX-License-Identifier: MIT
#include "time_argument.h"

#include <gtest/gtest.h>

namespace azimira {
namespace {

SolarObservation At(double year, double month, double day, double hour = 12, double minute = 0,
                    double second = 0) {
  SolarObservation o;
  o.year = year;
  o.month = month;
  o.day = day;
  o.hour = hour;
  o.minute = minute;
  o.second = second;
  return o;
}

TEST(DeltaTTable, HoldsTheYearlyValuesWithoutA54) {
  EXPECT_EQ(DeltaTTable[1981 - 1981], 51);
  EXPECT_EQ(DeltaTTable[1984 - 1981], 53);
  EXPECT_EQ(DeltaTTable[1985 - 1981], 55);
  EXPECT_EQ(DeltaTTable[1995 - 1981], 61);
  EXPECT_EQ(DeltaTTable[1999 - 1981], 64);
  EXPECT_EQ(DeltaTTable[2005 - 1981], 64);
  EXPECT_EQ(DeltaTTable[2006 - 1981], 65);
  EXPECT_EQ(DeltaTTable[2009 - 1981], 66);
  for (std::size_t i = 1; i < DeltaTTable.size(); ++i) {
    EXPECT_GE(DeltaTTable[i], DeltaTTable[i - 1]) << "index " << i;
    EXPECT_NE(DeltaTTable[i], 54) << "index " << i;
  }
}

TEST(ComputeTimeArgument, JanuaryAndFebruaryBelongToThePreviousYear) {
  struct Row {
    const char* name;
    double year, month;
    double adjustedYear, adjustedMonth, deltaT;
  };
  const Row rows[] = {
      // January 2010 is month 13 of 2009 and takes the table's 66, not the later-years rule.
      {"January2010", 2010, 1, 2009, 13, 66},
      {"February2009", 2009, 2, 2008, 14, 65},
      {"March2010", 2010, 3, 2010, 3, 66},
      {"December2009", 2009, 12, 2009, 12, 66},
      {"January1981IsYear1980", 1981, 1, 1980, 13, 50},
      {"February1981IsYear1980", 1981, 2, 1980, 14, 50},
      {"March1981", 1981, 3, 1981, 3, 51},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TimeArgument t = ComputeTimeArgument(At(row.year, row.month, 15));
    EXPECT_EQ(t.adjustedYear, row.adjustedYear);
    EXPECT_EQ(t.adjustedMonth, row.adjustedMonth);
    EXPECT_EQ(t.deltaT, row.deltaT);
  }
}

TEST(ComputeTimeArgument, DeltaTByAdjustedYear) {
  struct Row {
    const char* name;
    double year, deltaT;
  };
  const Row rows[] = {
      {"From2010On", 2010, 66}, {"Far2100", 2100, 66},       {"Table1984", 1984, 53},
      {"Table1985", 1985, 55},  {"Table2008", 2008, 65},     {"Year1980", 1980, 50},
      {"Year1931", 1931, 1},    {"Year1930IsZero", 1930, 0}, {"Year1900Clamped", 1900, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ComputeTimeArgument(At(row.year, 6, 1)).deltaT, row.deltaT);
  }
}

TEST(ComputeTimeArgument, MidsummerNoon2015) {
  const TimeArgument t = ComputeTimeArgument(At(2015, 6, 21, 12, 0, 0));
  EXPECT_EQ(t.hours, 12);
  EXPECT_EQ(t.adjustedYear, 2015);
  EXPECT_EQ(t.adjustedMonth, 6);
  EXPECT_EQ(t.deltaT, 66);
  EXPECT_EQ(t.dayCount, 5649.125);
  EXPECT_NEAR(t.days, 5649.625763888889, 1e-9);
  EXPECT_NEAR(t.T, 15.4678323446650, 5e-14);
}

TEST(ComputeTimeArgument, YearsBefore2000FloorTheLeapDays) {
  // (1995 - 2000) / 4 = -1.25 floors to -2; truncation would give K one day later.
  const TimeArgument t = ComputeTimeArgument(At(1995, 3, 1, 10, 0, 0));
  EXPECT_EQ(t.deltaT, 61);
  EXPECT_EQ(t.dayCount, -1767.875);
  EXPECT_NEAR(t.days, -1767.875 + 10.0 / 24 + 61.0 / 86400, 1e-10);
  // 2000 January 1 is month 13 of 1999: (1999 - 2000) / 4 = -0.25 floors to -1.
  EXPECT_EQ(ComputeTimeArgument(At(2000, 1, 1)).dayCount, -0.875);
}

TEST(ComputeTimeArgument, HoursAddMinutesAndSeconds) {
  EXPECT_DOUBLE_EQ(ComputeTimeArgument(At(2015, 6, 21, 9, 30, 0)).hours, 9.5);
  EXPECT_DOUBLE_EQ(ComputeTimeArgument(At(2015, 6, 21, 23, 59, 59)).hours,
                   23 + 59.0 / 60 + 59.0 / 3600);
}

}  // namespace
}  // namespace azimira
