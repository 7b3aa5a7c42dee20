// SPDX-License-Identifier: MIT
#include "book_file.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace azimira::fieldbook {

namespace {

using nlohmann::json;

struct BadValue {
  std::string what;
};

const char* FaceName(Face f) {
  return f == Face::Left ? "left" : "right";
}
const char* TargetName(Target t) {
  switch (t) {
    case Target::Centre:
      return "centre";
    case Target::LeftLimb:
      return "left-limb";
    case Target::RightLimb:
      return "right-limb";
  }
  return "centre";
}

// Seconds since midnight with as many decimals as it carries, up to six.
std::string ClockText(double seconds) {
  std::string text = FormatClockTime(seconds, 6);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

double Number(const json& object, const char* name, double fallback, double low, double high) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (!it->is_number()) throw BadValue{std::string(name) + " is not a number"};
  const double value = it->get<double>();
  if (!std::isfinite(value) || value < low || value > high) {
    throw BadValue{std::string(name) + " is out of range"};
  }
  return value;
}

std::string Text(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (!it->is_string()) throw BadValue{std::string(name) + " is not a text"};
  return it->get<std::string>();
}

bool ValidDate(const Date& d) {
  if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  int y = 0, m = 0, day = 0;
  CivilFromDays(DaysFromCivil(d.year, d.month, d.day), y, m, day);
  return y == d.year && m == d.month && day == d.day;
}

FieldBook ReadBook(const json& root) {
  FieldBook book;
  const std::string date = Text(root, "date");
  if (std::sscanf(date.c_str(), "%d-%d-%d", &book.date.year, &book.date.month, &book.date.day) !=
          3 ||
      !ValidDate(book.date)) {
    throw BadValue{"date is not a valid YYYY-MM-DD date"};
  }
  const std::string ephemeris = Text(root, "ephemeris");
  if (ephemeris == "precise" || ephemeris.empty()) {
    book.ephemeris = EphemerisChoice::Precise;
  } else if (ephemeris == "built-in") {
    book.ephemeris = EphemerisChoice::BuiltIn;
  } else {
    throw BadValue{"ephemeris is neither \"precise\" nor \"built-in\""};
  }
  book.toleranceSeconds = Number(root, "toleranceSeconds", 30, 0, 3600);

  const auto station = root.find("station");
  if (station != root.end()) {
    if (!station->is_object()) throw BadValue{"station is not an object"};
    Station& s = book.station;
    const json& o = *station;
    s.siteName = Text(o, "siteName");
    s.latitude = Number(o, "latitude", s.latitude, -90, 90);
    s.longitude = Number(o, "longitude", s.longitude, -180, 360);
    s.height = Number(o, "height", s.height, -1000, 10000);
    const double zone = Number(o, "zone", 0, 0, 19);
    if (zone != std::floor(zone)) throw BadValue{"zone is not a whole number"};
    s.zone = static_cast<int>(zone);
    s.observer = Text(o, "observer");
    s.instrument = Text(o, "instrument");
    s.referenceName = Text(o, "referenceName");
    s.temperature = Number(o, "temperature", s.temperature, -90, 70);
    s.pressure = Number(o, "pressure", s.pressure, 0, 1200);
    s.clockCorrection = Number(o, "clockCorrection", 0, -86400, 86400);
    // Without a DUT1 the Earth orientation table gives it.
    if (o.contains("dut1")) s.dut1 = Number(o, "dut1", 0, -1, 1);
    s.utcOffsetHours = Number(o, "utcOffsetHours", 9, -14, 14);
  }

  const auto pointings = root.find("pointings");
  if (pointings != root.end()) {
    if (!pointings->is_array()) throw BadValue{"pointings is not a list"};
    int row = 0;
    for (const json& o : *pointings) {
      ++row;
      const std::string where = "pointing " + std::to_string(row) + ": ";
      if (!o.is_object()) throw BadValue{where + "not an object"};
      try {
        Pointing p;
        const auto time = ParseClockTime(Text(o, "clockTime"));
        if (!time) throw BadValue{"clockTime is not a time hh:mm:ss"};
        p.clockSeconds = *time;
        const std::string face = Text(o, "face");
        if (face == "left") {
          p.face = Face::Left;
        } else if (face == "right") {
          p.face = Face::Right;
        } else {
          throw BadValue{"face is neither \"left\" nor \"right\""};
        }
        const std::string target = Text(o, "target");
        if (target == "centre") {
          p.target = Target::Centre;
        } else if (target == "left-limb") {
          p.target = Target::LeftLimb;
        } else if (target == "right-limb") {
          p.target = Target::RightLimb;
        } else {
          throw BadValue{"target is not \"centre\", \"left-limb\" or \"right-limb\""};
        }
        if (!o.contains("referenceReading") || !o.contains("sunReading")) {
          throw BadValue{"a circle reading is missing"};
        }
        p.referenceReading = Number(o, "referenceReading", 0, 0, 360);
        p.sunReading = Number(o, "sunReading", 0, 0, 360);
        const auto excluded = o.find("excluded");
        if (excluded != o.end()) {
          if (!excluded->is_boolean()) throw BadValue{"excluded is not true or false"};
          p.excluded = excluded->get<bool>();
        }
        p.reason = Text(o, "reason");
        book.pointings.push_back(std::move(p));
      } catch (const BadValue& bad) {
        throw BadValue{where + bad.what};
      }
    }
  }
  return book;
}

}  // namespace

