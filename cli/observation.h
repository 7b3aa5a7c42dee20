// SPDX-License-Identifier: MIT
// One observation of azimira-cli, from the command line or from one batch record: its texts
// read into a freshly reset calculation core, the result, the warnings, and the table of
// output columns that the CSV, JSON and JSON Lines writers share.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_core.h"
#include "precise_results.h"

namespace azimira {

inline constexpr std::string_view kProgramName = "azimira-cli";

// The texts of one observation.
struct ObservationTexts {
  std::string date;                  // YYYY-MM-DD
  std::string time;                  // HH:MM:SS[.fraction]
  std::array<std::string, 9> edits;  // the window's nine fields: lat, lon, ref; D, M, S each
  bool declination = false;
  // A batch record's own DUT1 (seconds) and zone (1 to 19); empty: the command line's.
  std::string dut1;
  std::string zone;
};

// Where the texts came from, for the messages: the command line's options, or the columns
// of the batch record on `line`.
struct ObservationSource {
  long long line = 0;  // 0: the command line
};

// A warning: a short code for the batch's notes column and a sentence for standard error.
struct Warning {
  std::string code;
  std::string text;  // without the "azimira-cli: warning: " prefix
};

struct ObservationResult {
  long long line = 0;  // the batch record's line, 0 on the command line
  bool ok = false;
  // The message column: the program's own messages as "azimira-cli: PLACE: REASON"
  // (PLACE an option, or "line N" with ", column C"); the engine's messages as the
  // window shows them.
  std::string message;
  // The one line for standard error: the message, the engine's with the program's name
  // and the option it came from in front.
  std::string errorLine;
  std::string trueNorthText, azimuthText, altitudeText, declinationText;
  std::optional<double> trueNorth, azimuth, altitude, declination;
  std::vector<Warning> warnings;
  // The models the values come from, and grid north when a zone was given.
  EphemerisKind ephemeris = EphemerisKind::BuiltIn;
  DeclinationModel declinationModel = DeclinationModel::Estimate;
  std::optional<double> gridConvergence, trueNorthDirection, referenceGridBearing, xNorth, yEast;
  // The precise sun's Earth orientation: how it was taken, and the values.
  std::string earthOrientation;
  std::optional<EarthOrientation> orientation;
};

// The program's own message: "azimira-cli: PLACE: REASON".
std::string ProgramMessage(std::string_view place, std::string_view reason);
// "line N" or "line N, column C" (the column left off when empty).
std::string RecordPlace(long long line, std::string_view column = {});

// Reads the texts into `state` (reset first), calculates and collects the warnings. The
// state then holds what the window would hold, for the report, with the panels of the
// chosen ephemeris and declination model. With the default settings the results are the
// window's.
ObservationResult Observe(const ObservationTexts& texts, const ObservationSource& source,
                          CoreState& state, const ModelSettings& settings = {});

// The report lines of the chosen models beyond the window's report (none with the default
// settings): the ephemeris, the declination model, grid north.
std::vector<std::string> ModelReportLines(const ObservationResult& result,
                                          const ModelSettings& settings);

// An error result for a record that could not be read as an observation.
ObservationResult RecordError(long long line, std::string message);

// The output columns, in order. Each writer asks the table for the column's cell. After the
// window's columns come, when the models are named, ephemeris, declination_model and
// earth_orientation, and
// with a zone the grid columns (grid_convergence_deg, true_north_direction_deg,
// reference_grid_bearing_deg, x_north_m, y_east_m).
enum class ColumnSet { kWindow, kModels, kModelsAndGrid };
// The set for the settings (a zone in a batch's own column counts as a zone).
ColumnSet ColumnSetFor(const ModelSettings& settings, bool zoneColumn = false);
enum class ColumnKind { kText, kNumber, kCodes };
struct OutputColumn {
  std::string_view name;
  ColumnKind kind;
  std::string_view (*text)(const ObservationResult&);         // kText
  std::optional<double> (*number)(const ObservationResult&);  // kNumber
  // The text may echo what the user typed, so it is written through DisplayText; the
  // readings the engine writes need not be.
  bool echoesInput = false;
};
const std::vector<OutputColumn>& OutputColumns(ColumnSet set = ColumnSet::kWindow);

// The header line of the CSV output (without line end).
std::string CsvOutputHeader(ColumnSet set = ColumnSet::kWindow);
// Appends one result as a CSV row with its LF.
void AppendCsvRow(const ObservationResult& result, std::string& out,
                  ColumnSet set = ColumnSet::kWindow);
// Appends one result as a JSON object on one line with its LF; with `withLine` the object
// begins with the record's line number.
void AppendJsonLine(const ObservationResult& result, bool withLine, std::string& out,
                    ColumnSet set = ColumnSet::kWindow);

}  // namespace azimira
