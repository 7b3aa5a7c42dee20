// SPDX-License-Identifier: MIT
// The report of the Copy command: the observation as entered and the panels' results, as
// text lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation_core.h"

namespace azimira {

// The report of the Copy command as lines (UTF-8, no line ends): eight lines, nine with the
// declination box ticked.
std::vector<std::string> BuildReport(const CoreState& state);

// The four readings of the report's result lines.
struct ReportReadings {
  std::string_view trueNorth;
  std::string_view azimuth;
  std::string_view altitude;
  std::string_view declination;  // shown only with the declination box ticked
  // The body sighted, as the lines name it (太陽の方位角): the window's is always the sun.
  std::string_view target = "太陽";
};

// The same report with other readings in its result lines, for results computed beside the
// window's (the command line's models).
std::vector<std::string> BuildReport(const CoreState& state, const ReportReadings& readings);

// Joins report lines, each followed by lineEnd ("\r\n" for the clipboard).
std::string JoinReport(const std::vector<std::string>& lines, std::string_view lineEnd);

}  // namespace azimira
