// SPDX-License-Identifier: MIT
#include "earth_orientation.h"

#include <erfa.h>
#include <erfam.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "earth_orientation_data.h"

namespace azimira {
namespace {

constexpr double kRadiansPerArcsecond = ERFA_DAS2R;
// Larger than any table of the IERS layout will grow (finals2000A.all: some 4 MB in 2026).
constexpr std::uintmax_t kLargestFile = 64u << 20;
// Bounds no true value comes near: UT1 - UTC is kept within 0.9 s, the pole within 0.6".
constexpr double kLargestDut1 = 1;
constexpr double kLargestPolarMotion = 1;

// The reasons a line is refused; the field book translates them.
constexpr const char* kNotADay =
    "not a day of an IERS Earth orientation table (a date in columns 1 to 6 and its MJD in "
    "columns 8 to 15)";
constexpr const char* kWrongMjd = "the MJD in columns 8 to 15 is not the day of the date";
constexpr const char* kNotNextDay = "the day does not follow the day before it";
constexpr const char* kBadFlag = "the flag in column 17 or 58 is not I or P";
constexpr const char* kBadValue = "the polar motion or UT1 - UTC is not a number in its columns";
constexpr const char* kOutOfRange =
    "the polar motion is beyond 1 arcsecond or UT1 - UTC beyond 1 second";
constexpr const char* kObservedAfterPredicted = "an observed day (I) after a predicted one (P)";
constexpr const char* kValuesAfterEnd = "a day with values after a day without";
constexpr const char* kCutOff = "the line ends within its values";
// A day's line of the IERS layout runs to column 185 (blanks where a value is missing).
constexpr std::size_t kFullLine = 185;

// Columns first..last of a line, counted from 1 and both included; clipped at its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  return line.substr(first - 1, std::min(line.size(), last) - (first - 1));
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A field of the Fortran layout: blanks around an optional minus sign and digits with at most
// one decimal point ("0.120733", "-0.766", ".143000", "41684.00"). Empty: no number.
std::optional<double> FixedNumber(std::string_view field) {
  const std::string_view text = Trimmed(field);
  std::size_t digits = 0;
  std::size_t points = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else if (!(c == '-' && i == 0)) {
      return {};
    }
  }
  if (digits == 0 || points > 1) return {};
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end) return {};
  return value;
}

bool Blank(std::string_view text) {
  return Trimmed(text).empty();
}

// TAI - UTC at 0h UTC of a day, seconds (ERFA's table of leap seconds).
double TaiMinusUtc(int mjd) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  double taiMinusUtc = 0;
  if (eraJd2cal(ERFA_DJM0, mjd, &year, &month, &day, &fraction) != 0 ||
      eraDat(year, month, day, 0, &taiMinusUtc) < 0) {
    return 0;
  }
  return taiMinusUtc;
}

std::string DayText(int mjd) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  if (eraJd2cal(ERFA_DJM0, mjd, &year, &month, &day, &fraction) != 0) return "?";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string FileMessage(const std::string& file, long line, const std::string& reason) {
  return line > 0 ? file + ", line " + std::to_string(line) + ": " + reason : file + ": " + reason;
}

}  // namespace

double EarthOrientation::xp() const {
  return x * kRadiansPerArcsecond;
}

double EarthOrientation::yp() const {
  return y * kRadiansPerArcsecond;
}

EarthOrientationFileError::EarthOrientationFileError(std::string file, long line,
                                                     std::string reason)
    : std::runtime_error(FileMessage(file, line, reason)),
      file_(std::move(file)),
      line_(line),
      reason_(std::move(reason)) {}

void EarthOrientationTable::Complete() {
  ut1MinusTai_.clear();
  ut1MinusTai_.reserve(days_.size());
  lastObservedMjd_ = 0;
  for (const EarthOrientationDay& d : days_) {
    ut1MinusTai_.push_back(d.dut1 - TaiMinusUtc(d.mjd));
    if (d.observed) lastObservedMjd_ = d.mjd;
  }
}

std::shared_ptr<const EarthOrientationTable> EarthOrientationTable::BuiltIn() {
  static const std::shared_ptr<const EarthOrientationTable> table = [] {
    auto t = std::shared_ptr<EarthOrientationTable>(new EarthOrientationTable());
    t->name_ = "IERS finals2000A";
    t->days_.reserve(kBuiltInEarthOrientationDayCount);
    for (std::size_t i = 0; i < kBuiltInEarthOrientationDayCount; ++i) {
      const BuiltInEarthOrientationDay& d = kBuiltInEarthOrientationDays[i];
      t->days_.push_back({d.mjd, d.flag == 'I', d.x * 1e-6, d.y * 1e-6, d.dut1 * 1e-7});
    }
    t->Complete();
    return t;
  }();
  return table;
}

