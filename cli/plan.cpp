// SPDX-License-Identifier: MIT
#include "plan.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "calendar.h"
#include "date_time_text.h"
#include "display_text.h"
#include "exit_status.h"
#include "number_text.h"
#include "observation.h"
#include "observation_plan.h"

namespace azimira {
namespace {

constexpr double kDaySeconds = 86400;
// The steps a plan takes, minutes: from six seconds to a day.
constexpr double kShortestStep = 0.1;
constexpr double kLongestStep = 1440;
constexpr double kDefaultStepMinutes = 10;
// The largest uncertainties a plan takes: a minute of timing, a degree of angle. Beyond them the
// budget means nothing (and at some 1e300 it is no longer a number).
constexpr double kLongestSigmaTime = 60;
constexpr double kLargestSigmaAngle = 3600;

struct Fault {
  std::string place;
  std::string reason;
};

int Usage(ByteSink& err, const Fault& fault) {
  err.Write(ProgramMessage(fault.place, fault.reason + "; see --help") + "\n");
  return kExitUsage;
}

// A number of an option: the whole text, finite, "." as the separator.
std::optional<double> ReadNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ReadNumberText(*text);
}

// "HH:MM" or "HH:MM:SS" from 00:00 to 24:00, as seconds after midnight.
std::optional<double> ReadClock(std::string_view text) {
  const auto two = [](std::string_view digits) -> std::optional<int> {
    if (digits.size() != 2 || digits[0] < '0' || digits[0] > '9' || digits[1] < '0' ||
        digits[1] > '9') {
      return std::nullopt;
    }
    return (digits[0] - '0') * 10 + (digits[1] - '0');
  };
  if ((text.size() != 5 && text.size() != 8) || text[2] != ':') return std::nullopt;
  if (text.size() == 8 && text[5] != ':') return std::nullopt;
  const std::optional<int> hour = two(text.substr(0, 2));
  const std::optional<int> minute = two(text.substr(3, 2));
  const std::optional<int> second = text.size() == 8 ? two(text.substr(6, 2)) : 0;
  if (!hour || !minute || !second || *minute > 59 || *second > 59) return std::nullopt;
  const double seconds = *hour * 3600.0 + *minute * 60.0 + *second;
  if (seconds > kDaySeconds) return std::nullopt;
  return seconds;
}

// The plan's own options read into the request; the first fault otherwise.
std::optional<Fault> ReadPlanOptions(const PlanArguments& a, PlanRequest& request) {
  // The command line has read the name (sun or polaris).
  request.target =
      a.target ? PreciseTargetNamed(*a.target).value_or(PlanTarget::kSun) : PlanTarget::kSun;
  const bool night = request.target != PlanTarget::kSun;
  request.sigmas.pointing = DefaultPointingSigma(request.target);
  request.stepSeconds = kDefaultStepMinutes * 60;
  if (a.step) {
    const std::optional<double> minutes = ReadNumber(a.step);
    if (!minutes || *minutes < kShortestStep || *minutes > kLongestStep) {
      return Fault{"--step", "'" + DisplayText(*a.step) + "' is not a number of minutes from " +
                                 GeneralText(kShortestStep, 3) + " to " +
                                 GeneralText(kLongestStep, 6)};
    }
    request.stepSeconds = *minutes * 60;
  }
  const std::pair<const char*, const std::optional<std::string>*> ends[] = {{"--from", &a.from},
                                                                            {"--to", &a.to}};
  for (const auto& [name, text] : ends) {
    if (!*text) continue;
    std::optional<double> seconds = ReadClock(**text);
    if (!seconds) {
      return Fault{name, "'" + DisplayText(**text) +
                             "' is not a clock time HH:MM or HH:MM:SS from 00:00 to 24:00"};
    }
    // A night's plan runs from the evening of the date: a time before noon is the next
    // morning's.
    if (night && *seconds < kDaySeconds / 2) *seconds += kDaySeconds;
    (std::string_view(name) == "--from" ? request.from : request.to) = *seconds;
  }
  if (request.from && request.to && *request.to < *request.from) {
    return Fault{"--to", "'" + DisplayText(*a.to) + "' is before --from " + DisplayText(*a.from)};
  }
  struct Sigma {
    const char* option;
    const std::optional<std::string>* text;
    const char* unit;
    std::optional<double> largest;
    double* into[2];
  };
  PairSigmas& s = request.sigmas;
  const Sigma sigmas[] = {
      {"--sigma-time", &a.sigmaTime, "seconds", kLongestSigmaTime, {&s.time, nullptr}},
      {"--sigma-pointing",
       &a.sigmaPointing,
       "arc seconds",
       kLargestSigmaAngle,
       {&s.pointing, nullptr}},
      {"--sigma-reference",
       &a.sigmaReference,
       "arc seconds",
       kLargestSigmaAngle,
       {&s.reference, nullptr}},
      {"--sigma-level", &a.sigmaLevel, "arc seconds", kLargestSigmaAngle, {&s.level, nullptr}},
      {"--sigma-position",
       &a.sigmaPosition,
       "arc seconds",
       kLargestSigmaAngle,
       {&s.latitude, &s.longitude}},
      {"--threshold", &a.threshold, "arc seconds", std::nullopt, {&request.threshold, nullptr}},
  };
  for (const Sigma& sigma : sigmas) {
    if (!*sigma.text) continue;
    const std::optional<double> value = ReadNumber(*sigma.text);
    if (!value || *value < 0 || (sigma.largest && *value > *sigma.largest)) {
      return Fault{
          sigma.option,
          "'" + DisplayText(**sigma.text) + "' is not a number of " + sigma.unit + " from 0 " +
              (sigma.largest ? "to " + GeneralText(*sigma.largest, 6) : std::string("on"))};
    }
    for (double* into : sigma.into) {
      if (into != nullptr) *into = *value;
    }
  }
  return std::nullopt;
}

// The site as one observation at noon reads it: the same checks, the same messages and the
// same warnings of the entries. Returns the exit status of a failure, or nothing with the
// latitude and longitude read.
std::optional<int> ReadSite(const PlanSite& site, const ModelSettings& settings,
                            std::chrono::system_clock::time_point now, ByteSink& err,
                            PlanRequest& request) {
  ObservationTexts texts;
  texts.date = *site.date;
  if (texts.date == "now") {
    const JapanClock clock = JapanClockAt(now);
    CalendarDate d = clock.date;
    // Before noon a night's plan is of the night under way, which began the evening before.
    if (request.target != PlanTarget::kSun && clock.time.hour < 12) {
      CivilFromDays(DaysFromCivil(d.year, d.month, d.day) - 1, d.year, d.month, d.day);
    }
    texts.date =
        PaddedInteger(d.year, 4) + "-" + PaddedInteger(d.month, 2) + "-" + PaddedInteger(d.day, 2);
  }
  texts.time = "12:00:00";
  const std::optional<std::string>* angles[2] = {&site.latitude, &site.longitude};
  const char* options[2] = {"--lat", "--lon"};
  for (std::size_t angle = 0; angle < 2; ++angle) {
    const auto parts = SplitAngleText(**angles[angle]);
    if (!parts) {
      return Usage(err, {options[angle], "takes at most three parts, D:M:S"});
    }
    for (std::size_t i = 0; i < parts->size(); ++i) texts.edits[angle * 3 + i] = (*parts)[i];
  }
  CoreState state;
  const ObservationResult result = Observe(texts, ObservationSource{}, state, settings);
  if (!result.ok) {
    err.Write(DisplayText(result.message) + "\n");
    return kExitBadInput;
  }
  // The entries' warnings; where the sun stands at noon says nothing of the plan.
  for (const Warning& warning : result.warnings) {
    if (warning.code.starts_with("lat-") || warning.code.starts_with("lon-")) {
      err.Write(ProgramMessage("warning", DisplayText(warning.text)) + "\n");
    }
  }
  const CalculationOutcome read = Calculate(state, ".");
  const CalendarDate date = *ParseDate(texts.date);
  request.year = date.year;
  request.month = date.month;
  request.day = date.day;
  request.utcOffsetHours = 9;
  request.latitude = read.observation->latitude;
  request.longitude = read.observation->longitude;
  request.conditions = settings.precise;
  return std::nullopt;
}

// A number rounded to `decimals`, written in the fewest fixed digits that give it back (never
// with an exponent: 0.000002, not 2e-06).
std::string Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale + 0.0;
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  return std::string(buffer, written.ptr);
}

