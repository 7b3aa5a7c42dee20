// SPDX-License-Identifier: MIT
// The sun and the models of a build with the engine's precise library: the precise sun
// (ERFA), IGRF-14 and grid north in Japan's plane rectangular zones.
#include <stdexcept>

#include "ephemeris.h"
#include "geomagnetic_field.h"
#include "grid_north.h"
#include "precise_sun.h"
#include "sun_query_clock.h"

namespace azimira::fieldbook {

namespace {

class Precise final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    CheckFinite(q);
    // On the query's own clock: the computation takes its UTC offset.
    PreciseConditions conditions;
    conditions.height = q.height;
    conditions.dut1 = q.dut1;
    conditions.refraction = Refraction::Standard;
    conditions.pressure = q.pressure;
    conditions.temperature = q.temperature;
    const PrecisePosition p = ComputePreciseSun(
        MakePreciseObservation(OnClock(q, q.seconds), q.utcOffsetHours, conditions));
    return {p.azimuth, p.altitude, p.semiDiameter};
  }
  std::string Name() const override {
    return "precise (ERFA: IAU 2006/2000B, topocentric, standard refraction)";
  }
};

class PreciseModels final : public Models {
 public:
  DeclinationValue Declination(double latitude, double longitude,
                               double decimalYear) const override {
    const IgrfDeclination d = ComputeIgrfDeclination(latitude, longitude, decimalYear);
    return {d.declination, d.outsideModelYears, d.predicted};
  }
  std::string DeclinationName() const override { return "IGRF-14"; }
  bool HasGrid() const override { return true; }
  double TrueNorthDirection(int zone, double latitude, double longitude) const override {
    if (zone < 1 || zone > 19) throw std::invalid_argument("zone must be 1 to 19");
    return ComputeGridPosition(zone, latitude, longitude).trueNorthDirection;
  }
};

}  // namespace

const SunEphemeris* PreciseEphemeris() {
  static const Precise ephemeris;
  return &ephemeris;
}

const Models& BuildModels() {
  static const PreciseModels models;
  return models;
}

}  // namespace azimira::fieldbook
