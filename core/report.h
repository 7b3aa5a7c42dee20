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

// Joins report lines, each followed by lineEnd ("\r\n" for the clipboard).
std::string JoinReport(const std::vector<std::string>& lines, std::string_view lineEnd);

}  // namespace azimira
