// SPDX-License-Identifier: MIT
// The stars built into the program (data/stars.txt): each one's catalogue place in the ICRS
// at the catalogue's epoch, with its proper motion, parallax and radial velocity.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace azimira {

struct CatalogueStar {
  int hip;                 // Hipparcos catalogue number
  const char* name;        // the program's name for it: "polaris"
  double epoch;            // the catalogue epoch, Julian epoch of TT, years (1991.25)
  double rightAscension;   // ICRS, at the epoch, degrees
  double declination;      // degrees
  double properMotionRa;   // mu_alpha* = mu_alpha cos(dec), mas per Julian year
  double properMotionDec;  // mas per Julian year
  double parallax;         // mas
  double radialVelocity;   // km/s, receding positive
};

extern const CatalogueStar kCatalogueStars[];
extern const std::size_t kCatalogueStarCount;

// The star of that name; nullptr when the catalogue has none.
const CatalogueStar* FindCatalogueStar(std::string_view name);

}  // namespace azimira
