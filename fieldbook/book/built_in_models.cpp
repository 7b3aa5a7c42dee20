// SPDX-License-Identifier: MIT
// The models of a build without the engine's precise library: no precise sun, the built-in
// declination estimate for Japan, and no grid north.
#include "ephemeris.h"
#include "magnetic_declination.h"
#include "station_quantities.h"

namespace azimira::fieldbook {

namespace {

class BuiltInModels final : public Models {
 public:
  DeclinationValue Declination(double latitude, double longitude, double) const override {
    return {ComputeMagneticDeclination(latitude, longitude), false, false};
  }
  std::string DeclinationName() const override { return "estimate for Japan (about 2000)"; }
  bool HasGrid() const override { return false; }
  GridPlace Grid(int zone, double, double) const override {
    RequireWithinLimits(Quantity::kZone, zone);
    throw RefusedInput(std::nullopt, "grid north is not available in this build");
  }
  std::optional<ZoneDistance> DistanceFromZone(int, double, double) const override {
    return std::nullopt;
  }
};

}  // namespace

const SunEphemeris* PreciseEphemeris() {
  return nullptr;
}

const Models& BuildModels() {
  static const BuiltInModels models;
  return models;
}

std::optional<EarthOrientationInUse> CurrentEarthOrientation() {
  return std::nullopt;
}

std::vector<EarthOrientationRefusal> UseEarthOrientation(const std::string&, const std::string&) {
  return {};
}

}  // namespace azimira::fieldbook
