// SPDX-License-Identifier: MIT
// Presentation of result angles as d°m′s″(decimal).
#pragma once

#include <string>
#include <string_view>

namespace azimira {

// One angle as presented: d°m′s″(decimal).
struct AngleReading {
  double wholeDegrees = 0;  // trunc(x), carries the sign (may be -0)
  double minutes = 0;       // whole minutes, never negative
  double seconds = 0;       // seconds rounded to hundredths, never negative, up to 60
  double decimal = 0;       // x rounded to four places (negative values truncated)
  std::string text;         // UTF-8
};

// Writes a number rounded to 15 significant digits, halves away from zero, without
// trailing zeros; fixed notation for magnitudes in [0.0001, 1e15), otherwise d.dddE[-]x.
// Zero (also -0) is "0".
//   value              any finite double
//   decimalSeparator   the user's decimal separator (UTF-8), "." under Japanese settings
std::string FormatNumber(double value, std::string_view decimalSeparator = ".");

// Splits an angle into whole degrees, minutes, seconds to hundredths and the four-place
// decimal, and writes its text.
//   x                  degrees, any finite double
//   decimalSeparator   as for FormatNumber
// Throws FloatingPointFault on a floating-point fault (only for |x| near the double limit).
AngleReading MakeAngleReading(double x, std::string_view decimalSeparator = ".");

}  // namespace azimira
