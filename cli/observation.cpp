// SPDX-License-Identifier: MIT
#include "observation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "angle_presentation.h"
#include "date_time_text.h"
#include "display_text.h"
#include "entry_reading.h"

namespace azimira {

namespace {

struct AngleNames {
  const char* option;  // on the command line
  const char* code;    // the notes' prefix
  const char* what;    // in sentences
};
constexpr AngleNames kAngles[3] = {{"--lat", "lat", "latitude"},
                                   {"--lon", "lon", "longitude"},
                                   {"--ref", "ref", "reference angle"}};

// The region the declination estimate was fitted to.
constexpr double kRegionSouth = 24, kRegionNorth = 46, kRegionWest = 122, kRegionEast = 146;
constexpr double kHighSun = 60;

bool ReadsAsNonZero(std::string_view text) {
  try {
    return ReadNumber(text, ".") != 0;
  } catch (const EntryError&) {
    return true;
  }
}

std::string Degrees(long double value) {
  return FormatNumber(static_cast<double>(value), ".") + "°";
}

// Adds a warning; its sentence is written only when it is shown (one observation): a batch
// keeps the codes alone.
template <typename Sentence>
void Warn(std::vector<Warning>& warnings, bool withText, std::string code, Sentence sentence) {
  warnings.push_back({std::move(code), withText ? sentence() : std::string()});
}

// The warnings about the three angle entries, with the values Calculate read from them.
void EntryWarnings(const CoreState& state, const SolarObservation& read, bool commandLine,
                   std::vector<Warning>& warnings) {
  const std::array<double, 3> values{read.latitude, read.longitude, read.referenceAngle};
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string& d = state.edits[a * 3];
    const std::string& m = state.edits[a * 3 + 1];
    const std::string& s = state.edits[a * 3 + 2];
    const std::string_view option = kAngles[a].option;
    if (!d.empty() && d.front() == '*') {
      if (ReadsAsNonZero(m) || ReadsAsNonZero(s)) {
        Warn(warnings, commandLine, std::string(kAngles[a].code) + "-star", [&] {
          return std::string(option) +
                 ": the minutes and seconds are ignored after a \"*\" degrees text (" + d + ":" +
                 m + ":" + s + " was read as " + Degrees(values[a]) + ")";
        });
      }
      continue;
    }
    const long double degrees = ReadNumber(d, ".");
    const long double minutes = ReadNumber(m, ".");
    const long double seconds = ReadNumber(s, ".");
    if (std::signbit(degrees) && (minutes > 0 || seconds > 0)) {
      Warn(warnings, commandLine, std::string(kAngles[a].code) + "-minus", [&] {
        const long double other = degrees - minutes / 60.0L - seconds / 3600.0L;
        const std::string otherText = FormatNumber(static_cast<double>(other), ".");
        return std::string(option) + ": the minus sign covers only the degrees: " + d + ":" + m +
               ":" + s + " was read as " + Degrees(values[a]) + "; for " + otherText +
               "° write '*" + otherText + "'";
      });
    }
  }
  if (std::fabs(values[0]) > 90) {
    Warn(warnings, commandLine, "lat-range",
         [&] { return "--lat: the latitude " + Degrees(values[0]) + " lies beyond ±90°"; });
  }
  if (std::fabs(values[1]) > 180) {
    Warn(warnings, commandLine, "lon-range",
         [&] { return "--lon: the longitude " + Degrees(values[1]) + " lies beyond ±180°"; });
  }
  if (state.declinationBox && (values[0] < kRegionSouth || values[0] > kRegionNorth ||
                               values[1] < kRegionWest || values[1] > kRegionEast)) {
    Warn(warnings, commandLine, "declination-region", [] {
      return std::string(
          "the site lies outside the region the declination estimate was made for (about 24° "
          "to 46° N, 122° to 146° E)");
    });
  }
}

// An altitude in a sentence: degrees to two places.
std::string Altitude(double degrees) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f°", degrees);
  return buffer;
}

void SunWarnings(double altitude, bool commandLine, bool builtIn, std::vector<Warning>& warnings) {
  if (altitude < 0) {
    Warn(warnings, commandLine, "below-horizon",
         [&] { return "the sun is below the horizon (altitude " + Altitude(altitude) + ")"; });
  } else if (altitude > kHighSun && builtIn) {
    Warn(warnings, commandLine, "high-sun", [&] {
      return "the sun stands higher than 60° (altitude " + Altitude(altitude) +
             "), where the built-in ephemeris is less accurate";
    });
  }
}