double RoundedValue(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale + 0.0;
}

// "HH:MM:SS" on the clock, with the fraction of the second when there is one (to the
// millisecond); an instant of the next day (a night's plan) at its time of that day. The end
// of the date's own day (a day's plan) is 24:00:00, as --to takes it.
std::string ClockText(double seconds, bool night) {
  if (!night && std::llround(seconds * 1000) == std::llround(kDaySeconds * 1000)) {
    return "24:00:00";
  }
  const long long millis = std::llround(seconds * 1000) % std::llround(kDaySeconds * 1000);
  const long long whole = millis / 1000;
  std::string text = PaddedInteger(whole / 3600, 2) + ":" + PaddedInteger(whole / 60 % 60, 2) +
                     ":" + PaddedInteger(whole % 60, 2);
  if (millis % 1000 != 0) {
    std::string fraction = PaddedInteger(millis % 1000, 3);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

// The row's values in the columns' order after the time, with their decimals.
struct Cell {
  double value;
  int decimals;
};
std::array<Cell, 8> Cells(const PlanRow& row) {
  // An azimuth a hair below 360 that rounds to it is north, 0.
  const double azimuth = RoundedValue(row.azimuth, 6) >= 360 ? 0.0 : row.azimuth;
  return {{{azimuth, 6},
           {row.altitude, 6},
           {row.azimuthRate, 3},
           {row.budget.pair, 2},
           {row.budget.time, 2},
           {row.budget.pointing, 2},
           {row.budget.level, 2},
           {row.budget.position, 2}}};
}

void AppendCsv(const PlanRow& row, bool night, std::string& out) {
  out += ClockText(row.clockSeconds, night);
  for (const Cell& cell : Cells(row)) {
    out += ',';
    // The budget is finite below the zenith; a value that is not would be left empty.
    if (std::isfinite(cell.value)) out += Rounded(cell.value, cell.decimals);
  }
  out += row.recommended ? ",yes\n" : ",no\n";
}

void AppendJson(const PlanRow& row, bool night, std::string& out) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  object[std::string(kPlanColumns[0])] = ClockText(row.clockSeconds, night);
  const std::array<Cell, 8> cells = Cells(row);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string key(kPlanColumns[i + 1]);
    if (std::isfinite(cells[i].value)) {
      object[key] = RoundedValue(cells[i].value, cells[i].decimals);
    } else {
      object[key] = nullptr;
    }
  }
  object[std::string(kPlanColumns[9])] = row.recommended ? "yes" : "no";
  out += object.dump();
  out += '\n';
}

