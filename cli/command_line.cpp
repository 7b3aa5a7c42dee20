// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "azimira_version.h"
#include "batch.h"
#include "calculation_core.h"
#include "date_time_text.h"
#include "display_text.h"
#include "exit_status.h"
#include "number_text.h"
#include "observation.h"
#include "output_columns.h"
#include "plan.h"
#include "report.h"
#include "station_quantities.h"

namespace azimira {

namespace {

constexpr const char* kDescription =
    "azimira-cli: the angle between a reference point and true north from one observation of\n"
    "the sun, as the Azimira window computes it. Give the date and clock time (Japan Standard\n"
    "Time, UT + 9 h), the site's latitude and longitude and the horizontal angle turned\n"
    "clockwise from the sun to the reference point (positive; on a clockwise-graduated circle,\n"
    "reference reading minus sun reading); the result N = A + angle is the reference point's\n"
    "bearing clockwise from true north, A being the sun's azimuth. The azimuth and the sun's\n"
    "refraction-corrected altitude come from a built-in low-precision solar ephemeris, and on\n"
    "request an estimate of the magnetic declination for Japan. The report is printed as the\n"
    "window's Copy command builds it, one line each.\n";

constexpr const char* kFooter =
    "Angles: D[:M[:S]] gives the texts of the window's degrees, minutes and seconds fields;\n"
    "a missing part is an empty field, read as 0. The value is D + M/60 + S/3600, so a minus\n"
    "sign covers only the degrees: -35:30 is -34.5 degrees (a warning says so); write\n"
    "-35.5 degrees as '*-35.5' or -35:-30. A degrees text starting with \"*\" is a decimal\n"
    "number of degrees, e.g. --lat '*35.5'; minutes and seconds are then ignored.\n"
    "Numbers: optional blanks (U+0020 only) and an optional sign + or -, then digits with\n"
    "\".\" as the decimal separator; either run of digits may be empty, both too when the\n"
    "separator is there (a lone \".\" or \"-.\" reads as 0; a sign alone is not a number),\n"
    "then an optional exponent E or e with an optional sign and digits (an E with no digits\n"
    "reads as E0; each exponent digit is taken only while the exponent read before it is\n"
    "below 500, so at most 4999: a larger exponent is not a number), then optional blanks.\n"
    "Nothing else: no tab, comma, full-width digit, hex, inf or nan.\n"
    "--date and --time take \"now\": the present moment on Japan's clock (UTC + 9 h),\n"
    "whatever the machine's time zone, in whole seconds as the window takes it, or to the\n"
    "millisecond with --ephemeris precise. Dates are real calendar dates from 1900-03-01 to\n"
    "2100-02-28, where the day count holds; times HH:MM:SS, optionally with a fraction of\n"
    "the second (09:30:15.25, 1 to 9 digits), which the report shows as typed.\n"
    "\n"
    "Batch: --batch FILE (\"-\" for standard input) reads UTF-8 CSV with the header\n"
    "  date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n"
    "(each field column the raw text of one window field; declination 1 or 0). One line is\n"
    "one record: RFC 4180 quoting within the line (a field that begins with a quote ends at\n"
    "the next lone quote, \"\" standing for a quote, and must be followed by a comma or the\n"
    "line end); LF, CR LF or CR line ends; a byte order mark is skipped; blank lines and\n"
    "lines of commas alone (a spreadsheet's empty rows) are skipped. A line with a quote left "
    "open, text after a closing quote, more than 65536\n"
    "bytes or not 12 fields gives an error row, and the next line is read as its own record.\n"
    "The output has one row per record, in order: with --format csv (the default) the header\n"
    "  status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,\n"
    "  true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes\n"
    "then status ok or error, the error message, the four readings as the window shows them,\n"
    "the four unrounded values in degrees (empty where not computed) and the notes. When\n"
    "the calculation fails after it wrote some readings, the row keeps those, as the window\n"
    "shows them with its error, and the values stay empty (so does the text report); with\n"
    "--format jsonl one JSON object a line with these keys after \"line\" (the record's\n"
    "line number). From a pipe or a terminal each row is written as soon as its line is read.\n"
    "\n"
    "--format json (one observation): one JSON object with the batch columns as keys; the\n"
    "readings and the message are texts (\"\" when not computed), the *_deg values numbers\n"
    "(null when not computed), notes an array of codes.\n"
    "\n"
    "Plan: --plan --date D --lat L --lon L [--height H] prints, from sunrise to sunset (or\n"
    "--from to --to, JST) every --step minutes, where the sun stands and what one face pair\n"
    "(the mean of a face-left and a face-right pointing) would cost; with --target polaris\n"
    "the star's night that begins on the date, from dusk to dawn (the sun's centre at -6\n"
    "degrees), a --from or --to before 12:00 being the next morning's (and --date now\n"
    "before 12:00 the night under way, begun the evening before). CSV with the header\n"
    "  time,azimuth_deg,altitude_deg,azimuth_rate_arcsec_per_s,\n"
    "  sigma_pair_arcsec,sigma_time_arcsec,sigma_pointing_arcsec,\n"
    "  sigma_level_arcsec,sigma_position_arcsec,recommended\n"
    "or with --format json one object a line with these keys. The target is the precise one,\n"
    "its altitude as seen (standard refraction unless --refraction none). sigma_pair is the\n"
    "standard deviation of the pair's bearing, the four shares adding in quadrature: timing\n"
    "(--sigma-time seconds times the azimuth's rate) and pointing on the target\n"
    "(--sigma-pointing, 3 on a limb, 2 on a star, over cos h) and on the reference point\n"
    "(--sigma-reference) average over the two faces;\n"
    "the tilt of the vertical axis (--sigma-level times tan h) and the station's latitude and\n"
    "longitude (--sigma-position each) do not. A row is recommended (yes) with the target at\n"
    "least 10 degrees high and sigma_pair at most --threshold arc seconds (default 10).\n"
    "The uncertainties are from 0 to 60 seconds (--sigma-time) or 3600 arc seconds.\n"
    "\n"
    "Warnings never change a result. With one observation they go to standard error as\n"
    "\"azimira-cli: warning: ...\"; in a batch the notes column holds their codes, separated\n"
    "by \";\":\n"
    "  lat-minus, lon-minus, ref-minus  negative degrees with minutes or seconds added\n"
    "  lat-star, lon-star, ref-star     minutes or seconds ignored after a \"*\" degrees text\n"
    "  lat-range, lon-range             latitude beyond +-90 or longitude beyond +-180 "
    "degrees\n"
    "  below-horizon                    the sun (Polaris with --target polaris) is below\n"
    "                                   the horizon\n"
    "  low-sun, low-star                the sun, Polaris, is lower than 5 degrees, where\n"
    "                                   refraction is large and uncertain (every ephemeris)\n"
    "  high-sun                         the sun is higher than 60 degrees (less accurate)\n"
    "  declination-region               the estimate asked for a site outside about 24-46 N,\n"
    "                                   122-146 E, the region it was made for (not IGRF-14)\n"
    "  daylight                         Polaris sighted with the sun above -6 degrees (civil\n"
    "                                   twilight): hard to see, though computed\n"
    "\n"
    "Messages: every one is \"azimira-cli: PLACE: REASON\", PLACE the option at fault, or in\n"
    "a batch \"line N, column C\" (N the input line, blank lines counted) or \"line N\" for\n"
    "the record as a whole, or \"line N, option --height\" for a value of the command line.\n"
    "A fault of the calculation itself (an overflow, say) is placed at the angle whose size\n"
    "caused it. The program's reasons are in English whatever the locale; the\n"
    "calculation's are in Japanese, as the window shows them. Control characters and bytes\n"
    "that are not UTF-8 in echoed input are shown as \\xHH.\n"
    "\n"
    "Models beyond the window's (the default is exactly the window's computation):\n"
    "  --ephemeris precise  the sun from ERFA: IAU 2006/2000B, the Earth from epv00, light\n"
    "    time, aberration, the site on WGS84 at --height; UTC from the JST clock, TT from\n"
    "    the leap seconds, UT1 - UTC and the pole's polar motion x, y from the IERS table\n"
    "    built in (finals2000A, observed to 2026-08-13, predicted to 2027-08-21), interpolated\n"
    "    between its days; --dut1 gives UT1 - UTC instead (the pole still from the table).\n"
    "    --earth-orientation FILE takes a newer IERS table (finals2000A.all, finals.all,\n"
    "    finals2000A.data); a file of one of those names in the data folder\n"
    "    ($XDG_DATA_HOME/azimira, ~/.local/share/azimira; %APPDATA%\\Azimira on Windows) is\n"
    "    taken when newer than the built-in one. Outside the table: DUT1 0, no polar motion.\n"
    "    Notes: eop-predicted (UT1 and the pole predicted), eop-outside (outside the table),\n"
    "    dubious-year (ERFA's leap seconds not sure of the date: before 1960, or years after\n"
    "    its release). --refraction none (the default: geometric altitude) or standard\n"
    "    (ERFA's refco from --pressure hPa and --temperature C, 50 % humidity, 0.55 um).\n"
    "    Against astropy with the same IERS table, 1976-2027 anywhere on Earth up to\n"
    "    3,000 m, sun 3 degrees or more up, no refraction: within 0.011\" in azimuth (times\n"
    "    cos h) and in altitude. N = A + reference angle, in [0, 360).\n"
    "  --target polaris  the reference angle turned from Polaris, by night (precise only; the\n"
    "    default is sun): HIP 11767 of the Hipparcos new reduction (van Leeuwen 2007), carried\n"
    "    to the date along its space motion, then the precise sun's chain with its parallax.\n"
    "    N = Polaris's A + reference angle; the sun_* columns keep the sun of the instant.\n"
    "    Against astropy, 1976-2027 at night in Japan, no refraction: within 0.001\".\n"
    "  --declination-model igrf14  IGRF-14 for the date (degree 13, WGS84, height 0), west\n"
    "    positive like the estimate, with --declination; notes igrf-predicted past 2020.0\n"
    "    (the last definitive epoch) and igrf-outside-years outside 1900-2030.\n"
    "  --zone N  JGD2011 plane rectangular zone I-XIX: X north and Y east in metres, the\n"
    "    convergence gamma, 真北方向角 = -gamma and the\n"
    "    reference point's grid bearing N + (-gamma). Only for a site within 35 degrees of\n"
    "    arc (about 3900 km) of the zone's central meridian, where the projection's series\n"
    "    holds to 5 nm; further out the grid is refused, never computed.\n"

