// SPDX-License-Identifier: MIT
// Grid north of Japan's plane rectangular coordinate system (JGD2011, zones I-XIX, GRS80,
// transverse Mercator with scale factor 0.9999 at the zone origins).
#pragma once

#include <optional>

#include "station_quantities.h"

namespace azimira {

struct GridPosition {
  double x = 0;            // metres, north of the zone origin
  double y = 0;            // metres, east of the zone origin
  double convergence = 0;  // meridian convergence gamma, degrees
  double trueNorthDirection =
      0;  // 真北方向角 = -gamma, degrees (negative east of the origin meridian)
  double scale =
      0;  // the projection's point scale factor at the site (0.9999 on the origin meridian)
};

// The zone's domain: the sites within this angle of arc of the zone's central meridian (the
// half meridian from pole to pole through the zone's origin), degrees. It is where
// GeographicLib's series for the transverse Mercator is accurate to 5 nm (Karney 2011,
// sec. 4): about 3900 km on either side, which holds every zone for every site of Japan.
// Further out the series loses accuracy, and towards 90° it ceases to converge and gives
// coordinates of 1e18 m and more, or no number at all.
inline constexpr double kZoneDomainDegrees = 35;

// The site's angular distance from the zone's central meridian, degrees, [0, 90] (on the
// sphere, with the geodetic latitude); nothing for a zone that is not 1..19.
//   latitude, longitude  degrees, finite
std::optional<double> DistanceFromZoneMeridian(int zone, double latitude, double longitude);

// Computes the site's plane rectangular coordinates in a zone.
//   zone                 1..19
//   latitude, longitude  degrees, JGD2011 geodetic
// Throws RefusedInput for a zone that is not 1..19 or a site outside its domain (quantity
// kZone), and for a latitude beyond ±90° or a value that is not finite (the value's
// quantity).
//
// Reference: C. F. F. Karney, "Transverse Mercator with an accuracy of a few nanometers",
// J. Geodesy 85(8), 475-485 (2011).
GridPosition ComputeGridPosition(int zone, double latitude, double longitude);

}  // namespace azimira
