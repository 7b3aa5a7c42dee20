// SPDX-License-Identifier: MIT
// Reading of the window's number fields and angle entries.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace azimira {

// A field text that is not a number, or a number that does not fit a double. what() is the
// window's message (UTF-8, without a final ".").
// message() is the whole text, also when the field text held a NUL character (what() stops
// at the first one).
class EntryError : public std::runtime_error {
 public:
  // part: which of an angle's three fields is at fault (0 degrees, 1 minutes, 2 seconds),
  // or -1 when the error does not come from an angle entry.
  explicit EntryError(std::string message, int part = -1)
      : std::runtime_error(message), message_(std::move(message)), part_(part) {}
  const std::string& message() const noexcept { return message_; }
  int part() const noexcept { return part_; }

 private:
  std::string message_;
  int part_;
};

// "'text' は浮動小数点数ではありません"
std::string NotANumberMessage(std::string_view text);
// "浮動小数点数のオーバーフロー"
const char* FloatOverflowMessage();

// Reads one field text as a number: blanks (U+0020) around, optional sign, ASCII digits
// with an optional decimal separator (either run of digits may be empty; a separator alone,
// signed or not, reads as 0), an optional exponent E/e [sign] digits (no digits: 0; before
// each digit, the digit is taken only while the exponent read so far is below 500, so the
// exponent is at most 4999).
//   text              UTF-8 field text
//   decimalSeparator  the user's decimal separator (UTF-8)
// Returns the value in extended precision; a value too small for it reads as 0 (or a
// subnormal). Throws EntryError (not a number) for any other text and for a value beyond the
// long double range.
long double ReadNumber(std::string_view text, std::string_view decimalSeparator = ".");

// Reads an angle entered in three fields. A degrees text beginning with "*" is a decimal
// number of degrees (the rest of the text) and the other two are not read; otherwise the
// result is degrees + minutes/60 + seconds/3600, parsed in that order.
// Returns degrees. Throws EntryError: not a number (part: the field that is not one), or the
// sum overflows a double (part: the field whose term is the largest in magnitude).
double ReadAngleEntry(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                      std::string_view decimalSeparator = ".");

}  // namespace azimira