    "With any of these options the output names the models: JSON keys and batch columns\n"
    "ephemeris, declination_model and earth_orientation after notes (how UT1 and the pole\n"
    "were taken: \"IERS finals2000A 2026-08-13 observed\" or \"... predicted\", \"none: ...\"\n"
    "outside the table, \"--dut1, polar motion ...\"), then target (sun or polaris),\n"
    "target_azimuth_deg and target_altitude_deg (the sun's columns for the sun), and with a\n"
    "zone grid_convergence_deg, true_north_direction_deg, reference_grid_bearing_deg,\n"
    "x_north_m, y_east_m; the text report gets a line for each, and names Polaris\n"
    "(北極星の方位角, 北極星の高度). A batch may\n"
    "add the input columns dut1, zone and target (any of them, any order) after declination:\n"
    "a record's own values, empty for the command line's.\n"
    "\n"
    "Exit status: 0 success; 1 a bad input (message on standard error) or, in a batch, any\n"
    "row in error; 2 a usage error, a wrong batch header or an unreadable input; 3 the\n"
    "output could not be written (the program stops at once, with the system's reason).\n"
    "\n"
    "Accuracy (measured against high-precision ephemerides, 1950-2050): the sun's azimuth,\n"
    "and so the true-north angle, is within 11\" RMS, 20\" for 95 % and 47\" at most in Japan\n"
    "with the sun at most 60 degrees high; higher suns are worse (the azimuth is\n"
    "ill-conditioned near the zenith). The magnetic declination estimate is a fixed\n"
    "polynomial that matches the field of about the year 2000 and ignores the date: by 2025\n"
    "it reads about 1 degree too small in Honshu.\n";

// The footer with the limits of the station table that the models refuse values beyond,
// wrapped as the rest.
std::string Footer() {
  const std::pair<const char*, Quantity> limited[] = {{"--lat", Quantity::kLatitude},
                                                      {"--height", Quantity::kHeight},
                                                      {"--dut1", Quantity::kDut1},
                                                      {"--pressure", Quantity::kPressure},
                                                      {"--temperature", Quantity::kTemperature}};
  std::string words = "Limits: the models refuse a value beyond";
  for (std::size_t i = 0; i < std::size(limited); ++i) {
    words +=
        std::string(i == 0 ? " " : "; ") + limited[i].first + " " + LimitsText(limited[i].second);
  }
  words += ".";
  std::string footer = kFooter;
  footer += "\n";
  std::size_t lineStart = footer.size();
  std::size_t at = 0;
  while (at < words.size()) {
    std::size_t end = words.find(' ', at);
    if (end == std::string::npos) end = words.size();
    if (footer.size() > lineStart && footer.size() - lineStart + 1 + (end - at) > 88) {
      footer += "\n";
      lineStart = footer.size();
    } else if (footer.size() > lineStart) {
      footer += ' ';
    }
    footer.append(words, at, end - at);
    at = end + 1;
  }
  return footer + "\n";
}

// What the command line asked for.
struct Options {
  std::optional<std::string> date;
  std::optional<std::string> time;
  std::array<std::optional<std::string>, 3> angles;  // --lat, --lon, --ref
  bool declination = false;
  std::optional<std::string> batch;
  std::optional<std::string> format;
  bool bom = false;
  bool version = false;
  // The models beyond the window's.
  std::optional<std::string> ephemeris;
  std::optional<std::string> dut1;
  std::optional<std::string> earthOrientation;
  std::optional<std::string> height;
  std::optional<std::string> refraction;
  std::optional<std::string> pressure;
  std::optional<std::string> temperature;
  std::optional<std::string> declinationModel;
  std::optional<std::string> zone;
  std::optional<std::string> target;
  PlanArguments plan;
  std::vector<std::string> planOnly;  // the options only a plan takes
};

// The options, one table: each observation option is excluded from --batch. Returns the
// observation options.
std::vector<CLI::Option*> AddOptions(CLI::App& app, Options& o) {
  std::vector<CLI::Option*> observation = {
      app.add_option("--date", o.date, "observation date, YYYY-MM-DD or now (required)")
          ->type_name("YYYY-MM-DD"),
      app.add_option("--time", o.time, "clock time, JST, HH:MM:SS[.fraction] or now (required)")
          ->type_name("HH:MM:SS"),
      app.add_option("--lat", o.angles[0], "site latitude, north positive (required)")
          ->type_name("D[:M[:S]]"),
      app.add_option("--lon", o.angles[1], "site longitude, east positive (required)")
          ->type_name("D[:M[:S]]"),
      app.add_option("--ref", o.angles[2],
                     "horizontal angle turned clockwise from the sun to the reference point "
                     "(default 0: the result is then the sun's azimuth)")
          ->type_name("D[:M[:S]]"),
      app.add_flag("--declination", o.declination, "also estimate the magnetic declination"),
  };
  CLI::Option* batch = app.add_option("--batch", o.batch,
                                      "calculate every record of a CSV file (\"-\": standard "
                                      "input)")
                           ->type_name("FILE");
  for (CLI::Option* option : observation) batch->excludes(option);
  app.add_option("--format", o.format,
                 "output format: text (default) or json for one observation, csv (default) or "
                 "jsonl for --batch")
      ->type_name("FORMAT");
  app.add_flag("--bom", o.bom,
               "begin the output with a UTF-8 byte order mark, as spreadsheets on Windows want "
               "(csv and text)");
  app.add_flag("--version", o.version, "print the program's version");
  app.add_option("--ephemeris", o.ephemeris,
                 "the sun's position: builtin (default, the window's) or precise (ERFA)")
      ->type_name("NAME");
  app.add_option("--dut1", o.dut1,
                 "UT1 - UTC, seconds (precise; default: from the Earth orientation table)")
      ->type_name("SECONDS");
  app.add_option("--earth-orientation", o.earthOrientation,
                 "a newer IERS table of UT1 - UTC and polar motion, finals2000A.all or the like "
                 "(precise)")
      ->type_name("FILE");
  app.add_option("--height", o.height, "site height above the ellipsoid (precise; default 0)")
      ->type_name("METRES");
  app.add_option("--refraction", o.refraction,
                 "refraction of the precise altitude: none (default) or standard")
      ->type_name("NAME");
  app.add_option("--pressure", o.pressure, "air pressure for standard refraction (default 1013.25)")
      ->type_name("HPA");
  app.add_option("--temperature", o.temperature,
                 "air temperature for standard refraction (default 15)")
      ->type_name("C");
  app.add_option("--declination-model", o.declinationModel,
                 "magnetic declination: estimate (default, the window's) or igrf14 (for the "
                 "date)")
      ->type_name("NAME");
  app.add_option("--zone", o.zone,
                 "plane rectangular zone 1 to 19 (JGD2011): grid position, 真北方向角 and the "
                 "reference point's grid bearing")
      ->type_name("1..19");
  app.add_option("--target", o.target,
                 "what was sighted: sun (default) or polaris (precise; by night, the reference "
                 "angle turned from the star)")
      ->type_name("NAME");
  o.planOnly = AddPlanOptions(app, o.plan);
  return observation;
}

// A usage error's place and reason.
struct SettingsError {
  std::string place;
  std::string reason;
};

// The arguments that are no option, in order: as a usage error, the first in its place.
SettingsError UnexpectedArguments(const std::vector<std::string>& arguments) {
  const std::string& first = arguments.front();
  if (arguments.size() == 1) {
    const bool optionLike = first.size() > 1 && first.front() == '-' && first != "--";
    return {DisplayText(first), optionLike ? "no such option" : "unexpected argument"};
  }
  std::string all;
  for (const std::string& argument : arguments) {
    if (!all.empty()) all += ' ';
    all += argument;
  }
  return {DisplayText(first), "unexpected arguments: " + DisplayText(all)};
}

// The faults of the arguments themselves, in the program's words rather than the parser's:
// an argument that is no option (every argument from a "--" on), an option without its
// value, a flag with one, an option given twice, an option of one observation with --batch.
// The first fault in the arguments' order.
std::optional<SettingsError> CheckArguments(const CLI::App& app,
                                            const std::vector<CLI::Option*>& observation, int argc,
                                            const char* const* argv) {
  std::vector<std::string> unexpected;
  std::vector<std::string> seen;
  std::optional<SettingsError> fault;  // the first fault of an option
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") {
      unexpected.insert(unexpected.end(), argv + i, argv + argc);
      break;
    }
    const CLI::Option* option = nullptr;
    const std::string name = argument.substr(0, argument.find('='));
    if (argument.starts_with("--") || argument == "-h") option = app.get_option_no_throw(name);
    if (option == nullptr) {
      unexpected.push_back(argument);
      continue;
    }
    const bool flag = option->get_items_expected_max() == 0;
    const bool withValue = name.size() < argument.size();
    const bool again = !flag && std::find(seen.begin(), seen.end(), name) != seen.end();
    seen.push_back(name);
    // No value: "--zone=", or the next argument is one of the options ("--lat --lon 139").
    bool valueMissing = !flag && withValue && argument.size() == name.size() + 1;
    if (!flag && !withValue) {
      ++i;  // the value, whatever it looks like, unless it is an option's name
      if (i < argc) {
        const std::string next = argv[i];
        if (next.starts_with("--") &&
            app.get_option_no_throw(next.substr(0, next.find('='))) != nullptr) {
          valueMissing = true;
          --i;
        }
      }
    }
    if (fault || !unexpected.empty()) continue;
    if (flag && withValue) {
      fault = SettingsError{name, "takes no value"};
    } else if (i == argc || valueMissing) {
      fault = SettingsError{name, "needs a value"};
    } else if (again) {
      fault = SettingsError{name, "is given more than once"};
    }
  }
  if (fault) return fault;
  if (!unexpected.empty()) return UnexpectedArguments(unexpected);
  if (std::find(seen.begin(), seen.end(), "--batch") != seen.end()) {
    for (const CLI::Option* option : observation) {
      const std::string name = option->get_name();
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
        return SettingsError{name, "is for one observation; a batch takes it from its records"};
      }
    }
  }
  return std::nullopt;
}

