// SPDX-License-Identifier: MIT
#include "output_columns.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "csv_field.h"
#include "display_text.h"

namespace azimira {

namespace {

using R = const ObservationResult&;

// Every column, in output order, with the smallest set that has it. A column of a new model
// is one more row, in its place.
const OutputColumn kColumns[] = {
    {"status", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.ok ? "ok" : "error"; }, nullptr},
    {"message", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.message; }, nullptr, true},
    {"true_north_angle", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.trueNorthText; }, nullptr},
    {"sun_azimuth", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.azimuthText; }, nullptr},
    {"sun_altitude", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.altitudeText; }, nullptr},
    {"magnetic_declination", ColumnSet::kWindow, ColumnKind::kText,
     [](R r) -> std::string_view { return r.declinationText; }, nullptr},
    {"true_north_deg", ColumnSet::kWindow, ColumnKind::kNumber, nullptr,
     [](R r) { return r.trueNorth; }},
    {"sun_azimuth_deg", ColumnSet::kWindow, ColumnKind::kNumber, nullptr,
     [](R r) { return r.azimuth; }},
    {"sun_altitude_deg", ColumnSet::kWindow, ColumnKind::kNumber, nullptr,
     [](R r) { return r.altitude; }},
    {"magnetic_declination_deg", ColumnSet::kWindow, ColumnKind::kNumber, nullptr,
     [](R r) { return r.declination; }},
    {"notes", ColumnSet::kWindow, ColumnKind::kCodes, nullptr, nullptr},
    {"ephemeris", ColumnSet::kModels, ColumnKind::kText,
     [](R r) -> std::string_view { return r.ok ? EphemerisName(r.ephemeris) : ""; }, nullptr},
    {"declination_model", ColumnSet::kModels, ColumnKind::kText,
     [](R r) -> std::string_view {
       return r.ok && r.declination ? DeclinationModelName(r.declinationModel) : "";
     },
     nullptr},
    {"earth_orientation", ColumnSet::kModels, ColumnKind::kText,
     [](R r) -> std::string_view { return r.ok ? std::string_view(r.earthOrientation) : ""; },
     nullptr},
    {"target", ColumnSet::kModels, ColumnKind::kText,
     [](R r) -> std::string_view { return r.ok ? PreciseTargetName(r.target) : ""; }, nullptr},
    {"target_azimuth_deg", ColumnSet::kModels, ColumnKind::kNumber, nullptr,
     [](R r) { return r.targetAzimuth; }},
    {"target_altitude_deg", ColumnSet::kModels, ColumnKind::kNumber, nullptr,
     [](R r) { return r.targetAltitude; }},
    {"grid_convergence_deg", ColumnSet::kModelsAndGrid, ColumnKind::kNumber, nullptr,
     [](R r) { return r.gridConvergence; }},
    {"true_north_direction_deg", ColumnSet::kModelsAndGrid, ColumnKind::kNumber, nullptr,
     [](R r) { return r.trueNorthDirection; }},
    {"reference_grid_bearing_deg", ColumnSet::kModelsAndGrid, ColumnKind::kNumber, nullptr,
     [](R r) { return r.referenceGridBearing; }},
    {"x_north_m", ColumnSet::kModelsAndGrid, ColumnKind::kNumber, nullptr,
     [](R r) { return r.xNorth; }},
    {"y_east_m", ColumnSet::kModelsAndGrid, ColumnKind::kNumber, nullptr,
     [](R r) { return r.yEast; }},
};

// A number of a numeric column; an error row has none, and the models return only finite
// numbers, so a value that is not finite would be a fault of the program: it is left out
// rather than written as nan or inf.
std::optional<double> NumberOf(const OutputColumn& column, const ObservationResult& result) {
  const std::optional<double> value = column.number(result);
  if (!result.ok || !value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string TextOf(const OutputColumn& column, const ObservationResult& result) {
  return column.echoesInput ? DisplayText(column.text(result)) : std::string(column.text(result));
}

void AppendNumber(double value, std::string& out) {
  std::array<char, 32> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), written.ptr);
}

}  // namespace

ColumnSet ColumnSetFor(const ModelSettings& settings, bool zoneColumn) {
  if (settings.zone || zoneColumn) return ColumnSet::kModelsAndGrid;
  return settings.named ? ColumnSet::kModels : ColumnSet::kWindow;
}

const std::vector<OutputColumn>& OutputColumns(ColumnSet set) {
  static const std::array<std::vector<OutputColumn>, 3> sets = [] {
    std::array<std::vector<OutputColumn>, 3> all;
    for (std::size_t s = 0; s < all.size(); ++s) {
      for (const OutputColumn& column : kColumns) {
        if (static_cast<std::size_t>(column.set) <= s) all[s].push_back(column);
      }
    }
    return all;
  }();
  return sets[static_cast<std::size_t>(set)];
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
        AppendCsvField(TextOf(column, result), out);
        break;
      case ColumnKind::kNumber:
        if (const std::optional<double> value = NumberOf(column, result)) {
          AppendNumber(*value, out);
        }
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
        object[key] = TextOf(column, result);
        break;
      case ColumnKind::kNumber:
        if (const std::optional<double> value = NumberOf(column, result)) {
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
