// SPDX-License-Identifier: MIT
#include "precise_results.h"

#include <cmath>
#include <stdexcept>

#include "geomagnetic_field.h"

namespace azimira {

namespace {

constexpr double kJstOffsetHours = 9;

double Reduced(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  return r >= 360.0 ? 0.0 : r;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DayOfYear(int year, int month, int day) {
  static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kBefore[month - 1] + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

const EarthOrientationTable& TableOf(const ModelSettings& settings) {
  static const std::shared_ptr<const EarthOrientationTable> builtIn =
      EarthOrientationTable::BuiltIn();
  return settings.precise.earthOrientation ? *settings.precise.earthOrientation : *builtIn;
}

// The notes on the precise sun's Earth orientation and time scales.
void OrientationNotes(const ModelSettings& settings, const PrecisePosition& sun,
                      std::vector<ModelNote>& notes) {
  const EarthOrientationTable& table = TableOf(settings);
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
                              "; a newer table can be given with --earth-orientation"});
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

std::string EarthOrientationUsed(const ModelSettings& settings, const EarthOrientation& taken) {
  const EarthOrientationTable& table = TableOf(settings);
  const std::string text = EarthOrientationText(table, taken.part);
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

double DecimalYear(const ReadObservation& o) {
  const int year = static_cast<int>(o.year);
  const int month = static_cast<int>(o.month);
  const int day = static_cast<int>(o.day);
  // Hours of the UTC day; a negative count falls into the year's earlier days.
  const double hours = o.hour + o.minute / 60.0 + o.second / 3600.0 - kJstOffsetHours;
  const double days = DayOfYear(year, month, day) - 1 + hours / 24.0;
  const double length = IsLeapYear(year) ? 366 : 365;
  if (days < 0) {
    const double previous = IsLeapYear(year - 1) ? 366 : 365;
    return year - 1 + (days + previous) / previous;
  }
  return year + days / length;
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
    r.trueNorth = Reduced(sun.azimuth + o.referenceAngle);
    r.earthOrientation = sun.earthOrientation;
    r.earthOrientationText = EarthOrientationUsed(settings, sun.earthOrientation);
    OrientationNotes(settings, sun, r.notes);
  }

  if (estimatedDeclination) {
    r.declination = estimatedDeclination;
    if (settings.declinationModel == DeclinationModel::Igrf14) {
      const IgrfDeclination d = in(ModelStage::kDeclination, [&] {
        return ComputeIgrfDeclination(o.latitude, o.longitude, DecimalYear(o));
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
    r.referenceGridBearing = Reduced(r.trueNorth + g.trueNorthDirection);
  }
  return r;
}

}  // namespace azimira
