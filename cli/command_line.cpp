// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "azimira_version.h"
#include "batch.h"
#include "calculation_core.h"
#include "date_time_text.h"
#include "display_text.h"
#include "exit_status.h"
#include "observation.h"
#include "report.h"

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
    "whatever the machine's time zone. Dates are real calendar dates from 1900-03-01 to\n"
    "2100-02-28, where the day count holds; times HH:MM:SS, optionally with a fraction of\n"
    "the second (09:30:15.25, 1 to 9 digits), which the report shows as typed.\n"
    "\n"
    "Batch: --batch FILE (\"-\" for standard input) reads UTF-8 CSV with the header\n"
    "  date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n"
    "(each field column the raw text of one window field; declination 1 or 0). One line is\n"
    "one record: RFC 4180 quoting within the line (a field that begins with a quote ends at\n"
    "the next lone quote, \"\" standing for a quote, and must be followed by a comma or the\n"
    "line end); LF, CR LF or CR line ends; a byte order mark is skipped; blank lines are\n"
    "skipped. A line with a quote left open, text after a closing quote, more than 65536\n"
    "bytes or not 12 fields gives an error row, and the next line is read as its own record.\n"
    "The output has one row per record, in order: with --format csv (the default) the header\n"
    "  status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,\n"
    "  true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes\n"
    "then status ok or error, the error message, the four readings as the window shows them,\n"
    "the four unrounded values in degrees (empty where not computed) and the notes; with\n"
    "--format jsonl one JSON object a line with these keys after \"line\" (the record's\n"
    "line number). From a pipe or a terminal each row is written as soon as its line is read.\n"
    "\n"
    "--format json (one observation): one JSON object with the batch columns as keys; the\n"
    "readings and the message are texts (\"\" when not computed), the *_deg values numbers\n"
    "(null when not computed), notes an array of codes.\n"
    "\n"
    "Warnings never change a result. With one observation they go to standard error as\n"
    "\"azimira-cli: warning: ...\"; in a batch the notes column holds their codes, separated\n"
    "by \";\":\n"
    "  lat-minus, lon-minus, ref-minus  negative degrees with minutes or seconds added\n"
    "  lat-star, lon-star, ref-star     minutes or seconds ignored after a \"*\" degrees text\n"
    "  lat-range, lon-range             latitude beyond +-90 or longitude beyond +-180 "
    "degrees\n"
    "  below-horizon                    the sun is below the horizon\n"
    "  high-sun                         the sun is higher than 60 degrees (less accurate)\n"
    "  declination-region               declination asked for a site outside about 24-46 N,\n"
    "                                   122-146 E, the region the estimate was made for\n"
    "\n"
    "Messages: the program's own are in English whatever the locale, as\n"
    "\"azimira-cli: PLACE: REASON\" (PLACE an option, or \"line N\" and the column in a\n"
    "batch, or \"line N, option --height\" for a value of the command line);\n"
    "the calculation's own messages are in Japanese, as the window shows them. Control\n"
    "characters and bytes that are not UTF-8 in echoed input are shown as \\xHH.\n"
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
    "  --declination-model igrf14  IGRF-14 for the date (degree 13, WGS84, height 0), west\n"
    "    positive like the estimate; notes igrf-predicted past 2020.0 (the last definitive\n"
    "    epoch) and igrf-outside-years outside 1900-2030.\n"
    "  --zone N  JGD2011 plane rectangular zone I-XIX: X north and Y east in metres, the\n"
    "    convergence gamma, 真北方向角 = -gamma and the\n"
    "    reference point's grid bearing N + (-gamma).\n"
    "With any of these options the output names the models: JSON keys and batch columns\n"
    "ephemeris, declination_model and earth_orientation after notes (how UT1 and the pole\n"
    "were taken: \"IERS finals2000A 2026-08-13 observed\" or \"... predicted\", \"none: ...\"\n"
    "outside the table, \"--dut1, polar motion ...\"), and with a zone grid_convergence_deg,\n"
    "true_north_direction_deg, reference_grid_bearing_deg, x_north_m, y_east_m; the text\n"
    "report gets a line for each. A batch may add the input columns dut1 and zone (either\n"
    "or both, any order) after declination: a record's own values, empty for the command\n"
    "line's.\n"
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

// What the command line asked for.
struct Options {
  std::optional<std::string> date;
  std::optional<std::string> time;
  std::array<std::optional<std::string>, 3> angles;  // --lat, --lon, --ref
  bool declination = false;
  std::optional<std::string> batch;
  std::optional<std::string> format;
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
};

