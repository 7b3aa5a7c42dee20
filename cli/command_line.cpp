#include "command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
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
    "below 500, so at most 4999: a longer exponent is not a number), then optional blanks.\n"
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
    "\"azimira-cli: PLACE: REASON\" (PLACE an option, or \"line N\" and the column in a "
    "batch);\n"
    "the calculation's own messages are in Japanese, as the window shows them. Control\n"
    "characters and bytes that are not UTF-8 in echoed input are shown as \\xHH.\n"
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
}

struct Io {
  ByteSource& in;
  ByteSink& out;
  ByteSink& err;
};

int WriteOut(Io& io, const std::string& text) {
  if (io.out.Write(text)) return kExitSuccess;
  io.err.Write(ProgramMessage("", "cannot write the output: " + io.out.failureReason()) + "\n");
  return kExitWriteFailure;
}

int UsageError(Io& io, std::string_view place, const std::string& reason) {
  io.err.Write(ProgramMessage(place, reason + "; see --help") + "\n");
  return kExitUsage;
}

int SingleObservation(const Options& o, Io& io, std::time_t now) {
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
  const ObservationResult result = Observe(texts, ObservationSource{}, state);
  if (!result.ok) io.err.Write(DisplayText(result.errorLine) + "\n");
  for (const Warning& warning : result.warnings) {
    io.err.Write(ProgramMessage("warning", DisplayText(warning.text)) + "\n");
  }
  std::string output;
  if (json) {
    AppendJsonLine(result, false, output);
  } else if (result.ok) {
    std::vector<std::string> lines = BuildReport(state);
    for (std::string& line : lines) line = DisplayText(line);
    output = JoinReport(lines, "\n");
  }
  const int written = output.empty() ? kExitSuccess : WriteOut(io, output);
  if (written != kExitSuccess) return written;
  return result.ok ? kExitSuccess : kExitBadInput;
}

int Batch(const Options& o, Io& io) {
  BatchFormat format = BatchFormat::kCsv;
  if (o.format == "jsonl") {
    format = BatchFormat::kJsonLines;
  } else if (o.format && *o.format != "csv") {
    return UsageError(io, "--format",
                      "'" + *o.format + "' is for one observation; --batch takes csv or jsonl");
  }
  if (*o.batch == "-") return RunBatch(io.in, io.out, io.err, format, "-");
  std::string reason;
  const std::unique_ptr<DescriptorSource> file = DescriptorSource::OpenFile(*o.batch, reason);
  if (!file) {
    io.err.Write(
        ProgramMessage("--batch", "cannot read '" + DisplayText(*o.batch) + "': " + reason) + "\n");
    return kExitUsage;
  }
  return RunBatch(*file, io.out, io.err, format, *o.batch);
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
  if (options.batch) return Batch(options, io);
  return SingleObservation(options, io, now);
}

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err, std::time_t now) {
  StreamSource source(in);
  StreamSink sink(out);
  StreamSink errors(err);
  return RunCommandLine(argc, argv, source, sink, errors, now);
}

}  // namespace azimira
