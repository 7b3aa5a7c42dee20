// SPDX-License-Identifier: MIT
// The sun and the models of a build with the engine's precise library: the precise sun and
// Polaris (ERFA), IGRF-14 and grid north in Japan's plane rectangular zones.
#include <filesystem>
#include <memory>

#include "earth_orientation.h"
#include "ephemeris.h"
#include "geomagnetic_field.h"
#include "grid_north.h"
#include "precise_star.h"
#include "precise_sun.h"
#include "sun_query_clock.h"

namespace azimira::fieldbook {

namespace {

// The table the precise ephemeris takes; set by UseEarthOrientation from the program's thread.
std::shared_ptr<const EarthOrientationTable>& TableInUse() {
  static std::shared_ptr<const EarthOrientationTable> table = EarthOrientationTable::BuiltIn();
  return table;
}

OrientationTaken::Part PartOf(EarthOrientationPart part) {
  switch (part) {
    case EarthOrientationPart::kObserved:
      return OrientationTaken::Part::Observed;
    case EarthOrientationPart::kPredicted:
      return OrientationTaken::Part::Predicted;
    case EarthOrientationPart::kBefore:
    case EarthOrientationPart::kPast:
      break;
  }
  return OrientationTaken::Part::Outside;
}

class Precise final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    const PrecisePosition p = ComputePreciseSun(Observation(q));
    return {p.azimuth, p.altitude, p.semiDiameter, Taken(q, p)};
  }
  bool HasPolaris() const override { return true; }
  StarPlace Polaris(const SunQuery& q) const override {
    const PreciseSky sky = ComputePreciseTarget(Observation(q), PreciseTarget::kPolaris);
    StarPlace place;
    place.azimuth = sky.target.azimuth;
    place.altitude = sky.target.altitude;
    place.sunAzimuth = sky.sun.azimuth;
    place.sunAltitude = sky.sun.altitude;
    place.daylight = sky.sun.altitude - sky.sun.refraction > kCivilTwilightAltitude;
    place.orientation = Taken(q, sky.target);
    return place;
  }
  std::string Name() const override {
    return "precise (ERFA: IAU 2006/2000B, topocentric, standard refraction)";
  }

 private:
  // The query on its own clock: the computation takes its UTC offset.
  static PreciseObservation Observation(const SunQuery& q) {
    CheckQuery(q);
    PreciseConditions conditions;
    conditions.height = q.height;
    conditions.dut1 = q.dut1;
    conditions.earthOrientation = TableInUse();
    conditions.refraction = Refraction::Standard;
    conditions.pressure = q.pressure;
    conditions.temperature = q.temperature;
    return MakePreciseObservation(OnClock(q, q.seconds), q.utcOffsetHours, conditions);
  }
  static OrientationTaken Taken(const SunQuery& q, const PrecisePosition& p) {
    OrientationTaken taken;
    taken.dut1 = p.earthOrientation.dut1;
    taken.dut1Given = q.dut1.has_value();
    taken.x = p.earthOrientation.x;
    taken.y = p.earthOrientation.y;
    taken.part = PartOf(p.earthOrientation.part);
    taken.dubiousYear = p.dubiousYear;
    return taken;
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
  GridPlace Grid(int zone, double latitude, double longitude) const override {
    const GridPosition p = ComputeGridPosition(zone, latitude, longitude);
    return {p.x, p.y, p.trueNorthDirection};
  }
  std::optional<ZoneDistance> DistanceFromZone(int zone, double latitude,
                                               double longitude) const override {
    const std::optional<double> distance = DistanceFromZoneMeridian(zone, latitude, longitude);
    if (!distance) return std::nullopt;
    return ZoneDistance{*distance, kZoneDomainDegrees};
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

std::optional<EarthOrientationInUse> CurrentEarthOrientation() {
  const EarthOrientationTable& table = *TableInUse();
  return EarthOrientationInUse{table.name(), table.Date(), table.FirstDay(), table.LastDay(),
                               table.file()};
}

std::vector<EarthOrientationRefusal> UseEarthOrientation(const std::string& file,
                                                         const std::string& dataFolder) {
  std::vector<EarthOrientationRefusal> refused;
  const auto refusal = [](const EarthOrientationFileError& e) {
    return EarthOrientationRefusal{e.file(), e.line(), e.reason(), e.what()};
  };
  const auto utf8Path = [](const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
  };
  const std::shared_ptr<const EarthOrientationTable> builtIn = EarthOrientationTable::BuiltIn();
  if (!file.empty()) {
    try {
      TableInUse() = EarthOrientationTable::ReadFile(utf8Path(file), builtIn.get());
      return refused;
    } catch (const EarthOrientationFileError& e) {
      refused.push_back(refusal(e));
    }
  }
  EarthOrientationChoice choice;
  if (dataFolder.empty()) {
    choice.table = builtIn;
  } else {
    choice = ChooseEarthOrientation(utf8Path(dataFolder));
  }
  for (const EarthOrientationFileError& e : choice.refused) refused.push_back(refusal(e));
  TableInUse() = choice.table;
  return refused;
}

}  // namespace azimira::fieldbook
