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

std::optional<double> ReadNumberText(std::string_view text) {
  // std::from_chars takes a minus but no plus.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace azimira
