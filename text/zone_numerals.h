// SPDX-License-Identifier: MIT
// The names of the nineteen zones of Japan's plane rectangular coordinate system, which are
// written with Roman numerals (第IX系).
#pragma once

#include <string_view>

namespace azimira {

// The Roman numeral of a zone.
//   zone  1..19
// Returns "I" to "XIX" (ASCII letters); an empty text for any other number.
std::string_view ZoneNumeral(int zone);

}  // namespace azimira
