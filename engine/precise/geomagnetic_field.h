// SPDX-License-Identifier: MIT
// The magnetic declination for a date from IGRF-14, synthesised to degree 13.
#pragma once

namespace azimira {

struct IgrfDeclination {
  double declination = 0;          // degrees, west positive (the sense of the estimate)
  bool outsideModelYears = false;  // the date lies outside 1900.0-2030.0
  bool predicted = false;          // the date lies past the last definitive epoch
};

// Computes the declination at a geodetic site (WGS84, height 0) for a date.
//   latitude, longitude  degrees, north and east positive
//   decimalYear          the date as a year with its fraction (2025.5 is early July 2025)
// Throws RefusedInput, with the quantity, for a latitude beyond ±90° or a value that is not
// finite.
IgrfDeclination ComputeIgrfDeclination(double latitude, double longitude, double decimalYear);

}  // namespace azimira