// Why no row of the plan is recommended, when none is: the target stays too low, or no row's
// σ_pair is within the threshold.
std::optional<std::string> NothingRecommended(const ObservationPlan& plan,
                                              const PlanRequest& request) {
  double highest = -90;
  for (const PlanRow& row : plan.rows) {
    if (row.recommended) return std::nullopt;
    highest = std::max(highest, row.altitude);
  }
  if (plan.rows.empty()) return std::nullopt;
  const std::string target = request.target == PlanTarget::kSun ? "the sun" : "Polaris";
  if (highest < kLowestRecommendedAltitude) {
    return "no row is recommended: " + target + " stands at most " + Rounded(highest, 1) +
           "° high, below the " + Rounded(kLowestRecommendedAltitude, 0) + "° a row needs";
  }
  return "no row is recommended: no row's sigma_pair is at most the threshold of " +
         Rounded(request.threshold, 2) + " arc seconds (--threshold)";
}

// Why a plan has no row, when it has none: a --from after the set (dawn) or a --to before the
// rise (dusk), the other end left to the sun; or no multiple of the step between the two.
std::optional<Fault> EmptySpan(const ObservationPlan& plan, const PlanRequest& request,
                               const PlanArguments& arguments) {
  if (!plan.rows.empty()) return std::nullopt;
  const bool night = request.target != PlanTarget::kSun;
  const auto at = [night](double seconds) { return ClockText(std::round(seconds), night); };
  const std::string rise = night ? "dusk" : "sunrise";
  const std::string set = night ? "dawn" : "sunset";
  if (plan.first > plan.last) {
    if (request.from) {
      return Fault{"--from", "'" + DisplayText(*arguments.from) + "' is after " + set + " at " +
                                 at(plan.last) + "; give --to too"};
    }
    return Fault{"--to", "'" + DisplayText(*arguments.to) + "' is before " + rise + " at " +
                             at(plan.first) + "; give --from too"};
  }
  // A row stands at --from itself: here the span starts at the rise (dusk).
  return Fault{
      "--step",
      "no multiple of " + GeneralText(request.stepSeconds / 60, 6) +
          " minutes after midnight lies from " + rise + " at " + at(plan.first) + " to " +
          (request.to ? "--to " + DisplayText(*arguments.to) : set + " at " + at(plan.last)) +
          "; take a shorter step or give --from"};
}

}  // namespace

