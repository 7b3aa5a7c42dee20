// SPDX-License-Identifier: MIT
// Numbers as text, the same under every locale. std::to_chars writes "." as the decimal
// point and no digit grouping whatever locale the program runs in, where printf and the
// streams take a German program's comma. Every number a library prints goes through here
// or through std::to_chars itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace azimira {

// A number with a fixed count of decimals, as printf's "%.*f".
//   value     any
//   decimals  0 to 17
// Returns the value rounded to nearest (ties to even on the binary value), a leading minus
// for a negative value (also one that rounds to zero); "-" for a NaN or an infinity.
std::string FixedText(double value, int decimals);

// A number with at most `significant` significant digits, as printf's "%.*g": fixed
// notation unless the exponent is below -4 or not below `significant`, trailing zeros and
// a trailing point removed.
//   significant  1 to 17
// Returns "-" for a NaN or an infinity.
std::string GeneralText(double value, int significant);

// A whole number with at least `width` digits, zeros in front.
//   width  0 to 20; a negative value has its minus before the digits
// Returns "7" for (7, 0), "07" for (7, 2), "-07" for (-7, 2), "2025" for (2025, 2).
std::string PaddedInteger(long long value, int width);

// A number as a user types it for an option or a column: the whole text, decimal or with an
// exponent, "." as the point whatever the locale, an optional sign ("+" or "-") in front.
// Returns nothing for an empty text, anything else around the number, or a value that is not
// finite (an infinity, a NaN, or beyond the largest double).
std::optional<double> ReadNumberText(std::string_view text);

}  // namespace azimira
