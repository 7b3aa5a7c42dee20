// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "date_time_text.h"
#include "worked_cases.h"

namespace azimira {
namespace {

struct CommandResult {
  int exitCode;
  std::string out;
  std::string err;
};

CommandResult RunCliAt(std::chrono::system_clock::time_point now,
                       std::vector<const char*> arguments, const std::string& input = "") {
  arguments.insert(arguments.begin(), "azimira-cli");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code =
      RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err, now);
  return {code, out.str(), err.str()};
}

CommandResult RunCli(std::vector<const char*> arguments, const std::string& input = "") {
  return RunCliAt(std::chrono::system_clock::now(), std::move(arguments), input);
}

// The arguments with each required option the case leaves out added.
std::vector<const char*> WithRequired(std::vector<const char*> arguments) {
  const std::pair<const char*, const char*> required[] = {
      {"--date", "2015-06-21"}, {"--time", "12:00:00"}, {"--lat", "35"}, {"--lon", "139"}};
  for (const auto& [option, value] : required) {
    bool given = false;
    for (const char* argument : arguments) {
      given = given || std::string_view(argument).starts_with(option);
    }
    if (!given) {
      arguments.push_back(option);
      arguments.push_back(value);
    }
  }
  return arguments;
}

// The command line of a worked case: its date, time, the three angles as d:m:s and the box.
std::vector<std::string> ArgumentsOf(const test_support::WorkedCase& c) {
  const auto angle = [&](std::size_t first) {
    return c.edits[first] + ":" + c.edits[first + 1] + ":" + c.edits[first + 2];
  };
  std::vector<std::string> arguments = {"--date", c.date,  "--time", c.time,  "--lat",
                                        angle(0), "--lon", angle(3), "--ref", angle(6)};
  if (c.declinationBox) arguments.push_back("--declination");
  return arguments;
}

TEST(SingleObservation, PrintsTheReportAsCopyBuildsIt) {
  const test_support::WorkedCase& c = test_support::WorkedCaseNamed("tokyo-noon");
  const std::vector<std::string> arguments = ArgumentsOf(c);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const CommandResult r = RunCli(pointers);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, c.Report("\n"));
  EXPECT_EQ(r.err,
            "azimira-cli: warning: the sun stands higher than 60° (altitude 77.21°), where the "
            "built-in ephemeris is less accurate\n");
}

TEST(Version, IsTheProjectsVersion) {
  const CommandResult r = RunCli({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "azimira-cli " AZIMIRA_PROJECT_VERSION "\n");
  EXPECT_EQ(r.err, "");
}

TEST(SingleObservation, MissingPartsAreEmptyFieldsAndStarFormKeepsItsText) {
  const CommandResult r = RunCli({"--date", "2015-06-21", "--time", "12:00:00", "--lat", "*35.5",
                                  "--lon", "139", "--ref=-10:30"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> report;
  for (std::string line; std::getline(lines, line);) report.push_back(line);
  ASSERT_EQ(report.size(), 8u);
  EXPECT_EQ(report[1], "測定時刻：12時0分0秒");
  EXPECT_EQ(report[2], "緯　度：35.5°");
  EXPECT_EQ(report[3], "経　度：139°0′0″");  // empty fields became "0"
  EXPECT_EQ(report[4], "基準点と太陽間の角度：-10°30′0″");
  EXPECT_EQ(r.err,
            "azimira-cli: warning: --ref: the minus sign covers only the degrees: -10:30:0 was "
            "read as -9.5°; for -10.5° write '*-10.5'\n"
            "azimira-cli: warning: the sun stands higher than 60° (altitude 77.54°), where the "
            "built-in ephemeris is less accurate\n");
}

// "now" is Japan's clock whatever the machine's zone; the precise sun takes it to the
// millisecond and the report shows it so, the built-in series in whole seconds as the window.
TEST(SingleObservation, NowIsJapansClockWhateverTheTimeZone) {
  // 2015-06-20 15:30:05.25 UTC is 2015-06-21 00:30:05.25 in Japan.
  const auto moment =
      std::chrono::system_clock::from_time_t(1434814205) + std::chrono::milliseconds(250);
  const struct {
    const char* name;
    std::vector<const char*> more;
    const char* lines;
  } rows[] = {
      {"built-in in whole seconds", {}, "測定年月日：2015年6月21日\n測定時刻：0時30分5秒"},
      {"precise to the millisecond",
       {"--ephemeris", "precise"},
       "測定年月日：2015年6月21日\n測定時刻：0時30分5.250秒"},
      {"the time alone, on a date given",
       {"--ephemeris", "precise", "--date", "2015-06-21"},
       "測定年月日：2015年6月21日\n測定時刻：0時30分5.250秒"},
  };
  for (const auto& row : rows) {
    std::vector<const char*> arguments = {"--time", "now", "--lat", "35", "--lon", "139"};
    arguments.insert(arguments.end(), row.more.begin(), row.more.end());
    if (row.more.size() < 3) arguments.insert(arguments.end(), {"--date", "now"});
    const CommandResult r = RunCliAt(moment, arguments);
    ASSERT_EQ(r.exitCode, 0) << row.name << ": " << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1)), row.lines) << row.name;
  }
  const CommandResult whole = RunCliAt(
      std::chrono::system_clock::from_time_t(1434814205),
      {"--date", "now", "--time", "now", "--lat", "35", "--lon", "139", "--ephemeris", "precise"});
  EXPECT_NE(whole.out.find("測定時刻：0時30分5.000秒\n"), std::string::npos) << whole.out;
}