// The option whose entry the engine's message is about: the angle of the field at fault;
// none for a fault of the computation itself.
const char* FailedOption(const CalculationOutcome& outcome) {
  if (!outcome.errorField) return nullptr;
  return kAngles[static_cast<std::size_t>(*outcome.errorField) / 3].option;
}

// Where a model's refusal lies: the option, and in a batch the record's column when the value
// is the record's. The engine's messages begin with the quantity they refuse; a refusal of no
// single quantity lies in the option that chose the model.
struct ModelPlace {
  std::string_view option;
  std::string_view column;
};

ModelPlace ModelErrorPlace(const ModelError& error, const ObservationTexts& texts) {
  const std::string_view message = error.what();
  const std::string_view dut1Column = texts.dut1.empty() ? "" : "dut1";
  const std::string_view zoneColumn = texts.zone.empty() ? "" : "zone";
  const struct {
    std::string_view subject;
    ModelPlace place;
  } subjects[] = {
      {"height", {"--height", ""}},           {"DUT1", {"--dut1", dut1Column}},
      {"pressure", {"--pressure", ""}},       {"temperature", {"--temperature", ""}},
      {"latitude", {"--lat", "lat_deg"}},     {"longitude", {"--lon", "lon_deg"}},
      {"zone", {"--zone", zoneColumn}},       {"year", {"--date", "date"}},
      {"month", {"--date", "date"}},          {"day", {"--date", "date"}},
      {"the date", {"--date", "date"}},       {"hour", {"--time", "time"}},
      {"minute", {"--time", "time"}},         {"second", {"--time", "time"}},
      {"the clock time", {"--time", "time"}},
  };
  for (const auto& s : subjects) {
    if (message.size() > s.subject.size() && message.substr(0, s.subject.size()) == s.subject &&
        message[s.subject.size()] == ' ') {
      return s.place;
    }
  }
  switch (error.stage()) {
    case ModelStage::kSun:
      return {"--ephemeris", ""};
    case ModelStage::kDeclination:
      return {"--declination-model", ""};
    case ModelStage::kGrid:
      return {"--zone", zoneColumn};
  }
  return {};
}

ObservationResult Failure(const ObservationSource& source, std::string_view option,
                          std::string_view column, std::string_view reason) {
  ObservationResult result;
  result.line = source.line;
  result.message = source.line == 0 ? ProgramMessage(option, reason)
                                    : ProgramMessage(RecordPlace(source.line, column), reason);
  result.errorLine = result.message;
  return result;
}

void AppendCsvField(std::string_view text, std::string& out) {
  bool plain = true;
  for (const char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') {
      plain = false;
      break;
    }
  }
  if (plain) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendNumber(double value, std::string& out) {
  std::array<char, 32> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), written.ptr);
}

// A number of a model option or column: the whole text, finite, "." as separator.
std::optional<double> ReadModelNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return {};
  return value;
}

std::optional<int> ReadZone(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > 19) return {};
  return value;
}

std::string Reading(double degrees) {
  return MakeAngleReading(degrees, ".").text;
}

