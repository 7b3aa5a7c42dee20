// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace azimira {

namespace {

std::string Written(double value, std::chars_format format, int precision) {
  if (!std::isfinite(value)) return "-";
  // A double has at most 309 digits before the point and here 17 after it.
  char buffer[352];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::string FixedText(double value, int decimals) {
  return Written(value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
}

std::string GeneralText(double value, int significant) {
  return Written(value, std::chars_format::general, std::clamp(significant, 1, 17));
}

std::string PaddedInteger(long long value, int width) {
  char digits[24];
  // The magnitude as unsigned, so that the most negative value has one too.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const std::size_t count = static_cast<std::size_t>(end - digits);
  std::string text = value < 0 ? "-" : "";
  const std::size_t wanted = static_cast<std::size_t>(std::clamp(width, 0, 20));
  if (count < wanted) text.append(wanted - count, '0');
  return text.append(digits, count);
}

}  // namespace azimira
