// SPDX-License-Identifier: MIT
#include "entry_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "calendar.h"
#include "number_text.h"

namespace azimira::fieldbook {

namespace {

// One number of an angle or a time: digits with an optional fraction.
std::optional<double> ReadNumber(std::string_view text, bool allowFraction) {
  if (text.empty()) return std::nullopt;
  int digits = 0, points = 0;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      ++digits;
    } else if (ch == '.' && allowFraction) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at spaces, hyphens, colons and the degree, minute and second marks (UTF-8).
std::optional<std::vector<std::string_view>> SplitParts(std::string_view text) {
  static constexpr std::string_view kMarks[] = {"°",  "º", "′", "″", "’",  "”", "'",
                                                "\"", ":", "-", " ", "\t", "　"};
  std::vector<std::string_view> parts;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    // No reading has more than three parts: a longer text is refused without splitting it all.
    if (parts.size() > 3) return std::nullopt;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if ((lead >= '0' && lead <= '9') || lead == '.') {
      ++i;
      continue;
    }
    std::string_view mark;
    for (std::string_view m : kMarks) {
      if (text.substr(i, m.size()) == m) {
        mark = m;
        break;
      }
    }
    if (mark.empty()) {
      ++i;
      continue;
    }
    if (i > start) parts.push_back(text.substr(start, i - start));
    i += mark.size();
    start = i;
  }
  if (start < text.size()) parts.push_back(text.substr(start));
  return parts;
}

std::string_view Trim(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Parts of at most three numbers, the last one with a fraction, the others below 60.
// In units of the first part (degrees) or, with inSeconds, in seconds (h*3600 + m*60 + s).
std::optional<double> ReadSexagesimal(std::string_view text, size_t minParts, bool inSeconds) {
  const auto parts = SplitParts(text);
  if (!parts || parts->size() < minParts || parts->size() > 3) return std::nullopt;
  double numbers[3] = {0, 0, 0};
  for (size_t k = 0; k < parts->size(); ++k) {
    const bool last = k + 1 == parts->size();
    const auto number = ReadNumber((*parts)[k], last);
    if (!number) return std::nullopt;
    if (k > 0 && *number >= 60) return std::nullopt;
    numbers[k] = *number;
  }
  if (inSeconds) return numbers[0] * 3600 + numbers[1] * 60 + numbers[2];
  return numbers[0] + numbers[1] / 60 + numbers[2] / 3600;
}

// 10^decimals, the units of a second with that many decimals.
long long PerSecond(int decimals) {
  long long perSecond = 1;
  for (int k = 0; k < decimals; ++k) perSecond *= 10;
  return perSecond;
}

// ss or ss.fff… of a count of 10^-decimals seconds below a minute.
std::string SecondsText(long long units, int decimals) {
  const long long perSecond = PerSecond(decimals);
  std::string text = PaddedInteger(units / perSecond, 2);
  if (decimals > 0) text += '.' + PaddedInteger(units % perSecond, decimals);
  return text;
}

// hh:mm:ss of a count of 10^-decimals seconds (at most 10^18), one leading minus for a
// negative count.
std::string ClockUnits(long long units, int decimals) {
  const long long unit = PerSecond(decimals);
  const long long magnitude = units < 0 ? -units : units;
  const long long h = magnitude / (3600 * unit);
  const long long m = magnitude / (60 * unit) % 60;
  std::string text = units < 0 ? "-" : "";
  text += PaddedInteger(h, 2) + ':' + PaddedInteger(m, 2) + ':';
  return text + SecondsText(magnitude % (60 * unit), decimals);
}

// ddd.mmss…: whole degrees, then the first two decimals as minutes and the rest as seconds
// with their decimals after the second two ("208.2" is 208°20′, "208.21405" 208°21′40.5″).
std::optional<double> ReadPackedSexagesimal(std::string_view text) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const auto degrees = ReadNumber(whole, false);
  if (!degrees) return std::nullopt;
  if (point == std::string_view::npos) return degrees;
  std::string fraction(text.substr(point + 1));
  if (fraction.find('.') != std::string::npos) return std::nullopt;
  while (fraction.size() < 4) fraction += '0';
  const auto minutes = ReadNumber(std::string_view(fraction).substr(0, 2), false);
  std::string secondsText = fraction.substr(2, 2);
  if (fraction.size() > 4) secondsText += '.' + fraction.substr(4);
  const auto seconds = ReadNumber(secondsText, true);
  if (!minutes || !seconds || *minutes >= 60 || *seconds >= 60) return std::nullopt;
  return *degrees + *minutes / 60 + *seconds / 3600;
}

}  // namespace