std::string Metres(double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

// The report's line of the Earth orientation: the table with its date and part, and the DUT1
// and pole taken ("地球回転：IERS finals2000A 2026-08-13 観測値（DUT1 0.0112 秒、極運動 x 0.2230″
// y 0.3563″）"); a given DUT1 as given.
std::string EarthOrientationLine(const EarthOrientation& taken, const ModelSettings& settings) {
  static const std::shared_ptr<const EarthOrientationTable> builtIn =
      EarthOrientationTable::BuiltIn();
  const EarthOrientationTable& table =
      settings.precise.earthOrientation ? *settings.precise.earthOrientation : *builtIn;
  char dut1[48];
  if (settings.precise.dut1) {
    std::snprintf(dut1, sizeof dut1, "DUT1 %g 秒（%s）", taken.dut1,
                  std::string(settings.dut1Origin).c_str());
  } else {
    std::snprintf(dut1, sizeof dut1, "DUT1 %.4f 秒", taken.dut1);
  }
  char pole[64];
  std::snprintf(pole, sizeof pole, "極運動 x %.4f″ y %.4f″", taken.x, taken.y);
  switch (taken.part) {
    case EarthOrientationPart::kObserved:
    case EarthOrientationPart::kPredicted:
      return "地球回転：" + table.name() + " " + table.Date() +
             (taken.part == EarthOrientationPart::kObserved ? " 観測値" : " 予測値") + "（" + dut1 +
             "、" + pole + "）";
    case EarthOrientationPart::kBefore:
    case EarthOrientationPart::kPast:
      break;
  }
  return "地球回転：なし（" + table.name() + " の期間外）（" + dut1 + "、極運動なし）";
}

constexpr const char* kRomanZones[19] = {"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                         "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                         "XV",   "XVI", "XVII", "XVIII", "XIX"};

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
  const bool commandLine = source.line == 0;
  const std::optional<CalendarDate> date = ParseDate(texts.date);
  if (!date) return Failure(source, "--date", "date", BadDateMessage(texts.date));
  const std::optional<ClockTime> time = ParseTime(texts.time);
  if (!time) return Failure(source, "--time", "time", BadTimeMessage(texts.time));
  ModelSettings settings = commandLineSettings;
  if (!texts.dut1.empty() && settings.ephemeris != EphemerisKind::Precise) {
    return Failure(source, "--dut1", "dut1",
                   "DUT1 is for the precise sun: give --ephemeris precise");
  }
  if (!texts.dut1.empty()) {
    const std::optional<double> dut1 = ReadModelNumber(texts.dut1);
    if (!dut1) {
      return Failure(source, "--dut1", "dut1",
                     "'" + DisplayText(texts.dut1) + "' is not a number of seconds");
    }
    settings.precise.dut1 = *dut1;
    settings.dut1Origin = "dut1 column";
  }
  if (!texts.zone.empty()) {
    const std::optional<int> zone = ReadZone(texts.zone);
    if (!zone) {
      return Failure(source, "--zone", "zone",
                     "'" + DisplayText(texts.zone) + "' is not a zone number from 1 to 19");
    }
    settings.zone = *zone;
  }

  ResetEntries(state);
  state.date = *date;
  state.time = *time;
  state.edits = texts.edits;
  state.declinationBox = texts.declination;

  const CalculationOutcome outcome = Calculate(state, ".");
  ObservationResult result;
  result.line = source.line;
  if (outcome.error) {
    result.message = *outcome.error;
    const char* option = FailedOption(outcome);
    result.errorLine = ProgramMessage(commandLine && option ? option : "", *outcome.error);
    return result;
  }
  result.ok = true;
  result.ephemeris = settings.ephemeris;
  result.declinationModel = settings.declinationModel;
  const bool defaults =
      settings.ephemeris == EphemerisKind::BuiltIn &&
      (settings.declinationModel == DeclinationModel::Estimate || !state.declinationBox) &&
      !settings.zone;
  if (!defaults) {
    const ReadObservation read{*outcome.observation, *outcome.trueNorthAngle, *outcome.azimuth,
                               *outcome.altitude};
    ModelResults models;
    try {
      models = ComputeModelResults(settings, read, outcome.magneticDeclination);
    } catch (const ModelError& failure) {
      const ModelPlace place = ModelErrorPlace(failure, texts);
      if (commandLine || !place.column.empty()) {
        return Failure(source, place.option, place.column, failure.what());
      }
      // In a batch, a value of the command line: the record, then the option.
      ObservationResult refused;
      refused.line = source.line;
      refused.message = ProgramMessage(
          RecordPlace(source.line, "") + ", option " + std::string(place.option), failure.what());
      refused.errorLine = refused.message;
      return refused;
    }
    if (settings.ephemeris == EphemerisKind::Precise) {
      state.panels[kTrueNorthPanel] = Reading(models.trueNorth);
      state.panels[kAzimuthPanel] = Reading(models.azimuth);
      state.panels[kAltitudePanel] = Reading(models.altitude);
      result.trueNorth = models.trueNorth;
      result.azimuth = models.azimuth;
      result.altitude = models.altitude;
      result.earthOrientation = std::move(models.earthOrientationText);
      result.orientation = models.earthOrientation;
    }
    if (models.declination && settings.declinationModel == DeclinationModel::Igrf14) {
      state.panels[kDeclinationPanel] = Reading(*models.declination);
    }
    result.declination = models.declination;
    for (ModelNote& note : models.notes) {
      result.warnings.push_back({std::move(note.code), std::move(note.text)});
    }
    if (models.grid) {
      result.gridConvergence = models.grid->convergence;
      result.trueNorthDirection = models.grid->trueNorthDirection;
      result.referenceGridBearing = models.referenceGridBearing;
      result.xNorth = models.grid->x;
      result.yEast = models.grid->y;
    }
  }
  result.trueNorthText = state.panels[kTrueNorthPanel];
  result.azimuthText = state.panels[kAzimuthPanel];
  result.altitudeText = state.panels[kAltitudePanel];
  result.declinationText = state.panels[kDeclinationPanel];
  if (!result.trueNorth) result.trueNorth = outcome.trueNorthAngle;
  if (!result.azimuth) result.azimuth = outcome.azimuth;
  if (!result.altitude) result.altitude = outcome.altitude;
  if (defaults) result.declination = outcome.magneticDeclination;
  std::vector<Warning> modelNotes = std::move(result.warnings);
  result.warnings.clear();
  EntryWarnings(state, *outcome.observation, commandLine, result.warnings);
  if (result.altitude) {
    SunWarnings(*result.altitude, commandLine, settings.ephemeris == EphemerisKind::BuiltIn,
                result.warnings);
  }
  for (Warning& note : modelNotes) result.warnings.push_back(std::move(note));
  return result;
}

