// SPDX-License-Identifier: MIT
// The quantities of an observing station, each with its name, unit and the limits it is
// taken within, in one table: the field book's window and file, the command line and the
// models all read it, so a value that one of them takes every other takes too. With them
// the typed refusal of an input, which names the quantity it refuses.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace azimira {

enum class Quantity {
  kLatitude,
  kLongitude,
  kHeight,
  kTemperature,
  kPressure,
  kRelativeHumidity,
  kDut1,
  kUtcOffset,
  kClockCorrection,
  kZone,
  // Without limits of their own in the table: a real calendar date, a time of the day.
  kDate,
  kClockTime,
};

struct QuantityLimits {
  Quantity quantity;
  std::string_view name;  // in messages, English
  std::string_view unit;  // after the limits in messages; empty for a plain number
  double lowest;
  double highest;
};

inline constexpr std::array<QuantityLimits, 10> kStationQuantities = {{
    // Geodetic (WGS84 / JGD2011), north positive.
    {Quantity::kLatitude, "latitude", "degrees", -90, 90},
    // East positive.
    {Quantity::kLongitude, "longitude", "degrees", -180, 180},
    // Above the ellipsoid: a site on the ground, from below the shores of the Dead Sea to
    // above the highest summits.
    {Quantity::kHeight, "height", "metres", -1000, 10000},
    // Of the air at the site: the coldest and the hottest ever measured lie within.
    {Quantity::kTemperature, "temperature", "degrees Celsius", -90, 70},
    // Of the air at the site: from none to above the highest at 1000 m below sea level.
    {Quantity::kPressure, "pressure", "hPa", 0, 1200},
    // Of the air, as a fraction.
    {Quantity::kRelativeHumidity, "relative humidity", "", 0, 1},
    // UT1 - UTC, which leap seconds keep within 0.9 s.
    {Quantity::kDut1, "DUT1 (UT1 - UTC)", "seconds", -1, 1},
    // The clock's zone, local minus UTC: the civil time zones.
    {Quantity::kUtcOffset, "UTC offset", "hours", -14, 14},
    // True time minus clock time: at most a day.
    {Quantity::kClockCorrection, "clock correction", "seconds", -86400, 86400},
    // Japan's plane rectangular zones I to XIX.
    {Quantity::kZone, "zone", "", 1, 19},
}};

// The quantity's row; nullptr for the date and the time of day, which have none.
constexpr const QuantityLimits* FindLimits(Quantity quantity) {
  for (const QuantityLimits& row : kStationQuantities) {
    if (row.quantity == quantity) return &row;
  }
  return nullptr;
}

// The quantity's row, for a quantity that has one.
constexpr const QuantityLimits& LimitsOf(Quantity quantity) {
  const QuantityLimits* row = FindLimits(quantity);
  if (row == nullptr) throw std::logic_error("a quantity without limits");
  return *row;
}

// The name in messages, English.
constexpr std::string_view QuantityName(Quantity quantity) {
  if (quantity == Quantity::kDate) return "the date";
  if (quantity == Quantity::kClockTime) return "the clock time";
  return LimitsOf(quantity).name;
}

// Whether a value is finite and within the quantity's limits, both included.
inline bool IsWithinLimits(Quantity quantity, double value) {
  const QuantityLimits& row = LimitsOf(quantity);
  return std::isfinite(value) && value >= row.lowest && value <= row.highest;
}

// The limits as text, "-1000 to 10000 metres".
inline std::string LimitsText(Quantity quantity) {
  const QuantityLimits& row = LimitsOf(quantity);
  const auto number = [](double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
  };
  std::string text = number(row.lowest) + " to " + number(row.highest);
  if (!row.unit.empty()) {
    text += ' ';
    text += row.unit;
  }
  return text;
}

// An input a computation refuses. quantity() is the input refused, or nothing when no single
// input is at fault and the computation itself could not be carried out; what() is an
// English message.
class RefusedInput : public std::invalid_argument {
 public:
  RefusedInput(std::optional<Quantity> quantity, const std::string& message)
      : std::invalid_argument(message), quantity_(quantity) {}
  std::optional<Quantity> quantity() const noexcept { return quantity_; }

 private:
  std::optional<Quantity> quantity_;
};

// Throws RefusedInput, "height is not -1000 to 10000 metres", for a value that is not finite
// or lies beyond the quantity's limits.
inline void RequireWithinLimits(Quantity quantity, double value) {
  if (!IsWithinLimits(quantity, value)) {
    throw RefusedInput(quantity,
                       std::string(QuantityName(quantity)) + " is not " + LimitsText(quantity));
  }
}

}  // namespace azimira
