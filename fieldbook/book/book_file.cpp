// SPDX-License-Identifier: MIT
#include "book_file.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "angle_range.h"
#include "calendar.h"
#include "entry_text.h"
#include "station_quantities.h"

namespace azimira::fieldbook {

namespace {

using nlohmann::json;
using Problem = LoadError::Problem;

// A value the reader refuses: the member, what is wrong and the English detail.
struct BadValue {
  std::string member;
  Problem problem = Problem::None;
  std::string what;
  std::vector<std::string> allowed;
};

BadValue Bad(const char* member, Problem problem, const std::string& what,
             std::vector<std::string> allowed = {}) {
  return {member, problem, std::string(member) + " " + what, std::move(allowed)};
}

double Number(const json& object, const char* name, double fallback, double low, double high) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (!it->is_number()) throw Bad(name, Problem::NotANumber, "is not a number");
  const double value = it->get<double>();
  if (!std::isfinite(value) || value < low || value > high) {
    throw Bad(name, Problem::OutOfRange, "is out of range");
  }
  return value;
}

// A station quantity, within the station table's limits.
double Number(const json& object, const char* name, double fallback, Quantity quantity) {
  const QuantityLimits& limits = LimitsOf(quantity);
  return Number(object, name, fallback, limits.lowest, limits.highest);
}

std::optional<double> OptionalNumber(const json& object, const char* name, double low,
                                     double high) {
  if (!object.contains(name)) return std::nullopt;
  return Number(object, name, 0, low, high);
}

std::string Text(const json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (!it->is_string()) throw Bad(name, Problem::NotAText, "is not a text");
  return it->get<std::string>();
}

bool ValidDate(const Date& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
}

void ReadStation(const json& o, Station& s) {
  s.siteName = Text(o, "siteName");
  s.latitude = Number(o, "latitude", s.latitude, Quantity::kLatitude);
  s.longitude = Number(o, "longitude", s.longitude, Quantity::kLongitude);
  s.height = Number(o, "height", s.height, Quantity::kHeight);
  // 0 for none, or a zone of the table.
  const double zone = Number(o, "zone", 0, 0, LimitsOf(Quantity::kZone).highest);
  if (zone != std::floor(zone)) throw Bad("zone", Problem::NotWholeNumber, "is not a whole number");
  s.zone = static_cast<int>(zone);
  s.workName = Text(o, "workName");
  s.observer = Text(o, "observer");
  s.calculator = Text(o, "calculator");
  s.checker = Text(o, "checker");
  s.instrument = Text(o, "instrument");
  s.referenceName = Text(o, "referenceName");
  const std::string convention = Text(o, "readingConvention");
  if (convention.empty() || convention == ConventionName(ReadingConvention::DecimalDegrees)) {
    s.readings = ReadingConvention::DecimalDegrees;
  } else if (convention == ConventionName(ReadingConvention::DddMmSs)) {
    s.readings = ReadingConvention::DddMmSs;
  } else {
    throw Bad("readingConvention", Problem::NotOneOf,
              "is neither \"decimal-degrees\" nor \"ddd.mmss\"", {"decimal-degrees", "ddd.mmss"});
  }
  s.temperature = Number(o, "temperature", s.temperature, Quantity::kTemperature);
  s.pressure = Number(o, "pressure", s.pressure, Quantity::kPressure);
  s.clockCorrection = Number(o, "clockCorrection", 0, Quantity::kClockCorrection);
  // Without a DUT1 the Earth orientation table gives it.
  if (o.contains("dut1")) s.dut1 = Number(o, "dut1", 0, Quantity::kDut1);
  s.utcOffsetHours = Number(o, "utcOffsetHours", 9, Quantity::kUtcOffset);
}

// An entry of a pointing from its value member and its typed member. A value without its
// text takes the text of the value; a text without a value is an entry that cannot be read
// (layout 2 only, as an entry with neither).
TypedValue ReadEntry(const json& o, const char* valueName, const char* typedName,
                     std::optional<double> value, bool layoutTwo, std::string (*textOf)(double)) {
  TypedValue entry;
  entry.value = value;
  entry.typed = Text(o, typedName);
  if (entry.value && entry.typed.empty()) entry.typed = textOf(*entry.value);
  if (!entry.value && !layoutTwo) throw Bad(valueName, Problem::Missing, "is missing");
  return entry;
}

std::string ClockText(double seconds) {
  return ClockEntryOf(seconds).typed;
}

std::string TiltText(double seconds) {
  return FormatEntry(seconds);
}

// How far a reading's typed text may lie from its value, degrees: 0.01″, the last digit of the
// text a value of the first layout is given (ReadingText), which the file then carries beside
// it. A text the user typed reads as its value exactly.
constexpr double kReadingSlack = 0.01 / 3600;

// Throws when the entry's typed text, as the file `o` gives it, does not read as the value
// beside it: the text is the record the calculation book prints, the value what the reduction
// takes. `read` reads a text, `slack` is the difference allowed; for a circle reading
// (`turning`) the difference is taken around the circle, where 360° is 0°.
void CheckTyped(const json& o, const TypedValue& entry, const char* typedName,
                const char* valueName,
                const std::function<std::optional<double>(const std::string&)>& read, double slack,
                bool turning = false) {
  if (!entry.value || entry.typed.empty() || !o.contains(typedName)) return;
  const std::optional<double> typed = read(entry.typed);
  const double apart =
      typed ? (turning ? Wrap180(*typed - *entry.value) : *typed - *entry.value) : 0;
  if (!typed || !(std::abs(apart) <= slack)) {
    throw Bad(typedName, Problem::Disagrees, std::string("does not read as ") + valueName,
              {valueName});
  }
}

Pointing ReadPointing(const json& o, bool layoutTwo, ReadingConvention convention) {
  Pointing p;
  std::optional<double> clock;
  if (o.contains("clockTime")) {
    clock = ParseClockTime(Text(o, "clockTime"));
    if (!clock) throw Bad("clockTime", Problem::NotATime, "is not a time hh:mm:ss");
  }
  p.clock = ReadEntry(o, "clockTime", "clockTyped", clock, layoutTwo, ClockText);
  const std::string face = Text(o, "face");
  if (face == FaceName(Face::Left)) {
    p.face = Face::Left;
  } else if (face == FaceName(Face::Right)) {
    p.face = Face::Right;
  } else {
    throw Bad("face", Problem::NotOneOf, "is neither \"left\" nor \"right\"", {"left", "right"});
  }
  const std::string target = Text(o, "target");
  bool known = false;
  for (Target t : {Target::Centre, Target::LeftLimb, Target::RightLimb, Target::Polaris}) {
    if (target == TargetName(t)) {
      p.target = t;
      known = true;
    }
  }
  if (!known) {
    throw Bad("target", Problem::NotOneOf,
              "is not \"centre\", \"left-limb\", \"right-limb\" or \"polaris\"",
              {"centre", "left-limb", "right-limb", "polaris"});
  }
  p.reference = ReadEntry(o, "referenceReading", "referenceTyped",
                          OptionalNumber(o, "referenceReading", 0, 360), layoutTwo, ReadingText);
  p.sun = ReadEntry(o, "sunReading", "sunTyped", OptionalNumber(o, "sunReading", 0, 360), layoutTwo,
                    ReadingText);
  if (layoutTwo) {
    p.tilt.value = OptionalNumber(o, "tilt", -kTiltLimitSeconds, kTiltLimitSeconds);
    p.tilt.typed = Text(o, "tiltTyped");
    if (p.tilt.value && p.tilt.typed.empty()) p.tilt.typed = TiltText(*p.tilt.value);
    p.proposedReference = OptionalNumber(o, "proposedReference", 0, 360);
  }
  const auto excluded = o.find("excluded");
  if (excluded != o.end()) {
    if (!excluded->is_boolean()) {
      throw Bad("excluded", Problem::NotTrueOrFalse, "is not true or false");
    }
    p.excluded = excluded->get<bool>();
  }
  p.reason = Text(o, "reason");
  CheckTyped(
      o, p.clock, "clockTyped", "clockTime",
      [](const std::string& t) { return ReadClockEntry(t).value; }, 1e-3);
  const auto reading = [&](const std::string& t) { return ReadReadingEntry(t, convention).value; };
  CheckTyped(o, p.reference, "referenceTyped", "referenceReading", reading, kReadingSlack, true);
  CheckTyped(o, p.sun, "sunTyped", "sunReading", reading, kReadingSlack, true);
  CheckTyped(
      o, p.tilt, "tiltTyped", "tilt", [](const std::string& t) { return ReadTiltEntry(t).value; },
      1e-6);
  return p;
}

// Reads the book; a BadValue names the member, and the pointing through `row`.
FieldBook ReadBook(const json& root, int version, int& row, bool& inStation) {
  FieldBook book;
  const std::string date = Text(root, "date");
  // Exactly YYYY-MM-DD: nothing before, between or after.
  bool written = date.size() == 10;
  for (size_t i = 0; written && i < date.size(); ++i) {
    written = i == 4 || i == 7 ? date[i] == '-' : date[i] >= '0' && date[i] <= '9';
  }
  if (!written ||
      std::sscanf(date.c_str(), "%d-%d-%d", &book.date.year, &book.date.month, &book.date.day) !=
          3 ||
      !ValidDate(book.date)) {
    throw Bad("date", Problem::NotADate, "is not a valid YYYY-MM-DD date");
  }
  const std::string ephemeris = Text(root, "ephemeris");
  if (ephemeris == "precise" || ephemeris.empty()) {
    book.ephemeris = EphemerisChoice::Precise;
  } else if (ephemeris == "built-in") {
    book.ephemeris = EphemerisChoice::BuiltIn;
  } else {
    throw Bad("ephemeris", Problem::NotOneOf, "is neither \"precise\" nor \"built-in\"",
              {"precise", "built-in"});
  }
  book.toleranceSeconds = Number(root, "toleranceSeconds", 30, 0, 3600);

  // The convention of books before it was recorded, also for a file without a station.
  book.station.readings = ReadingConvention::DecimalDegrees;
  const auto station = root.find("station");
  if (station != root.end()) {
    if (!station->is_object()) throw Bad("station", Problem::NotAnObject, "is not an object");
    inStation = true;
    ReadStation(*station, book.station);
    inStation = false;
  }

  const auto pointings = root.find("pointings");
  if (pointings != root.end()) {
    if (!pointings->is_array()) throw Bad("pointings", Problem::NotAList, "is not a list");
    book.pointings.reserve(pointings->size());
    for (const json& o : *pointings) {
      ++row;
      if (!o.is_object()) throw BadValue{"", Problem::NotAnObject, "not an object", {}};
      book.pointings.push_back(ReadPointing(o, version >= 2, book.station.readings));
    }
    row = 0;
  }
  return book;
}

LoadError Error(LoadError::Kind kind, const std::string& detail, int version) {
  LoadError error;
  error.kind = kind;
  error.detail = detail;
  error.version = version;
  return error;
}

// The line and column (from 1) of a byte offset (from 1, as the parser counts) in the text.
void LineAndColumn(const std::string& text, size_t byte, int& line, int& column) {
  line = 1;
  column = 1;
  const size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;  // a character, counting a UTF-8 sequence once
    }
  }
}

