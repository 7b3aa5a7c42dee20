// SPDX-License-Identifier: MIT
#include "angle_presentation.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "extended_math.h"
#include "floating_point.h"

namespace azimira {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kSignificantDigits = 15;

// A positive value rounded to 15 significant digits: digits[0] is the leading (non-zero)
// digit, worth 10^exponent; trailing zeros are dropped, so count is 1 to 15.
struct RoundedDigits {
  char digits[kSignificantDigits];
  int count = 0;
  int exponent = 0;
};

constexpr Wide PowerOf10(int n) {
  Wide p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

constexpr Wide kTen15 = PowerOf10(15);
constexpr Wide kTen16 = PowerOf10(16);

// When the exact binary value of a has exactly 16 significant digits ending in 5 it lies
// exactly halfway between two 15-digit neighbours. Returns those 16 digits as an integer D
// with a = D × 10^(exponent - 15), or 0 when a is not such a tie.
//
// With a = m × 2^e and m odd: for e < 0 the exact expansion is m × 5^-e (ending in 5) shifted
// by -e places, at most 16 digits only for -e <= 23; for e >= 0 a is an integer and a tie
// needs a = D × 10^j, so a < 10^38.
Wide FindTie(double a, int& exponent) {
  int binaryExponent = 0;
  const double fraction = std::frexp(a, &binaryExponent);
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int e = binaryExponent - 53;
  while ((m & 1) == 0) {
    m >>= 1;
    ++e;
  }
  if (e < 0) {
    if (-e > 23) return 0;
    Wide n = m;
    for (int i = 0; i < -e; ++i) n *= 5;
    if (n < kTen15 || n >= kTen16) return 0;
    exponent = 15 + e;
    return n;
  }
  if (a >= 1e38) return 0;
  Wide n = static_cast<Wide>(m) << e;
  int zeros = 0;
  while (n % 10 == 0) {
    n /= 10;
    ++zeros;
  }
  if (n < kTen15 || n >= kTen16 || n % 10 != 5) return 0;
  exponent = 15 + zeros;
  return n;
}

// Reads "d[.ddd]e[+-]x" as written by std::to_chars in scientific notation.
int ReadScientific(const char* text, const char* end, char* digits, int& exponent) {
  int count = 0;
  const char* p = text;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  ++p;  // 'e'
  const bool negative = *p == '-';
  int value = 0;
  for (++p; p < end; ++p) value = value * 10 + (*p - '0');
  exponent = negative ? -value : value;
  return count;
}

RoundedDigits RoundTo15(double a) {
  RoundedDigits r;
  char buffer[32];

  // Whole numbers below 10^15 (degrees, minutes, many seconds) have at most 15 digits: exact.
  if (a < 1e15 && a == std::trunc(a)) {
    const auto result =
        std::to_chars(r.digits, r.digits + kSignificantDigits, static_cast<std::uint64_t>(a));
    const int length = static_cast<int>(result.ptr - r.digits);
    r.count = length;
    r.exponent = length - 1;
    while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
    return r;
  }

  // The shortest text that reads back as a: when it has at most 15 digits it is also the
  // 15-digit value nearest to a (15-digit steps are several units in the last place wide),
  // so it is the rounding sought and a is no tie. Most readings end here.
  {
    char digits[20];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
    const int count = ReadScientific(buffer, result.ptr, digits, r.exponent);
    if (count <= kSignificantDigits && a >= std::numeric_limits<double>::min()) {
      for (int i = 0; i < count; ++i) r.digits[i] = digits[i];
      r.count = count;
      while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
      return r;
    }
  }

  int tieExponent = 0;
  if (Wide tie = FindTie(a, tieExponent); tie != 0) {
    // Halves go away from zero.
    Wide up = tie / 10 + 1;
    if (up == kTen15) {
      up /= 10;
      ++tieExponent;
    }
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
      r.digits[i] = static_cast<char>('0' + static_cast<int>(up % 10));
      up /= 10;
    }
    r.exponent = tieExponent;
  } else {
    // Correctly rounded from the exact binary value; it could only differ from
    // away-from-zero rounding at exact ties, which are handled above.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 14);
    ReadScientific(buffer, result.ptr, r.digits, r.exponent);
  }
  r.count = kSignificantDigits;
  while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
  return r;
}

}  // namespace

