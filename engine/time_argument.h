// SPDX-License-Identifier: MIT
// Time argument of an observation: the clock time in Julian years from 2000 January 1.5,
// with TT - UT included.
#pragma once

#include <array>

#include "records.h"

namespace azimira {

// TT - UT in whole seconds for the adjusted years 1981 to 2009, index (year - 1981).
extern const std::array<double, 29> DeltaTTable;

// Computes the time argument of an observation's date and clock time (JST).
//   observation  only year, month, day, hour, minute, second are read (whole numbers)
// Returns hours, the adjusted year and month, deltaT (s), the day count K (days), days and
// T (Julian years). Never fails for whole-number calendar input.
TimeArgument ComputeTimeArgument(const SolarObservation& observation);

// Whether the day count holds for a calendar date: it adds a leap day every fourth year from
// 2000, which is the calendar's count only from 1900-03-01 to 2100-02-28. Outside them every
// result would be a day or more off.
constexpr bool DayCountHolds(int year, int month, int day) {
  const long long key = (static_cast<long long>(year) * 100 + month) * 100 + day;
  return key >= 19000301 && key <= 21000228;
}

}  // namespace azimira