// A name option's value: one of its choices.
std::optional<SettingsError> CheckChoice(const char* option,
                                         const std::optional<std::string>& value,
                                         std::initializer_list<std::string_view> choices) {
  if (!value || std::find(choices.begin(), choices.end(), *value) != choices.end()) {
    return std::nullopt;
  }
  std::string names;
  for (const std::string_view choice : choices) {
    if (!names.empty()) names += ", ";
    names += choice;
  }
  return SettingsError{option, "'" + DisplayText(*value) + "' is not one of " + names};
}

std::optional<SettingsError> ReadSettings(const Options& o, ModelSettings& settings) {
  for (std::optional<SettingsError> error :
       {CheckChoice("--format", o.format, {"text", "json", "csv", "jsonl"}),
        CheckChoice("--ephemeris", o.ephemeris, {"builtin", "precise"}),
        CheckChoice("--refraction", o.refraction, {"none", "standard"}),
        CheckChoice("--declination-model", o.declinationModel, {"estimate", "igrf14"}),
        CheckChoice("--target", o.target, {"sun", "polaris"})}) {
    if (error) return error;
  }
  const auto number = [](const std::optional<std::string>& text, double& value) {
    if (!text) return true;
    const std::optional<double> read = ReadNumberText(*text);
    if (read) value = *read;
    return read.has_value();
  };
  settings.named = o.ephemeris || o.dut1 || o.earthOrientation || o.height || o.refraction ||
                   o.pressure || o.temperature || o.declinationModel || o.zone || o.target;
  if (o.ephemeris == "precise") settings.ephemeris = EphemerisKind::Precise;
  if (o.target) {
    settings.target = *PreciseTargetNamed(*o.target);
    if (settings.target != PreciseTarget::kSun && settings.ephemeris != EphemerisKind::Precise) {
      return SettingsError{"--target", TargetNeedsPreciseMessage(settings.target)};
    }
  }
  if (o.refraction) {
    settings.precise.refraction =
        *o.refraction == "standard" ? Refraction::Standard : Refraction::None;
  }
  if (o.declinationModel == "igrf14") settings.declinationModel = DeclinationModel::Igrf14;
  const std::pair<const char*, const std::optional<std::string>*> precise[] = {
      {"--dut1", &o.dut1},
      {"--earth-orientation", &o.earthOrientation},
      {"--height", &o.height},
      {"--refraction", &o.refraction}};
  for (const auto& [name, text] : precise) {
    if (*text && settings.ephemeris != EphemerisKind::Precise) {
      return SettingsError{name, "is for the precise sun: give --ephemeris precise"};
    }
  }
  if (o.earthOrientation && o.earthOrientation->empty()) {
    return SettingsError{"--earth-orientation", "needs a file name"};
  }
  const std::pair<const char*, const std::optional<std::string>*> air[] = {
      {"--pressure", &o.pressure}, {"--temperature", &o.temperature}};
  for (const auto& [name, text] : air) {
    if (*text && settings.precise.refraction != Refraction::Standard) {
      return SettingsError{name, "is for standard refraction: give --refraction standard"};
    }
  }
  double dut1 = 0;
  if (!number(o.dut1, dut1)) {
    return SettingsError{"--dut1", "'" + DisplayText(*o.dut1) + "' is not a number of seconds"};
  }
  if (o.dut1) settings.precise.dut1 = dut1;
  if (!number(o.height, settings.precise.height)) {
    return SettingsError{"--height", "'" + DisplayText(*o.height) + "' is not a number of metres"};
  }
  if (!number(o.pressure, settings.precise.pressure)) {
    return SettingsError{"--pressure", "'" + DisplayText(*o.pressure) + "' is not a number of hPa"};
  }
  if (!number(o.temperature, settings.precise.temperature)) {
    return SettingsError{"--temperature",
                         "'" + DisplayText(*o.temperature) + "' is not a number of degrees"};
  }
  if (o.zone) {
    int zone = 0;
    const char* end = o.zone->data() + o.zone->size();
    const auto [ptr, ec] = std::from_chars(o.zone->data(), end, zone);
    if (o.zone->empty() || ec != std::errc() || ptr != end || zone < 1 || zone > 19) {
      return SettingsError{"--zone", "'" + DisplayText(*o.zone) + "' is not a zone from 1 to 19"};
    }
    settings.zone = zone;
  }
  return std::nullopt;
}