std::string NarrowEntry(std::string_view text) {
  static constexpr struct {
    std::string_view wide;
    char narrow;
  } kForms[] = {
      {"\uFF0B", '+'},  {"\uFF0D", '-'}, {"\u2212", '-'}, {"\uFF0E", '.'}, {"\uFF1A", ':'},
      {"\uFF07", '\''}, {"\uFF02", '"'}, {"\u3000", ' '}, {"\uFF0F", '/'},
  };
  // ０ is U+FF10, EF BC 90 in UTF-8; the digits follow it up to EF BC 99.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC' &&
        static_cast<unsigned char>(rest[2]) >= 0x90 &&
        static_cast<unsigned char>(rest[2]) <= 0x99) {
      out += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));
      i += 3;
      continue;
    }
    bool replaced = false;
    for (const auto& form : kForms) {
      if (rest.substr(0, form.wide.size()) == form.wide) {
        out += form.narrow;
        i += form.wide.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::optional<double> ParseAngle(std::string_view text) {
  text = Trim(text);
  double sign = 1;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') sign = -1;
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto value = ReadSexagesimal(text, 1, false);
  if (!value) return std::nullopt;
  return sign * *value;
}

std::optional<double> ParseClockTime(std::string_view text) {
  text = Trim(text);
  const auto value = ReadSexagesimal(text, 2, true);
  if (!value || *value >= 86400) return std::nullopt;
  return *value;
}

std::optional<double> ParseReading(std::string_view text, ReadingConvention convention) {
  text = Trim(text);
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::optional<double> degrees;
  const bool oneNumber = std::all_of(text.begin(), text.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  if (oneNumber && convention == ReadingConvention::DddMmSs) {
    degrees = ReadPackedSexagesimal(text);
  } else {
    degrees = ParseAngle(text);
  }
  if (!degrees || *degrees < 0 || *degrees >= 360) return std::nullopt;
  return degrees;
}

std::optional<double> ParseTilt(std::string_view text) {
  text = Trim(text);
  for (std::string_view mark : {"″", "\"", "”"}) {
    if (text.size() > mark.size() && text.substr(text.size() - mark.size()) == mark) {
      text.remove_suffix(mark.size());
      text = Trim(text);
      break;
    }
  }
  double sign = 1;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') sign = -1;
    text.remove_prefix(1);
  }
  const auto value = ReadNumber(text, true);
  if (!value || *value > kTiltLimitSeconds) return std::nullopt;
  return sign * *value;
}

std::optional<Date> ParseDate(std::string_view text) {
  text = Trim(text);
  int parts[3] = {0, 0, 0};
  if (text.size() == 8 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    parts[0] = std::stoi(std::string(text.substr(0, 4)));
    parts[1] = std::stoi(std::string(text.substr(4, 2)));
    parts[2] = std::stoi(std::string(text.substr(6, 2)));
  } else {
    // Three runs of digits, each of at most four, apart by one of - / . or blanks.
    size_t k = 0, i = 0;
    while (k < 3) {
      size_t digits = 0;
      int number = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 5) {
        number = number * 10 + (text[i] - '0');
        ++i;
        ++digits;
      }
      if (digits == 0 || digits > 4) return std::nullopt;
      parts[k++] = number;
      if (k == 3) break;
      if (i >= text.size()) return std::nullopt;
      const char separator = text[i];
      if (separator == '-' || separator == '/' || separator == '.') {
        ++i;
      } else if (separator == ' ' || separator == '\t') {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      } else {
        return std::nullopt;
      }
    }
    if (i != text.size()) return std::nullopt;
  }
  const Date date{parts[0], parts[1], parts[2]};
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

TypedValue ReadClockEntry(std::string_view typed) {
  TypedValue entry{std::string(Trim(typed)), std::nullopt};
  if (!entry.typed.empty()) entry.value = ParseClockTime(NarrowEntry(entry.typed));
  return entry;
}

TypedValue ReadReadingEntry(std::string_view typed, ReadingConvention convention) {
  TypedValue entry{std::string(Trim(typed)), std::nullopt};
  if (!entry.typed.empty()) entry.value = ParseReading(NarrowEntry(entry.typed), convention);
  return entry;
}

TypedValue ReadTiltEntry(std::string_view typed) {
  TypedValue entry{std::string(Trim(typed)), std::nullopt};
  if (!entry.typed.empty()) entry.value = ParseTilt(NarrowEntry(entry.typed));
  return entry;
}

TypedValue ClockEntryOf(double seconds) {
  std::string text = FormatClockTime(seconds, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return {text, seconds};
}

std::string ReadingText(double degrees) {
  std::string text = FormatDms(degrees, 2);
  if (text.starts_with("360°")) text = FormatDms(0, 2);
  // "…15.50″" to "…15.5″", "…15.00″" to "…15″".
  const std::string mark = "″";
  std::string number = text.substr(0, text.size() - mark.size());
  while (number.back() == '0' && number.find('.') != std::string::npos) number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number + mark;
}

TypedValue ReadingEntryOf(double degrees) {
  return {ReadingText(degrees), degrees};
}

std::string FormatDms(double degrees, int decimals) {
  if (!std::isfinite(degrees)) return "-";
  decimals = std::max(decimals, 0);
  const long long perSecond = PerSecond(decimals);
  const long long units = std::llround(std::abs(degrees) * 3600 * static_cast<double>(perSecond));
  const long long d = units / (3600 * perSecond);
  const long long m = units / (60 * perSecond) % 60;
  std::string text = degrees < 0 && units ? "-" : "";
  text += PaddedInteger(d, 0) + "°" + PaddedInteger(m, 2) + "′";
  return text + SecondsText(units % (60 * perSecond), decimals) + "″";
}

std::string FormatEntry(double value) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  // std::to_chars and from_chars: the C locale's point, whatever the program's locale. Not
  // FixedText: a tiny value needs more than its 17 decimals.
  char buffer[400];
  auto fixed = [&](int decimals) {
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
  };
  // At most ten significant digits, the field's own precision.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
  const int most = std::max(0, 9 - magnitude);
  for (int decimals = 0; decimals < most; ++decimals) {
    const std::string text = fixed(decimals);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == value) return text;
  }
  std::string text = fixed(most);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string FormatDmsEntry(double degrees, int maxDecimals) {
  for (int decimals = 0; decimals < maxDecimals; ++decimals) {
    const std::string text = FormatDms(degrees, decimals);
    if (ParseAngle(text) == degrees) return text;
  }
  return FormatDms(degrees, maxDecimals);
}

std::string FormatClockTime(double seconds, int decimals) {
  if (!std::isfinite(seconds) || std::abs(seconds) > 1e12) return "-";
  decimals = std::clamp(decimals, 0, 6);
  const long long perSecond = PerSecond(decimals);
  long long units = std::llround(seconds * static_cast<double>(perSecond));
  // A time of the day stays in that day.
  if (seconds >= 0 && seconds < 86400 && units >= 86400 * perSecond) units = 86400 * perSecond - 1;
  return ClockUnits(units, decimals);
}

std::string FormatDate(const Date& date) {
  return PaddedInteger(date.year, 4) + '-' + PaddedInteger(date.month, 2) + '-' +
         PaddedInteger(date.day, 2);
}

std::string TypographicMinus(std::string text) {
  if (text.size() > 1 && text.front() == '-') text.replace(0, 1, "\u2212");
  return text;
}

DatedTime FormatDatedTime(const Date& date, double seconds, int decimals) {
  if (!std::isfinite(seconds) || std::abs(seconds) > 1e12) return {date, "-"};
  decimals = std::clamp(decimals, 0, 6);
  const long long perSecond = PerSecond(decimals);
  const long long units = std::llround(seconds * static_cast<double>(perSecond));
  const long long perDay = 86400 * perSecond;
  // Whole days towards minus infinity: a time before midnight is on the day before.
  long long days = units / perDay;
  long long inDay = units % perDay;
  if (inDay < 0) {
    inDay += perDay;
    --days;
  }
  DatedTime out;
  CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days, out.date.year,
                out.date.month, out.date.day);
  out.time = ClockUnits(inDay, decimals);
  return out;
}

}  // namespace azimira::fieldbook
