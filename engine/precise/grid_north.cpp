// SPDX-License-Identifier: MIT
#include "grid_north.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "angle_range.h"

namespace azimira {
namespace {

// A zone's origin, degrees and minutes as the Geospatial Information Authority publishes it.
struct ZoneOrigin {
  int latitudeDegrees;
  int latitudeMinutes;
  int longitudeDegrees;
  int longitudeMinutes;
};

constexpr std::array<ZoneOrigin, 19> kZoneOrigins = {{
    {33, 0, 129, 30},  // I
    {33, 0, 131, 0},   // II
    {36, 0, 132, 10},  // III
    {33, 0, 133, 30},  // IV
    {36, 0, 134, 20},  // V
    {36, 0, 136, 0},   // VI
    {36, 0, 137, 10},  // VII
    {36, 0, 138, 30},  // VIII
    {36, 0, 139, 50},  // IX
    {40, 0, 140, 50},  // X
    {44, 0, 140, 15},  // XI
    {44, 0, 142, 15},  // XII
    {44, 0, 144, 15},  // XIII
    {26, 0, 142, 0},   // XIV
    {26, 0, 127, 30},  // XV
    {26, 0, 124, 0},   // XVI
    {26, 0, 131, 0},   // XVII
    {20, 0, 136, 0},   // XVIII
    {26, 0, 154, 0},   // XIX
}};

// GRS80, the ellipsoid of JGD2011, and the scale factor at the zone origins.
const GeographicLib::TransverseMercator& Projection() {
  static const GeographicLib::TransverseMercator projection(6378137.0, 1 / 298.257222101, 0.9999);
  return projection;
}

// The zone's origin in degrees.
void OriginOf(int zone, double& latitude, double& longitude) {
  const ZoneOrigin& origin = kZoneOrigins[zone - 1];
  latitude = origin.latitudeDegrees + origin.latitudeMinutes / 60.0;
  longitude = origin.longitudeDegrees + origin.longitudeMinutes / 60.0;
}

// Degrees to text for a message: one decimal, "." whatever the locale.
std::string OneDecimal(double degrees) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 1);
  return std::string(buffer, written.ptr);
}

std::string Shortest(double value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

// A distance beyond `limit` degrees as text: one decimal, or as many more (up to nine) as it
// takes to read beyond the limit, trailing zeros dropped; "over" the limit when even nine
// do not.
std::string DistanceBeyond(double degrees, double limit) {
  char buffer[64];
  for (int decimals = 1; decimals <= 9; ++decimals) {
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    if (shown > limit) {
      while (decimals > 1 && text.back() == '0') text.pop_back();
      return text;
    }
  }
  return "over " + Shortest(limit);
}

}  // namespace

std::optional<double> DistanceFromZoneMeridian(int zone, double latitude, double longitude) {
  if (zone < 1 || zone > static_cast<int>(kZoneOrigins.size())) return std::nullopt;
  double originLatitude = 0;
  double originLongitude = 0;
  OriginOf(zone, originLatitude, originLongitude);
  // The longitude difference in [0, 180].
  const double dLambda = std::fabs(Wrap180(longitude - originLongitude));
  // Within 90° of longitude the nearest point of the meridian lies on the great circle
  // across it; beyond, the nearer pole is.
  if (dLambda >= 90) return 90 - std::fabs(latitude);
  return std::asin(std::cos(latitude * kRadiansPerDegree) * std::sin(dLambda * kRadiansPerDegree)) /
         kRadiansPerDegree;
}

GridPosition ComputeGridPosition(int zone, double latitude, double longitude) {
  if (zone < 1 || zone > static_cast<int>(kZoneOrigins.size())) {
    throw RefusedInput(Quantity::kZone, "zone " + std::to_string(zone) + " is not 1 to 19");
  }
  if (!std::isfinite(latitude)) {
    throw RefusedInput(Quantity::kLatitude, "latitude is not a finite number");
  }
  if (!std::isfinite(longitude)) {
    throw RefusedInput(Quantity::kLongitude, "longitude is not a finite number");
  }
  RequireWithinLimits(Quantity::kLatitude, latitude);
  double originLatitude = 0;
  double originLongitude = 0;
  OriginOf(zone, originLatitude, originLongitude);
  const double distance = *DistanceFromZoneMeridian(zone, latitude, longitude);
  if (!(distance <= kZoneDomainDegrees)) {
    throw RefusedInput(Quantity::kZone,
                       "the site lies " + DistanceBeyond(distance, kZoneDomainDegrees) +
                           "° from the central meridian of zone " + std::to_string(zone) + " (" +
                           OneDecimal(originLongitude) + "° E); the zone's grid holds within " +
                           Shortest(kZoneDomainDegrees) + "° of it");
  }

  double originEasting = 0;
  double originNorthing = 0;
  Projection().Forward(originLongitude, originLatitude, originLongitude, originEasting,
                       originNorthing);
  double easting = 0;
  double northing = 0;
  double gamma = 0;
  double scale = 0;
  Projection().Forward(originLongitude, latitude, longitude, easting, northing, gamma, scale);

  GridPosition position;
  position.x = northing - originNorthing;
  position.y = easting;
  // GeographicLib's gamma is the bearing of grid north clockwise from true north.
  position.convergence = gamma;
  position.trueNorthDirection = -gamma;
  position.scale = scale;
  return position;
}

}  // namespace azimira