struct Io {
  ByteSource& in;
  ByteSink& out;
  ByteSink& err;
};

// Standard output behind a UTF-8 byte order mark, written before its first byte (--bom).
class ByteOrderMarkSink : public ByteSink {
 public:
  explicit ByteOrderMarkSink(ByteSink& out) : out_(out) {}
  bool Write(std::string_view bytes) override {
    if (!marked_ && !bytes.empty()) {
      marked_ = true;
      if (!Pass("\xEF\xBB\xBF")) return false;
    }
    return Pass(bytes);
  }

 private:
  bool Pass(std::string_view bytes) {
    if (out_.Write(bytes)) return true;
    failureReason_ = out_.failureReason();
    return false;
  }
  ByteSink& out_;
  bool marked_ = false;
};

int WriteOut(Io& io, const std::string& text) {
  if (io.out.Write(text)) return kExitSuccess;
  io.err.Write(WriteFailureMessage(io.out.failureReason()) + "\n");
  return kExitWriteFailure;
}

int UsageError(Io& io, std::string_view place, const std::string& reason) {
  io.err.Write(ProgramMessage(place, reason + "; see --help") + "\n");
  return kExitUsage;
}

// The user's data folder, where a newer Earth orientation table may be left:
// %APPDATA%\Azimira on Windows, $XDG_DATA_HOME/azimira or ~/.local/share/azimira elsewhere.
// Empty when the environment names none.
std::filesystem::path UserDataFolder() {
#ifdef _WIN32
  const wchar_t* appData = _wgetenv(L"APPDATA");
  if (appData && *appData) return std::filesystem::path(appData) / L"Azimira";
#else
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "azimira";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "azimira";
#endif
  return {};
}

