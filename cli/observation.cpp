// SPDX-License-Identifier: MIT
#include "observation.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "angle_presentation.h"
#include "batch.h"
#include "date_time_text.h"
#include "display_text.h"
#include "entry_reading.h"
#include "number_text.h"
#include "report.h"
#include "station_quantities.h"
#include "zone_numerals.h"

namespace azimira {

namespace {

constexpr const char* kAngleOptions[3] = {"--lat", "--lon", "--ref"};
constexpr Quantity kAngleQuantities[2] = {Quantity::kLatitude, Quantity::kLongitude};
// A reference angle beyond this many degrees is one no circle reading gives.
constexpr double kReferenceAngleLimit = 360;

// Where a failure lies: the option on the command line, the record's column in a batch
// (none: the record as a whole). A value of the command line in a batch lies in its option.
struct Place {
  std::string_view option;
  std::string_view column;
};

ObservationResult Failure(const ObservationSource& source, const Place& place,
                          std::string_view reason) {
  ObservationResult result;
  result.line = source.line;
  if (source.line == 0) {
    result.message = ProgramMessage(place.option, reason);
  } else if (!place.column.empty() || place.option.empty()) {
    result.message = ProgramMessage(RecordPlace(source.line, place.column), reason);
  } else {
    result.message =
        ProgramMessage(RecordPlace(source.line) + ", option " + std::string(place.option), reason);
  }
  return result;
}

std::optional<int> ReadZone(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !IsWithinLimits(Quantity::kZone, value)) {
    return {};
  }
  return value;
}

// Reads the date and time into the state and the record's own DUT1 and zone into the
// settings; a failure otherwise.
std::optional<ObservationResult> ReadTexts(const ObservationTexts& texts,
                                           const ObservationSource& source, CoreState& state,
                                           ModelSettings& settings) {
  const std::optional<CalendarDate> date = ParseDate(texts.date);
  if (!date) return Failure(source, {"--date", "date"}, BadDateMessage(texts.date));
  const std::optional<ClockTime> time = ParseTime(texts.time);
  if (!time) return Failure(source, {"--time", "time"}, BadTimeMessage(texts.time));
  if (!texts.dut1.empty()) {
    if (settings.ephemeris != EphemerisKind::Precise) {
      return Failure(source, {"--dut1", "dut1"},
                     "DUT1 is for the precise sun: give --ephemeris precise");
    }
    const std::optional<double> dut1 = ReadNumberText(texts.dut1);
    if (!dut1) {
      return Failure(source, {"--dut1", "dut1"},
                     "'" + DisplayText(texts.dut1) + "' is not a number of seconds");
    }
    settings.precise.dut1 = *dut1;
    settings.dut1Origin = "dut1 column";
  }
  if (!texts.target.empty()) {
    const std::optional<PreciseTarget> target = PreciseTargetNamed(texts.target);
    if (!target) {
      return Failure(source, {"--target", "target"},
                     "'" + DisplayText(texts.target) + "' is not one of sun, polaris");
    }
    if (*target != PreciseTarget::kSun && settings.ephemeris != EphemerisKind::Precise) {
      return Failure(source, {"--target", "target"}, TargetNeedsPreciseMessage(*target));
    }
    settings.target = *target;
  }
  if (!texts.zone.empty()) {
    const std::optional<int> zone = ReadZone(texts.zone);
    if (!zone) {
      return Failure(source, {"--zone", "zone"},
                     "'" + DisplayText(texts.zone) + "' is not a zone number from 1 to 19");
    }
    settings.zone = *zone;
  }
  ResetEntries(state);
  state.date = *date;
  state.time = *time;
  state.edits = texts.edits;
  state.declinationBox = texts.declination;
  return std::nullopt;
}

// The field at fault in a failure of the window's calculation: the field whose text did not
// read; for a fault of the computation, the angle furthest beyond its limits (the fault
// comes from its size) at its largest term, as an overflow of an entry is placed. Nothing
// when every angle lies within its limits.
std::optional<int> FieldAtFault(const CalculationOutcome& outcome, const CoreState& state) {
  if (outcome.errorField) return outcome.errorField;
  if (!outcome.observation) return std::nullopt;
  const SolarObservation& o = *outcome.observation;
  const double values[3] = {o.latitude, o.longitude, o.referenceAngle};
  std::optional<int> angle;
  for (int a = 0; a < 3; ++a) {
    const bool within = a < 2 ? IsWithinLimits(kAngleQuantities[a], values[a])
                              : std::fabs(values[a]) <= kReferenceAngleLimit;
    if (!within && (!angle || std::fabs(values[a]) > std::fabs(values[*angle]))) angle = a;
  }
  if (!angle) return std::nullopt;
  const int first = *angle * 3;
  if (state.edits[first].starts_with("*")) return first;
  int largest = 0;
  long double terms[3] = {};
  for (int part = 0; part < 3; ++part) {
    terms[part] = ReadNumber(state.edits[first + part], ".") / (part == 0   ? 1
                                                                : part == 1 ? 60
                                                                            : 3600);
    if (std::fabs(terms[part]) > std::fabs(terms[largest])) largest = part;
  }
  return first + largest;
}

// The quantity the window was computing when a fault stopped it, from the panels it had
// written: for a fault no entry accounts for.
std::string_view QuantityComputed(const CoreState& state) {
  if (state.panels[kTrueNorthPanel].empty()) return "the sun's azimuth";
  if (state.panels[kAltitudePanel].empty()) return "the sun's altitude";
  return "the magnetic declination";
}

// A failure of the window's calculation, with the panels it wrote before it.
ObservationResult WindowFailure(const CalculationOutcome& outcome, const CoreState& state,
                                const ObservationSource& source) {
  const std::optional<int> field = FieldAtFault(outcome, state);
  Place place{QuantityComputed(state), ""};
  if (field) {
    place = {kAngleOptions[*field / 3], kBatchInputColumns[2 + static_cast<std::size_t>(*field)]};
  } else if (source.line != 0) {
    place = {};
  }
  ObservationResult result = Failure(source, place, *outcome.error);
  result.trueNorthText = state.panels[kTrueNorthPanel];
  result.azimuthText = state.panels[kAzimuthPanel];
  result.altitudeText = state.panels[kAltitudePanel];
  result.declinationText = state.panels[kDeclinationPanel];
  return result;
}

// Where a model's refusal lies: the option of the quantity refused, and in a batch the
// record's column when the value is the record's. A refusal of no single quantity lies in
// the option that chose the model.
Place ModelErrorPlace(const ModelError& error, const ObservationTexts& texts) {
  const std::string_view dut1Column = texts.dut1.empty() ? "" : "dut1";
  // A star's place that could not be computed lies in the record's own target.
  const std::string_view targetColumn =
      texts.target.empty() || texts.target == PreciseTargetName(PreciseTarget::kSun) ? ""
                                                                                     : "target";
  const std::string_view zoneColumn = texts.zone.empty() ? "" : "zone";
  if (const std::optional<Quantity> quantity = error.quantity()) {
    switch (*quantity) {
      case Quantity::kLatitude:
        return {"--lat", "lat_deg"};
      case Quantity::kLongitude:
        return {"--lon", "lon_deg"};
      case Quantity::kHeight:
        return {"--height", ""};
      case Quantity::kTemperature:
        return {"--temperature", ""};
      case Quantity::kPressure:
        return {"--pressure", ""};
      case Quantity::kDut1:
        return {"--dut1", dut1Column};
      case Quantity::kZone:
        return {"--zone", zoneColumn};
      case Quantity::kDate:
        return {"--date", "date"};
      case Quantity::kClockTime:
        return {"--time", "time"};
      case Quantity::kRelativeHumidity:
      case Quantity::kUtcOffset:
      case Quantity::kClockCorrection:
        break;  // fixed by the program, not given: the model's option
    }
  }
  switch (error.stage()) {
    case ModelStage::kSun:
      if (!targetColumn.empty()) return {"--target", targetColumn};
      return {"--ephemeris", ""};
    case ModelStage::kDeclination:
      return {"--declination-model", ""};
    case ModelStage::kGrid:
      return {"--zone", zoneColumn};
  }
  return {};
}

std::string Reading(double degrees) {
  return MakeAngleReading(degrees, ".").text;
}

// The window's results: the panels' texts and the values behind them.
void TakeWindowResults(const CalculationOutcome& outcome, const CoreState& state,
                       ObservationResult& result) {
  result.trueNorthText = state.panels[kTrueNorthPanel];
  result.azimuthText = state.panels[kAzimuthPanel];
  result.altitudeText = state.panels[kAltitudePanel];
  result.declinationText = state.panels[kDeclinationPanel];
  result.trueNorth = outcome.trueNorthAngle;
  result.azimuth = outcome.azimuth;
  result.altitude = outcome.altitude;
  result.declination = outcome.magneticDeclination;
  result.targetAzimuth = outcome.azimuth;
  result.targetAltitude = outcome.altitude;
}

// The chosen models' results in place of the window's, with their notes.
void TakeModelResults(ModelResults& models, const ModelSettings& settings,
                      ObservationResult& result) {
  if (settings.ephemeris == EphemerisKind::Precise) {
    result.trueNorth = models.trueNorth;
    result.azimuth = models.azimuth;
    result.altitude = models.altitude;
    result.trueNorthText = Reading(models.trueNorth);
    result.azimuthText = Reading(models.azimuth);
    result.altitudeText = Reading(models.altitude);
    result.target = settings.target;
    result.targetAzimuth = models.targetAzimuth;
    result.targetAltitude = models.targetAltitude;
    result.earthOrientation = std::move(models.earthOrientationText);
    result.orientation = models.earthOrientation;
  }
  result.declination = models.declination;
  if (models.declination && settings.declinationModel == DeclinationModel::Igrf14) {
    result.declinationText = Reading(*models.declination);
  }
  if (models.grid) {
    result.zone = settings.zone;
    result.gridConvergence = models.grid->convergence;
    result.trueNorthDirection = models.grid->trueNorthDirection;
    result.referenceGridBearing = models.referenceGridBearing;
    result.xNorth = models.grid->x;
    result.yEast = models.grid->y;
  }
}

// Whether the settings ask for the window's computation alone.
bool WindowsAlone(const ModelSettings& settings, const CoreState& state) {
  return settings.ephemeris == EphemerisKind::BuiltIn &&
         (settings.declinationModel == DeclinationModel::Estimate || !state.declinationBox) &&
         !settings.zone;
}

// A value's text at a fixed number of decimals, with no sign on a value that rounds to zero
// ("-0.000" reads "0.000").
std::string Fixed(double value, int decimals) {
  std::string text = FixedText(value, decimals);
  if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

std::string Metres(double value) {
  return Fixed(value, 3);
}

// The report's line of the Earth orientation: the table with its date and part, and the DUT1
// and pole taken ("地球回転：IERS finals2000A 2026-08-13 観測値（DUT1 0.0112 秒、極運動 x 0.2230″
// y 0.3563″）"); a given DUT1 as given, with where it came from.
std::string EarthOrientationLine(const EarthOrientation& taken, const ModelSettings& settings) {
  const EarthOrientationTable& table = EarthOrientationOf(settings);
  // A given DUT1 as given ("-0" as 0).
  const std::string dut1 = settings.precise.dut1
                               ? "DUT1 " + GeneralText(taken.dut1 + 0.0, 6) + " 秒（" +
                                     std::string(settings.dut1Origin) + "）"
                               : "DUT1 " + Fixed(taken.dut1, 4) + " 秒";
  switch (taken.part) {
    case EarthOrientationPart::kObserved:
    case EarthOrientationPart::kPredicted:
      return "地球回転：" + table.name() + " " + table.Date() +
             (taken.part == EarthOrientationPart::kObserved ? " 観測値" : " 予測値") + "（" + dut1 +
             "、極運動 x " + Fixed(taken.x, 4) + "″ y " + Fixed(taken.y, 4) + "″）";
    case EarthOrientationPart::kBefore:
    case EarthOrientationPart::kPast:
      break;
  }
  return "地球回転：なし（" + table.name() + " の期間外）（" + dut1 + "、極運動なし）";
}

// The report lines of the chosen models beyond the window's report (none with the default
// settings): the ephemeris with the Earth orientation, the declination model, grid north.
std::vector<std::string> ModelReportLines(const ObservationResult& result,
                                          const ModelSettings& settings) {
  std::vector<std::string> lines;
  if (settings.ephemeris == EphemerisKind::Precise) {
    lines.push_back(std::string("天体暦：精密（ERFA、大気差") +
                    (settings.precise.refraction == Refraction::Standard ? "：標準" : "なし") +
                    "）");
    if (result.orientation) lines.push_back(EarthOrientationLine(*result.orientation, settings));
    if (result.target == PreciseTarget::kPolaris) {
      lines.push_back("北極星の位置：Hipparcos 新整約 HIP " + std::to_string(Polaris().hip) +
                      "（固有運動・年周視差を含む）");
    }
  }
  if (result.declination && settings.declinationModel == DeclinationModel::Igrf14) {
    lines.push_back("磁気偏角のモデル：IGRF-14");
  }
  if (result.zone && result.xNorth) {
    lines.push_back("平面直角座標：第" + std::string(ZoneNumeral(*result.zone)) + "系　X " +
                    Metres(*result.xNorth) + " m　Y " + Metres(*result.yEast) + " m");
    lines.push_back("真北方向角：" + Reading(*result.trueNorthDirection));
    lines.push_back("基準点の方向角：" + Reading(*result.referenceGridBearing));
  }
  return lines;
}

}  // namespace

std::string ProgramMessage(std::string_view place, std::string_view reason) {
  std::string message(kProgramName);
  message += ": ";
  if (!place.empty()) {
    message += place;
    message += ": ";
  }
  message += reason;
  return message;
}

std::string WriteFailureMessage(std::string_view reason) {
  return ProgramMessage("standard output", "cannot write: " + std::string(reason));
}

std::string TargetNeedsPreciseMessage(PreciseTarget target) {
  return "'" + std::string(PreciseTargetName(target)) +
         "' is for the precise ephemeris (the built-in one has the sun alone): give --ephemeris "
         "precise";
}

std::string_view TargetWord(PreciseTarget target) {
  switch (target) {
    case PreciseTarget::kSun:
      break;
    case PreciseTarget::kPolaris:
      return "北極星";
  }
  return "太陽";
}

std::string RecordPlace(long long line, std::string_view column) {
  std::string place = "line " + std::to_string(line);
  if (!column.empty()) {
    place += ", column ";
    place += column;
  }
  return place;
}

ObservationResult Observe(const ObservationTexts& texts, const ObservationSource& source,
                          CoreState& state, const ModelSettings& commandLineSettings) {
  ModelSettings settings = commandLineSettings;
  if (std::optional<ObservationResult> failure = ReadTexts(texts, source, state, settings)) {
    return *failure;
  }
  const CalculationOutcome outcome = Calculate(state, ".");
  if (outcome.error) return WindowFailure(outcome, state, source);

  ObservationResult result;
  result.line = source.line;
  result.ok = true;
  result.ephemeris = settings.ephemeris;
  result.declinationModel = settings.declinationModel;
  TakeWindowResults(outcome, state, result);
  ModelResults models;
  if (!WindowsAlone(settings, state)) {
    try {
      models = ComputeModelResults(
          settings,
          {*outcome.observation, *outcome.trueNorthAngle, *outcome.azimuth, *outcome.altitude},
          outcome.magneticDeclination);
    } catch (const ModelError& refusal) {
      return Failure(source, ModelErrorPlace(refusal, texts), refusal.what());
    }
    TakeModelResults(models, settings, result);
  }
  AddObservationWarnings(state, *outcome.observation, *result.targetAltitude, settings,
                         source.line == 0, result.warnings);
  for (ModelNote& note : models.notes) {
    result.warnings.push_back({std::move(note.code), std::move(note.text)});
  }
  return result;
}

ObservationResult RecordError(long long line, std::string message) {
  ObservationResult result;
  result.line = line;
  result.message = std::move(message);
  return result;
}

std::vector<std::string> ReportLines(const CoreState& state, const ObservationResult& result,
                                     const ModelSettings& settings) {
  if (result.trueNorthText.empty() && result.azimuthText.empty() && result.altitudeText.empty() &&
      result.declinationText.empty()) {
    return {};
  }
  // The report's place is the target's: for a star its own azimuth and altitude, named.
  const bool star = result.ok && result.target != PreciseTarget::kSun;
  const std::string azimuth = star ? Reading(*result.targetAzimuth) : result.azimuthText;
  const std::string altitude = star ? Reading(*result.targetAltitude) : result.altitudeText;
  std::vector<std::string> lines =
      BuildReport(state, {result.trueNorthText, azimuth, altitude, result.declinationText,
                          star ? TargetWord(result.target) : "太陽"});
  if (result.ok) {
    for (std::string& line : ModelReportLines(result, settings)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace azimira
