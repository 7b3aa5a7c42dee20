// SPDX-License-Identifier: MIT
// Runs the built azimira-cli as a user would and compares its output byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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
    // One folder of its own, whatever the test's name: a parameterised test's name holds a
    // "/", which would make a folder inside a folder and leave the outer one behind.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
      if (!plain) c = '_';
    }
    dir_ =
        fs::temp_directory_path() / ("azimira-cli-test-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);  // one a crashed run of the same process number left
    before_ = Mine();
    fs::create_directory(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    // Nothing the test made is left in the temporary folder (what earlier runs of the same
    // process number left is not this test's).
    EXPECT_EQ(Mine(), before_);
  }

  // The temporary folder's entries named for this process.
  static std::set<fs::path> Mine() {
    const std::string mine = "azimira-cli-test-" + std::to_string(::getpid()) + "-";
    std::set<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path())) {
      if (entry.path().filename().string().starts_with(mine)) found.insert(entry.path());
    }
    return found;
  }

  // arguments are passed to the shell as written (already quoted); standard output goes to
  // `stdoutTarget` (a path, already quoted), by default a file that is read back.
  Process Run(const std::string& arguments, const std::string& stdoutTarget = "") {
    const std::string target =
        stdoutTarget.empty() ? "'" + (dir_ / "out").string() + "'" : stdoutTarget;
    std::ofstream(dir_ / "out", std::ios::binary).flush();
    const std::string command = std::string("'") + AZIMIRA_CLI_PATH + "' " + arguments + " >" +
                                target + " 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir_ / "out"),
            ReadAll(dir_ / "err")};
  }

  fs::path Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return dir_ / name;
  }

  fs::path dir_;
  std::set<fs::path> before_;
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
                "error,\"azimira-cli: line 3, column ref_deg: '1,5' は浮動小数点数ではありません\""
                ",,,,,,,,,\n"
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

// Hostile inputs: each case writes rows.csv (when it has rows), runs the program with its
// arguments, "@" standing for the test's folder, and expects these rows, exit status and
// standard error. "{ok}" in the expected output stands for the Tokyo noon result row.
struct HostileCase {
  const char* name;
  std::string rows;       // the content of @/rows.csv, or "" for none
  std::string shell;      // shell commands run first, e.g. to make a FIFO
  std::string arguments;  // of azimira-cli
  std::string stdoutTarget;
  int exitCode;
  std::string out;
  std::string err;
};

const std::string kHeader =
    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination\n";
const std::string kOutHeader =
    "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
    "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes\n";
const std::string kNoon = "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,1\n";
const std::string kSingle = "--date 2015-06-21 --time 12:00:00 --lat 35:40 --lon 139:45";
const std::string kFull = "No space left on device";
const std::string kCannotWrite = "azimira-cli: standard output: cannot write: ";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class HostileInput : public Executable, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileInput, GivesItsRowsAndExitStatus) {
  const HostileCase& c = GetParam();
  const azimira::test_support::WorkedCase& noon =
      azimira::test_support::WorkedCaseNamed("tokyo-noon");
  const std::string okRow = "ok,," + noon.trueNorth + "," + noon.azimuth + "," + noon.altitude +
                            "," + noon.declination +
                            ",198.27727299987225,198.27727299987225,77.20756510494891,"
                            "6.907382060185184,high-sun\n";
  if (!c.rows.empty()) Write("rows.csv", c.rows);
  const std::string dir = dir_.string();
  if (!c.shell.empty()) {
    ASSERT_EQ(std::system(Replace(c.shell, "@", dir).c_str()), 0);
  }
  const Process p = Run(Replace(c.arguments, "@", dir), c.stdoutTarget);
  EXPECT_EQ(p.exitCode, c.exitCode) << p.err;
  if (c.stdoutTarget.empty()) {
    EXPECT_EQ(p.out, Replace(c.out, "{ok}", okRow));
  }
  EXPECT_EQ(p.err, Replace(c.err, "@", dir));
}