nlohmann::ordered_json BookJson(const FieldBook& book) {
  // Members in the documented order, for people who read the file.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["format"] = kFileFormat;
  root["version"] = FileVersionOf(book);
  root["date"] = FormatDate(book.date);
  root["ephemeris"] = book.ephemeris == EphemerisChoice::Precise ? "precise" : "built-in";
  root["toleranceSeconds"] = book.toleranceSeconds;
  const Station& s = book.station;
  nlohmann::ordered_json station{{"siteName", s.siteName},
                                 {"latitude", s.latitude},
                                 {"longitude", s.longitude},
                                 {"height", s.height},
                                 {"zone", s.zone},
                                 {"workName", s.workName},
                                 {"observer", s.observer},
                                 {"calculator", s.calculator},
                                 {"checker", s.checker},
                                 {"instrument", s.instrument},
                                 {"referenceName", s.referenceName},
                                 {"readingConvention", ConventionName(s.readings)},
                                 {"temperature", s.temperature},
                                 {"pressure", s.pressure},
                                 {"clockCorrection", s.clockCorrection}};
  if (s.dut1) station["dut1"] = *s.dut1;
  station["utcOffsetHours"] = s.utcOffsetHours;
  root["station"] = std::move(station);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Pointing& p : book.pointings) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    if (p.clock.value) o["clockTime"] = ClockText(*p.clock.value);
    if (!p.clock.typed.empty()) o["clockTyped"] = p.clock.typed;
    o["face"] = FaceName(p.face);
    o["target"] = TargetName(p.target);
    if (p.reference.value) o["referenceReading"] = *p.reference.value;
    if (!p.reference.typed.empty()) o["referenceTyped"] = p.reference.typed;
    if (p.proposedReference) o["proposedReference"] = *p.proposedReference;
    if (p.sun.value) o["sunReading"] = *p.sun.value;
    if (!p.sun.typed.empty()) o["sunTyped"] = p.sun.typed;
    if (p.tilt.value) o["tilt"] = *p.tilt.value;
    if (!p.tilt.typed.empty()) o["tiltTyped"] = p.tilt.typed;
    o["excluded"] = p.excluded;
    o["reason"] = p.reason;
    list.push_back(std::move(o));
  }
  root["pointings"] = std::move(list);
  return root;
}

