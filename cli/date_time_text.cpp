// SPDX-License-Identifier: MIT
#include "date_time_text.h"

#include <ctime>

#include "calendar.h"
#include "display_text.h"

namespace azimira {

namespace {

// Reads a fixed run of ASCII digits; nothing for any other character.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, 4));
  const auto month = Digits(text.substr(5, 2));
  const auto day = Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  if (*year < 1 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!IsInValidDateRange(date)) return std::nullopt;
  return date;
}

std::optional<ClockTime> ParseTime(std::string_view text) {
  std::string_view fraction;
  if (text.size() > 8 && text[8] == '.') {
    fraction = text.substr(9);
    if (fraction.empty() || fraction.size() > 9 || !Digits(fraction)) return std::nullopt;
    text = text.substr(0, 8);
  }
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hour = Digits(text.substr(0, 2));
  const auto minute = Digits(text.substr(3, 2));
  const auto second = Digits(text.substr(6, 2));
  if (!hour || !minute || !second) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return ClockTime{*hour, *minute, *second, std::string(fraction)};
}

JapanClock JapanClockAt(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  // Whole seconds towards the past, so that a moment before 1970 keeps its own second.
  const time_point<system_clock, seconds> second = floor<seconds>(now);
  const std::time_t japan = system_clock::to_time_t(second) + 9 * 3600;
  std::tm clock{};
#if defined(_WIN32)
  gmtime_s(&clock, &japan);
#else
  gmtime_r(&japan, &clock);
#endif
  return {CalendarDate{clock.tm_year + 1900, clock.tm_mon + 1, clock.tm_mday},
          ClockTime{clock.tm_hour, clock.tm_min, clock.tm_sec, {}},
          static_cast<int>(duration_cast<milliseconds>(now - second).count())};
}

std::optional<std::array<std::string, 3>> SplitAngleText(std::string_view text) {
  std::array<std::string, 3> parts;
  std::size_t part = 0;
  for (char c : text) {
    if (c == ':') {
      if (++part == parts.size()) return std::nullopt;
    } else {
      parts[part] += c;
    }
  }
  return parts;
}

std::string BadDateMessage(std::string_view text) {
  std::string message = "invalid date '";
  message += DisplayText(CutText(text, 40));
  message += "': expected YYYY-MM-DD, a real calendar date from ";
  message += kValidDateRangeText;
  return message;
}

std::string BadTimeMessage(std::string_view text) {
  std::string message = "invalid time '";
  message += DisplayText(CutText(text, 40));
  message +=
      "': expected HH:MM:SS from 00:00:00 to 23:59:59, optionally with a fraction of the "
      "second (.1 to 9 digits)";
  return message;
}

}  // namespace azimira