const std::string kLongField(70000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInput,
    testing::Values(
        HostileCase{"UnclosedQuoteTakesOnlyItsLine",
                    kHeader + "2015-06-21,\"12:00:00,35,40,0,139,45,0,0,0,0,1\n" + kNoon + kNoon,
                    "", "--batch @/rows.csv", "", 1,
                    kOutHeader +
                        "error,azimira-cli: line 2: the quote that opens field 2 is not closed "
                        "by the end of the line,,,,,,,,,\n{ok}{ok}",
                    ""},
        HostileCase{"TextAfterClosingQuote",
                    kHeader + "\"35\"x,12:00:00,35,40,0,139,45,0,0,0,0,1\n" + kNoon, "",
                    "--batch @/rows.csv", "", 1,
                    kOutHeader +
                        "error,azimira-cli: line 2: text follows the closing quote of field "
                        "1,,,,,,,,,\n{ok}",
                    ""},
        HostileCase{
            "LongRecordIsCutInItsMessage",
            kHeader + "2015-06-21,12:00:00," + kLongField + ",0,0,139,45,0,0,0,0,1\n" + kNoon, "",
            "--batch - <@/rows.csv", "", 1,
            kOutHeader + "error,\"azimira-cli: line 2: the record is longer than 65536 bytes "
                         "(70041 bytes): '2015-06-21,12:00:00,xxxxxxxxxxxxxxxxxxxx…'\",,,,,,,,,\n"
                         "{ok}",
            ""},
        HostileCase{
            "EscapeSequenceAndBadUtf8AreShownEscaped",
            kHeader + "2015-06-21,12:00:00,\x1B[2J\xFF,40,0,139,45,0,0,0,0,1\n", "",
            "--batch @/rows.csv", "", 1,
            kOutHeader +
                "error,\"azimira-cli: line 2, column lat_deg: '\\x1B[2J\\xFF' は浮動小数点数"
                "ではありません\",,,,,,,,,\n",
            ""},
        HostileCase{"FifoIsReadAsItsRowsCome", kHeader + kNoon + kNoon,
                    "mkfifo @/fifo && (cat @/rows.csv >@/fifo &)", "--batch @/fifo", "", 0,
                    kOutHeader + "{ok}{ok}", ""},
        HostileCase{"DirectoryAsInput", "", "", "--batch @", "", 2, "",
                    "azimira-cli: --batch: cannot read '@': Is a directory\n"},
        HostileCase{"MissingFile", "", "", "--batch @/none.csv", "", 2, "",
                    "azimira-cli: --batch: cannot read '@/none.csv': No such file or directory\n"},
        HostileCase{"FullDiskOneObservation", "", "", kSingle, "/dev/full", 3, "",
                    "azimira-cli: warning: the sun stands higher than 60° (altitude 77.21°), "
                    "where the built-in ephemeris is less accurate\n" +
                        kCannotWrite + kFull + "\n"},
        HostileCase{"FullDiskJson", "", "", kSingle + " --format json --ref 180", "/dev/full", 3,
                    "",
                    "azimira-cli: warning: the sun stands higher than 60° (altitude 77.21°), "
                    "where the built-in ephemeris is less accurate\n" +
                        kCannotWrite + kFull + "\n"},
        HostileCase{"FullDiskHelp", "", "", "--help", "/dev/full", 3, "",
                    kCannotWrite + kFull + "\n"},
        HostileCase{"FullDiskVersion", "", "", "--version", "/dev/full", 3, "",
                    kCannotWrite + kFull + "\n"},
        HostileCase{"FullDiskBatch", kHeader + kNoon, "", "--batch @/rows.csv", "/dev/full", 3, "",
                    kCannotWrite + kFull + "\n"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// As a coprocess on pipes: each result line arrives while the program still waits for the
// next input line (standard input stays open between the lines).
TEST(Coprocess, AnswersEachLineBeforeTheNextIsWritten) {
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    close(toChild[1]);
    close(fromChild[0]);
    execl(AZIMIRA_CLI_PATH, AZIMIRA_CLI_PATH, "--batch", "-", "--format", "jsonl",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  // Reads up to the next line end, waiting at most 20 s for each piece.
  std::string pending;
  const auto readLine = [&]() -> std::string {
    for (;;) {
      const std::size_t end = pending.find('\n');
      if (end != std::string::npos) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        return line;
      }
      pollfd ready{fromChild[0], POLLIN, 0};
      if (poll(&ready, 1, 20000) != 1) return "(no answer)";
      char buffer[4096];
      const ssize_t got = read(fromChild[0], buffer, sizeof buffer);
      if (got <= 0) return "(closed)";
      pending.append(buffer, static_cast<std::size_t>(got));
    }
  };
  const auto send = [&](const std::string& text) {
    ASSERT_EQ(write(toChild[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  send(kHeader);
  send("2015-06-21,09:30:00,35,40,0,139,45,0,10,30,0,0\r\n");
  EXPECT_EQ(readLine().rfind("{\"line\":2,\"status\":\"ok\"", 0), 0u);
  send("2015-06-21,09:30:00,35,x,0,139,45,0,10,30,0,0\n");
  EXPECT_EQ(readLine().rfind("{\"line\":3,\"status\":\"error\"", 0), 0u);
  close(toChild[1]);
  EXPECT_EQ(readLine(), "(closed)");
  int status = 0;
  waitpid(child, &status, 0);
  close(fromChild[0]);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
