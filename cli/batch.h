// SPDX-License-Identifier: MIT
// Batch mode of azimira-cli: one Calculate per CSV record.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "byte_io.h"
#include "precise_results.h"

namespace azimira {

// The input columns, in order.
inline constexpr std::string_view kBatchInputColumns[] = {
    "date",    "time",    "lat_deg", "lat_min", "lat_sec", "lon_deg",
    "lon_min", "lon_sec", "ref_deg", "ref_min", "ref_sec", "declination"};

// Optional input columns after those: a record's own DUT1 (seconds), zone (1 to 19) and
// target (sun, polaris), any of them, in any order; an empty field takes the command line's
// value.
inline constexpr std::string_view kBatchOptionalColumns[] = {"dut1", "zone", "target"};

// The input header (without line end).
std::string BatchInputHeader();

enum class BatchFormat { kCsv, kJsonLines };

// Reads UTF-8 CSV records (see csv_records.h) with the input header from `in` and writes one
// result per record, in order, to `out`: CSV with the output header, or one JSON object a
// line (LF line ends). Each record is calculated in a freshly reset window with "." as the
// decimal separator; a record that cannot be read becomes an error row naming its line and
// the batch goes on. When the input is a pipe or a terminal each result is written as soon
// as its line has been read; otherwise the output goes in large blocks.
//   inputName  for messages: the file's path, or "-" for standard input
//   settings   the chosen ephemeris, declination model and zone; the output has the grid
//              columns when a zone is given here or the input has a zone column
// Returns the exit status (exit_status.h): 0 when every record is ok, 1 when any failed,
// 2 when the header is missing or wrong or the input cannot be read, 3 when the output
// cannot be written; the last two with one line on `err`.
int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, BatchFormat format,
             std::string_view inputName = "-", const ModelSettings& settings = {});

// The same on in-memory streams, for tests.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
             BatchFormat format = BatchFormat::kCsv, const ModelSettings& settings = {});

}  // namespace azimira
