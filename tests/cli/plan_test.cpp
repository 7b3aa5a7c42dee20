// SPDX-License-Identifier: MIT
// azimira-cli --plan on in-memory streams: its columns, its rows from sunrise to sunset, the
// budget's options and the same refusals as one observation.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace azimira {
namespace {

struct CommandResult {
  int exitCode;
  std::string out;
  std::string err;
};

CommandResult RunCli(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "azimira-cli");
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out,
                                  err, std::chrono::system_clock::now());
  return {code, out.str(), err.str()};
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) fields.push_back(cell);
    rows.push_back(fields);
  }
  return rows;
}

// Tsukuba, 2025-11-12: sunrise 06:13:03 and sunset 16:34:06 JST.
const std::vector<const char*> kTsukuba = {"--plan",  "--date", "2025-11-12", "--lat",
                                           "36.1056", "--lon",  "140.087"};

std::vector<const char*> Tsukuba(std::vector<const char*> more = {}) {
  std::vector<const char*> arguments = kTsukuba;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(Plan, RunsFromSunriseToSunsetWithTheSharesOfSigmaPair) {
  const CommandResult r = RunCli(Tsukuba());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto rows = CsvRows(r.out);
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "time,azimuth_deg,altitude_deg,azimuth_rate_arcsec_per_s,sigma_pair_arcsec,"
            "sigma_time_arcsec,sigma_pointing_arcsec,sigma_level_arcsec,sigma_position_arcsec,"
            "recommended");
  EXPECT_EQ(rows[1][0], "06:20:00");
  EXPECT_EQ(rows.back()[0], "16:30:00");
  EXPECT_EQ(rows.size(), 1u + 62u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 10u) << i;
    const double pair = std::stod(rows[i][4]);
    double sum = 0;
    for (int share = 5; share <= 8; ++share) sum += std::pow(std::stod(rows[i][share]), 2);
    // The shares are rounded to 0.01″ each.
    EXPECT_NEAR(std::sqrt(sum), pair, 0.015) << rows[i][0];
    const bool high = std::stod(rows[i][2]) >= 10;
    EXPECT_EQ(rows[i][9], high && pair <= 10 ? "yes" : "no") << rows[i][0];
  }
}