std::vector<std::string> AddPlanOptions(CLI::App& app, PlanArguments& a) {
  app.add_flag("--plan", a.plan,
               "plan a day's observations (a night's for --target polaris): one row per step "
               "with the target's place and one face pair's standard deviation (needs --date, "
               "--lat, --lon)");
  struct Option {
    const char* name;
    std::optional<std::string>* into;
    const char* help;
    const char* type;
  };
  const Option options[] = {
      {"--step", &a.step, "plan: minutes between rows (default 10)", "MINUTES"},
      {"--from", &a.from, "plan: first row, JST (default: sunrise; dusk for polaris)", "HH:MM"},
      {"--to", &a.to, "plan: last row, JST (default: sunset; dawn for polaris)", "HH:MM"},
      {"--sigma-time", &a.sigmaTime, "plan: timing uncertainty, seconds (default 0.2)", "S"},
      {"--sigma-pointing", &a.sigmaPointing,
       "plan: pointing on the target, arc seconds (default 3 on a limb, 2 on polaris)", "ARCSEC"},
      {"--sigma-reference", &a.sigmaReference,
       "plan: pointing on the reference point, arc seconds (default 2)", "ARCSEC"},
      {"--sigma-level", &a.sigmaLevel, "plan: tilt of the vertical axis, arc seconds (default 5)",
       "ARCSEC"},
      {"--sigma-position", &a.sigmaPosition,
       "plan: the station's latitude and longitude, arc seconds each (default 0.1)", "ARCSEC"},
      {"--threshold", &a.threshold,
       "plan: largest sigma_pair of a recommended row, arc seconds (default 10)", "ARCSEC"},
  };
  std::vector<std::string> names;
  for (const Option& option : options) {
    app.add_option(option.name, *option.into, option.help)->type_name(option.type);
    names.emplace_back(option.name);
  }
  return names;
}

int RunPlan(const PlanSite& site, const PlanArguments& arguments, const ModelSettings& settings,
            ByteSink& out, ByteSink& err, std::chrono::system_clock::time_point now) {
  if (!site.date || !site.latitude || !site.longitude) {
    std::string missing;
    for (const auto& [name, given] : {std::pair{"--date", site.date.has_value()},
                                      {"--lat", site.latitude.has_value()},
                                      {"--lon", site.longitude.has_value()}}) {
      if (given) continue;
      if (!missing.empty()) missing += ", ";
      missing += name;
    }
    return Usage(err, {missing, "missing: --plan needs --date, --lat and --lon"});
  }
  const bool json = site.format == "json";
  if (site.format && !json && *site.format != "csv") {
    return Usage(err, {"--format", "'" + DisplayText(*site.format) +
                                       "' is not for --plan, "
                                       "which takes csv or json"});
  }
  PlanRequest request;
  if (const std::optional<Fault> fault = ReadPlanOptions(arguments, request)) {
    return Usage(err, *fault);
  }
  if (const std::optional<int> failed = ReadSite(site, settings, now, err, request)) {
    return *failed;
  }
  ObservationPlan plan;
  try {
    plan = PlanObservations(request);
  } catch (const std::exception& refusal) {
    err.Write(ProgramMessage("--plan", DisplayText(refusal.what())) + "\n");
    return kExitBadInput;
  }
  const bool night = request.target != PlanTarget::kSun;
  if (!(request.from && request.to) && !(night ? plan.dusk : plan.rise)) {
    const std::string date = PaddedInteger(request.year, 4) + "-" +
                             PaddedInteger(request.month, 2) + "-" + PaddedInteger(request.day, 2);
    err.Write(ProgramMessage("--date", (night ? "the sun does not go down to -6° in the night of "
                                              : "the sun does not rise on ") +
                                           date + " at this site; give --from and --to") +
              "\n");
    return kExitBadInput;
  }
  if (const std::optional<Fault> empty = EmptySpan(plan, request, arguments)) {
    err.Write(ProgramMessage(empty->place, empty->reason) + "\n");
    return kExitBadInput;
  }
  std::string text;
  if (!json) {
    for (std::size_t i = 0; i < kPlanColumns.size(); ++i) {
      if (i > 0) text += ',';
      text += kPlanColumns[i];
    }
    text += '\n';
  }
  for (const PlanRow& row : plan.rows) (json ? AppendJson : AppendCsv)(row, night, text);
  if (!out.Write(text)) {
    err.Write(WriteFailureMessage(out.failureReason()) + "\n");
    return kExitWriteFailure;
  }
  if (const std::optional<std::string> why = NothingRecommended(plan, request)) {
    err.Write(ProgramMessage("warning", *why) + "\n");
  }
  return kExitSuccess;
}

}  // namespace azimira