std::string Dump(const nlohmann::ordered_json& root) {
  // Strings stay UTF-8 as written; a text that is not valid UTF-8 is replaced, never thrown.
  return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

int FileVersionOf(const FieldBook& book) {
  for (const Pointing& p : book.pointings) {
    const bool fullyRead = p.clock.value && p.reference.value && p.sun.value;
    if (!fullyRead || !p.tilt.typed.empty() || p.tilt.value || p.proposedReference) return 2;
  }
  return 1;
}

std::string WriteBookJson(const FieldBook& book) {
  return Dump(BookJson(book));
}

// A member given twice in an object of the JSON being parsed, the first one found: which,
// and where (a pointing from 1, or the station).
class DuplicateFinder {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    using Event = json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      if (!frames_.empty() && !frames_.back().object) ++frames_.back().elements;
      frames_.push_back({event == Event::object_start, {}, {}, 0});
    } else if (event == Event::object_end || event == Event::array_end) {
      if (!frames_.empty()) frames_.pop_back();
    } else if (event == Event::key && !frames_.empty() && parsed.is_string()) {
      Frame& frame = frames_.back();
      frame.last = parsed.get<std::string>();
      if (!frame.keys.insert(frame.last).second && member.empty()) {
        member = frame.last;
        const bool inRoot = frames_.size() >= 2 && frames_[0].object;
        inStation = inRoot && frames_.size() == 2 && frames_[0].last == "station";
        if (inRoot && frames_.size() == 3 && frames_[0].last == "pointings" && !frames_[1].object) {
          pointing = frames_[1].elements;
        }
      }
    }
    return true;
  }
  std::string member;
  int pointing = 0;
  bool inStation = false;

 private:
  struct Frame {
    bool object = false;
    std::set<std::string> keys;
    std::string last;  // the member being read
    int elements = 0;  // of an array, so far
  };
  std::vector<Frame> frames_;
};

