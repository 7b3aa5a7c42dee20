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

namespace azimira {

inline constexpr std::string_view kProgramName = "azimira-cli";

// The texts of one observation.
struct ObservationTexts {
  std::string date;                  // YYYY-MM-DD
  std::string time;                  // HH:MM:SS[.fraction]
  std::array<std::string, 9> edits;  // the window's nine fields: lat, lon, ref; D, M, S each
  bool declination = false;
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
};

// The program's own message: "azimira-cli: PLACE: REASON".
std::string ProgramMessage(std::string_view place, std::string_view reason);
// "line N" or "line N, column C" (the column left off when empty).
std::string RecordPlace(long long line, std::string_view column = {});

// Reads the texts into `state` (reset first), calculates and collects the warnings. The
// state then holds what the window would hold, for the report.
ObservationResult Observe(const ObservationTexts& texts, const ObservationSource& source,
                          CoreState& state);

// An error result for a record that could not be read as an observation.
ObservationResult RecordError(long long line, std::string message);

// The output columns, in order. Each writer asks the table for the column's cell.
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
const std::vector<OutputColumn>& OutputColumns();

// The header line of the CSV output (without line end).
std::string CsvOutputHeader();
// Appends one result as a CSV row with its LF.
void AppendCsvRow(const ObservationResult& result, std::string& out);
// Appends one result as a JSON object on one line with its LF; with `withLine` the object
// begins with the record's line number.
void AppendJsonLine(const ObservationResult& result, bool withLine, std::string& out);

}  // namespace azimira
