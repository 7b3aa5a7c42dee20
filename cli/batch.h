// Batch mode of azimira-cli: one Calculate per CSV row.
#pragma once

#include <iosfwd>
#include <string_view>

namespace azimira {

// The input header and the output header (without line end).
inline constexpr std::string_view kBatchInputHeader =
    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination";
inline constexpr std::string_view kBatchOutputHeader =
    "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
    "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg";

// Reads UTF-8 CSV (RFC 4180 quoting, optional byte order mark, LF or CR LF line ends) with
// the input header from `in` and writes one result row per data row, in order, to `out`
// (LF line ends). Each row is calculated in a freshly reset window with "." as the decimal
// separator. A malformed row becomes an error row naming its line and the batch goes on.
// Returns the exit code: 0 when every row is ok, 1 when any failed, 2 when the header is
// missing or wrong or the input cannot be read (a one-line reason then goes to `err`).
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace azimira