LoadResult ReadBookJson(const std::string& text) {
  LoadResult result;
  json root;
  DuplicateFinder duplicates;
  try {
    root = json::parse(text, std::ref(duplicates));
  } catch (const json::parse_error& failure) {
    result.error = Error(LoadError::Kind::NotJson, failure.what(), 0);
    LineAndColumn(text, failure.byte, result.error.line, result.error.column);
    return result;
  } catch (const json::exception& failure) {
    // A number too large for a double (out_of_range).
    result.error = Error(LoadError::Kind::NotJson, failure.what(), 0);
    return result;
  }
  if (!root.is_object() || !root.contains("format") || root["format"] != kFileFormat) {
    result.error = Error(LoadError::Kind::NotFieldBook, "no \"format\": \"azimira-fieldbook\"", 0);
    return result;
  }
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() || version->get<long long>() < 1) {
    result.error = Error(LoadError::Kind::BadValue, "version is not a whole number from 1", 0);
    result.error.member = "version";
    result.error.problem = Problem::NotWholeNumber;
    return result;
  }
  if (version->get<long long>() > kFileVersion) {
    const long long v = version->get<long long>();
    result.error = Error(LoadError::Kind::NewerVersion, "version " + std::to_string(v),
                         v > 1000000 ? 1000000 : static_cast<int>(v));
    return result;
  }
  if (!duplicates.member.empty()) {
    const std::string where =
        duplicates.pointing > 0 ? "pointing " + std::to_string(duplicates.pointing) + ": " : "";
    result.error =
        Error(LoadError::Kind::BadValue, where + duplicates.member + " is given twice", 0);
    result.error.member = duplicates.member;
    result.error.pointing = duplicates.pointing;
    result.error.inStation = duplicates.inStation;
    result.error.problem = Problem::Duplicated;
    return result;
  }
  int row = 0;
  bool inStation = false;
  try {
    result.book = ReadBook(root, static_cast<int>(version->get<long long>()), row, inStation);
  } catch (const BadValue& bad) {
    result.book = FieldBook();
    const std::string where = row > 0 ? "pointing " + std::to_string(row) + ": " : "";
    result.error = Error(LoadError::Kind::BadValue, where + bad.what, 0);
    result.error.member = bad.member;
    result.error.pointing = row;
    result.error.inStation = inStation;
    result.error.problem = bad.problem;
    result.error.allowed = bad.allowed;
  } catch (const json::exception& failure) {
    result.book = FieldBook();
    result.error = Error(LoadError::Kind::BadValue, failure.what(), 0);
  }
  return result;
}

std::string WriteRecoveryJson(const FieldBook& book, const std::string& path,
                              const std::string& time) {
  nlohmann::ordered_json root = BookJson(book);
  root["recoveryOf"] = path;
  root["recoveryTime"] = time;
  return Dump(root);
}

RecoveryResult ReadRecoveryJson(const std::string& text) {
  RecoveryResult result;
  result.load = ReadBookJson(text);
  if (!result.load.ok()) return result;
  // The book read, the two members are there as they were written, as texts.
  const json root = json::parse(text);
  if (root.contains("recoveryOf") && root["recoveryOf"].is_string()) {
    result.path = root["recoveryOf"].get<std::string>();
  }
  if (root.contains("recoveryTime") && root["recoveryTime"].is_string()) {
    result.time = root["recoveryTime"].get<std::string>();
  }
  return result;
}

}  // namespace azimira::fieldbook
