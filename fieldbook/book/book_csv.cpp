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
    "bearing_deg,bearing_dms,deviation_arcsec,outside_tolerance,pair,error,clock_typed,"
    "reference_typed,sun_typed,tilt_arcsec,tilt_correction_deg,deviation_from_median_arcsec,"
    "status,target_azimuth_deg,target_altitude_deg,daylight\r\n";

void AppendLine(const std::vector<std::string>& fields, std::string& out) {
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ',';
    AppendCsvField(fields[k], out);
  }
  out += "\r\n";
}

std::string_view StatusName(PointingStatus status) {
  switch (status) {
    case PointingStatus::Reduced:
      return "reduced";
    case PointingStatus::Draft:
      return "draft";
    case PointingStatus::Unreadable:
      return "unreadable";
    case PointingStatus::Refused:
      return "refused";
    case PointingStatus::NearZenith:
      return "near-zenith";
    case PointingStatus::NoPolaris:
      return "no-polaris";
  }
  return "";
}

std::string Optional(const std::optional<double>& value, std::string (*text)(double)) {
  return value ? text(*value) : std::string();
}

std::string ClockField(double seconds) {
  return FormatClockTime(seconds, 3);
}

std::string ReadingField(double degrees) {
  return FormatDms(degrees, 2);
}

std::string TiltField(double seconds) {
  return FixedText(seconds, 1);
}

// The fields of pointing i: what was booked, then what was computed or the error, then the
// entries as typed and the later columns. The sun's columns hold the sun at the instant also
// for a pointing on Polaris, whose own place is in the target's columns.
std::vector<std::string> PointingFields(const FieldBook& book, const Reduction& r, size_t i) {
  const Pointing& p = book.pointings[i];
  const PointingReduction& q = r.pointings[i];
  const bool timed = q.status != PointingStatus::Draft && q.status != PointingStatus::Unreadable;
  // The true time as the time of day on the date it falls on: the next day after midnight in a
  // night's book, or another day by the clock correction.
  const DatedTime trueTime = FormatDatedTime(book.date, q.trueSeconds, 3);
  std::vector<std::string> f = {std::to_string(i + 1),
                                Optional(p.clock.value, ClockField),
                                timed ? trueTime.time : "",
                                timed ? FormatDate(trueTime.date) : "",
                                std::string(FaceName(p.face)),
                                std::string(TargetName(p.target)),
                                Optional(p.reference.value, ReadingField),
                                Optional(p.sun.value, ReadingField),
                                p.excluded ? "yes" : "no",
                                p.reason};
  const std::vector<std::string> typed = {p.clock.typed, p.reference.typed, p.sun.typed,
                                          Optional(p.tilt.value, TiltField)};
  if (!q.computed) {
    f.insert(f.end(), {"", "", "", "", "", "", "", "", "", "", q.error});
    f.insert(f.end(), typed.begin(), typed.end());
    f.insert(f.end(), {"", "", std::string(StatusName(q.status)), "", "", ""});
    return f;
  }
  const bool inSet = !p.excluded;
  f.insert(f.end(),
           {FixedText(q.sunAzimuth, 8), FixedText(q.sunAltitude, 8), FixedText(q.semiDiameter, 8),
            FixedText(q.limbCorrection, 8), FixedText(q.angle, 8), FixedText(q.bearing, 8),
            FormatDms(q.bearing, 2), inSet ? FixedText(q.deviationSeconds, 2) : "",
            inSet ? (q.outsideTolerance ? "yes" : "no") : "",
            q.pair >= 0 ? std::to_string(q.pair + 1) : "", ""});
  f.insert(f.end(), typed.begin(), typed.end());
  f.insert(f.end(),
           {FixedText(q.tiltCorrection, 8), inSet ? FixedText(q.medianDeviationSeconds, 2) : "",
            std::string(StatusName(q.status)), FixedText(q.targetAzimuth, 8),
            FixedText(q.targetAltitude, 8), q.daylight ? "yes" : "no"});
  return f;
}

// Pointing numbers from 1, apart by spaces.
std::string Numbers(const std::vector<int>& pointings) {
  std::string text;
  for (int i : pointings) text += (text.empty() ? "" : " ") + std::to_string(i + 1);
  return text;
}

std::string_view BodyName(Body body) {
  return body == Body::Polaris ? "polaris" : "sun";
}

// A failed check as one text: its name and what it concerns.
std::string CheckField(const FailedCheck& c) {
  auto numbers = [&] { return Numbers(c.pointings); };
  switch (c.kind) {
    case CheckKind::OutsideTolerance:
      return "outside_tolerance " + numbers();
    case CheckKind::PairSpread:
      return "pair_spread " + FixedText(c.value, 1) + " > " + FixedText(c.limit, 1);
    case CheckKind::UnequalFaces:
      return "unequal_faces " + (c.body ? std::string(BodyName(*c.body)) + " " : "") + "left " +
             std::to_string(c.faceLeft) + " right " + std::to_string(c.faceRight);
    case CheckKind::TooFewPairs:
      return "too_few_pairs " + FixedText(c.value, 0);
    case CheckKind::TimesOutOfOrder:
      return "times_out_of_order " + numbers();
    case CheckKind::BelowHorizon:
      return "below_horizon " + numbers();
    case CheckKind::NotReduced:
      return "not_reduced " + numbers();
    case CheckKind::NoPolaris:
      return "no_polaris " + numbers();
  }
  return "";
}

// The set's results, one name and value a line.
void AppendResults(const FieldBook& book, const Reduction& r, std::string& out) {
  auto line = [&](const std::string& name, const std::string& value) {
    AppendLine({name, value}, out);
  };
  line("accepted", std::to_string(r.accepted));
  line("drafts", std::to_string(r.drafts));
  line("accepted_sun", std::to_string(r.acceptedSun));
  line("accepted_polaris", std::to_string(r.acceptedPolaris));
  if (!r.daylight.empty()) line("daylight", Numbers(r.daylight));
  if (r.accepted == 0) {
    for (const FailedCheck& c : r.failedChecks) line("failed_check", CheckField(c));
  }
  line("reading_convention", std::string(ConventionName(book.station.readings)));
  if (r.accepted > 0) {
    line("mean_bearing_deg", FixedText(r.meanBearing, 8));
    line("mean_bearing_dms", FormatDms(r.meanBearing, 2));
    line("standard_deviation_arcsec", FixedText(r.standardDeviationSeconds, 2));
    line("spread_arcsec", FixedText(r.spreadSeconds, 2));
    line("tolerance_arcsec", FixedText(book.toleranceSeconds, 2));
    line("median_bearing_deg", FixedText(r.medianBearing, 8));
    line("pairs", std::to_string(r.pairs.size()));
    if (r.pairs.size() >= 2) line("pair_spread_arcsec", FixedText(r.pairSpreadSeconds, 2));
    line("within_tolerance", r.withinTolerance ? "yes" : "no");
    for (const FailedCheck& c : r.failedChecks) line("failed_check", CheckField(c));
    if (r.hasGrid) {
      line("grid_x_m", FixedText(r.gridX, 3));
      line("grid_y_m", FixedText(r.gridY, 3));
      line("true_north_direction_deg", FixedText(r.trueNorthDirection, 8));
      line("grid_bearing_deg", FixedText(r.gridBearing, 8));
    } else if (!r.gridError.empty()) {
      line("grid_error", r.gridError);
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