std::vector<std::string> ModelReportLines(const ObservationResult& result,
                                          const ModelSettings& settings) {
  std::vector<std::string> lines;
  if (!result.ok) return lines;
  if (settings.ephemeris == EphemerisKind::Precise) {
    lines.push_back(std::string("天体暦：精密（ERFA、大気差") +
                    (settings.precise.refraction == Refraction::Standard ? "：標準" : "なし") +
                    "）");
    if (result.orientation) lines.push_back(EarthOrientationLine(*result.orientation, settings));
  }
  if (result.declination && settings.declinationModel == DeclinationModel::Igrf14) {
    lines.push_back("磁気偏角のモデル：IGRF-14");
  }
  if (settings.zone && result.xNorth) {
    lines.push_back(std::string("平面直角座標：第") + kRomanZones[*settings.zone - 1] + "系　X " +
                    Metres(*result.xNorth) + " m　Y " + Metres(*result.yEast) + " m");
    lines.push_back("真北方向角：" + Reading(*result.trueNorthDirection));
    lines.push_back("基準点の方向角：" + Reading(*result.referenceGridBearing));
  }
  return lines;
}

ObservationResult RecordError(long long line, std::string message) {
  ObservationResult result;
  result.line = line;
  result.message = std::move(message);
  result.errorLine = result.message;
  return result;
}

ColumnSet ColumnSetFor(const ModelSettings& settings, bool zoneColumn) {
  if (settings.zone || zoneColumn) return ColumnSet::kModelsAndGrid;
  return settings.named ? ColumnSet::kModels : ColumnSet::kWindow;
}