std::string WriteBookJson(const FieldBook& book) {
  // Members in the documented order, for people who read the file.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["format"] = kFileFormat;
  root["version"] = kFileVersion;
  root["date"] = FormatDate(book.date);
  root["ephemeris"] = book.ephemeris == EphemerisChoice::Precise ? "precise" : "built-in";
  root["toleranceSeconds"] = book.toleranceSeconds;
  const Station& s = book.station;
  nlohmann::ordered_json station{{"siteName", s.siteName},
                                 {"latitude", s.latitude},
                                 {"longitude", s.longitude},
                                 {"height", s.height},
                                 {"zone", s.zone},
                                 {"observer", s.observer},
                                 {"instrument", s.instrument},
                                 {"referenceName", s.referenceName},
                                 {"temperature", s.temperature},
                                 {"pressure", s.pressure},
                                 {"clockCorrection", s.clockCorrection}};
  if (s.dut1) station["dut1"] = *s.dut1;
  station["utcOffsetHours"] = s.utcOffsetHours;
  root["station"] = std::move(station);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Pointing& p : book.pointings) {
    list.push_back(nlohmann::ordered_json{{"clockTime", ClockText(p.clockSeconds)},
                                          {"face", FaceName(p.face)},
                                          {"target", TargetName(p.target)},
                                          {"referenceReading", p.referenceReading},
                                          {"sunReading", p.sunReading},
                                          {"excluded", p.excluded},
                                          {"reason", p.reason}});
  }
  root["pointings"] = std::move(list);
  // Strings stay UTF-8 as written; a text that is not valid UTF-8 is replaced, never thrown.
  return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

LoadResult ReadBookJson(const std::string& text) {
  LoadResult result;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& failure) {
    // A syntax error, or a number too large for a double (out_of_range).
    result.error = {LoadError::Kind::NotJson, failure.what(), 0};
    return result;
  }
  if (!root.is_object() || !root.contains("format") || root["format"] != kFileFormat) {
    result.error = {LoadError::Kind::NotFieldBook, "no \"format\": \"azimira-fieldbook\"", 0};
    return result;
  }
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() || version->get<long long>() < 1) {
    result.error = {LoadError::Kind::BadValue, "version is not a whole number from 1", 0};
    return result;
  }
  if (version->get<long long>() > kFileVersion) {
    const long long v = version->get<long long>();
    result.error = {LoadError::Kind::NewerVersion, "version " + std::to_string(v),
                    v > 1000000 ? 1000000 : static_cast<int>(v)};
    return result;
  }
  try {
    result.book = ReadBook(root);
  } catch (const BadValue& bad) {
    result.book = FieldBook();
    result.error = {LoadError::Kind::BadValue, bad.what, 0};
  } catch (const json::exception& failure) {
    result.book = FieldBook();
    result.error = {LoadError::Kind::BadValue, failure.what(), 0};
  }
  return result;
}

