// SPDX-License-Identifier: MIT
#include "zone_numerals.h"

namespace azimira {

std::string_view ZoneNumeral(int zone) {
  static constexpr std::string_view kNumerals[19] = {
      "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX", "X",
      "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX"};
  return zone >= 1 && zone <= 19 ? kNumerals[zone - 1] : std::string_view();
}

}  // namespace azimira