namespace {

// Appends the text of FormatNumber to text.
void AppendNumber(std::string& text, double value, std::string_view decimalSeparator) {
  if (std::isnan(value)) {
    text += "NAN";
    return;
  }
  if (std::isinf(value)) {
    text += value < 0 ? "-INF" : "INF";
    return;
  }
  if (value == 0) {
    text += '0';
    return;
  }

  const RoundedDigits r = RoundTo15(std::fabs(value));
  if (value < 0) text += '-';

  // The notation is chosen on the rounded value: [0.0001, 1e15) is written in full.
  if (r.exponent >= -4 && r.exponent < 15) {
    if (r.exponent >= 0) {
      const int integerDigits = r.exponent + 1;
      if (r.count >= integerDigits) {
        text.append(r.digits, r.digits + integerDigits);
      } else {
        text.append(r.digits, r.digits + r.count);
        text.append(static_cast<std::size_t>(integerDigits - r.count), '0');
      }
      if (r.count > integerDigits) {
        text += decimalSeparator;
        text.append(r.digits + integerDigits, r.digits + r.count);
      }
    } else {
      text += '0';
      text += decimalSeparator;
      text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
      text.append(r.digits, r.digits + r.count);
    }
  } else {
    text += r.digits[0];
    if (r.count > 1) {
      text += decimalSeparator;
      text.append(r.digits + 1, r.digits + r.count);
    }
    text += 'E';
    if (r.exponent < 0) text += '-';
    char exponent[8];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, std::abs(r.exponent)).ptr;
    text.append(exponent, end);
  }
}

// Appends FormatNumber's text of units / 10^places, for a whole number of units below 10^15
// in magnitude; returns false, appending nothing, for larger ones. Such a value has at most
// 15 significant digits and the double stored for it lies within a unit in its last place,
// far inside half a step of the fifteenth digit, so its 15-digit rounding is the value
// itself: the digits of units with the separator before the last places of them, trailing
// zeros dropped.
bool AppendUnits(std::string& text, long double units, int places, std::string_view separator) {
  if (!(fabsl(units) < 1e15L)) return false;
  std::uint64_t magnitude = static_cast<std::uint64_t>(fabsl(units));
  if (magnitude == 0) {
    text += '0';
    return true;
  }
  // Digits from the least significant, at the end of the buffer: at most 16, or places + 1.
  char digits[24];
  char* first = digits + sizeof digits;
  int count = 0;
  for (; magnitude != 0 || count <= places; magnitude /= 10, ++count) {
    *--first = static_cast<char>('0' + magnitude % 10);
  }
  const char* point = digits + sizeof digits - places;  // first fraction digit
  const char* end = digits + sizeof digits;
  while (end > point && end[-1] == '0') --end;  // trailing zeros of the fraction are dropped
  if (units < 0) text += '-';
  text.append(first, static_cast<std::size_t>(point - first));
  if (end > point) {
    text += separator;
    text.append(point, static_cast<std::size_t>(end - point));
  }
  return true;
}

}  // namespace

std::string FormatNumber(double value, std::string_view decimalSeparator) {
  std::string text;
  AppendNumber(text, value, decimalSeparator);
  return text;
}

AngleReading MakeAngleReading(double x, std::string_view decimalSeparator) {
  // Only an overflow can happen here (for |x| near the double limit), so the flags are
  // looked at once, after the last store.
  const FloatingPointWatch watch;
  AngleReading reading;
  const long double lx = x;

  const long double whole = Trunc(lx);
  reading.wholeDegrees = StoreDouble(whole);

  // frac(x) × 60 stays in extended precision from the minutes into the seconds.
  const long double minutesProduct = (lx - whole) * 60.0L;
  const long double wholeMinutes = Trunc(minutesProduct);
  reading.minutes = StoreDouble(fabsl(wholeMinutes));

  const double rawSeconds = StoreDouble(fabsl((minutesProduct - wholeMinutes) * 60.0L));
  const long double centiseconds = static_cast<long double>(rawSeconds) * 100.0L;
  const long double wholeCentiseconds = Trunc(centiseconds);
  const long double roundedCentiseconds =
      centiseconds - wholeCentiseconds >= 0.5L ? wholeCentiseconds + 1.0L : wholeCentiseconds;
  reading.seconds = StoreDouble(roundedCentiseconds / 100.0L);

  // The fraction of a negative value is negative, so negative values are truncated.
  const long double scaled = lx * 10000.0L;
  const long double wholeScaled = Trunc(scaled);
  const long double roundedScaled = scaled - wholeScaled >= 0.5L ? wholeScaled + 1.0L : wholeScaled;
  reading.decimal = StoreDouble(roundedScaled / 10000.0L);
  watch.Check();

  // Each part is a whole number of units (degrees, minutes, hundredths of a second,
  // ten-thousandths of a degree), so below 10^15 units its text is written from that whole
  // number; larger parts take the general route.
  std::string& text = reading.text;
  text.reserve(48 + 4 * decimalSeparator.size());
  if (!AppendUnits(text, whole, 0, decimalSeparator))
    AppendNumber(text, reading.wholeDegrees, decimalSeparator);
  text += "\u00B0";
  if (!AppendUnits(text, fabsl(wholeMinutes), 0, decimalSeparator))
    AppendNumber(text, reading.minutes, decimalSeparator);
  text += "\u2032";
  if (!AppendUnits(text, roundedCentiseconds, 2, decimalSeparator))
    AppendNumber(text, reading.seconds, decimalSeparator);
  text += "\u2033(";
  if (!AppendUnits(text, roundedScaled, 4, decimalSeparator))
    AppendNumber(text, reading.decimal, decimalSeparator);
  text += ')';
  return reading;
}

}  // namespace azimira
