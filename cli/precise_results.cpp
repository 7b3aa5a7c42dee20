// SPDX-License-Identifier: MIT
#include "precise_results.h"

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "calendar.h"
#include "geomagnetic_field.h"

namespace azimira {

namespace {

constexpr double kJstOffsetHours = 9;

}  // namespace

std::string_view EphemerisName(EphemerisKind choice) {
  return choice == EphemerisKind::Precise ? "precise" : "builtin";
}

std::string_view DeclinationModelName(DeclinationModel model) {
  return model == DeclinationModel::Igrf14 ? "igrf14" : "estimate";
}

ModelResults ComputeModelResults(const ModelSettings& settings, const ReadObservation& o,
                                 std::optional<double> estimatedDeclination) {
  ModelResults r;
  r.trueNorth = o.builtInTrueNorth;
  r.azimuth = o.builtInAzimuth;
  r.altitude = o.builtInAltitude;
  // Each model's refusal names the model, for the message's place.
  const auto in = [](ModelStage stage, const auto& compute) {
    try {
      return compute();
    } catch (const std::exception& failure) {
      throw ModelError(stage, failure.what());
    }
  };
  if (settings.ephemeris == EphemerisKind::Precise) {
    const PrecisePosition sun = in(ModelStage::kSun, [&] {
      return ComputePreciseSun(MakePreciseObservation(o, kJstOffsetHours, settings.precise));
    });
    r.azimuth = sun.azimuth;
    r.altitude = sun.altitude;
    r.trueNorth = Wrap360(sun.azimuth + o.referenceAngle);
  }

  if (estimatedDeclination) {
    r.declination = estimatedDeclination;
    if (settings.declinationModel == DeclinationModel::Igrf14) {
      const IgrfDeclination d = in(ModelStage::kDeclination, [&] {
        // The JST clock's moment as seconds of the UTC day of the same date.
        const double utcSeconds = o.hour * 3600 + o.minute * 60 + o.second - kJstOffsetHours * 3600;
        const double year = DecimalYear(static_cast<int>(o.year), static_cast<int>(o.month),
                                        static_cast<int>(o.day), utcSeconds);
        return ComputeIgrfDeclination(o.latitude, o.longitude, year);
      });
      r.declination = d.declination;
      if (d.outsideModelYears) {
        r.notes.push_back({"igrf-outside-years",
                           "the date lies outside IGRF-14's years 1900 to 2030: the declination "
                           "is carried beyond the model and means little"});
      } else if (d.predicted) {
        r.notes.push_back({"igrf-predicted",
                           "the date lies past IGRF-14's last definitive epoch (2020.0): the "
                           "declination rests on the model's provisional 2025 field and "
                           "predicted change"});
      }
    }
  }

  if (settings.zone) {
    const GridPosition g = in(ModelStage::kGrid, [&] {
      return ComputeGridPosition(*settings.zone, o.latitude, o.longitude);
    });
    r.grid = g;
    r.referenceGridBearing = Wrap360(r.trueNorth + g.trueNorthDirection);
  }
  return r;
}

}  // namespace azimira
