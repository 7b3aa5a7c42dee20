// SPDX-License-Identifier: MIT
#include "book_csv.h"

#include <vector>

#include "csv_field.h"
#include "entry_text.h"
#include "number_text.h"

namespace azimira::fieldbook {

namespace {

constexpr char kHeader[] =
    "no,clock_time,true_time,true_date,face,target,reference_reading,sun_reading,excluded,reason,"
    "sun_azimuth_deg,sun_altitude_deg,semi_diameter_deg,limb_correction_deg,angle_deg,"
    "bearing_deg,bearing_dms,deviation_arcsec,outside_tolerance,pair,error\r\n";

void AppendLine(const std::vector<std::string>& fields, std::string& out) {
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ',';
    AppendCsvField(fields[k], out);
  }
  out += "\r\n";
}

// The fields of pointing i: what was booked, then what was computed or the error.
std::vector<std::string> PointingFields(const FieldBook& book, const Reduction& r, size_t i) {
  const Pointing& p = book.pointings[i];
  const PointingReduction& q = r.pointings[i];
  // The true time as the time of day on the date it falls on, which a clock correction can
  // move off the book's date.
  const DatedTime trueTime = FormatDatedTime(book.date, q.trueSeconds, 3);
  std::vector<std::string> f = {std::to_string(i + 1),
                                FormatClockTime(p.clockSeconds, 3),
                                trueTime.time,
                                FormatDate(trueTime.date),
                                std::string(FaceName(p.face)),
                                std::string(TargetName(p.target)),
                                FormatDms(p.referenceReading, 2),
                                FormatDms(p.sunReading, 2),
                                p.excluded ? "yes" : "no",
                                p.reason};
  if (!q.computed) {
    f.insert(f.end(), {"", "", "", "", "", "", "", "", "", "", q.error});
    return f;
  }
  const bool inSet = !p.excluded;
  f.insert(f.end(),
           {FixedText(q.sunAzimuth, 8), FixedText(q.sunAltitude, 8), FixedText(q.semiDiameter, 8),
            FixedText(q.limbCorrection, 8), FixedText(q.angle, 8), FixedText(q.bearing, 8),
            FormatDms(q.bearing, 2), inSet ? FixedText(q.deviationSeconds, 2) : "",
            inSet ? (q.outsideTolerance ? "yes" : "no") : "",
            q.pair >= 0 ? std::to_string(q.pair + 1) : "", ""});
  return f;
}

// The set's results, one name and value a line.
void AppendResults(const FieldBook& book, const Reduction& r, std::string& out) {
  auto line = [&](const std::string& name, const std::string& value) {
    AppendLine({name, value}, out);
  };
  line("accepted", std::to_string(r.accepted));
  if (r.accepted > 0) {
    line("mean_bearing_deg", FixedText(r.meanBearing, 8));
    line("mean_bearing_dms", FormatDms(r.meanBearing, 2));
    line("standard_deviation_arcsec", FixedText(r.standardDeviationSeconds, 2));
    line("spread_arcsec", FixedText(r.spreadSeconds, 2));
    line("tolerance_arcsec", FixedText(book.toleranceSeconds, 2));
    line("within_tolerance", r.withinTolerance ? "yes" : "no");
    if (r.hasGrid) {
      line("true_north_direction_deg", FixedText(r.trueNorthDirection, 8));
      line("grid_bearing_deg", FixedText(r.gridBearing, 8));
    }
    if (r.hasDeclination) {
      line("declination_west_deg", FixedText(r.declination, 6));
      line("magnetic_bearing_deg", FixedText(r.magneticBearing, 6));
    }
  }
  line("ephemeris", r.ephemerisName);
  line("declination_model", r.declinationModel);
  if (r.orientation) {
    line("earth_orientation", r.earthOrientationTable);
    line("dut1_s", FixedText(r.orientation->dut1, 7));
    line("dut1_given", r.orientation->dut1Given ? "yes" : "no");
    line("pole_x_arcsec", FixedText(r.orientation->x, 6));
    line("pole_y_arcsec", FixedText(r.orientation->y, 6));
    line("orientation_predicted", std::to_string(r.predictedOrientation));
    line("orientation_outside", std::to_string(r.outsideOrientation));
  }
}

}  // namespace

std::string WriteBookCsv(const FieldBook& book, const Reduction& r) {
  std::string out = "\xEF\xBB\xBF";
  out += kHeader;
  for (size_t i = 0; i < book.pointings.size(); ++i) AppendLine(PointingFields(book, r, i), out);
  out += "\r\n";
  AppendResults(book, r, out);
  return out;
}

}  // namespace azimira::fieldbook