// The Earth orientation table of the precise sun: the file given, or the newest of the user's
// data folder and the built-in one. A file given and refused is a usage error (false); a
// file of the data folder refused is a warning, and the next newest is taken.
bool ReadEarthOrientation(const Options& o, ModelSettings& settings, Io& io) {
  const std::shared_ptr<const EarthOrientationTable> builtIn = EarthOrientationTable::BuiltIn();
  if (o.earthOrientation) {
    try {
      settings.precise.earthOrientation = EarthOrientationTable::ReadFile(
          std::filesystem::path(
              std::u8string(o.earthOrientation->begin(), o.earthOrientation->end())),
          builtIn.get());
    } catch (const EarthOrientationFileError& refusal) {
      io.err.Write(ProgramMessage("--earth-orientation", DisplayText(refusal.what())) + "\n");
      return false;
    }
    return true;
  }
  const std::filesystem::path folder = UserDataFolder();
  if (folder.empty()) return true;
  EarthOrientationChoice choice = ChooseEarthOrientation(folder);
  for (const EarthOrientationFileError& refusal : choice.refused) {
    io.err.Write(
        ProgramMessage("warning", DisplayText(refusal.what()) + " (the file is not used)") + "\n");
  }
  if (choice.table != builtIn) settings.precise.earthOrientation = std::move(choice.table);
  return true;
}

