#include "command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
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

CommandResult RunCli(std::vector<const char*> arguments, const std::string& input = "") {
  arguments.insert(arguments.begin(), "azimira-cli");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code =
      RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
  return {code, out.str(), err.str()};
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
  EXPECT_EQ(r.err, "");
}

TEST(SingleObservation, MissingPartsAreEmptyFieldsAndStarFormKeepsItsText) {
  const CommandResult r =
      RunCli({"--date", "2015-06-21", "--lat", "*35.5", "--lon", "139", "--ref=-10:30"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> report;
  for (std::string line; std::getline(lines, line);) report.push_back(line);
  ASSERT_EQ(report.size(), 8u);
  EXPECT_EQ(report[1], "測定時刻：12時0分0秒");  // the reset's clock time
  EXPECT_EQ(report[2], "緯　度：35.5°");
  EXPECT_EQ(report[3], "経　度：139°0′0″");  // empty fields became "0"
  EXPECT_EQ(report[4], "基準点と太陽間の角度：-10°30′0″");
}

TEST(SingleObservation, DefaultDateIsToday) {
  const auto line = [](const CalendarDate& d) {
    return "測定年月日：" + std::to_string(d.year) + "年" + std::to_string(d.month) + "月" +
           std::to_string(d.day) + "日";
  };
  const CalendarDate before = TodayLocal();
  const CommandResult r = RunCli({});
  const CalendarDate after = TodayLocal();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string first = r.out.substr(0, r.out.find('\n'));
  // Either side of midnight is right.
  EXPECT_TRUE(first == line(before) || first == line(after)) << first;
}

struct FailureCase {
  const char* name;
  std::vector<const char*> arguments;
  int exitCode;
  std::string err;  // the whole standard error, or "" to check only that it is one line
};

class CommandFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CommandFailure, ExitsWithOneLineOnStandardError) {
  const FailureCase& c = GetParam();
  const CommandResult r = RunCli(c.arguments);
  EXPECT_EQ(r.exitCode, c.exitCode);
  EXPECT_EQ(r.out, "");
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
        FailureCase{"NotANumber", {"--lat", "35:abc:0"}, 1, "'abc' は浮動小数点数ではありません\n"},
        FailureCase{"StarAlone", {"--ref", "*"}, 1, "'' は浮動小数点数ではありません\n"},
        FailureCase{"Overflow", {"--lon", "1E499"}, 1, "浮動小数点数のオーバーフロー\n"},
        FailureCase{"NoSuchDay", {"--date", "2015-02-30"}, 1, ""},
        FailureCase{"LeapDayOfCentury", {"--date", "1900-02-29"}, 1, ""},
        FailureCase{"YearZero", {"--date", "0000-01-01"}, 1, ""},
        FailureCase{"ShortDate", {"--date", "2015-6-21"}, 1, ""},
        FailureCase{"SecondOutOfRange", {"--time", "12:00:60"}, 1, ""},
        FailureCase{"UnknownOption", {"--latitude", "35"}, 2, ""},
        FailureCase{"FourAngleParts", {"--lat", "1:2:3:4"}, 2, ""},
        FailureCase{"BatchWithObservation", {"--batch", "-", "--lat", "35"}, 2, ""},
        FailureCase{"UnreadableFile", {"--batch", "/nonexistent/rows.csv"}, 2, ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(DateTimeText, AcceptsTheCalendarEdges) {
  EXPECT_TRUE(ParseDate("2000-02-29"));
  EXPECT_TRUE(ParseDate("0001-01-01"));
  EXPECT_TRUE(ParseDate("9999-12-31"));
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

TEST(Help, NamesTheColumnsAndTheAccuracy) {
  const CommandResult r = RunCli({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  for (const char* needle : {"--batch", "--declination", "lat_deg", "true_north_deg", "11\" RMS",
                             "47\"", "\".\" as the decimal separator", "Honshu"}) {
    EXPECT_NE(r.out.find(needle), std::string::npos) << needle;
  }
}

}  // namespace
}  // namespace azimira
