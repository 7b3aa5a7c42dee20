// SPDX-License-Identifier: MIT
// The field book's CSV export: the pointings with every computed value, and the set's
// results, for a spreadsheet.
#pragma once

#include <string>

#include "book.h"
#include "reduction.h"

namespace azimira::fieldbook {

// One header line and one row per pointing with every computed value, comma separated,
// UTF-8 after a byte order mark (without it a spreadsheet on a Japanese system reads the
// reasons and names as Shift_JIS), CRLF line ends; the set's results follow after an empty line.
std::string WriteBookCsv(const FieldBook& book, const Reduction& reduction);

}  // namespace azimira::fieldbook