const std::vector<OutputColumn>& OutputColumns(ColumnSet set) {
  using R = const ObservationResult&;
  static const std::vector<OutputColumn> columns = {
      {"status", ColumnKind::kText, [](R r) -> std::string_view { return r.ok ? "ok" : "error"; },
       nullptr},
      {"message", ColumnKind::kText, [](R r) -> std::string_view { return r.message; }, nullptr,
       true},
      {"true_north_angle", ColumnKind::kText,
       [](R r) -> std::string_view { return r.trueNorthText; }, nullptr},
      {"sun_azimuth", ColumnKind::kText, [](R r) -> std::string_view { return r.azimuthText; },
       nullptr},
      {"sun_altitude", ColumnKind::kText, [](R r) -> std::string_view { return r.altitudeText; },
       nullptr},
      {"magnetic_declination", ColumnKind::kText,
       [](R r) -> std::string_view { return r.declinationText; }, nullptr},
      {"true_north_deg", ColumnKind::kNumber, nullptr, [](R r) { return r.trueNorth; }},
      {"sun_azimuth_deg", ColumnKind::kNumber, nullptr, [](R r) { return r.azimuth; }},
      {"sun_altitude_deg", ColumnKind::kNumber, nullptr, [](R r) { return r.altitude; }},
      {"magnetic_declination_deg", ColumnKind::kNumber, nullptr, [](R r) { return r.declination; }},
      {"notes", ColumnKind::kCodes, nullptr, nullptr},
  };
  static const std::vector<OutputColumn> models = [] {
    std::vector<OutputColumn> all = columns;
    const OutputColumn named[] = {
        {"ephemeris", ColumnKind::kText,
         [](R r) -> std::string_view { return r.ok ? EphemerisName(r.ephemeris) : ""; }, nullptr},
        {"declination_model", ColumnKind::kText,
         [](R r) -> std::string_view {
           return r.ok && r.declination ? DeclinationModelName(r.declinationModel) : "";
         },
         nullptr},
        {"earth_orientation", ColumnKind::kText,
         [](R r) -> std::string_view { return r.ok ? std::string_view(r.earthOrientation) : ""; },
         nullptr},
    };
    all.insert(all.end(), std::begin(named), std::end(named));
    return all;
  }();
  static const std::vector<OutputColumn> withGrid = [] {
    std::vector<OutputColumn> all = models;
    const OutputColumn grid[] = {
        {"grid_convergence_deg", ColumnKind::kNumber, nullptr,
         [](R r) { return r.gridConvergence; }},
        {"true_north_direction_deg", ColumnKind::kNumber, nullptr,
         [](R r) { return r.trueNorthDirection; }},
        {"reference_grid_bearing_deg", ColumnKind::kNumber, nullptr,
         [](R r) { return r.referenceGridBearing; }},
        {"x_north_m", ColumnKind::kNumber, nullptr, [](R r) { return r.xNorth; }},
        {"y_east_m", ColumnKind::kNumber, nullptr, [](R r) { return r.yEast; }},
    };
    all.insert(all.end(), std::begin(grid), std::end(grid));
    return all;
  }();
  switch (set) {
    case ColumnSet::kModels:
      return models;
    case ColumnSet::kModelsAndGrid:
      return withGrid;
    case ColumnSet::kWindow:
      break;
  }
  return columns;
}

std::string CsvOutputHeader(ColumnSet set) {
  std::string header;
  for (const OutputColumn& column : OutputColumns(set)) {
    if (!header.empty()) header += ',';
    header += column.name;
  }
  return header;
}

void AppendCsvRow(const ObservationResult& result, std::string& out, ColumnSet set) {
  bool first = true;
  for (const OutputColumn& column : OutputColumns(set)) {
    if (!first) out += ',';
    first = false;
    switch (column.kind) {
      case ColumnKind::kText:
        if (column.echoesInput) {
          AppendCsvField(DisplayText(column.text(result)), out);
        } else {
          AppendCsvField(column.text(result), out);
        }
        break;
      case ColumnKind::kNumber:
        if (const std::optional<double> value = column.number(result)) AppendNumber(*value, out);
        break;
      case ColumnKind::kCodes:
        for (std::size_t i = 0; i < result.warnings.size(); ++i) {
          if (i > 0) out += ';';
          out += result.warnings[i].code;
        }
        break;
    }
  }
  out += '\n';
}

void AppendJsonLine(const ObservationResult& result, bool withLine, std::string& out,
                    ColumnSet set) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  if (withLine) object["line"] = result.line;
  for (const OutputColumn& column : OutputColumns(set)) {
    const std::string key(column.name);
    switch (column.kind) {
      case ColumnKind::kText:
        object[key] = column.echoesInput ? DisplayText(column.text(result))
                                         : std::string(column.text(result));
        break;
      case ColumnKind::kNumber:
        if (const std::optional<double> value = column.number(result)) {
          object[key] = *value;
        } else {
          object[key] = nullptr;
        }
        break;
      case ColumnKind::kCodes: {
        nlohmann::ordered_json codes = nlohmann::ordered_json::array();
        for (const Warning& warning : result.warnings) codes.push_back(warning.code);
        object[key] = std::move(codes);
        break;
      }
    }
  }
  out += object.dump();
  out += '\n';
}

}  // namespace azimira
