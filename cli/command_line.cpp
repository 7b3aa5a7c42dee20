#include "command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "batch.h"
#include "calculation_core.h"
#include "date_time_text.h"
#include "report.h"

namespace azimira {

namespace {

constexpr int kBadInput = 1;
constexpr int kUsageError = 2;

constexpr const char* kDescription =
    "azimira-cli: the angle between a reference point and true north from one observation of\n"
    "the sun, as the Azimira window computes it. Give the date and clock time (Japan Standard\n"
    "Time, UT + 9 h), the site's latitude and longitude and the horizontal angle turned\n"
    "clockwise from the sun to the reference point (positive; on a clockwise-graduated circle,\n"
    "reference reading minus sun reading); the result is the reference point's bearing\n"
    "clockwise from true north, and the sun's azimuth and its\n"
    "refraction-corrected altitude come from a built-in low-precision solar ephemeris, and on\n"
    "request an estimate of the magnetic declination for Japan. The report is printed as the\n"
    "window's Copy command builds it, one line each.\n";

constexpr const char* kFooter =
    "Angles: D[:M[:S]] gives the texts of the window's degrees, minutes and seconds fields;\n"
    "a missing part is an empty field (read as 0). A degrees text starting with \"*\" is a\n"
    "decimal number of degrees, e.g. --lat '*35.5'. Numbers: optional blanks and sign, digits\n"
    "with \".\" as the decimal separator, optional exponent E[sign]digits.\n"
    "Without --date and --time: today (local clock) at 12:00:00. Dates are real calendar\n"
    "dates from 1900-03-01 to 2100-02-28, where the day count holds.\n"
    "\n"
    "Batch: --batch FILE (\"-\" for standard input) reads UTF-8 CSV (RFC 4180 quoting; a byte\n"
    "order mark and CR LF line ends are accepted) with the header\n"
    "  date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n"
    "(each field column the raw text of one window field; declination 1 or 0) and writes CSV\n"
    "with the header\n"
    "  status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,\n"
    "  true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg\n"
    "one row per data row: status ok or error, the error message, the four readings as the\n"
    "window shows them, and the four unrounded values in degrees (empty where not computed).\n"
    "\n"
    "Exit status: 0 success; 1 a bad input (message on standard error) or, in a batch, any\n"
    "row in error; 2 a usage error, a wrong batch header or an unreadable file.\n"
    "\n"
    "Accuracy (measured against high-precision ephemerides, 1950-2050): the sun's azimuth,\n"
    "and so the true-north angle, is within 11\" RMS, 20\" for 95 % and 47\" at most in Japan\n"
    "with the sun at most 60 degrees high; higher suns are worse (the azimuth is\n"
    "ill-conditioned near the zenith). The magnetic declination estimate is a fixed\n"
    "polynomial that matches the field of about the year 2000 and ignores the date: by 2025\n"
    "it reads about 1 degree too small in Honshu.\n";

int SingleObservation(const std::optional<std::string>& dateText,
                      const std::optional<std::string>& timeText,
                      const std::array<std::optional<std::string>, 3>& angleTexts, bool declination,
                      std::ostream& out, std::ostream& err) {
  CoreState state;
  ResetEntries(state);
  state.date = TodayLocal();
  state.time = ClockTime{12, 0, 0};

  if (dateText) {
    const auto date = ParseDate(*dateText);
    if (!date) {
      err << BadDateMessage(*dateText) << "\n";
      return kBadInput;
    }
    state.date = *date;
  }
  if (timeText) {
    const auto time = ParseTime(*timeText);
    if (!time) {
      err << BadTimeMessage(*timeText) << "\n";
      return kBadInput;
    }
    state.time = *time;
  }

  static constexpr const char* kOptionNames[3] = {"--lat", "--lon", "--ref"};
  for (std::size_t angle = 0; angle < angleTexts.size(); ++angle) {
    if (!angleTexts[angle]) continue;
    const auto parts = SplitAngleText(*angleTexts[angle]);
    if (!parts) {
      err << "azimira-cli: " << kOptionNames[angle]
          << " takes at most three parts, D:M:S; see --help\n";
      return kUsageError;
    }
    for (std::size_t i = 0; i < parts->size(); ++i) state.edits[angle * 3 + i] = (*parts)[i];
  }
  state.declinationBox = declination;

  const CalculationOutcome outcome = Calculate(state, ".");
  if (outcome.error) {
    err << *outcome.error << "\n";
    return kBadInput;
  }
  out << JoinReport(BuildReport(state), "\n");
  out.flush();
  return out ? 0 : kUsageError;
}

int Batch(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err) {
  if (path == "-") return RunBatch(in, out, err);
  // The path arrives as UTF-8; a u8 path is opened by its wide name on Windows.
  std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
  if (!file.is_open()) {
    err << "azimira-cli: cannot open '" << path << "': " << std::strerror(errno) << "\n";
    return kUsageError;
  }
  return RunBatch(file, out, err);
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  CLI::App app{kDescription, "azimira-cli"};
  app.footer(kFooter);

  std::optional<std::string> date;
  std::optional<std::string> time;
  std::array<std::optional<std::string>, 3> angles;
  bool declination = false;
  std::optional<std::string> batch;

  auto* dateOption =
      app.add_option("--date", date, "observation date, YYYY-MM-DD (default: today, local clock)")
          ->type_name("YYYY-MM-DD");
  auto* timeOption = app.add_option("--time", time, "clock time, JST, HH:MM:SS (default: 12:00:00)")
                         ->type_name("HH:MM:SS");
  auto* latOption =
      app.add_option("--lat", angles[0], "site latitude, north positive")->type_name("D[:M[:S]]");
  auto* lonOption =
      app.add_option("--lon", angles[1], "site longitude, east positive")->type_name("D[:M[:S]]");
  auto* refOption = app.add_option("--ref", angles[2],
                                   "horizontal angle turned clockwise from the sun to the "
                                   "reference point (positive)")
                        ->type_name("D[:M[:S]]");
  auto* declinationOption =
      app.add_flag("--declination", declination, "also estimate the magnetic declination");
  app.add_option("--batch", batch, "calculate every row of a CSV file (\"-\": standard input)")
      ->type_name("FILE")
      ->excludes(dateOption)
      ->excludes(timeOption)
      ->excludes(latOption)
      ->excludes(lonOption)
      ->excludes(refOption)
      ->excludes(declinationOption);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, out, err);
  } catch (const CLI::ParseError& error) {
    err << "azimira-cli: " << error.what() << "; see --help\n";
    return kUsageError;
  }

  if (batch) return Batch(*batch, in, out, err);
  return SingleObservation(date, time, angles, declination, out, err);
}

}  // namespace azimira
