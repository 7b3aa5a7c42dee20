// SPDX-License-Identifier: MIT
#include "book_file.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "calendar.h"
#include "entry_text.h"
#include "station_quantities.h"

namespace azimira::fieldbook {

namespace {

using nlohmann::json;

struct BadValue {
  std::string what;
};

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

// A station quantity, within the station table's limits.
double Number(const json& object, const char* name, double fallback, Quantity quantity) {
  const QuantityLimits& limits = LimitsOf(quantity);
  return Number(object, name, fallback, limits.lowest, limits.highest);
}

std::string Text(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (!it->is_string()) throw BadValue{std::string(name) + " is not a text"};
  return it->get<std::string>();
}

bool ValidDate(const Date& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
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
    s.latitude = Number(o, "latitude", s.latitude, Quantity::kLatitude);
    s.longitude = Number(o, "longitude", s.longitude, Quantity::kLongitude);
    s.height = Number(o, "height", s.height, Quantity::kHeight);
    // 0 for none, or a zone of the table.
    const double zone = Number(o, "zone", 0, 0, LimitsOf(Quantity::kZone).highest);
    if (zone != std::floor(zone)) throw BadValue{"zone is not a whole number"};
    s.zone = static_cast<int>(zone);
    s.observer = Text(o, "observer");
    s.instrument = Text(o, "instrument");
    s.referenceName = Text(o, "referenceName");
    s.temperature = Number(o, "temperature", s.temperature, Quantity::kTemperature);
    s.pressure = Number(o, "pressure", s.pressure, Quantity::kPressure);
    s.clockCorrection = Number(o, "clockCorrection", 0, Quantity::kClockCorrection);
    // Without a DUT1 the Earth orientation table gives it.
    if (o.contains("dut1")) s.dut1 = Number(o, "dut1", 0, Quantity::kDut1);
    s.utcOffsetHours = Number(o, "utcOffsetHours", 9, Quantity::kUtcOffset);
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

}  // namespace azimira::fieldbook
