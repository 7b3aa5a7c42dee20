// SPDX-License-Identifier: MIT
// Fields of comma-separated values as spreadsheets read them (RFC 4180).
#pragma once

#include <string>
#include <string_view>

namespace azimira {

// Appends one field to a CSV line: the text as it is, or, when it holds a comma, a double
// quote, a carriage return or a line feed, in double quotes with each double quote doubled.
//   text  any bytes (UTF-8 passes through unchanged)
//   out   the line, to which the field is appended (no separator is added)
void AppendCsvField(std::string_view text, std::string& out);

}  // namespace azimira