// Below 5° the warning says so, whatever the ephemeris: by the altitude it reports.
TEST(SingleObservation, ALowSunIsWarnedOfInEveryEphemeris) {
  const struct {
    const char* name;
    std::vector<const char*> more;
    const char* err;
  } rows[] = {
      {"built-in", {}, "(altitude 0.48°)"},
      {"precise, refracted",
       {"--ephemeris", "precise", "--refraction", "standard"},
       "(altitude 0.16°)"},
  };
  for (const auto& row : rows) {
    std::vector<const char*> arguments = {"--date", "2015-06-21", "--time", "04:30:00",
                                          "--lat",  "35:40",      "--lon",  "139:45"};
    arguments.insert(arguments.end(), row.more.begin(), row.more.end());
    const CommandResult r = RunCli(arguments);
    EXPECT_EQ(r.exitCode, 0) << row.name;
    EXPECT_EQ(r.err, std::string("azimira-cli: warning: the sun stands lower than 5° ") + row.err +
                         ", where refraction is large and uncertain and the altitude may be "
                         "off by several minutes of arc\n")
        << row.name;
  }
}

TEST(SingleObservation, FractionalSecondsAreShownAsTyped) {
  const CommandResult whole = RunCli({"--date", "2015-06-21", "--time", "09:30:15", "--lat",
                                      "35:40", "--lon", "139:45", "--format", "json"});
  const CommandResult typed = RunCli({"--date", "2015-06-21", "--time", "09:30:15.000", "--lat",
                                      "35:40", "--lon", "139:45", "--format", "json"});
  EXPECT_EQ(whole.out, typed.out);  // the same moment, the same numbers
  const CommandResult r = RunCli(
      {"--date", "2015-06-21", "--time", "09:30:15.25", "--lat", "35:40", "--lon", "139:45"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("測定時刻：9時30分15.25秒\n"), std::string::npos) << r.out;
}

struct FailureCase {
  const char* name;
  std::vector<const char*> arguments;
  int exitCode;
  std::string err;           // the whole standard error, or "" to check only that it is one line
  bool fillRequired = true;  // add the required options the case leaves out
  std::string out = "";      // the report of the panels written before a fault
};

class CommandFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CommandFailure, ExitsWithOneLineOnStandardError) {
  const FailureCase& c = GetParam();
  const CommandResult r = RunCli(c.fillRequired ? WithRequired(c.arguments) : c.arguments);
  EXPECT_EQ(r.exitCode, c.exitCode);
  EXPECT_EQ(r.out, c.out);
  if (c.err.empty()) {
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  } else {
    EXPECT_EQ(r.err, c.err);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CommandFailure,
    testing::Values(
        FailureCase{"NotANumber",
                    {"--lat", "35:abc:0"},
                    1,
                    "azimira-cli: --lat: 'abc' は浮動小数点数ではありません\n"},
        FailureCase{"StarAlone",
                    {"--ref", "*"},
                    1,
                    "azimira-cli: --ref: '' は浮動小数点数ではありません\n"},
        FailureCase{"Overflow",
                    {"--lon", "1E499"},
                    1,
                    "azimira-cli: --lon: 浮動小数点数のオーバーフロー\n"},
        // A fault of the calculation names the option whose value caused it, and the report
        // shows the panels the window shows with the error.
        FailureCase{"OverflowInTheDeclination",
                    {"--lon", "*1e308", "--declination"},
                    1,
                    "azimira-cli: --lon: 浮動小数点数のオーバーフロー\n",
                    true,
                    "測定年月日：2015年6月21日\n測定時刻：12時0分0秒\n緯　度：35°0′0″\n"
                    "経　度：1e308°\n基準点と太陽間の角度：0°0′0″\n"
                    "基準点と真北間の角度：70°45′6.42″(70.7518)\n"
                    "太陽の方位角：70°45′6.42″(70.7518)\n太陽の高度：13°42′39.41″(13.7109)\n"
                    "磁気偏角：\n"},
        FailureCase{"ControlCharacterEscaped",
                    {"--lat", "35\x1B[2J"},
                    1,
                    "azimira-cli: --lat: '35\\x1B[2J' は浮動小数点数ではありません\n"},
        FailureCase{"NoOptions",
                    {},
                    2,
                    "azimira-cli: --lat, --lon, --date, --time: missing: --lat, --lon, --date "
                    "and --time are required, --ref defaults to 0; see --help\n",
                    false},
        FailureCase{"ForgottenLongitude",
                    {"--lat", "35", "--date", "now", "--time", "now"},
                    2,
                    "azimira-cli: --lon: missing: --lat, --lon, --date and --time are required, "
                    "--ref defaults to 0; see --help\n",
                    false},
        FailureCase{"BatchFormatForOne", {"--format", "jsonl"}, 2, ""},
        FailureCase{"BadFraction", {"--time", "12:00:00."}, 1, ""},
        FailureCase{"TenFractionDigits", {"--time", "12:00:00.1234567890"}, 1, ""},
        FailureCase{"NoSuchDay", {"--date", "2015-02-30"}, 1, ""},
        FailureCase{"LeapDayOfCentury", {"--date", "1900-02-29"}, 1, ""},
        FailureCase{"YearZero", {"--date", "0000-01-01"}, 1, ""},
        FailureCase{"AfterTheValidRange",
                    {"--date", "2100-03-01"},
                    1,
                    "azimira-cli: --date: invalid date '2100-03-01': expected YYYY-MM-DD, a real "
                    "calendar date from "
                    "1900-03-01 to 2100-02-28\n"},
        FailureCase{"ShortDate", {"--date", "2015-6-21"}, 1, ""},
        FailureCase{"SecondOutOfRange", {"--time", "12:00:60"}, 1, ""},
        FailureCase{
            "UnknownOption", {"--bogus"}, 2, "azimira-cli: --bogus: no such option; see --help\n"},
        FailureCase{"UnknownOptionWithItsValue",
                    {"--latitude", "35"},
                    2,
                    "azimira-cli: --latitude: unexpected arguments: --latitude 35; see --help\n"},
        FailureCase{
            "ArgumentsAfterDashesInTheirOrder",
            {"--date", "now", "--time", "now", "--lat", "1", "--lon", "1", "--", "--zone", "1"},
            2,
            "azimira-cli: --: unexpected arguments: -- --zone 1; see --help\n",
            false},
        FailureCase{"FlagWithAValue",
                    {"--declination=xyz"},
                    2,
                    "azimira-cli: --declination: takes no value; see --help\n"},
        FailureCase{"OptionWithoutItsValue",
                    {"--date", "now", "--time", "now", "--lat", "1", "--lon", "1", "--zone"},
                    2,
                    "azimira-cli: --zone: needs a value; see --help\n",
                    false},
        FailureCase{"EmptyValueAfterTheSign",
                    {"--zone="},
                    2,
                    "azimira-cli: --zone: needs a value; see --help\n"},
        FailureCase{"ValueForgottenBeforeTheNextOption",
                    {"--date", "now", "--time", "now", "--lat", "--lon", "139"},
                    2,
                    "azimira-cli: --lat: needs a value; see --help\n",
                    false},
        FailureCase{"OptionTwice",
                    {"--lat", "35", "--lat", "36"},
                    2,
                    "azimira-cli: --lat: is given more than once; see --help\n"},
        FailureCase{"UnknownFormat",
                    {"--format", "xml"},
                    2,
                    "azimira-cli: --format: 'xml' is not one of text, json, csv, jsonl; see "
                    "--help\n"},
        FailureCase{"IgrfWithoutTheDeclination",
                    {"--declination-model", "igrf14"},
                    2,
                    "azimira-cli: --declination-model: is for the magnetic declination: give "
                    "--declination too; see --help\n"},
        FailureCase{"FourAngleParts", {"--lat", "1:2:3:4"}, 2, ""},
        FailureCase{"BatchWithObservation",
                    {"--batch", "-", "--lat", "35"},
                    2,
                    "azimira-cli: --lat: is for one observation; a batch takes it from its "
                    "records; see --help\n",
                    false},
        FailureCase{"UnreadableFile",
                    {"--batch", "/nonexistent/rows.csv"},
                    2,
                    "azimira-cli: --batch: cannot read '/nonexistent/rows.csv': No such file or "
                    "directory\n",
                    false},
        FailureCase{"Directory",
                    {"--batch", "/"},
                    2,
                    "azimira-cli: --batch: cannot read '/': Is a directory\n",
                    false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(DateTimeText, AcceptsTheCalendarEdges) {
  EXPECT_TRUE(ParseDate("2000-02-29"));
  // The valid range's first and last days, and the days just outside it.
  EXPECT_TRUE(ParseDate("1900-03-01"));
  EXPECT_TRUE(ParseDate("2100-02-28"));
  EXPECT_FALSE(ParseDate("1900-02-28"));
  EXPECT_FALSE(ParseDate("2100-03-01"));
  EXPECT_FALSE(ParseDate("0001-01-01"));
  EXPECT_FALSE(ParseDate("9999-12-31"));
  EXPECT_TRUE(ParseTime("00:00:00"));
  EXPECT_TRUE(ParseTime("23:59:59"));
  EXPECT_FALSE(ParseDate("2015-13-01"));
  EXPECT_FALSE(ParseDate("2015-04-31"));
  EXPECT_FALSE(ParseDate("2015/06/21"));
  EXPECT_FALSE(ParseTime("12:60:00"));
  EXPECT_FALSE(ParseTime("+1:00:00"));
}

TEST(BatchOption, ReadsStandardInputForDash) {
  const CommandResult r = RunCli({"--batch", "-"},
                                 "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,"
                                 "ref_deg,ref_min,ref_sec,declination\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("status,message,", 0), 0u);
}

// --bom puts one UTF-8 byte order mark before the first byte of standard output, and none
// on standard error or where nothing is written.
TEST(ByteOrderMark, ComesOnceBeforeTheOutput) {
  const std::string header =
      "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
      "declination\n";
  const std::string rows = header + "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,1\n" +
                           "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,1\n";
  const CommandResult plain = RunCli({"--batch", "-"}, rows);
  const CommandResult marked = RunCli({"--batch", "-", "--bom"}, rows);
  EXPECT_EQ(marked.exitCode, plain.exitCode);
  EXPECT_EQ(marked.out, "\xEF\xBB\xBF" + plain.out);
  EXPECT_EQ(marked.err, plain.err);

  const CommandResult report = RunCli(WithRequired({"--bom"}));
  EXPECT_EQ(report.out, "\xEF\xBB\xBF" + RunCli(WithRequired({})).out);
  EXPECT_EQ(report.err.find("\xEF\xBB\xBF"), std::string::npos);

  // A refused observation writes nothing, so no mark either.
  const CommandResult refused = RunCli(WithRequired({"--bom", "--lat", "abc"}));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
}

TEST(ByteOrderMark, IsRefusedForJson) {
  for (std::vector<const char*> arguments :
       {WithRequired({"--bom", "--format", "json"}),
        std::vector<const char*>{"--batch", "-", "--bom", "--format", "jsonl"}}) {
    const CommandResult r = RunCli(arguments);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("azimira-cli: --bom: ", 0), 0u) << r.err;
  }
}

TEST(Help, NamesTheColumnsAndTheAccuracy) {
  const CommandResult r = RunCli({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  for (const char* needle :
       {"--batch", "--declination", "lat_deg", "true_north_deg", "11\" RMS", "47\"",
        "\".\" as the decimal separator", "Honshu", "a lone \".\" or \"-.\" reads as 0",
        "reads as E0", "-35:30 is -34.5 degrees", "clockwise from the sun to the reference point",
        "lat-minus", "below-horizon", "low-sun", "declination-region",
        "3 the\noutput could not be written", "--format jsonl", "in English whatever the locale"}) {
    EXPECT_NE(r.out.find(needle), std::string::npos) << needle;
  }
}

}  // namespace
}  // namespace azimira