std::shared_ptr<const EarthOrientationTable> EarthOrientationTable::Read(
    std::string_view text, const std::string& name, const EarthOrientationTable* earlier) {
  auto table = std::shared_ptr<EarthOrientationTable>(new EarthOrientationTable());
  table->file_ = name;
  const std::string base = std::filesystem::path(name).filename().string();
  table->name_ = base.rfind("finals2000A", 0) == 0 ? "IERS finals2000A" : "IERS finals";
  std::vector<EarthOrientationDay>& days = table->days_;
  long lineNumber = 0;
  bool ended = false;      // a day without values has been read
  bool predicted = false;  // a predicted day has been read
  std::optional<int> previousMjd;
  // A byte order mark, as an editor may put in front, is no part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    // Lines end in LF, CR LF or CR alone.
    const std::size_t end = text.find_first_of("\r\n");
    // A last line without its line end is where a download stopped, unless it is whole.
    const bool unterminated = end == std::string_view::npos;
    const std::string_view line = text.substr(0, end);
    std::size_t next = unterminated ? text.size() : end + 1;
    if (!unterminated && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
    ++lineNumber;
    if (Blank(line)) continue;
    const auto fail = [&](const char* reason) {
      return EarthOrientationFileError(name, lineNumber, reason);
    };

    // The date (two-digit year: 1900s to MJD 51543, 2000s from 51544) and its MJD.
    int fields[3] = {0, 0, 0};
    for (int f = 0; f < 3; ++f) {
      const std::string_view digits = Trimmed(Columns(line, 2 * f + 1, 2 * f + 2));
      const auto [ptr, ec] =
          std::from_chars(digits.data(), digits.data() + digits.size(), fields[f]);
      if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
        throw fail(kNotADay);
      }
    }
    if (line.size() < 15 || !Blank(Columns(line, 7, 7))) throw fail(kNotADay);
    const std::optional<double> mjdValue = FixedNumber(Columns(line, 8, 15));
    if (!mjdValue || *mjdValue != std::floor(*mjdValue) || std::fabs(*mjdValue) > 1e6) {
      throw fail(kNotADay);
    }
    const int mjd = static_cast<int>(*mjdValue);
    const int year = fields[0] + (mjd <= 51543 ? 1900 : 2000);
    double mjd0 = 0;
    double dateMjd = 0;
    if (eraCal2jd(year, fields[1], fields[2], &mjd0, &dateMjd) != 0 || dateMjd != mjd) {
      throw fail(kWrongMjd);
    }
    if (previousMjd && mjd != *previousMjd + 1) throw fail(kNotNextDay);
    previousMjd = mjd;

    // The values, or none at the table's end.
    const std::string_view pmFlag = Columns(line, 17, 17);
    const std::string_view utFlag = Columns(line, 58, 58);
    if (Blank(Columns(line, 16, 200))) {
      ended = true;
      continue;
    }
    if (ended) throw fail(kValuesAfterEnd);
    if (unterminated && line.size() < kFullLine) throw fail(kCutOff);
    if ((pmFlag != "I" && pmFlag != "P") || (utFlag != "I" && utFlag != "P")) {
      throw fail(kBadFlag);
    }
    const bool observed = pmFlag == "I" && utFlag == "I";
    if (observed && predicted) throw fail(kObservedAfterPredicted);
    predicted = predicted || !observed;
    // Each field is right-aligned: a whole line reaches the end of the last it holds.
    if (line.size() < 68) throw fail(kCutOff);
    std::optional<double> x = FixedNumber(Columns(line, 19, 27));
    std::optional<double> y = FixedNumber(Columns(line, 38, 46));
    std::optional<double> dut1 = FixedNumber(Columns(line, 59, 68));
    if (!x || !y || !dut1) throw fail(kBadValue);
    // The final values where the day has them.
    const std::string_view finalColumns[3] = {Columns(line, 135, 144), Columns(line, 145, 154),
                                              Columns(line, 155, 165)};
    if (!Blank(finalColumns[0]) || !Blank(finalColumns[1]) || !Blank(finalColumns[2])) {
      if (line.size() < 165) throw fail(kCutOff);
      x = FixedNumber(finalColumns[0]);
      y = FixedNumber(finalColumns[1]);
      dut1 = FixedNumber(finalColumns[2]);
      if (!x || !y || !dut1) throw fail(kBadValue);
    }
    if (std::fabs(*x) > kLargestPolarMotion || std::fabs(*y) > kLargestPolarMotion ||
        std::fabs(*dut1) > kLargestDut1) {
      throw fail(kOutOfRange);
    }
    days.push_back({mjd, observed, *x, *y, *dut1});
  }
  if (days.empty()) {
    throw EarthOrientationFileError(name, 0,
                                    "holds no day of an IERS Earth orientation table with values");
  }

  // The days before its first from the earlier table, when that reaches up to it.
  if (earlier && !earlier->days_.empty() && earlier->days_.front().mjd < days.front().mjd &&
      earlier->days_.back().mjd >= days.front().mjd - 1) {
    const auto first = earlier->days_.begin();
    const auto last = first + (days.front().mjd - first->mjd);
    days.insert(days.begin(), first, last);
  }
  table->Complete();
  return table;
}

