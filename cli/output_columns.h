// SPDX-License-Identifier: MIT
// The output columns of azimira-cli, one table that the CSV, JSON and JSON Lines writers
// share: the window's columns, then the models' when a model option is given, then grid
// north's with a zone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "observation.h"

namespace azimira {

// The columns an output has, each set holding the one before it.
enum class ColumnSet { kWindow, kModels, kModelsAndGrid };
// The set for the settings (a zone in a batch's own column counts as a zone).
ColumnSet ColumnSetFor(const ModelSettings& settings, bool zoneColumn = false);

enum class ColumnKind { kText, kNumber, kCodes };
struct OutputColumn {
  std::string_view name;
  ColumnSet set;  // the smallest set that has the column
  ColumnKind kind;
  std::string_view (*text)(const ObservationResult&);         // kText
  std::optional<double> (*number)(const ObservationResult&);  // kNumber
  // The text may echo what the user typed, so it is written through DisplayText; the
  // readings the engine writes need not be.
  bool echoesInput = false;
};
// The set's columns, in order.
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
