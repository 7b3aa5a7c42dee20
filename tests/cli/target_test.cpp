// SPDX-License-Identifier: MIT
// azimira-cli --target polaris: the star on the precise ephemeris only, its columns beside the
// sun's, the report naming it, the daylight note, and a batch's own target column.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "precise_star.h"
#include "precise_sun.h"

namespace azimira {
namespace {

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// The user's data folder, where azimira-cli looks for a newer Earth orientation table, is one
// of the test process's own, so that the built-in table is the one taken, as the expected
// values take it.
void OwnDataFolder() {
  static const bool set = [] {
    const std::string home = ::testing::TempDir() + "azimira-target-test-data";
#ifdef _WIN32
    _putenv_s("APPDATA", home.c_str());
#else
    setenv("XDG_DATA_HOME", home.c_str(), 1);
#endif
    return true;
  }();
  (void)set;
}

CliRun Cli(std::vector<const char*> arguments, const std::string& input = "") {
  OwnDataFolder();
  arguments.insert(arguments.begin(), "azimira-cli");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code =
      RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
  return {code, out.str(), err.str()};
}

// Tsukuba, 2025-11-12 JST, reference angle 123°45′ turned from the target.
constexpr double kLatitude = 36.0 + 6.0 / 60 + 13.0 / 3600;
constexpr double kLongitude = 140.0 + 5.0 / 60 + 15.0 / 3600;
constexpr double kReference = 123.75;

std::vector<const char*> At(const char* time, std::vector<const char*> more) {
  std::vector<const char*> arguments = {"--date", "2025-11-12", "--time",   time,
                                        "--lat",  "36:06:13",   "--lon",    "140:05:15",
                                        "--ref",  "123:45:00",  "--format", "json"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

PreciseObservation Tsukuba(int hour, int minute) {
  PreciseObservation o;
  o.year = 2025, o.month = 11, o.day = 12, o.hour = hour, o.minute = minute;
  o.latitude = kLatitude, o.longitude = kLongitude;
  return o;
}

// Polaris's columns are the precise star's, the true north its azimuth plus the reference
// angle; the sun's columns keep the sun of the instant; the text report names the star.
TEST(Target, PolarisGivesTheTrueNorthFromTheStar) {
  const CliRun run = Cli(At("21:00:00", {"--ephemeris", "precise", "--target", "polaris"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const nlohmann::json j = nlohmann::json::parse(run.out);
  const PreciseSky sky = ComputePreciseStar(Tsukuba(21, 0), Polaris());
  EXPECT_EQ(j["target"], "polaris");
  EXPECT_DOUBLE_EQ(j["target_azimuth_deg"].get<double>(), sky.target.azimuth);
  EXPECT_DOUBLE_EQ(j["target_altitude_deg"].get<double>(), sky.target.altitude);
  EXPECT_NEAR(j["true_north_deg"].get<double>(), std::fmod(sky.target.azimuth + kReference, 360),
              1e-9);
  EXPECT_DOUBLE_EQ(j["sun_azimuth_deg"].get<double>(), ComputePreciseSun(Tsukuba(21, 0)).azimuth);
  // The sun is far below the horizon, which is no warning when it is not the target.
  EXPECT_EQ(j["notes"], nlohmann::json::array());

  const CliRun text =
      Cli({"--date", "2025-11-12", "--time", "21:00:00", "--lat", "36:06:13", "--lon", "140:05:15",
           "--ref", "123:45:00", "--ephemeris", "precise", "--target", "polaris"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  for (const char* line :
       {"基準点と北極星間の角度：123°45′00″\n", "基準点と真北間の角度：124°11′46.06″(124.1961)\n",
        "北極星の方位角：0°26′46.06″(0.4461)\n", "北極星の高度：36°37′0.08″(36.6167)\n",
        "北極星の位置：Hipparcos 新整約 HIP 11767"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << " in\n" << text.out;
  }
  EXPECT_EQ(text.out.find("太陽の"), std::string::npos) << text.out;
}

// Polaris needs the precise ephemeris: on the command line a usage error, in a batch's own
// column an error row; an unknown name is refused either way.
TEST(Target, PolarisIsRefusedWithTheBuiltInSeries) {
  const CliRun plain = Cli(At("21:00:00", {"--target", "polaris"}));
  EXPECT_EQ(plain.exitCode, 2);
  EXPECT_EQ(plain.err,
            "azimira-cli: --target: 'polaris' is for the precise ephemeris (the built-in one has "
            "the sun alone): give --ephemeris precise; see --help\n");
  EXPECT_EQ(plain.out, "");
  const CliRun named = Cli(At("21:00:00", {"--ephemeris", "builtin", "--target", "polaris"}));
  EXPECT_EQ(named.exitCode, 2);
  EXPECT_EQ(named.err, plain.err);
  const CliRun unknown = Cli(At("21:00:00", {"--ephemeris", "precise", "--target", "vega"}));
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err, "azimira-cli: --target: 'vega' is not one of sun, polaris; see --help\n");
  // The sun may be named with the built-in series; its columns are the sun's.
  const CliRun sun = Cli(At("10:00:00", {"--target", "sun"}));
  ASSERT_EQ(sun.exitCode, 0) << sun.err;
  const nlohmann::json j = nlohmann::json::parse(sun.out);
  EXPECT_EQ(j["target"], "sun");
  EXPECT_EQ(j["ephemeris"], "builtin");
  EXPECT_EQ(j["target_azimuth_deg"], j["sun_azimuth_deg"]);
  EXPECT_EQ(j["target_altitude_deg"], j["sun_altitude_deg"]);
}

// The daylight note, with the sun's geometric altitude at the instant against −6°: none at
// night, one in the twilight just after sunset and in the day; never for the sun itself.
TEST(Target, DaylightNoteWhenTheSunIsAboveCivilTwilight) {
  struct Case {
    const char* name;
    const char* time;
    const char* target;
    bool daylight;
  };
  // Sunset at Tsukuba 16:34, civil dusk (−6°) 17:01.
  const Case cases[] = {
      {"night", "21:00:00", "polaris", false},
      {"an hour after dusk", "18:00:00", "polaris", false},
      {"twilight after sunset", "16:50:00", "polaris", true},
      {"day", "10:00:00", "polaris", true},
      {"the sun by day", "10:00:00", "sun", false},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(At(c.time, {"--ephemeris", "precise", "--target", c.target}));
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    const nlohmann::json notes = nlohmann::json::parse(run.out)["notes"];
    EXPECT_EQ(notes.size() == 1 && notes[0] == "daylight", c.daylight) << c.name << ": " << notes;
    EXPECT_EQ(run.err.find("warning: the sun stands at ") != std::string::npos, c.daylight)
        << c.name << ": " << run.err;
  }
  // The warning gives the sun's altitude and says the result stands.
  const CliRun twilight = Cli(At("16:50:00", {"--ephemeris", "precise", "--target", "polaris"}));
  EXPECT_NE(twilight.err.find("above -6° (civil twilight): Polaris is then hard to see; the "
                              "result is computed all the same"),
            std::string::npos)
      << twilight.err;
  // A hair above -6° (-5.99676°) is not shown as -6.00°, "above -6°".
  const CliRun edge = Cli(At("17:01:14", {"--ephemeris", "precise", "--target", "polaris"}));
  EXPECT_NE(edge.err.find("warning: the sun stands at -5.997°, above -6°"), std::string::npos)
      << edge.err;
}

// A batch's target column: each record's own target, empty for the command line's, with the
// rows of a mixed batch each what the record gives alone; a bad or refused name is that
// record's error, and the batch goes on.
TEST(Target, BatchTakesEachRecordsTarget) {
  const std::string header =
      "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
      "declination,target\n";
  const std::string site = "36,6,13,140,5,15,123,45,0,0,";
  const std::string input = header + "2025-11-12,21:00:00," + site + "polaris\n" +
                            "2025-11-12,10:00:00," + site + "sun\n" + "2025-11-12,22:30:00," +
                            site + "\n" + "2025-11-12,22:30:00," + site + "Polaris\n";
  const CliRun run = Cli({"--batch", "-", "--format", "jsonl", "--ephemeris", "precise"}, input);
  EXPECT_EQ(run.exitCode, 1);
  std::istringstream lines(run.out);
  std::vector<nlohmann::json> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]["target"], "polaris");
  EXPECT_DOUBLE_EQ(rows[0]["target_azimuth_deg"].get<double>(),
                   ComputePreciseStar(Tsukuba(21, 0), Polaris()).target.azimuth);
  EXPECT_EQ(rows[1]["target"], "sun");
  EXPECT_EQ(rows[1]["target_azimuth_deg"], rows[1]["sun_azimuth_deg"]);
  // Empty: the command line's, the sun.
  EXPECT_EQ(rows[2]["target"], "sun");
  EXPECT_EQ(rows[2]["notes"], nlohmann::json::array({"below-horizon"}));
  EXPECT_EQ(rows[3]["message"],
            "azimira-cli: line 5, column target: 'Polaris' is not one of sun, polaris");
  // A mixed batch row by row is what each record gives alone.
  const CliRun alone = Cli(At("21:00:00", {"--ephemeris", "precise", "--target", "polaris"}));
  const nlohmann::json single = nlohmann::json::parse(alone.out);
  for (const char* key : {"true_north_deg", "target_azimuth_deg", "sun_azimuth_deg"}) {
    EXPECT_EQ(rows[0][key], single[key]) << key;
  }

  // The command line's target for the empty field; polaris in a record with the built-in
  // series is that row's error.
  const CliRun night =
      Cli({"--batch", "-", "--ephemeris", "precise", "--target", "polaris"}, input);
  std::size_t polarisRows = 0;
  for (std::size_t at = night.out.find(",polaris,"); at != std::string::npos;
       at = night.out.find(",polaris,", at + 1)) {
    ++polarisRows;
  }
  EXPECT_EQ(polarisRows, 2u) << night.out;
  const CliRun builtIn = Cli({"--batch", "-"}, input);
  EXPECT_EQ(builtIn.exitCode, 1);
  EXPECT_NE(builtIn.out.find("\"azimira-cli: line 2, column target: 'polaris' is for the precise "
                             "ephemeris (the built-in one has the sun alone): give --ephemeris "
                             "precise\""),
            std::string::npos)
      << builtIn.out;
  EXPECT_NE(builtIn.out.find("\nok,"), std::string::npos) << builtIn.out;
}

}  // namespace
}  // namespace azimira
