// SPDX-License-Identifier: MIT
// The proleptic Gregorian calendar: leap years, month lengths, day numbers and day counts,
// and a moment as a decimal year. Years are astronomical (0 is 1 BC); every routine holds
// for any year an int holds.
#pragma once

namespace azimira {

// Whether the year has 366 days: a multiple of 4 that is not a multiple of 100, or a
// multiple of 400.
bool IsLeapYear(int year);

// The number of days of a month.
//   year   any
//   month  1..12
// Returns 28 to 31.
int DaysInMonth(int year, int month);

// The day's number in its year.
//   month  1..12
//   day    1..DaysInMonth(year, month)
// Returns 1 for January 1, up to 365 or 366.
int DayOfYear(int year, int month, int day);

// Days from 1970-01-01 to the date (negative before it).
//   month  1..12
//   day    1..31; a day past the month's end counts on into the next month
// The count is H. Hinnant's "days_from_civil" (chrono-compatible low-level date
// algorithms, 2013), on eras of 400 years.
long long DaysFromCivil(int year, int month, int day);

// The date `days` days from 1970-01-01, the inverse of DaysFromCivil.
//   days  within the int years (about ±7.8e11)
// Returns year, month 1..12 and day 1..31 through the references.
void CivilFromDays(long long days, int& year, int& month, int& day);

// A moment on the UTC time scale as a year with its fraction, for the models whose
// coefficients are given at decimal-year epochs (IGRF-14).
//   year, month, day  the UTC date the seconds count from
//   utcSeconds        seconds after 0 h UTC of that date, within ±1e12 (about 31,700
//                     years); negative or a day or more is a moment on another date
// Returns the moment's year plus the elapsed part of it: days since its January 1, 0 h UTC,
// with the fraction of the day, over its 365 or 366 days (86400 s each; a leap second is
// not counted). UTC and not the observer's clock, so that one moment has one decimal year
// wherever it is observed; the difference to UT1 or TT (at most about a minute, 2e-6 of a
// year) is nothing at the rate the geomagnetic field changes. NaN for seconds outside
// their range or not finite.
double DecimalYear(int year, int month, int day, double utcSeconds);

// A date with a time of day on the same clock.
struct CivilTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  double hour = 0;    // 0..23, whole
  double minute = 0;  // 0..59, whole
  double second = 0;  // [0, 60)
};

// The moment `seconds` after midnight of a date, on the same clock, as the date it falls on
// and its time of day.
//   year, month, day  the date the seconds count from
//   seconds           finite, of either sign; whole days beyond one day move the date
// A time a rounding below midnight, whose remainder comes to a whole day, is midnight of the
// next date. Leap seconds are not counted (86400 s to every day).
CivilTime CivilTimeAfter(int year, int month, int day, double seconds);

}  // namespace azimira