// The texts of --date now and --time now: the moment on Japan's clock, to the millisecond
// for the precise sun and in whole seconds, as the window takes it, for the built-in one.
void TakeNow(const Options& o, const ModelSettings& settings,
             std::chrono::system_clock::time_point now, ObservationTexts& texts) {
  const JapanClock clock = JapanClockAt(now);
  char buffer[32];
  if (*o.date == "now") {
    const CalendarDate& d = clock.date;
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    texts.date = buffer;
  }
  if (*o.time == "now") {
    const ClockTime& t = clock.time;
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    texts.time = buffer;
    if (settings.ephemeris == EphemerisKind::Precise) {
      std::snprintf(buffer, sizeof buffer, ".%03d", clock.millisecond);
      texts.time += buffer;
    }
  }
}

// The options that do not go with --plan, or that only go with it: the first such, as a
// usage error.
std::optional<SettingsError> CheckPlanOptions(const Options& o) {
  if (!o.plan.plan) {
    const std::optional<std::string>* planOnly[] = {
        &o.plan.step,       &o.plan.from,          &o.plan.to,
        &o.plan.sigmaTime,  &o.plan.sigmaPointing, &o.plan.sigmaReference,
        &o.plan.sigmaLevel, &o.plan.sigmaPosition, &o.plan.threshold};
    for (std::size_t i = 0; i < std::size(planOnly); ++i) {
      if (*planOnly[i]) return SettingsError{o.planOnly[i], "is for --plan"};
    }
    return std::nullopt;
  }
  const std::pair<const char*, bool> notForPlan[] = {
      {"--batch", o.batch.has_value()},
      {"--time", o.time.has_value()},
      {"--ref", o.angles[2].has_value()},
      {"--declination", o.declination},
      {"--declination-model", o.declinationModel.has_value()},
      {"--zone", o.zone.has_value()},
  };
  for (const auto& [name, given] : notForPlan) {
    if (given) {
      return SettingsError{name, std::string_view(name) == "--time"
                                     ? "is for one observation; a plan takes --from and --to"
                                     : "is not for --plan"};
    }
  }
  if (o.ephemeris == "builtin") {
    return SettingsError{"--ephemeris", "'builtin' is not for --plan, which takes the precise sun"};
  }
  return std::nullopt;
}