// Polaris's night: from dusk (17:01) to dawn (05:47 the next morning) on the steps of the
// clock, the times after midnight on the next day's clock; 2″ on the star by default; a
// --from or --to before noon is the next morning's.
TEST(Plan, PolarisRunsFromDuskToDawn) {
  const CommandResult r = RunCli(Tsukuba({"--target", "polaris", "--step", "60"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 1u + 12u);
  EXPECT_EQ(rows[1][0], "18:00:00");
  EXPECT_EQ(rows[7][0], "00:00:00");
  EXPECT_EQ(rows.back()[0], "05:00:00");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double h = std::stod(rows[i][2]) * 3.14159265358979 / 180;
    // (2″/cos h, 2″) averaged over the two faces.
    EXPECT_NEAR(std::stod(rows[i][6]), std::hypot(2 / std::cos(h), 2) / std::sqrt(2.0), 0.006);
    EXPECT_EQ(rows[i][9], "yes") << rows[i][0];
  }
  const CommandResult span =
      RunCli(Tsukuba({"--target", "polaris", "--from", "23:30", "--to", "00:30", "--step", "30"}));
  ASSERT_EQ(span.exitCode, 0) << span.err;
  const auto spanRows = CsvRows(span.out);
  ASSERT_EQ(spanRows.size(), 4u);
  EXPECT_EQ(spanRows[3][0], "00:30:00");
  const CommandResult backwards =
      RunCli(Tsukuba({"--target", "polaris", "--from", "01:00", "--to", "23:00"}));
  EXPECT_EQ(backwards.exitCode, 2);
  EXPECT_EQ(backwards.err, "azimira-cli: --to: '23:00' is before --from 01:00; see --help\n");
  // Where the sun never sets to -6°, a night's plan needs its span.
  const CommandResult white = RunCli({"--plan", "--date", "2025-06-21", "--lat", "69.65", "--lon",
                                      "18.96", "--target", "polaris"});
  EXPECT_EQ(white.exitCode, 1);
  EXPECT_EQ(white.err,
            "azimira-cli: --date: the sun does not go down to -6° in the night of 2025-06-21 at "
            "this site; give --from and --to\n");
}

TEST(Plan, JsonHasTheColumnsAsKeysOneObjectALine) {
  const CommandResult csv = RunCli(Tsukuba({"--from", "09:00", "--to", "09:30", "--step", "15"}));
  const CommandResult json =
      RunCli(Tsukuba({"--from", "09:00", "--to", "09:30", "--step", "15", "--format", "json"}));
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto rows = CsvRows(csv.out);
  ASSERT_EQ(rows.size(), 4u);
  std::istringstream lines(json.out);
  std::string line;
  std::size_t row = 1;
  while (std::getline(lines, line)) {
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
    std::size_t column = 0;
    for (const auto& [key, value] : object.items()) {
      EXPECT_EQ(key, rows[0][column]);
      if (value.is_string()) {
        EXPECT_EQ(value.get<std::string>(), rows[row][column]) << key;
      } else {
        EXPECT_EQ(value.get<double>(), std::stod(rows[row][column])) << key;
      }
      ++column;
    }
    EXPECT_EQ(column, 10u);
    ++row;
  }
  EXPECT_EQ(row, 4u);
  EXPECT_EQ(rows[1][0], "09:00:00");
  EXPECT_EQ(rows[3][0], "09:30:00");
}

// Each uncertainty reaches its own share: with all but one set to zero, σ_pair is that share.
TEST(Plan, EachUncertaintyMovesItsOwnShare) {
  const CommandResult r =
      RunCli(Tsukuba({"--from", "09:00", "--to", "09:00", "--sigma-time", "0", "--sigma-pointing",
                      "0", "--sigma-reference", "0", "--sigma-position", "0", "--sigma-level", "10",
                      "--threshold", "4"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 2u);
  const double altitude = std::stod(rows[1][2]);
  // 10″ tan h, the whole of σ_pair, with nothing averaged.
  EXPECT_NEAR(std::stod(rows[1][7]), 10 * std::tan(altitude * 3.14159265358979 / 180), 0.006);
  EXPECT_EQ(rows[1][4], rows[1][7]);
  EXPECT_EQ(rows[1][5], "0");
  EXPECT_EQ(rows[1][6], "0");
  EXPECT_EQ(rows[1][8], "0");
  // 10 tan 26.4° = 4.96″ lies above a threshold of 4″, though the sun is high enough.
  EXPECT_EQ(rows[1][9], "no");
}

TEST(Plan, RefusesAsOneObservationDoes) {
  struct Row {
    const char* name;
    std::vector<const char*> arguments;
    int exitCode;
    const char* err;
  };
  const Row rows[] = {
      {"a date that is not one",
       {"--plan", "--date", "2025-02-30", "--lat", "36", "--lon", "140"},
       1,
       "azimira-cli: --date: invalid date '2025-02-30': expected YYYY-MM-DD, a real calendar date "
       "from 1900-03-01 to 2100-02-28\n"},
      {"a latitude off the Earth",
       {"--plan", "--date", "2025-11-12", "--lat", "95", "--lon", "140"},
       1,
       "azimira-cli: --lat: latitude is not -90 to 90 degrees\n"},
      {"a height beyond the station's limits",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--height", "20000"},
       1,
       "azimira-cli: --height: height is not -1000 to 10000 metres\n"},
      {"no longitude",
       {"--plan", "--date", "2025-11-12", "--lat", "36"},
       2,
       "azimira-cli: --lon: missing: --plan needs --date, --lat and --lon; see --help\n"},
      {"a time of one observation",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--time", "09:00:00"},
       2,
       "azimira-cli: --time: is for one observation; a plan takes --from and --to; see --help\n"},
      {"a plan's option without --plan",
       {"--date", "2025-11-12", "--time", "09:00:00", "--lat", "36", "--lon", "140", "--step", "5"},
       2,
       "azimira-cli: --step: is for --plan; see --help\n"},
      {"a step of nothing",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--step", "0"},
       2,
       "azimira-cli: --step: '0' is not a number of minutes from 0.1 to 1440; see --help\n"},
      {"a span backwards",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--from", "10:00", "--to",
        "09:00"},
       2,
       "azimira-cli: --to: '09:00' is before --from 10:00; see --help\n"},
      {"an hour past the day",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--to", "24:01"},
       2,
       "azimira-cli: --to: '24:01' is not a clock time HH:MM or HH:MM:SS from 00:00 to 24:00; "
       "see --help\n"},
      {"a negative uncertainty",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--sigma-level", "-1"},
       2,
       "azimira-cli: --sigma-level: '-1' is not a number of arc seconds from 0 to 3600; see "
       "--help\n"},
      // Beyond a minute of timing the budget means nothing, and at 1e308 its cells were left
      // empty (not a number).
      {"an uncertainty past all reason",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--sigma-time", "1e308"},
       2,
       "azimira-cli: --sigma-time: '1e308' is not a number of seconds from 0 to 60; see "
       "--help\n"},
      // A span whose other end is left to the sun, and that holds no row: once a header alone,
      // with success.
      {"a start after sunset", Tsukuba({"--from", "17:00"}), 1,
       "azimira-cli: --from: '17:00' is after sunset at 16:34:06; give --to too\n"},
      {"an end before sunrise", Tsukuba({"--to", "05:00"}), 1,
       "azimira-cli: --to: '05:00' is before sunrise at 06:13:03; give --from too\n"},
      {"a start after Polaris's dawn", Tsukuba({"--target", "polaris", "--from", "06:00"}), 1,
       "azimira-cli: --from: '06:00' is after dawn at 05:46:51; give --to too\n"},
      {"a step longer than the daylight", Tsukuba({"--step", "1000"}), 1,
       "azimira-cli: --step: no multiple of 1000 minutes after midnight lies from sunrise at "
       "06:13:03 to sunset at 16:34:06; take a shorter step or give --from\n"},
      {"a target not planned for",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--target", "moon"},
       2,
       "azimira-cli: --target: 'moon' is not one of sun, polaris; see --help\n"},
      {"a batch format",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--format", "jsonl"},
       2,
       "azimira-cli: --format: 'jsonl' is not for --plan, which takes csv or json; see --help\n"},
      {"the built-in sun",
       {"--plan", "--date", "2025-11-12", "--lat", "36", "--lon", "140", "--ephemeris", "builtin"},
       2,
       "azimira-cli: --ephemeris: 'builtin' is not for --plan, which takes the precise sun; see "
       "--help\n"},
      {"the polar night",
       {"--plan", "--date", "2025-12-21", "--lat", "80", "--lon", "15"},
       1,
       "azimira-cli: --date: the sun does not rise on 2025-12-21 at this site; give --from and "
       "--to\n"},
      {"the polar night with one end given",
       {"--plan", "--date", "2025-12-21", "--lat", "80", "--lon", "15", "--from", "10:00"},
       1,
       "azimira-cli: --date: the sun does not rise on 2025-12-21 at this site; give --from and "
       "--to\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandResult r = RunCli(row.arguments);
    EXPECT_EQ(r.exitCode, row.exitCode);
    EXPECT_EQ(r.err, row.err);
    EXPECT_EQ(r.out, "");
  }
}

// The midnight sun's day ends at 24:00:00, as --to writes it, not at the 00:00:00 of its start;
// a night's midnight is the next day's 00:00:00.
TEST(Plan, WritesTheEndOfTheDayAs2400) {
  const CommandResult day =
      RunCli({"--plan", "--date", "2025-06-21", "--lat", "80", "--lon", "15", "--step", "360"});
  ASSERT_EQ(day.exitCode, 0) << day.err;
  const auto rows = CsvRows(day.out);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1][0], "00:00:00");
  EXPECT_EQ(rows[5][0], "24:00:00");
  const CommandResult night = RunCli(
      Tsukuba({"--target", "polaris", "--from", "24:00", "--to", "24:00", "--format", "json"}));
  ASSERT_EQ(night.exitCode, 0) << night.err;
  EXPECT_EQ(nlohmann::json::parse(night.out)["time"], "00:00:00");
}

// Polaris crossing north at Tsukuba: an azimuth of 2e-6° is written in fixed decimals, and one
// of 359.9999997° that rounds to 360 is 0, within the circle.
TEST(Plan, WritesTheAzimuthInFixedDecimalsWithinTheCircle) {
  const struct {
    const char* longitude;
    const char* time;
    const char* azimuth;
  } cases[] = {
      {"140.087", "23:19:05", "0.000002"},
      {"*140.0830", "23:19:06", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    const CommandResult r =
        RunCli({"--plan", "--date", "2025-11-12", "--lat", "36.1056", "--lon", c.longitude,
                "--target", "polaris", "--from", c.time, "--to", c.time});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = CsvRows(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], c.azimuth);
  }
}

// --date now: the day on Japan's clock; for Polaris before noon the night under way, which
// began the evening before (02:00 JST on 2025-11-13 plans the night of the 12th).
TEST(Plan, TakesTheDateNowAsTheNightUnderWay) {
  const auto run = [](std::vector<const char*> arguments, int day, int hour) {
    arguments.insert(arguments.begin(), "azimira-cli");
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // 2025-11-`day` `hour`:00 JST.
    const std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2025} / 11 / day} + std::chrono::hours{hour - 9};
    const int code =
        RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err, now);
    return CommandResult{code, out.str(), err.str()};
  };
  const std::vector<const char*> nowAt = {"--plan", "--date",  "now",    "--lat", "36.1056",
                                          "--lon",  "140.087", "--step", "60"};
  std::vector<const char*> star = nowAt;
  star.insert(star.end(), {"--target", "polaris"});
  const CommandResult evening = RunCli(Tsukuba({"--step", "60", "--target", "polaris"}));
  ASSERT_EQ(evening.exitCode, 0) << evening.err;
  EXPECT_EQ(run(star, 13, 2).out, evening.out);
  EXPECT_EQ(run(star, 12, 20).out, evening.out);
  // The sun's day is the clock's, morning or afternoon.
  const CommandResult day = RunCli(Tsukuba({"--step", "60"}));
  EXPECT_EQ(run(nowAt, 12, 2).out, day.out);
}

