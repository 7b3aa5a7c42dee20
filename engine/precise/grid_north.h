// SPDX-License-Identifier: MIT
// Grid north of Japan's plane rectangular coordinate system (JGD2011, zones I-XIX, GRS80,
// transverse Mercator with scale factor 0.9999 at the zone origins).
#pragma once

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

// Computes the site's plane rectangular coordinates in a zone.
//   zone                 1..19; throws std::invalid_argument otherwise
//   latitude, longitude  degrees, JGD2011 geodetic
GridPosition ComputeGridPosition(int zone, double latitude, double longitude);

}  // namespace azimira