namespace {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

std::string WriteBookCsv(const FieldBook& book, const Reduction& r) {
  std::string out =
      "\xEF\xBB\xBF"
      "no,clock_time,true_time,true_date,face,target,reference_reading,sun_reading,excluded,reason,"
      "sun_azimuth_deg,sun_altitude_deg,semi_diameter_deg,limb_correction_deg,angle_deg,"
      "bearing_deg,bearing_dms,deviation_arcsec,outside_tolerance,pair,error\r\n";
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    const Pointing& p = book.pointings[i];
    const PointingReduction& q = r.pointings[i];
    // The true time as the time of day on the date it falls on, which a clock correction can
    // move off the book's date.
    const DatedTime trueTime = FormatDatedTime(book.date, q.trueSeconds, 3);
    std::vector<std::string> f = {std::to_string(i + 1),
                                  FormatClockTime(p.clockSeconds, 3),
                                  trueTime.time,
                                  FormatDate(trueTime.date),
                                  FaceName(p.face),
                                  TargetName(p.target),
                                  FormatDms(p.referenceReading, 2),
                                  FormatDms(p.sunReading, 2),
                                  p.excluded ? "yes" : "no",
                                  p.reason};
    if (q.computed) {
      const bool inSet = !p.excluded;
      f.insert(f.end(), {Fixed(q.sunAzimuth, 8), Fixed(q.sunAltitude, 8), Fixed(q.semiDiameter, 8),
                         Fixed(q.limbCorrection, 8), Fixed(q.angle, 8), Fixed(q.bearing, 8),
                         FormatDms(q.bearing, 2), inSet ? Fixed(q.deviationSeconds, 2) : "",
                         inSet ? (q.outsideTolerance ? "yes" : "no") : "",
                         q.pair >= 0 ? std::to_string(q.pair + 1) : "", ""});
    } else {
      f.insert(f.end(), {"", "", "", "", "", "", "", "", "", "", q.error});
    }
    for (size_t k = 0; k < f.size(); ++k) out += (k ? "," : "") + CsvField(f[k]);
    out += "\r\n";
  }
  out += "\r\n";
  auto line = [&](const std::string& name, const std::string& value) {
    out += CsvField(name) + "," + CsvField(value) + "\r\n";
  };
  line("accepted", std::to_string(r.accepted));
  if (r.accepted > 0) {
    line("mean_bearing_deg", Fixed(r.meanBearing, 8));
    line("mean_bearing_dms", FormatDms(r.meanBearing, 2));
    line("standard_deviation_arcsec", Fixed(r.standardDeviationSeconds, 2));
    line("spread_arcsec", Fixed(r.spreadSeconds, 2));
    line("tolerance_arcsec", Fixed(book.toleranceSeconds, 2));
    line("within_tolerance", r.withinTolerance ? "yes" : "no");
    if (r.hasGrid) {
      line("true_north_direction_deg", Fixed(r.trueNorthDirection, 8));
      line("grid_bearing_deg", Fixed(r.gridBearing, 8));
    }
    if (r.hasDeclination) {
      line("declination_west_deg", Fixed(r.declination, 6));
      line("magnetic_bearing_deg", Fixed(r.magneticBearing, 6));
    }
  }
  line("ephemeris", r.ephemerisName);
  line("declination_model", r.declinationModel);
  if (r.orientation) {
    line("earth_orientation", r.earthOrientationTable);
    line("dut1_s", Fixed(r.orientation->dut1, 7));
    line("dut1_given", r.orientation->dut1Given ? "yes" : "no");
    line("pole_x_arcsec", Fixed(r.orientation->x, 6));
    line("pole_y_arcsec", Fixed(r.orientation->y, 6));
    line("orientation_predicted", std::to_string(r.predictedOrientation));
    line("orientation_outside", std::to_string(r.outsideOrientation));
  }
  return out;
}

}  // namespace azimira::fieldbook
