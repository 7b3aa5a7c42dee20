// SPDX-License-Identifier: MIT
// The Earth orientation built into the program (data/finals2000A.txt), one entry a day.
#pragma once

#include <cstddef>

namespace azimira {

struct BuiltInEarthOrientationDay {
  int mjd;    // modified Julian date of 0h UTC
  char flag;  // 'I' observed, 'P' predicted
  int x;      // the pole's x, microarcseconds
  int y;      // the pole's y, microarcseconds
  int dut1;   // UT1 - UTC, 0.1 microseconds
};

extern const BuiltInEarthOrientationDay kBuiltInEarthOrientationDays[];
extern const std::size_t kBuiltInEarthOrientationDayCount;

}  // namespace azimira