// The entries are read as the window reads them, with its warnings; the sun's place at noon,
// which an observation would be warned of, is no part of a plan.
TEST(Plan, WarnsOfTheEntriesAsOneObservationDoes) {
  const CommandResult r = RunCli({"--plan", "--date", "2025-06-21", "--lat", "-33:52", "--lon",
                                  "151:12", "--from", "10:00", "--to", "10:00"});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("azimira-cli: warning: "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("60°"), std::string::npos) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 2u);
  // A winter morning south of the equator: the sun in the north-east, its azimuth falling
  // towards north.
  EXPECT_GT(std::stod(rows[1][1]), 0);
  EXPECT_LT(std::stod(rows[1][1]), 90);
  EXPECT_LT(std::stod(rows[1][3]), 0);
}

// A plan with no recommended row says why on the error stream, and still prints its rows; a
// plan with one says nothing.
TEST(Plan, SaysWhyNoRowIsRecommended) {
  const struct {
    const char* name;
    std::vector<const char*> arguments;
    const char* warning;  // nullptr: none
  } cases[] = {
      {"a day with recommended rows", Tsukuba(), nullptr},
      {"Polaris below a southern horizon",
       {"--plan", "--date", "2025-06-21", "--lat", "-35", "--lon", "139", "--target", "polaris"},
       "azimira-cli: warning: no row is recommended: Polaris stands at most -34.4° high, below "
       "the 10° a row needs\n"},
      {"the sun only just risen", Tsukuba({"--from", "06:20", "--to", "06:40"}),
       "azimira-cli: warning: no row is recommended: the sun stands at most 4.3° high, below "
       "the 10° a row needs\n"},
      {"a threshold no row meets", Tsukuba({"--threshold", "1"}),
       "azimira-cli: warning: no row is recommended: no row's sigma_pair is at most the "
       "threshold of 1 arc seconds (--threshold)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandResult r = RunCli(c.arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, c.warning ? c.warning : "");
    EXPECT_GT(CsvRows(r.out).size(), 1u);
  }
}

}  // namespace
}  // namespace azimira
