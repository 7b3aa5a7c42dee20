// SPDX-License-Identifier: MIT
#include "entry_reading.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "floating_point.h"

#if defined(__GLIBC__)
#include <locale.h>
#endif

namespace azimira {

namespace {

// Before each exponent digit, the digit is taken only if the exponent read so far is below
// this: "1e500" and "1e4999" read whole, the last digit of "1e5000" is left over.
constexpr int kExponentLimit = 500;

// 10^0 to 10^19, each exact in the 64-bit significand.
constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                        1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Converts a normalised number text ("-ddd.ddde-ddd", full stop as separator) with the C
// library's correctly rounded reader, independent of the process locale.
long double ConvertNormalised(const char* text, bool& outOfRange) {
  errno = 0;
  char* end = nullptr;
#if defined(__GLIBC__)
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const long double value = strtold_l(text, &end, cLocale);
#else
  // Without strtold_l the process locale's separator must stand in the text; the caller
  // writes a full stop, so swap it here when the locale differs.
  std::string local(text);
  const char* point = std::localeconv()->decimal_point;
  if (point != nullptr && point[0] != '.' && point[0] != '\0') {
    const auto at = local.find('.');
    if (at != std::string::npos) local.replace(at, 1, point);
  }
  const long double value = std::strtold(local.c_str(), &end);
#endif
  // An underflow also sets ERANGE; its tiny (or zero) result stands. Only an infinite
  // result is beyond the extended range.
  outOfRange = errno == ERANGE && std::isinf(value);
  return value;
}

}  // namespace

std::string NotANumberMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' は浮動小数点数ではありません";
  return message;
}

const char* FloatOverflowMessage() {
  return FloatingPointFaultMessage(FloatingPointFaultKind::Overflow);
}

long double ReadNumber(std::string_view text, std::string_view decimalSeparator) {
  const auto fail = [&]() -> long double { throw EntryError(NotANumberMessage(text)); };

  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t integerBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::string_view integerDigits = text.substr(integerBegin, i - integerBegin);

  bool separator = false;
  std::string_view fractionDigits;
  if (!decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
    separator = true;
    i += decimalSeparator.size();
    const std::size_t fractionBegin = i;
    while (i < n && IsDigit(text[i])) ++i;
    fractionDigits = text.substr(fractionBegin, i - fractionBegin);
  }
  if (integerDigits.empty() && !separator) return fail();

  int exponent = 0;
  bool negativeExponent = false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    while (i < n && IsDigit(text[i]) && exponent < kExponentLimit) {
      exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
  }

  while (i < n && text[i] == ' ') ++i;
  if (i != n) return fail();

  // Up to 19 digits without an exponent: the digits make an exact 64-bit integer N and, with
  // k fraction digits, 10^k is exact too (up to 10^27), so the one correctly rounded division
  // N / 10^k is the value the C library's reader gives. Most field texts are of this kind.
  if (exponent == 0 && integerDigits.size() + fractionDigits.size() <= 19) {
    std::uint64_t digits = 0;
    for (const char c : integerDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    for (const char c : fractionDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    long double value = static_cast<long double>(digits);
    if (!fractionDigits.empty()) value /= kPowersOfTen[fractionDigits.size()];
    return negative ? -value : value;
  }

  // Normalised text: [-]digits.digits[e[-]exponent]. Field texts are short, so this
  // normally stays in the string's inline buffer.
  std::string normalised;
  normalised.reserve(integerDigits.size() + fractionDigits.size() + 8);
  if (negative) normalised += '-';
  if (integerDigits.empty()) {
    normalised += '0';
  } else {
    normalised += integerDigits;
  }
  normalised += '.';
  normalised += fractionDigits;
  if (exponent != 0) {
    normalised += negativeExponent ? "e-" : "e";
    normalised += std::to_string(exponent);
  }

  bool outOfRange = false;
  const long double value = ConvertNormalised(normalised.c_str(), outOfRange);
  if (outOfRange) return fail();
  return value;
}

double ReadAngleEntry(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                      std::string_view decimalSeparator) {
  const auto read = [decimalSeparator](std::string_view text, int part) {
    try {
      return ReadNumber(text, decimalSeparator);
    } catch (const EntryError& failure) {
      throw EntryError(failure.message(), part);
    }
  };
  long double sum;
  int largest = 0;  // the part whose term is the largest in magnitude
  if (!degrees.empty() && degrees.front() == '*') {
    sum = read(degrees.substr(1), 0);
  } else {
    // Parsed in this order, so the first bad text is the one named.
    const long double terms[] = {read(degrees, 0), read(minutes, 1) / 60.0L,
                                 read(seconds, 2) / 3600.0L};
    sum = terms[0] + terms[1] + terms[2];
    for (int part = 1; part < 3; ++part)
      if (std::fabs(terms[part]) > std::fabs(terms[largest])) largest = part;
  }
  const double stored = static_cast<double>(sum);
  if (std::isinf(stored)) throw EntryError(FloatOverflowMessage(), largest);
  return stored;
}

}  // namespace azimira