std::shared_ptr<const EarthOrientationTable> EarthOrientationTable::ReadFile(
    const std::filesystem::path& path, const EarthOrientationTable* earlier) {
  const std::u8string utf8 = path.u8string();
  const std::string name(utf8.begin(), utf8.end());
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw EarthOrientationFileError(name, 0, "cannot be read (" + error.message() + ")");
  if (size > kLargestFile) {
    throw EarthOrientationFileError(name, 0, "is larger than any IERS Earth orientation table");
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) throw EarthOrientationFileError(name, 0, "cannot be read");
  return Read(text, name, earlier);
}

std::string EarthOrientationTable::Date() const {
  return lastObservedMjd_ > 0 ? DayText(lastObservedMjd_) : DayText(days_.front().mjd);
}

std::string EarthOrientationTable::FirstDay() const {
  return DayText(days_.front().mjd);
}

std::string EarthOrientationTable::LastDay() const {
  return DayText(days_.back().mjd);
}

bool EarthOrientationTable::NewerThan(const EarthOrientationTable& other) const {
  if (lastObservedMjd_ != other.lastObservedMjd_) return lastObservedMjd_ > other.lastObservedMjd_;
  return !days_.empty() && !other.days_.empty() && days_.back().mjd > other.days_.back().mjd;
}

EarthOrientation EarthOrientationTable::At(double utc1, double utc2) const {
  EarthOrientation o;
  // The UTC day and its fraction.
  const double sinceMjd0 = utc1 - ERFA_DJM0;
  double day = std::floor(sinceMjd0);
  double fraction = (sinceMjd0 - day) + utc2;
  const double carry = std::floor(fraction);
  day += carry;
  fraction -= carry;
  if (!std::isfinite(day) || days_.empty() || day < days_.front().mjd) {
    o.part = EarthOrientationPart::kBefore;
    return o;
  }
  const double index = day - days_.front().mjd;
  const std::size_t last = days_.size() - 1;
  if (index > static_cast<double>(last) || (index == static_cast<double>(last) && fraction > 0)) {
    o.part = EarthOrientationPart::kPast;
    return o;
  }
  const std::size_t i = static_cast<std::size_t>(index);
  const EarthOrientationDay& d0 = days_[i];
  if (i == last) {
    o.dut1 = d0.dut1;
    o.x = d0.x;
    o.y = d0.y;
    o.part = d0.observed ? EarthOrientationPart::kObserved : EarthOrientationPart::kPredicted;
    return o;
  }
  const EarthOrientationDay& d1 = days_[i + 1];
  // UT1 - TAI has no step; the day's own TAI - UTC turns it back into UT1 - UTC.
  o.dut1 = d0.dut1 + fraction * (ut1MinusTai_[i + 1] - ut1MinusTai_[i]);
  o.x = d0.x + fraction * (d1.x - d0.x);
  o.y = d0.y + fraction * (d1.y - d0.y);
  o.part = d0.observed && (d1.observed || fraction == 0) ? EarthOrientationPart::kObserved
                                                         : EarthOrientationPart::kPredicted;
  return o;
}

EarthOrientationChoice ChooseEarthOrientation(const std::filesystem::path& folder) {
  EarthOrientationChoice choice;
  choice.table = EarthOrientationTable::BuiltIn();
  const std::shared_ptr<const EarthOrientationTable> builtIn = choice.table;
  for (const std::string_view name : kEarthOrientationFileNames) {
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    try {
      std::shared_ptr<const EarthOrientationTable> table =
          EarthOrientationTable::ReadFile(path, builtIn.get());
      if (table->NewerThan(*choice.table)) choice.table = std::move(table);
    } catch (const EarthOrientationFileError& refusal) {
      choice.refused.push_back(refusal);
    }
  }
  return choice;
}

std::string EarthOrientationText(const EarthOrientationTable& table, EarthOrientationPart part) {
  switch (part) {
    case EarthOrientationPart::kObserved:
      return table.name() + " " + table.Date() + " observed";
    case EarthOrientationPart::kPredicted:
      return table.name() + " " + table.Date() + " predicted";
    case EarthOrientationPart::kBefore:
      return "none: before the table, DUT1 0, no polar motion";
    case EarthOrientationPart::kPast:
      break;
  }
  return "none: past the table, DUT1 0, no polar motion";
}

}  // namespace azimira
