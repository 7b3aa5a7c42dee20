// SPDX-License-Identifier: MIT
#include "precise_results.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "angle_range.h"
#include "calendar.h"
#include "geomagnetic_field.h"
#include "number_text.h"

namespace azimira {

namespace {

constexpr double kJstOffsetHours = 9;

// The notes on the precise sun's Earth orientation and time scales.
void OrientationNotes(const ModelSettings& settings, const PrecisePosition& sun,
                      std::vector<ModelNote>& notes) {
  const EarthOrientationTable& table = EarthOrientationOf(settings);
  const bool given = settings.precise.dut1.has_value();
  switch (sun.earthOrientation.part) {
    case EarthOrientationPart::kObserved:
      break;
    case EarthOrientationPart::kPredicted:
      notes.push_back({"eop-predicted", std::string("the instant lies past the observed days of ") +
                                            table.name() + " " + table.Date() + ": " +
                                            (given ? "the pole is" : "UT1 - UTC and the pole are") +
                                            " its predictions"});
      break;
    case EarthOrientationPart::kBefore:
    case EarthOrientationPart::kPast:
      notes.push_back(
          {"eop-outside", std::string("the instant lies outside ") + table.name() + " (" +
                              table.FirstDay() + " to " + table.LastDay() +
                              "): " + (given ? "no polar motion" : "DUT1 0 and no polar motion") +
                              (sun.earthOrientation.part == EarthOrientationPart::kPast
                                   ? "; a newer table can be given with --earth-orientation"
                                   : "")});
      break;
  }
  if (sun.dubiousYear) {
    notes.push_back({"dubious-year",
                     "dubious year: ERFA's table of leap seconds does not vouch for UTC on this "
                     "date (before 1960, or years after its release), so TT may be off by "
                     "leap seconds it does not know"});
  }
}

}  // namespace

const EarthOrientationTable& EarthOrientationOf(const ModelSettings& settings) {
  static const std::shared_ptr<const EarthOrientationTable> builtIn =
      EarthOrientationTable::BuiltIn();
  return settings.precise.earthOrientation ? *settings.precise.earthOrientation : *builtIn;
}

std::string EarthOrientationUsed(const ModelSettings& settings, const EarthOrientation& taken) {
  const std::string text = EarthOrientationText(EarthOrientationOf(settings), taken.part);
  if (!settings.precise.dut1) return text;
  const std::string origin(settings.dut1Origin);
  switch (taken.part) {
    case EarthOrientationPart::kObserved:
    case EarthOrientationPart::kPredicted:
      return origin + ", polar motion " + text;
    case EarthOrientationPart::kBefore:
      return origin + ", no polar motion: before the table";
    case EarthOrientationPart::kPast:
      break;
  }
  return origin + ", no polar motion: past the table";
}

std::string_view EphemerisName(EphemerisKind choice) {
  return choice == EphemerisKind::Precise ? "precise" : "builtin";
}

std::string_view DeclinationModelName(DeclinationModel model) {
  return model == DeclinationModel::Igrf14 ? "igrf14" : "estimate";
}

namespace {

// Runs one model: a refusal carries the model and the quantity refused; any other failure
// (a floating-point fault among them) and a result that is not a finite number become a
// refusal that names the result.
template <typename Compute, typename Values>
auto RunModel(ModelStage stage, std::string_view result, const Compute& compute,
              const Values& values) {
  const auto uncomputed = [&](std::string_view why) {
    std::string message = std::string(result) + " could not be computed for these values";
    if (!why.empty()) message += " (" + std::string(why) + ")";
    return ModelError(stage, std::nullopt, message);
  };
  try {
    const auto answer = compute();
    for (const double value : values(answer)) {
      if (!std::isfinite(value)) throw uncomputed({});
    }
    return answer;
  } catch (const RefusedInput& refusal) {
    throw ModelError(stage, refusal.quantity(), refusal.what());
  } catch (const ModelError&) {
    throw;
  } catch (const std::exception& failure) {
    throw uncomputed(failure.what());
  }
}

}  // namespace

ModelResults ComputeModelResults(const ModelSettings& settings, const ReadObservation& o,
                                 std::optional<double> estimatedDeclination) {
  ModelResults r;
  r.trueNorth = o.builtInTrueNorth;
  r.azimuth = o.builtInAzimuth;
  r.altitude = o.builtInAltitude;
  r.targetAzimuth = r.azimuth;
  r.targetAltitude = r.altitude;
  if (settings.ephemeris == EphemerisKind::Precise) {
    const bool star = settings.target != PreciseTarget::kSun;
    const PreciseSky sky = RunModel(
        ModelStage::kSun, star ? "Polaris's place" : "the sun's place",
        [&] {
          return ComputePreciseTarget(MakePreciseObservation(o, kJstOffsetHours, settings.precise),
                                      settings.target);
        },
        [](const PreciseSky& p) {
          return std::array{p.target.azimuth, p.target.altitude, p.sun.azimuth, p.sun.altitude};
        });
    r.azimuth = sky.sun.azimuth;
    r.altitude = sky.sun.altitude;
    r.targetAzimuth = sky.target.azimuth;
    r.targetAltitude = sky.target.altitude;
    // The reference angle reduced first (exactly), so that whole turns in it cost the
    // azimuth no digits.
    r.trueNorth = Wrap360(sky.target.azimuth + Wrap360(o.referenceAngle));
    r.earthOrientation = sky.target.earthOrientation;
    r.earthOrientationText = EarthOrientationUsed(settings, sky.target.earthOrientation);
    OrientationNotes(settings, sky.target, r.notes);
    const double sunAltitude = sky.sun.altitude - sky.sun.refraction;
    if (star && sunAltitude > kCivilTwilightAltitude) {
      // To the hundredth, or as many more decimals as show it above -6.
      int decimals = 2;
      while (decimals < 6 && std::round(sunAltitude * std::pow(10.0, decimals)) <=
                                 kCivilTwilightAltitude * std::pow(10.0, decimals)) {
        ++decimals;
      }
      r.notes.push_back({"daylight", "the sun stands at " + FixedText(sunAltitude, decimals) +
                                         "°, above -6° (civil twilight): Polaris is then hard "
                                         "to see; the result is computed all the same"});
    }
  }

  if (estimatedDeclination) {
    r.declination = estimatedDeclination;
    if (settings.declinationModel == DeclinationModel::Igrf14) {
      const IgrfDeclination d = RunModel(
          ModelStage::kDeclination, "the IGRF-14 declination",
          [&] {
            // The JST clock's moment as seconds of the UTC day of the same date.
            const double utcSeconds =
                o.hour * 3600 + o.minute * 60 + o.second - kJstOffsetHours * 3600;
            const double year = DecimalYear(static_cast<int>(o.year), static_cast<int>(o.month),
                                            static_cast<int>(o.day), utcSeconds);
            return ComputeIgrfDeclination(o.latitude, o.longitude, year);
          },
          [](const IgrfDeclination& d) { return std::array{d.declination}; });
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
    const GridPosition g = RunModel(
        ModelStage::kGrid, "the grid position",
        [&] { return ComputeGridPosition(*settings.zone, o.latitude, o.longitude); },
        [](const GridPosition& g) {
          return std::array{g.x, g.y, g.convergence};
        });
    r.grid = g;
    r.referenceGridBearing = Wrap360(Wrap360(r.trueNorth) + g.trueNorthDirection);
  }
  return r;
}

}  // namespace azimira