// The options, one table: each observation option is excluded from --batch.
void AddOptions(CLI::App& app, Options& o) {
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
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "json", "csv", "jsonl"}));
  app.add_flag("--version", o.version, "print the program's version");
  app.add_option("--ephemeris", o.ephemeris,
                 "the sun's position: builtin (default, the window's) or precise (ERFA)")
      ->type_name("NAME")
      ->check(CLI::IsMember({"builtin", "precise"}));
  app.add_option("--dut1", o.dut1,
                 "UT1 - UTC, seconds (precise; default: from the Earth orientation table)")
      ->type_name("SECONDS");
  app.add_option("--earth-orientation", o.earthOrientation,
                 "a newer IERS table of UT1 - UTC and polar motion (finals2000A.all, finals.all "
                 "or finals2000A.data) in place of the built-in one (precise)")
      ->type_name("FILE");
  app.add_option("--height", o.height,
                 "site height above the ellipsoid, -1000 to 10000 (precise; default 0)")
      ->type_name("METRES");
  app.add_option("--refraction", o.refraction,
                 "refraction of the precise altitude: none (default) or standard")
      ->type_name("NAME")
      ->check(CLI::IsMember({"none", "standard"}));
  app.add_option("--pressure", o.pressure, "air pressure for standard refraction (default 1013.25)")
      ->type_name("HPA");
  app.add_option("--temperature", o.temperature,
                 "air temperature for standard refraction (default 15)")
      ->type_name("C");
  app.add_option("--declination-model", o.declinationModel,
                 "magnetic declination: estimate (default, the window's) or igrf14 (for the "
                 "date)")
      ->type_name("NAME")
      ->check(CLI::IsMember({"estimate", "igrf14"}));
  app.add_option("--zone", o.zone,
                 "plane rectangular zone 1 to 19 (JGD2011): grid position, 真北方向角 and the "
                 "reference point's grid bearing")
      ->type_name("1..19");
}

// The model options into settings; a usage error's place and reason otherwise.
struct SettingsError {
  std::string place;
  std::string reason;
};

std::optional<SettingsError> ReadSettings(const Options& o, ModelSettings& settings) {
  const auto number = [](const std::optional<std::string>& text, double& value) {
    if (!text) return true;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    return !text->empty() && ec == std::errc() && ptr == end && std::isfinite(value);
  };
  settings.named = o.ephemeris || o.dut1 || o.earthOrientation || o.height || o.refraction ||
                   o.pressure || o.temperature || o.declinationModel || o.zone;
  if (o.ephemeris == "precise") settings.ephemeris = EphemerisKind::Precise;
  if (o.refraction == "standard") settings.precise.refraction = Refraction::Standard;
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

int WriteOut(Io& io, const std::string& text) {
  if (io.out.Write(text)) return kExitSuccess;
  io.err.Write(ProgramMessage("", "cannot write the output: " + io.out.failureReason()) + "\n");
  return kExitWriteFailure;
}

int UsageError(Io& io, std::string_view place, const std::string& reason) {
  io.err.Write(ProgramMessage(place, reason + "; see --help") + "\n");
  return kExitUsage;
}

int SingleObservation(const Options& o, const ModelSettings& settings, Io& io, std::time_t now) {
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

  ObservationTexts texts;
  const JapanClock clock = JapanClockAt(now);
  if (*o.date == "now") {
    const CalendarDate& d = clock.date;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    texts.date = buffer;
  } else {
    texts.date = *o.date;
  }
  if (*o.time == "now") {
    const ClockTime& t = clock.time;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    texts.time = buffer;
  } else {
    texts.time = *o.time;
  }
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
  if (!result.ok) io.err.Write(DisplayText(result.errorLine) + "\n");
  for (const Warning& warning : result.warnings) {
    io.err.Write(ProgramMessage("warning", DisplayText(warning.text)) + "\n");
  }
  std::string output;
  if (json) {
    AppendJsonLine(result, false, output, ColumnSetFor(settings));
  } else if (result.ok) {
    std::vector<std::string> lines = BuildReport(state);
    for (std::string& line : ModelReportLines(result, settings)) lines.push_back(std::move(line));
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
                   std::time_t now) {
  Io io{in, out, err};
  CLI::App app{kDescription, std::string(kProgramName)};
  app.footer(kFooter);
  Options options;
  AddOptions(app, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return WriteOut(io, app.help());
  } catch (const CLI::ParseError& error) {
    return UsageError(io, "", DisplayText(error.what()));
  }
  if (options.version) {
    return WriteOut(io, std::string(kProgramName) + " " + kProgramVersion + "\n");
  }
  ModelSettings settings;
  if (const std::optional<SettingsError> error = ReadSettings(options, settings)) {
    return UsageError(io, error->place, error->reason);
  }
  if (settings.ephemeris == EphemerisKind::Precise &&
      !ReadEarthOrientation(options, settings, io)) {
    return kExitUsage;
  }
  if (options.batch) return Batch(options, settings, io);
  return SingleObservation(options, settings, io, now);
}

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, std::time_t now) {
  StreamSource source(in);
  StreamSink sink(out);
  StreamSink errors(err);
  return RunCommandLine(argc, argv, source, sink, errors, now);
}

}  // namespace azimira