int SingleObservation(const Options& o, const ModelSettings& settings, Io& io,
                      std::chrono::system_clock::time_point now) {
  static constexpr const char* kRequired[] = {"--lat", "--lon", "--date", "--time"};
  const bool given[] = {o.angles[0].has_value(), o.angles[1].has_value(), o.date.has_value(),
                        o.time.has_value()};
  std::string missing;
  for (std::size_t i = 0; i < std::size(kRequired); ++i) {
    if (given[i]) continue;
    if (!missing.empty()) missing += ", ";
    missing += kRequired[i];
  }
  if (!missing.empty()) {
    return UsageError(io, missing,
                      "missing: --lat, --lon, --date and --time are required, --ref defaults to "
                      "0");
  }
  const bool json = o.format == "json";
  if (o.format && !json && *o.format != "text") {
    return UsageError(io, "--format",
                      "'" + *o.format +
                          "' is for --batch; one observation "
                          "takes text or json");
  }

  if (o.declinationModel && !o.declination) {
    return UsageError(io, "--declination-model",
                      "is for the magnetic declination: give --declination too");
  }

  ObservationTexts texts;
  texts.date = *o.date;
  texts.time = *o.time;
  TakeNow(o, settings, now, texts);
  static constexpr const char* kAngleOptions[3] = {"--lat", "--lon", "--ref"};
  for (std::size_t angle = 0; angle < o.angles.size(); ++angle) {
    if (!o.angles[angle]) continue;
    const auto parts = SplitAngleText(*o.angles[angle]);
    if (!parts) return UsageError(io, kAngleOptions[angle], "takes at most three parts, D:M:S");
    for (std::size_t i = 0; i < parts->size(); ++i) texts.edits[angle * 3 + i] = (*parts)[i];
  }
  texts.declination = o.declination;

  CoreState state;
  const ObservationResult result = Observe(texts, ObservationSource{}, state, settings);
  if (!result.ok) io.err.Write(DisplayText(result.message) + "\n");
  for (const Warning& warning : result.warnings) {
    io.err.Write(ProgramMessage("warning", DisplayText(warning.text)) + "\n");
  }
  std::string output;
  if (json) {
    AppendJsonLine(result, false, output, ColumnSetFor(settings));
  } else {
    // After a failure, the readings the window would show with it, if any.
    std::vector<std::string> lines = ReportLines(state, result, settings);
    for (std::string& line : lines) line = DisplayText(line);
    output = JoinReport(lines, "\n");
  }
  const int written = output.empty() ? kExitSuccess : WriteOut(io, output);
  if (written != kExitSuccess) return written;
  return result.ok ? kExitSuccess : kExitBadInput;
}

