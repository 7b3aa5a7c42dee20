// SPDX-License-Identifier: MIT
// Fuzz target: the number reader of the entry fields.
//
// Any byte string is a field text. ReadNumber either yields a value or throws EntryError with
// exactly the not-a-number message for that text; ReadAngleEntry also may fail with the
// overflow message when the angle does not fit a double. The harness decides which of these
// must happen with a grammar checker of its own, and checks accepted values against strtold on
// a normalised text, both stored as double. Three decimal separators are tried: ".", "," and
// the two-byte Arabic decimal separator U+066B.
//
// The input is also split at '|' into the three fields of an angle entry (degrees, minutes,
// seconds), which checks the "*" decimal form, the sum and the order in which fields are read.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "entry_reading.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, std::string_view detail = {}) {
  std::fprintf(stderr, "FINDING: %s\n  text: '%.*s'\n  %.*s\n", what, static_cast<int>(text.size()),
               text.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// what() is a C string: a message naming a text with a NUL byte ends at that byte.
bool SameMessage(const char* what, const std::string& expected) {
  return std::string_view(what) == std::string_view(expected).substr(0, expected.find('\0'));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The field grammar, written independently of the reader: blanks (U+0020) around, optional
// sign, digits with an optional separator (a separator alone is 0), optional exponent E/e
// [sign] digits, where each digit is taken only if the exponent read before it is below 500.
// Returns a text that strtold reads to the same number, or nothing when the text is not a
// number.
std::optional<std::string> Normalise(std::string_view t, std::string_view separator) {
  size_t i = 0;
  size_t end = t.size();
  while (i < end && t[i] == ' ') ++i;
  while (end > i && t[end - 1] == ' ') --end;
  std::string out;
  if (i < end && (t[i] == '+' || t[i] == '-')) out += t[i++];
  std::string whole, fraction;
  while (i < end && IsDigit(t[i])) whole += t[i++];
  bool hasSeparator = false;
  if (!separator.empty() && t.substr(i, end - i).starts_with(separator)) {
    hasSeparator = true;
    i += separator.size();
    while (i < end && IsDigit(t[i])) fraction += t[i++];
  }
  if (whole.empty() && fraction.empty() && !hasSeparator) return std::nullopt;
  int exponent = 0;
  bool negativeExponent = false;
  if (i < end && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < end && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
    for (; i < end && IsDigit(t[i]); ++i) {
      if (exponent >= 500) break;
      exponent = exponent * 10 + (t[i] - '0');
    }
  }
  if (i != end) return std::nullopt;
  out += whole.empty() ? "0" : whole;
  out += '.';
  out += fraction.empty() ? "0" : fraction;
  out += negativeExponent ? "e-" : "e";
  out += std::to_string(exponent);
  return out;
}

// What reading one text must give: a long double, or the not-a-number failure.
struct Expected {
  bool ok = false;
  long double value = 0;
};

Expected Expect(std::string_view text, std::string_view separator) {
  const auto normalised = Normalise(text, separator);
  if (!normalised) return {};
  const long double v = std::strtold(normalised->c_str(), nullptr);
  if (std::isinf(v)) return {};  // beyond the extended range
  return {true, v};
}

void CheckNumber(std::string_view text, std::string_view separator) {
  const Expected expected = Expect(text, separator);
  try {
    const long double got = azimira::ReadNumber(text, separator);
    if (!expected.ok) Fail("ReadNumber accepted a text that is not a number", text);
    if (static_cast<double>(got) != static_cast<double>(expected.value)) {
      char detail[128];
      std::snprintf(detail, sizeof detail, "got %.21Lg, strtold gives %.21Lg", got, expected.value);
      Fail("ReadNumber value differs from strtold", text, detail);
    }
  } catch (const azimira::EntryError& e) {
    if (expected.ok) Fail("ReadNumber rejected a number", text, e.what());
    if (!SameMessage(e.what(), azimira::NotANumberMessage(text)))
      Fail("wrong not-a-number message", text, e.what());
  }
}

// ReadAngleEntry on three field texts, against the sum computed here.
void CheckAngle(std::string_view deg, std::string_view min, std::string_view sec,
                std::string_view separator) {
  std::optional<std::string> failure;
  long double sum = 0;
  if (deg.starts_with("*")) {
    const Expected d = Expect(deg.substr(1), separator);
    if (d.ok) {
      sum = d.value;
    } else {
      failure = azimira::NotANumberMessage(deg.substr(1));
    }
  } else {
    const std::string_view parts[3] = {deg, min, sec};
    const long double divisors[3] = {1.0L, 60.0L, 3600.0L};
    for (int k = 0; k < 3 && !failure; ++k) {
      const Expected p = Expect(parts[k], separator);
      if (!p.ok) {
        failure = azimira::NotANumberMessage(parts[k]);
      } else {
        sum = k == 0 ? p.value : sum + p.value / divisors[k];
      }
    }
  }
  const double stored = static_cast<double>(sum);
  if (!failure && std::isinf(stored)) failure = std::string(azimira::FloatOverflowMessage());

  const std::string joined = std::string(deg) + "|" + std::string(min) + "|" + std::string(sec);
  try {
    const double got = azimira::ReadAngleEntry(deg, min, sec, separator);
    if (failure) Fail("ReadAngleEntry accepted an entry that must fail", joined, *failure);
    if (!std::isfinite(got)) Fail("ReadAngleEntry returned a non-finite value", joined);
    if (got != stored) {
      char detail[128];
      std::snprintf(detail, sizeof detail, "got %.17g, expected %.17g", got, stored);
      Fail("ReadAngleEntry value differs", joined, detail);
    }
  } catch (const azimira::EntryError& e) {
    if (!failure) Fail("ReadAngleEntry rejected a good entry", joined, e.what());
    if (!SameMessage(e.what(), *failure)) Fail("ReadAngleEntry: wrong message", joined, e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : {".", ",", "\xD9\xAB"}) {
    CheckNumber(text, separator);
    CheckAngle("*" + std::string(text), "", "", separator);

    const size_t a = text.find('|');
    const size_t b = a == std::string_view::npos ? a : text.find('|', a + 1);
    const std::string_view deg = text.substr(0, a);
    const std::string_view min =
        a == std::string_view::npos ? std::string_view("0") : text.substr(a + 1, b - a - 1);
    const std::string_view sec =
        b == std::string_view::npos ? std::string_view("0") : text.substr(b + 1);
    CheckAngle(deg, min, sec, separator);
  }
  return 0;
}
