// Runs the built azimira-cli as a user would and compares its output byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "worked_cases.h"

namespace {

namespace fs = std::filesystem;

struct Process {
  int exitCode;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class Executable : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("azimira-cli-test-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // arguments are passed to the shell as written (already quoted).
  Process Run(const std::string& arguments) {
    const std::string command = std::string("'") + AZIMIRA_CLI_PATH + "' " + arguments + " >'" +
                                (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir_ / "out"),
            ReadAll(dir_ / "err")};
  }

  fs::path Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return dir_ / name;
  }

  fs::path dir_;
};

TEST_F(Executable, TokyoNoonReport) {
  const Process p = Run(
      "--date 2015-06-21 --time 12:00:00 --lat 35:40:0 --lon 139:45:0 --ref 0:0:0 --declination");
  EXPECT_EQ(p.exitCode, 0) << p.err;
  EXPECT_EQ(p.out, azimira::test_support::WorkedCaseNamed("tokyo-noon").Report("\n"));
  EXPECT_EQ(p.err,
            "azimira-cli: warning: the sun stands higher than 60° (altitude 77.21°), where the "
            "built-in ephemeris is less accurate\n");
}

TEST_F(Executable, BadNumberGoesToStandardError) {
  const Process p = Run("--date 2015-06-21 --time 12:00:00 --lat '35:abc' --lon 139");
  EXPECT_EQ(p.exitCode, 1);
  EXPECT_EQ(p.out, "");
  EXPECT_EQ(p.err, "azimira-cli: --lat: 'abc' は浮動小数点数ではありません\n");
}

TEST_F(Executable, BatchFileWithGoodBadAndMalformedRows) {
  const azimira::test_support::WorkedCase& morning =
      azimira::test_support::WorkedCaseNamed("tokyo-0930");
  const fs::path input =
      Write("rows.csv",
            "\xEF\xBB\xBF"
            "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
            "declination\r\n"
            "2015-06-21,09:30:00,35,40,0,139,45,0,\"10\",\"30\",0,0\r\n"
            "2015-06-21,09:30:00,35,40,0,139,45,0,\"1,5\",30,0,0\r\n"
            "2015-06-21,09:30:00,35,40,0\r\n");
  const Process p = Run("--batch '" + input.string() + "'");
  EXPECT_EQ(p.exitCode, 1);
  EXPECT_EQ(p.out,
            "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
            "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes\n"
            "ok,," +
                morning.trueNorth + "," + morning.azimuth + "," + morning.altitude +
                ",,"
                "114.46424881042417,103.96424881042417,58.876358656642175,,\n"
                "error,\"'1,5' は浮動小数点数ではありません\",,,,,,,,,\n"
                "error,\"azimira-cli: line 4: expected 12 fields, found 5\",,,,,,,,,\n");
  EXPECT_EQ(p.err, "");
}

TEST_F(Executable, BatchWithWrongHeaderExitsTwo) {
  const fs::path input = Write("rows.csv", "date,time\n");
  const Process p = Run("--batch - <'" + input.string() + "'");
  EXPECT_EQ(p.exitCode, 2);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("header"), std::string::npos);
}

}  // namespace
