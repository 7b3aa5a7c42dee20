// SPDX-License-Identifier: MIT
#include "calendar.h"

#include <cmath>
#include <limits>

namespace azimira {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DayOfYear(int year, int month, int day) {
  static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kBefore[month - 1] + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

long long DaysFromCivil(int year, int month, int day) {
  // The year from March: January and February belong to the year before.
  const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;                          // [0, 399]
  const long long mp = (month + 9) % 12;                        // March 0 .. February 11
  const long long doy = (153 * mp + 2) / 5 + day - 1;           // [0, 365]
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
  return era * 146097 + doe - 719468;                           // 719468: 0000-03-01 to 1970-01-01
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

double DecimalYear(int year, int month, int day, double utcSeconds) {
  if (!(std::abs(utcSeconds) <= 1e12)) return std::numeric_limits<double>::quiet_NaN();
  // Whole days move the date; the rest is the time of that day.
  const double dayShift = std::floor(utcSeconds / 86400);
  const double inDay = utcSeconds - dayShift * 86400;
  const long long days = DaysFromCivil(year, month, day) + static_cast<long long>(dayShift);
  int y = 0, m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  const double elapsed = static_cast<double>(days - DaysFromCivil(y, 1, 1)) + inDay / 86400;
  return y + elapsed / (IsLeapYear(y) ? 366 : 365);
}

CivilTime CivilTimeAfter(int year, int month, int day, double seconds) {
  constexpr double kDay = 86400;
  double days = std::floor(seconds / kDay);
  double within = seconds - days * kDay;
  if (within >= kDay) {
    within -= kDay;
    days += 1;
  }
  CivilTime t;
  CivilFromDays(DaysFromCivil(year, month, day) + static_cast<long long>(days), t.year, t.month,
                t.day);
  t.hour = std::floor(within / 3600);
  t.minute = std::floor((within - t.hour * 3600) / 60);
  t.second = within - t.hour * 3600 - t.minute * 60;
  return t;
}

}  // namespace azimira