int Batch(const Options& o, const ModelSettings& settings, Io& io) {
  BatchFormat format = BatchFormat::kCsv;
  if (o.format == "jsonl") {
    format = BatchFormat::kJsonLines;
  } else if (o.format && *o.format != "csv") {
    return UsageError(io, "--format",
                      "'" + *o.format + "' is for one observation; --batch takes csv or jsonl");
  }
  if (*o.batch == "-") return RunBatch(io.in, io.out, io.err, format, "-", settings);
  std::string reason;
  const std::unique_ptr<DescriptorSource> file = DescriptorSource::OpenFile(*o.batch, reason);
  if (!file) {
    io.err.Write(
        ProgramMessage("--batch", "cannot read '" + DisplayText(*o.batch) + "': " + reason) + "\n");
    return kExitUsage;
  }
  return RunBatch(*file, io.out, io.err, format, *o.batch, settings);
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, ByteSource& in, ByteSink& out, ByteSink& err,
                   std::chrono::system_clock::time_point now) {
  Io io{in, out, err};
  CLI::App app{kDescription, std::string(kProgramName)};
  app.footer(Footer());
  Options options;
  const std::vector<CLI::Option*> observation = AddOptions(app, options);

  if (const std::optional<SettingsError> error = CheckArguments(app, observation, argc, argv)) {
    return UsageError(io, error->place, error->reason);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return WriteOut(io, app.help());
  } catch (const CLI::ParseError& error) {
    // The checks above leave the parser the options' own checks, whose messages begin with
    // the option; anything else is placed on the command line as a whole.
    return UsageError(io, "the command line", DisplayText(error.what()));
  }
  if (options.version) {
    return WriteOut(io, std::string(kProgramName) + " " + kProgramVersion + "\n");
  }
  if (const std::optional<SettingsError> error = CheckPlanOptions(options)) {
    return UsageError(io, error->place, error->reason);
  }
  ModelSettings settings;
  if (options.plan.plan) {
    // A plan is on the precise sun, at the altitude as seen unless --refraction none.
    settings.ephemeris = EphemerisKind::Precise;
    settings.precise.refraction = Refraction::Standard;
  }
  if (const std::optional<SettingsError> error = ReadSettings(options, settings)) {
    return UsageError(io, error->place, error->reason);
  }
  if (options.bom && (options.format == "json" || options.format == "jsonl")) {
    return UsageError(io, "--bom",
                      "is for csv and text output; JSON text begins without a byte order mark");
  }
  if (settings.ephemeris == EphemerisKind::Precise &&
      !ReadEarthOrientation(options, settings, io)) {
    return kExitUsage;
  }
  ByteOrderMarkSink marked(io.out);
  Io output{io.in, options.bom ? static_cast<ByteSink&>(marked) : io.out, io.err};
  if (options.plan.plan) {
    options.plan.target = options.target;
    return RunPlan({options.date, options.angles[0], options.angles[1], options.format},
                   options.plan, settings, output.out, output.err, now);
  }
  if (options.batch) return Batch(options, settings, output);
  return SingleObservation(options, settings, output, now);
}

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, std::chrono::system_clock::time_point now) {
  StreamSource source(in);
  StreamSink sink(out);
  StreamSink errors(err);
  return RunCommandLine(argc, argv, source, sink, errors, now);
}

}  // namespace azimira
