// SPDX-License-Identifier: MIT
// The number text of a double written independently of FormatNumber, for the tests and the
// fuzz targets: the exact decimal expansion of the value (glibc's printf writes every digit
// of a double exactly), rounded to 15 significant digits with halves away from zero, without
// trailing zeros; fixed notation for magnitudes in [1e-4, 1e15) after rounding, otherwise
// d[.ddd]E[-]x.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace azimira::test_support {

inline std::string ExactNumberText(double value, std::string_view separator = ".") {
  if (value == 0) return "0";
  // 25 significant digits decide the 16th unless printf's own rounding at the 25th carried
  // into it, or might have (digits 17 to 25 all nine or all zero); then the whole expansion,
  // which is exact, decides.
  char buffer[1200];
  std::snprintf(buffer, sizeof buffer, "%.24e", std::fabs(value));
  if (std::string_view(buffer + 17, 9) == "999999999" ||
      std::string_view(buffer + 17, 9) == "000000000") {
    std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
  }
  // buffer: d.dddd...e[+-]xx
  std::string digits(buffer, 1);
  digits.append(buffer + 2, 14);
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  if (buffer[16] >= '5') {
    int k = 14;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k < 0) {
      digits.insert(digits.begin(), '1');
      digits.resize(15);
      ++exponent;
    } else {
      ++digits[k];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out += "0";
      out += separator;
      out += std::string(-exponent - 1, '0');
      out += digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
      out += digits;
      out += std::string(exponent + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, exponent + 1);
      out += separator;
      out += digits.substr(exponent + 1);
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += "E";
    out += std::to_string(exponent);
  }
  return out;
}

}  // namespace azimira::test_support
