// SPDX-License-Identifier: MIT
#include "book.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>

namespace azimira::fieldbook {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The circular mean of directions, [0, 360).
template <typename Get>
double CircularMean(const std::vector<int>& indices, Get get) {
  double s = 0, c = 0;
  for (int i : indices) {
    s += std::sin(get(i) * kDegree);
    c += std::cos(get(i) * kDegree);
  }
  return Wrap360(std::atan2(s, c) / kDegree);
}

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
// In units of the first part (degrees) or, with inSmallest, of seconds (h*3600 + m*60 + s).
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

}  // namespace

double Wrap360(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360;
  if (r >= 360) r -= 360;
  return r;
}

double Wrap180(double degrees) {
  double r = Wrap360(degrees + 180) - 180;
  return r;
}

double DecimalYear(const Date& date, double seconds) {
  const long long start = DaysFromCivil(date.year, 1, 1);
  const long long length = DaysFromCivil(date.year + 1, 1, 1) - start;
  const double day = static_cast<double>(DaysFromCivil(date.year, date.month, date.day) - start);
  return date.year + (day + seconds / 86400) / static_cast<double>(length);
}

std::string NarrowEntry(std::string_view text) {
  static constexpr struct {
    std::string_view wide;
    char narrow;
  } kForms[] = {
      {"\uFF0B", '+'}, {"\uFF0D", '-'},  {"\u2212", '-'}, {"\uFF0E", '.'},
      {"\uFF1A", ':'}, {"\uFF07", '\''}, {"\uFF02", '"'}, {"\u3000", ' '},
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

std::string FormatDms(double degrees, int decimals) {
  if (!std::isfinite(degrees)) return "-";
  double scale = 1;
  for (int k = 0; k < decimals; ++k) scale *= 10;
  const long long units = std::llround(std::abs(degrees) * 3600 * scale);
  const long long perSecond = static_cast<long long>(scale);
  const long long d = units / (3600 * perSecond);
  const long long m = units / (60 * perSecond) % 60;
  const double s = static_cast<double>(units % (60 * perSecond)) / scale;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%lld°%02lld′%0*.*f″", degrees < 0 && units ? "-" : "", d,
                m, decimals ? decimals + 3 : 2, decimals, s);
  return buffer;
}

std::string FormatEntry(double value) {
  if (!std::isfinite(value)) return "-";
  if (value == 0) return "0";
  // std::to_chars and from_chars: the C locale's point, whatever the program's locale.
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

namespace {

long long PerSecond(int decimals) {
  long long perSecond = 1;
  for (int k = 0; k < decimals; ++k) perSecond *= 10;
  return perSecond;
}

// hh:mm:ss of a count of 10^-decimals seconds (at most 10^18), one leading minus for a
// negative count.
std::string ClockUnits(long long units, int decimals) {
  const long long unit = PerSecond(decimals);
  const long long magnitude = units < 0 ? -units : units;
  const long long h = magnitude / (3600 * unit);
  const long long m = magnitude / (60 * unit) % 60;
  const long long s = magnitude / unit % 60;
  const long long fraction = magnitude % unit;
  const char* sign = units < 0 ? "-" : "";
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld", sign, h, m, s);
  std::string text = buffer;
  if (decimals > 0) {
    const std::string digits = std::to_string(fraction);
    text += '.' + std::string(static_cast<size_t>(decimals) - digits.size(), '0') + digits;
  }
  return text;
}

}  // namespace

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
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer;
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

Reduction Reduce(const FieldBook& book, const SunEphemeris& ephemeris, const Models& models) {
  Reduction out;
  out.ephemerisName = ephemeris.Name();
  out.declinationModel = models.DeclinationName();
  const Station& st = book.station;
  out.pointings.resize(book.pointings.size());
  std::vector<int> accepted;
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    const Pointing& p = book.pointings[i];
    PointingReduction& r = out.pointings[i];
    r.trueSeconds = p.clockSeconds + st.clockCorrection;
    SunQuery q;
    q.year = book.date.year;
    q.month = book.date.month;
    q.day = book.date.day;
    q.seconds = r.trueSeconds;
    q.utcOffsetHours = st.utcOffsetHours;
    q.latitude = st.latitude;
    q.longitude = st.longitude;
    q.height = st.height;
    q.dut1 = st.dut1;
    q.pressure = st.pressure;
    q.temperature = st.temperature;
    try {
      const SunPlace sun = ephemeris.Sun(q);
      r.sunAzimuth = Wrap360(sun.azimuth);
      r.sunAltitude = sun.altitude;
      r.semiDiameter = sun.semiDiameter;
      r.orientation = sun.orientation;
    } catch (const std::exception& failure) {
      r.error = failure.what();
      continue;
    }
    if (p.target != Target::Centre) {
      const double cosh = std::cos(r.sunAltitude * kDegree);
      if (cosh < 1e-3) {
        r.error = "the sun is too near the zenith for a limb correction";
        continue;
      }
      // The left limb lies SD/cos h counter-clockwise of the centre, the right limb clockwise.
      const double correction = r.semiDiameter / cosh;
      r.limbCorrection = p.target == Target::LeftLimb ? correction : -correction;
    }
    r.angle = Wrap360(p.referenceReading - (p.sunReading + r.limbCorrection));
    r.bearing = Wrap360(r.sunAzimuth + r.angle);
    r.computed = true;
    if (!p.excluded) accepted.push_back(static_cast<int>(i));
  }

  out.accepted = static_cast<int>(accepted.size());
  if (accepted.empty()) return out;

  for (int i : accepted) {
    const std::optional<OrientationTaken>& o = out.pointings[i].orientation;
    if (!o) continue;
    if (o->part == OrientationTaken::Part::Predicted) ++out.predictedOrientation;
    if (o->part == OrientationTaken::Part::Outside) ++out.outsideOrientation;
    if (o->dubiousYear) ++out.dubiousYears;
  }
  out.orientation = out.pointings[accepted.front()].orientation;
  if (out.orientation) {
    if (const std::optional<EarthOrientationInUse> table = CurrentEarthOrientation()) {
      out.earthOrientationTable = table->name + " " + table->date;
    }
  }

  auto bearing = [&](int i) { return out.pointings[i].bearing; };
  out.meanBearing = CircularMean(accepted, bearing);
  double low = 0, high = 0, squares = 0;
  bool first = true;
  for (int i : accepted) {
    PointingReduction& r = out.pointings[i];
    r.deviationSeconds = Wrap180(r.bearing - out.meanBearing) * 3600;
    squares += r.deviationSeconds * r.deviationSeconds;
    low = first ? r.deviationSeconds : std::min(low, r.deviationSeconds);
    high = first ? r.deviationSeconds : std::max(high, r.deviationSeconds);
    first = false;
    // A hair of slack so that a deviation equal to the tolerance on paper is inside.
    r.outsideTolerance = std::abs(r.deviationSeconds) > book.toleranceSeconds + 1e-6;
    if (r.outsideTolerance) ++out.outsideTolerance;
  }
  out.spreadSeconds = high - low;
  if (accepted.size() > 1) {
    out.standardDeviationSeconds = std::sqrt(squares / static_cast<double>(accepted.size() - 1));
  }
  out.withinTolerance = out.outsideTolerance == 0;

  // Face pairs: an accepted pointing followed by an accepted one on the other face.
  int pending = -1;
  for (int i : accepted) {
    if (pending >= 0 && book.pointings[pending].face != book.pointings[i].face) {
      FacePair pair{pending, i, CircularMean({pending, i}, bearing)};
      out.pointings[pending].pair = out.pointings[i].pair = static_cast<int>(out.pairs.size());
      out.pairs.push_back(pair);
      pending = -1;
    } else {
      pending = i;
    }
  }

  if (st.zone != 0) {
    try {
      out.trueNorthDirection = models.TrueNorthDirection(st.zone, st.latitude, st.longitude);
      out.gridBearing = Wrap360(out.meanBearing + out.trueNorthDirection);
      out.hasGrid = true;
    } catch (const std::exception& failure) {
      out.gridError = failure.what();
    }
  }

  const double middle = out.pointings[accepted.front()].trueSeconds;
  try {
    const DeclinationValue d =
        models.Declination(st.latitude, st.longitude, DecimalYear(book.date, middle));
    out.declination = d.declination;
    out.declinationOutsideModel = d.outsideModelYears;
    out.declinationPredicted = d.predicted;
    // West declination: magnetic north lies west of true north, so bearings from it are larger.
    out.magneticBearing = Wrap360(out.meanBearing + out.declination);
    out.hasDeclination = true;
  } catch (const std::exception&) {
    out.hasDeclination = false;
  }
  return out;
}

Reduction Reduce(const FieldBook& book) {
  return Reduce(book, ChooseEphemeris(book.ephemeris), BuildModels());
}

}  // namespace azimira::fieldbook
