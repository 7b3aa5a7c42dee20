// SPDX-License-Identifier: MIT
// One observation of azimira-cli, from the command line or from one batch record: its texts
// read into a freshly reset calculation core, the models beyond the window's, the result
// with its warnings, and the text report.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_core.h"
#include "precise_results.h"
#include "warnings.h"

namespace azimira {

inline constexpr std::string_view kProgramName = "azimira-cli";

// The texts of one observation.
struct ObservationTexts {
  std::string date;                  // YYYY-MM-DD
  std::string time;                  // HH:MM:SS[.fraction]
  std::array<std::string, 9> edits;  // the window's nine fields: lat, lon, ref; D, M, S each
  bool declination = false;
  // A batch record's own DUT1 (seconds), zone (1 to 19) and target (sun, polaris); empty: the
  // command line's.
  std::string dut1;
  std::string zone;
  std::string target;
};

// Where the texts came from, for the messages: the command line's options, or the columns
// of the batch record on `line`.
struct ObservationSource {
  long long line = 0;  // 0: the command line
};

struct ObservationResult {
  long long line = 0;  // the batch record's line, 0 on the command line
  bool ok = false;
  // Empty when ok; otherwise "azimira-cli: PLACE: REASON", PLACE the option, or in a batch
  // "line N" with ", column C" when one column is at fault. The calculation's own reasons
  // are the window's Japanese messages.
  std::string message;
  // The four readings as the window shows them. After a failure of the window's
  // calculation, those it wrote before the failure (the others empty), as its panels then
  // show them; after any other failure, none.
  std::string trueNorthText, azimuthText, altitudeText, declinationText;
  // The unrounded values, degrees; only when ok. The azimuth and altitude are the sun's
  // whatever the target; the true north is the target's azimuth plus the reference angle.
  std::optional<double> trueNorth, azimuth, altitude, declination;
  // What was sighted, and where it stood: the sun's place when it is the sun.
  PreciseTarget target = PreciseTarget::kSun;
  std::optional<double> targetAzimuth, targetAltitude;
  std::vector<Warning> warnings;
  // The models the values come from, and grid north when a zone was given.
  EphemerisKind ephemeris = EphemerisKind::BuiltIn;
  DeclinationModel declinationModel = DeclinationModel::Estimate;
  std::optional<int> zone;
  std::optional<double> gridConvergence, trueNorthDirection, referenceGridBearing, xNorth, yEast;
  // The precise sun's Earth orientation: how it was taken, and the values.
  std::string earthOrientation;
  std::optional<EarthOrientation> orientation;
};

// The program's own message: "azimira-cli: PLACE: REASON".
std::string ProgramMessage(std::string_view place, std::string_view reason);
// The message for output that could not be written, with the system's reason.
std::string WriteFailureMessage(std::string_view reason);
// The reason a target other than the sun is refused with the built-in ephemeris.
std::string TargetNeedsPreciseMessage(PreciseTarget target);
// The target's name in the report's Japanese: 太陽, 北極星.
std::string_view TargetWord(PreciseTarget target);
// "line N" or "line N, column C" (the column left off when empty).
std::string RecordPlace(long long line, std::string_view column = {});

// Reads the texts into `state` (reset first), calculates and collects the warnings. The
// state then holds what the window would hold, with the same panels, also after a failure.
// With the default settings the results are the window's.
ObservationResult Observe(const ObservationTexts& texts, const ObservationSource& source,
                          CoreState& state, const ModelSettings& settings = {});

// An error result for a record that could not be read as an observation.
ObservationResult RecordError(long long line, std::string message);

// The text report of one observation: the window's Copy report with the result's readings,
// then a line for each model beyond the window's that was chosen. Empty when the result has
// no reading to show.
std::vector<std::string> ReportLines(const CoreState& state, const ObservationResult& result,
                                     const ModelSettings& settings);

}  // namespace azimira
