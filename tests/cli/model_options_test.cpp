// SPDX-License-Identifier: MIT
// azimira-cli with the precise sun, IGRF-14 and a plane rectangular zone: the options reach
// the models, the output names them, and wrong or misplaced options are usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "angle_presentation.h"
#include "batch.h"
#include "calendar.h"
#include "command_line.h"
#include "geomagnetic_field.h"
#include "grid_north.h"
#include "precise_results.h"
#include "precise_sun.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace azimira {
namespace {

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// The user's data folder of this test process, where azimira-cli looks for a newer Earth
// orientation table: the environment points it at a folder of the process's own (empty but
// for what a test leaves there), never the user's.
std::filesystem::path DataFolder() {
  static const std::filesystem::path folder = [] {
#ifdef _WIN32
    const std::filesystem::path home = std::filesystem::path(::testing::TempDir()) /
                                       ("azimira-cli-data-" + std::to_string(_getpid()));
    _putenv_s("APPDATA", home.string().c_str());
    return home / "Azimira";
#else
    const std::filesystem::path home = std::filesystem::path(::testing::TempDir()) /
                                       ("azimira-cli-data-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    return home / "azimira";
#endif
  }();
  return folder;
}

CliRun Cli(std::vector<const char*> arguments, const std::string& input = "") {
  DataFolder();
  arguments.insert(arguments.begin(), "azimira-cli");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code =
      RunCommandLine(static_cast<int>(arguments.size()), arguments.data(), in, out, err);
  return {code, out.str(), err.str()};
}

// 2025-10-15 09:30:15.25 JST at 35°40′ N, 139°45′ E, reference angle 10°30′.
const std::vector<const char*> kObservation = {
    "--date", "2025-10-15", "--time", "09:30:15.25", "--lat",        "35:40:0",
    "--lon",  "139:45:0",   "--ref",  "10:30:0",     "--declination"};
constexpr double kLatitude = 35.0 + 40.0 / 60.0;
constexpr double kLongitude = 139.75;

std::vector<const char*> With(std::vector<const char*> more) {
  std::vector<const char*> arguments = kObservation;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

double Reduced(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360.0 : r;
}

// Every value of the JSON object is the model's own for the same observation: the sun with
// the clock's fraction, DUT1, height and refraction; N = A + reference angle; IGRF-14 for the
// date; the zone's grid position and N + 真北方向角.
TEST(ModelOptions, JsonCarriesTheChosenModelsResults) {
  const CliRun run =
      Cli(With({"--format", "json", "--ephemeris", "precise", "--dut1", "-0.3", "--height", "250",
                "--refraction", "standard", "--pressure", "980", "--temperature", "22",
                "--declination-model", "igrf14", "--zone", "9"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);

  PreciseObservation o;
  o.year = 2025, o.month = 10, o.day = 15, o.hour = 9, o.minute = 30, o.second = 15.25;
  o.latitude = kLatitude, o.longitude = kLongitude, o.height = 250, o.dut1 = -0.3;
  o.refraction = Refraction::Standard, o.pressure = 980, o.temperature = 22;
  const PrecisePosition sun = ComputePreciseSun(o);
  EXPECT_EQ(j["ephemeris"], "precise");
  EXPECT_EQ(j["declination_model"], "igrf14");
  EXPECT_EQ(j["earth_orientation"], "--dut1, polar motion IERS finals2000A 2026-08-13 observed");
  EXPECT_DOUBLE_EQ(j["sun_azimuth_deg"].get<double>(), sun.azimuth);
  EXPECT_DOUBLE_EQ(j["sun_altitude_deg"].get<double>(), sun.altitude);
  const double trueNorth = Reduced(sun.azimuth + 10.5);
  EXPECT_NEAR(j["true_north_deg"].get<double>(), trueNorth, 1e-12);

  // 09:30:15.25 JST is 00:30:15.25 UTC of the same day.
  const double year = DecimalYear(2025, 10, 15, 30 * 60 + 15.25);
  EXPECT_NEAR(year, 2025.0 + (287 + (30.0 / 60 + 15.25 / 3600) / 24) / 365, 1e-12);
  EXPECT_DOUBLE_EQ(j["magnetic_declination_deg"].get<double>(),
                   ComputeIgrfDeclination(kLatitude, kLongitude, year).declination);

  const GridPosition grid = ComputeGridPosition(9, kLatitude, kLongitude);
  EXPECT_DOUBLE_EQ(j["grid_convergence_deg"].get<double>(), grid.convergence);
  EXPECT_DOUBLE_EQ(j["true_north_direction_deg"].get<double>(), -grid.convergence);
  EXPECT_NEAR(j["reference_grid_bearing_deg"].get<double>(), Reduced(trueNorth - grid.convergence),
              1e-12);
  EXPECT_DOUBLE_EQ(j["x_north_m"].get<double>(), grid.x);
  EXPECT_DOUBLE_EQ(j["y_east_m"].get<double>(), grid.y);
  // The readings are the chosen values, and 2025 is past the definitive epochs.
  EXPECT_EQ(j["sun_azimuth"], MakeAngleReading(sun.azimuth).text);
  EXPECT_EQ(j["true_north_angle"], MakeAngleReading(j["true_north_deg"].get<double>()).text);
  EXPECT_EQ(j["notes"], nlohmann::json::array({"igrf-predicted"}));

  // A reference angle of whole turns and more keeps the azimuth's digits: 1e15° is 280° past
  // whole turns, exactly, while 1e15 + A would round A to an eighth of a degree.
  const CliRun turns =
      Cli({"--format", "json", "--date", "2025-10-15", "--time", "09:30:15.25", "--lat", "35:40:0",
           "--lon", "139:45:0", "--ref", "*1e15", "--ephemeris", "precise", "--zone", "9"});
  ASSERT_EQ(turns.exitCode, 0) << turns.err;
  const nlohmann::json t = nlohmann::json::parse(turns.out);
  const double turned = Reduced(t["sun_azimuth_deg"].get<double>() + 280);
  EXPECT_NEAR(t["true_north_deg"].get<double>(), turned, 1e-12);
  EXPECT_NEAR(t["reference_grid_bearing_deg"].get<double>(),
              Reduced(turned - t["grid_convergence_deg"].get<double>()), 1e-12);
  // So does a longitude of many turns: 1e15° E is 80° W exactly.
  const auto sunAt = [](const char* longitude) {
    const CliRun r = Cli({"--format", "json", "--date", "2025-10-15", "--time", "09:30:15.25",
                          "--lat", "35:40:0", "--lon", longitude, "--ephemeris", "precise"});
    return nlohmann::json::parse(r.out)["sun_azimuth_deg"].get<double>();
  };
  EXPECT_EQ(sunAt("*1e15"), sunAt("*-80"));
}

// Without a model option the output is the window's, key for key; naming the built-in
// ephemeris gives the same numbers and adds the model keys.
TEST(ModelOptions, DefaultsAreTheWindowsResults) {
  const CliRun window = Cli(With({"--format", "json"}));
  const CliRun named =
      Cli(With({"--format", "json", "--ephemeris", "builtin", "--declination-model", "estimate"}));
  ASSERT_EQ(window.exitCode, 0);
  ASSERT_EQ(named.exitCode, 0);
  nlohmann::json w = nlohmann::json::parse(window.out);
  nlohmann::json n = nlohmann::json::parse(named.out);
  EXPECT_FALSE(w.contains("ephemeris"));
  EXPECT_EQ(n["ephemeris"], "builtin");
  EXPECT_EQ(n["declination_model"], "estimate");
  EXPECT_EQ(n["earth_orientation"], "");
  // The target's columns are the sun's.
  EXPECT_EQ(n["target"], "sun");
  EXPECT_EQ(n["target_azimuth_deg"], w["sun_azimuth_deg"]);
  EXPECT_EQ(n["target_altitude_deg"], w["sun_altitude_deg"]);
  for (const char* key : {"ephemeris", "declination_model", "earth_orientation", "target",
                          "target_azimuth_deg", "target_altitude_deg"}) {
    n.erase(key);
  }
  EXPECT_EQ(w, n);
}

// The text report gains the models' lines only when they are asked for.
TEST(ModelOptions, TextReportNamesTheModelsAndGridNorth) {
  const CliRun run =
      Cli(With({"--ephemeris", "precise", "--declination-model", "igrf14", "--zone", "9"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("天体暦：精密（ERFA、大気差なし）\n地球回転：IERS finals2000A 2026-08-13 "
                         "観測値（DUT1 0.0945 秒、極運動 x 0.2053″ y 0.3251″）\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("磁気偏角のモデル：IGRF-14\n"), std::string::npos);
  EXPECT_NE(run.out.find("平面直角座標：第IX系　X "), std::string::npos);
  EXPECT_NE(run.out.find("真北方向角："), std::string::npos);
  EXPECT_NE(run.out.find("基準点の方向角："), std::string::npos);
  EXPECT_NE(run.err.find("last definitive epoch (2020.0)"), std::string::npos) << run.err;
  EXPECT_EQ(Cli(kObservation).out.find("天体暦"), std::string::npos);
  // Values that round to zero carry no sign: the pole's easting, a DUT1 of -0 typed.
  const CliRun pole = Cli({"--date", "2025-10-15", "--time", "09:30:00", "--lat", "90", "--lon",
                           "139", "--ephemeris", "precise", "--dut1", "-0", "--zone", "9"});
  EXPECT_NE(pole.out.find("（DUT1 0 秒（--dut1）、極運動"), std::string::npos) << pole.out;
  EXPECT_NE(pole.out.find(" m　Y 0.000 m\n"), std::string::npos) << pole.out;
}

TEST(ModelOptions, WrongOrMisplacedOptionsAreUsageErrors) {
  struct Case {
    const char* name;
    std::vector<const char*> options;
    const char* message;
  };
  const Case cases[] = {
      {"DUT1 with the built-in sun", {"--dut1", "0.2"}, "--dut1: is for the precise sun"},
      {"height with the built-in sun", {"--height", "10"}, "--height: is for the precise sun"},
      {"pressure without refraction",
       {"--ephemeris", "precise", "--pressure", "900"},
       "--pressure: is for standard refraction"},
      {"DUT1 not a number", {"--ephemeris", "precise", "--dut1", "0,2"}, "'0,2' is not a number"},
      {"height not finite", {"--ephemeris", "precise", "--height", "inf"}, "'inf' is not"},
      {"table of no name",
       {"--ephemeris", "precise", "--earth-orientation", ""},
       "--earth-orientation: needs a file name"},
      {"zone 0", {"--zone", "0"}, "--zone: '0' is not a zone"},
      {"zone 20", {"--zone", "20"}, "--zone: '20' is not a zone"},
      {"zone with a fraction", {"--zone", "9.5"}, "--zone: '9.5' is not a zone"},
      {"unknown ephemeris", {"--ephemeris", "vsop"}, "--ephemeris"},
      {"unknown declination model", {"--declination-model", "wmm"}, "--declination-model"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(With(c.options));
    EXPECT_EQ(run.exitCode, 2) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.name;
  }
}

// What a model cannot take is a bad input, not a warning: a latitude beyond 90°, a site far
// off the ground, a site outside the zone's domain. A refusal names its place as every
// message does: the option at fault, and in a batch the line with the column, or with the
// option when the value is the command line's.
TEST(ModelOptions, ModelsRejectASiteOffTheEarthAtItsPlace) {
  const std::string zone1 =
      "the central meridian of zone 1 (129.5° E); the zone's grid holds "
      "within 35° of it\n";
  const struct {
    const char* name;
    std::vector<const char*> options;
    std::string line;
  } cases[] = {
      {"latitude 91",
       {"--lat", "91", "--ephemeris", "precise"},
       "azimira-cli: --lat: latitude is not -90 to 90 degrees\n"},
      {"height in space",
       {"--height", "1e15", "--ephemeris", "precise"},
       "azimira-cli: --height: height is not -1000 to 10000 metres\n"},
      {"height of 1e308 m",
       {"--height", "1e308", "--ephemeris", "precise"},
       "azimira-cli: --height: height is not -1000 to 10000 metres\n"},
      {"DUT1 of 5 s",
       {"--dut1", "5", "--ephemeris", "precise"},
       "azimira-cli: --dut1: DUT1 (UT1 - UTC) is not -1 to 1 seconds\n"},
      {"air hotter than any measured",
       {"--temperature", "80", "--ephemeris", "precise", "--refraction", "standard"},
       "azimira-cli: --temperature: temperature is not -90 to 70 degrees Celsius\n"},
      {"grid north at latitude 95",
       {"--lat", "95", "--zone", "9"},
       "azimira-cli: --lat: latitude is not -90 to 90 degrees\n"},
      {"IGRF at latitude 95",
       {"--lat", "95", "--declination", "--declination-model", "igrf14"},
       "azimira-cli: --lat: latitude is not -90 to 90 degrees\n"},
      // The zone's domain: where the series diverges the site used to abort the program or
      // give coordinates of 1e18 m and more; PROJ refuses these too.
      {"zone on the far side of the Earth",
       {"--lat", "0", "--lon", "-130:-10", "--zone", "9"},
       "azimira-cli: --zone: the site lies 90.0° from the central meridian of zone 9 (139.8° E); "
       "the zone's grid holds within 35° of it\n"},
      {"zone at the projection's singular point",
       {"--lat", "0", "--lon", "*39.5", "--zone", "1"},
       "azimira-cli: --zone: the site lies 90.0° from " + zone1},
      {"zone west of the singular point",
       {"--lat", "0", "--lon", "*-140.5", "--zone", "1"},
       "azimira-cli: --zone: the site lies 90.0° from " + zone1},
      {"zone with the longitude beyond 180",
       {"--lat", "0", "--lon", "*219.5", "--zone", "1"},
       "azimira-cli: --zone: the site lies 90.0° from " + zone1},
      {"zone near the singular point",
       {"--lat", "0", "--lon", "*40", "--zone", "1"},
       "azimira-cli: --zone: the site lies 89.5° from " + zone1},
      {"zone a hair off the equator",
       {"--lat", "*1e-7", "--lon", "*39.5", "--zone", "1"},
       "azimira-cli: --zone: the site lies 90.0° from " + zone1},
      {"zone just beyond its domain",
       {"--lat", "0", "--lon", "*164.6", "--zone", "1"},
       "azimira-cli: --zone: the site lies 35.1° from " + zone1},
      // Enough digits that the distance is seen to lie beyond the limit.
      {"zone a hair beyond its domain",
       {"--lat", "0", "--lon", "*164.50001", "--zone", "1"},
       "azimira-cli: --zone: the site lies 35.00001° from " + zone1},
  };
  for (const auto& c : cases) {
    std::vector<const char*> arguments = {"--date", "2025-10-15", "--time", "09:30:00"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    for (const char* option : {"--lat", "--lon"}) {
      if (std::none_of(arguments.begin(), arguments.end(),
                       [&](const char* a) { return std::string_view(a) == option; })) {
        arguments.insert(arguments.end(), {option, option[3] == 'a' ? "35" : "139"});
      }
    }
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    // Warnings of the site may come first; the refusal is the last line.
    EXPECT_TRUE(run.err.ends_with(c.line)) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
  // In a batch each row says so.
  const struct {
    const char* name;
    std::vector<const char*> options;
    const char* header;
    const char* row;
    std::string message;
  } rows[] = {
      {"height of the command line",
       {"--ephemeris", "precise", "--height", "1e308"},
       "",
       "2025-10-15,09:30:00,35,,,139,,,0,,,0",
       "azimira-cli: line 2, option --height: height is not -1000 to 10000 metres"},
      {"latitude of the record",
       {"--ephemeris", "precise"},
       "",
       "2025-10-15,09:30:00,91,,,139,,,0,,,0",
       "azimira-cli: line 2, column lat_deg: latitude is not -90 to 90 degrees"},
      {"DUT1 of the record",
       {"--ephemeris", "precise"},
       ",dut1",
       "2025-10-15,09:30:00,35,,,139,,,0,,,0,3",
       "azimira-cli: line 2, column dut1: DUT1 (UT1 - UTC) is not -1 to 1 seconds"},
      {"zone of the command line",
       {"--zone", "9"},
       "",
       "2015-06-21,09:30:00,0,,,-130,-10,,0,,,0",
       "azimira-cli: line 2, option --zone: the site lies 90.0° from the central meridian of "
       "zone 9 (139.8° E); the zone's grid holds within 35° of it"},
      {"zone of the record",
       {},
       ",zone",
       "2015-06-21,09:30:00,0,,,*40,,,0,,,0,1",
       "azimira-cli: line 2, column zone: the site lies 89.5° from " +
           zone1.substr(0, zone1.size() - 1)},
  };
  for (const auto& r : rows) {
    std::vector<const char*> arguments = {"--batch", "-"};
    arguments.insert(arguments.end(), r.options.begin(), r.options.end());
    const CliRun batch = Cli(arguments,
                             "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,"
                             "ref_min,ref_sec,declination" +
                                 std::string(r.header) + "\n" + r.row + "\n");
    EXPECT_EQ(batch.exitCode, 1) << r.name;
    EXPECT_NE(batch.out.find("\nerror,\"" + r.message + "\","), std::string::npos)
        << r.name << ": " << batch.out;
  }
}

// Nothing prints nan or inf, in any output: the sites where the zone's projection breaks
// down, in text, JSON, CSV and JSON Lines.
TEST(ModelOptions, NoOutputShowsANanOrAnInfinity) {
  const char* sites[][2] = {
      {"0", "-130:-10"}, {"0", "*39.5"}, {"0", "*40"}, {"*1e-7", "*39.5"}, {"*89.9", "*-50"}};
  for (const auto& site : sites) {
    for (const char* format : {"text", "json"}) {
      const CliRun run = Cli({"--date", "2015-06-21", "--time", "09:30:00", "--lat", site[0],
                              "--lon", site[1], "--zone", "1", "--format", format});
      const std::string all = run.out + run.err;
      EXPECT_EQ(all.find("nan"), std::string::npos) << site[1] << " " << format << ": " << all;
      EXPECT_EQ(all.find("inf"), std::string::npos) << site[1] << " " << format << ": " << all;
      EXPECT_EQ(run.exitCode, std::string_view(site[0]) == "*89.9" ? 0 : 1)
          << site[1] << ": " << all;
    }
    for (const char* format : {"csv", "jsonl"}) {
      const std::string row =
          std::string("2015-06-21,09:30:00,") + site[0] + ",,," + site[1] + ",,,0,,,1,1";
      const std::string input = std::string(
                                    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,"
                                    "ref_deg,ref_min,ref_sec,declination,zone\n") +
                                row + "\n";
      const CliRun run = Cli({"--batch", "-", "--format", format}, input);
      EXPECT_EQ(run.out.find("nan"), std::string::npos) << site[1] << " " << format << run.out;
      EXPECT_EQ(run.out.find("inf"), std::string::npos) << site[1] << " " << format << run.out;
    }
  }
}

const std::string kHeader =
    "date,time,lat_deg,lat_min,lat_sec,lon_deg,lon_min,lon_sec,ref_deg,ref_min,ref_sec,"
    "declination";

// A batch's own dut1 and zone columns, in either order, override the command line's; an
// empty field takes it; the grid columns follow the window's and the models' columns.
TEST(ModelOptions, BatchTakesItsOwnDut1AndZoneColumns) {
  const std::string input = kHeader + ",zone,dut1\n" +
                            "2025-10-15,09:30:00,35,40,0,139,45,0,0,0,0,1,9,0.4\n" +
                            "2025-10-15,09:30:00,35,40,0,139,45,0,0,0,0,1,,\n" +
                            "2025-10-15,09:30:00,35,40,0,139,45,0,0,0,0,1,20,\n" +
                            "2025-10-15,09:30:00,35,40,0,139,45,0,0,0,0,1,9,x\n";
  const CliRun run =
      Cli({"--batch", "-", "--format", "jsonl", "--ephemeris", "precise", "--zone", "10"}, input);
  EXPECT_EQ(run.exitCode, 1);
  std::istringstream lines(run.out);
  std::vector<nlohmann::json> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(rows.size(), 4u);

  PreciseObservation o;
  o.year = 2025, o.month = 10, o.day = 15, o.hour = 9, o.minute = 30;
  o.latitude = kLatitude, o.longitude = kLongitude, o.dut1 = 0.4;
  EXPECT_DOUBLE_EQ(rows[0]["sun_azimuth_deg"].get<double>(), ComputePreciseSun(o).azimuth);
  EXPECT_DOUBLE_EQ(rows[0]["x_north_m"].get<double>(),
                   ComputeGridPosition(9, kLatitude, kLongitude).x);
  EXPECT_EQ(rows[0]["earth_orientation"],
            "dut1 column, polar motion IERS finals2000A 2026-08-13 observed");
  o.dut1.reset();
  EXPECT_DOUBLE_EQ(rows[1]["sun_azimuth_deg"].get<double>(), ComputePreciseSun(o).azimuth);
  EXPECT_EQ(rows[1]["earth_orientation"], "IERS finals2000A 2026-08-13 observed");
  EXPECT_DOUBLE_EQ(rows[1]["x_north_m"].get<double>(),
                   ComputeGridPosition(10, kLatitude, kLongitude).x);
  EXPECT_EQ(rows[2]["message"],
            "azimira-cli: line 4, column zone: '20' is not a zone number "
            "from 1 to 19");
  EXPECT_EQ(rows[3]["message"],
            "azimira-cli: line 5, column dut1: 'x' is not a number of "
            "seconds");
  EXPECT_TRUE(rows[2]["x_north_m"].is_null());
}

TEST(ModelOptions, BatchHeaderAndColumnsOfTheModels) {
  const std::string row = "2015-06-21,12:00:00,35,40,0,139,45,0,0,0,0,0";
  struct Case {
    const char* name;
    std::string input;
    std::vector<const char*> options;
    int exitCode;
    std::string expected;  // the output's first line, or the start of the error
  };
  const Case cases[] = {
      {"window's columns without a model option",
       kHeader + "\n" + row + "\n",
       {},
       0,
       "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
       "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes"},
      {"model columns with one",
       kHeader + "\n" + row + "\n",
       {"--declination-model", "igrf14"},
       0,
       "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
       "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes,"
       "ephemeris,declination_model,earth_orientation,target,target_azimuth_deg,"
       "target_altitude_deg"},
      {"grid columns with a zone column",
       kHeader + ",zone\n" + row + ",9\n",
       {},
       0,
       "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
       "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes,"
       "ephemeris,declination_model,earth_orientation,target,target_azimuth_deg,"
       "target_altitude_deg,grid_convergence_deg,true_north_direction_deg,"
       "reference_grid_bearing_deg,x_north_m,y_east_m"},
      {"a column twice",
       kHeader + ",zone,zone\n" + row + ",9,9\n",
       {},
       2,
       "azimira-cli: --batch: wrong header line"},
      {"an unknown column",
       kHeader + ",height\n" + row + ",9\n",
       {},
       2,
       "azimira-cli: --batch: wrong header line"},
      {"dut1 with the built-in sun", kHeader + ",dut1\n" + row + ",0.1\n", {}, 1, "status,"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> arguments = {"--batch", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliRun run = Cli(arguments, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
    const std::string& shown = c.exitCode == 2 ? run.err : run.out;
    EXPECT_EQ(shown.substr(0, c.expected.size()), c.expected) << c.name << ": " << shown;
  }
  const CliRun builtInDut1 = Cli({"--batch", "-"}, kHeader + ",dut1\n" + row + ",0.1\n");
  EXPECT_NE(builtInDut1.out.find("DUT1 is for the precise sun"), std::string::npos)
      << builtInDut1.out;
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::istringstream lines(text);
  std::vector<nlohmann::json> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
  return rows;
}

// Where each instant falls in the built-in table, and the notes it gets: the table's first
// day, its last observed one, the predictions, past its end, before 1973, a record's own DUT1
// inside and outside the table, and the years ERFA's leap seconds are not sure of.
TEST(ModelOptions, EarthOrientationOfEachRecord) {
  struct Case {
    const char* name;
    const char* date;
    const char* time;  // JST
    const char* dut1;
    const char* orientation;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"the table's first day",
       "1973-01-02",
       "12:00:00",
       "",
       "IERS finals2000A 2026-08-13 observed",
       {}},
      {"an observed day", "2025-10-15", "09:30:00", "", "IERS finals2000A 2026-08-13 observed", {}},
      {"the last observed day's 0h",
       "2026-08-13",
       "09:00:00",
       "",
       "IERS finals2000A 2026-08-13 observed",
       {}},
      {"after it",
       "2026-08-14",
       "08:00:00",
       "",
       "IERS finals2000A 2026-08-13 predicted",
       {"eop-predicted"}},
      {"a prediction in a dubious year",
       "2027-03-01",
       "10:00:00",
       "",
       "IERS finals2000A 2026-08-13 predicted",
       {"eop-predicted", "dubious-year"}},
      {"past the end",
       "2027-08-22",
       "10:00:00",
       "",
       "none: past the table, DUT1 0, no polar motion",
       {"eop-outside", "dubious-year"}},
      {"before 1973",
       "1972-06-15",
       "10:00:00",
       "",
       "none: before the table, DUT1 0, no polar motion",
       {"eop-outside"}},
      {"before 1960",
       "1955-06-15",
       "10:00:00",
       "",
       "none: before the table, DUT1 0, no polar motion",
       {"eop-outside", "dubious-year"}},
      {"DUT1 of the record",
       "2025-10-15",
       "09:30:00",
       "0.2",
       "dut1 column, polar motion IERS finals2000A 2026-08-13 observed",
       {}},
      {"DUT1 of the record before the table",
       "1972-06-15",
       "10:00:00",
       "-0.1",
       "dut1 column, no polar motion: before the table",
       {"eop-outside"}},
  };
  std::string input = kHeader + ",dut1\n";
  for (const Case& c : cases) {
    input += std::string(c.date) + "," + c.time + ",35,40,0,139,45,0,0,0,0,0," + c.dut1 + "\n";
  }
  const CliRun run = Cli({"--batch", "-", "--format", "jsonl", "--ephemeris", "precise"}, input);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::vector<nlohmann::json> rows = JsonLines(run.out);
  ASSERT_EQ(rows.size(), std::size(cases));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["earth_orientation"], cases[i].orientation) << cases[i].name;
    EXPECT_EQ(rows[i]["notes"], nlohmann::json(cases[i].notes)) << cases[i].name;
  }
  // Before the table the sun is the one of DUT1 0 and no polar motion.
  PreciseObservation o;
  o.year = 1972, o.month = 6, o.day = 15, o.hour = 10;
  o.latitude = kLatitude, o.longitude = kLongitude;
  EXPECT_DOUBLE_EQ(rows[6]["sun_azimuth_deg"].get<double>(), ComputePreciseSun(o).azimuth);
  // A newer table is offered past the end only: none reaches back before 1973.
  const auto warned = [](const char* date) {
    return Cli({"--date", date, "--time", "10:00:00", "--lat", "35", "--lon", "139", "--ephemeris",
                "precise"})
        .err;
  };
  EXPECT_NE(warned("2027-08-22").find("a newer table can be given"), std::string::npos);
  EXPECT_EQ(warned("1972-06-15").find("newer table"), std::string::npos) << warned("1972-06-15");
}

std::string Fixture(const char* name) {
  std::ifstream in(std::string(AZIMIRA_EARTH_ORIENTATION_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A table newer than the built-in one: finals2000A-2026.all (2026-08-11 to 18) with 08-14
// and 08-15 observed.
std::string NewerTable() {
  std::string text = Fixture("finals2000A-2026.all");
  std::size_t line = 0;
  for (int i = 0; i < 5; ++i, line = text.find('\n', line) + 1) {
    if (i >= 3) text[line + 16] = text[line + 57] = 'I';
  }
  return text;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// --earth-orientation FILE: a newer table replaces the built-in one (its earlier days still
// from the built-in one); a damaged or foreign one is refused naming its line, and nothing is
// computed; the option is for the precise sun.
TEST(ModelOptions, EarthOrientationFileOnTheCommandLine) {
  const std::filesystem::path newer = DataFolder().parent_path() / "downloads" / "finals2000A.all";
  WriteFile(newer, NewerTable());
  const std::string path = newer.string();
  const std::string input = kHeader + "\n" + "2026-08-14,12:00:00,35,40,0,139,45,0,0,0,0,0\n" +
                            "1990-05-01,12:00:00,35,40,0,139,45,0,0,0,0,0\n";
  const CliRun run = Cli({"--batch", "-", "--format", "jsonl", "--ephemeris", "precise",
                          "--earth-orientation", path.c_str()},
                         input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<nlohmann::json> rows = JsonLines(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["earth_orientation"], "IERS finals2000A 2026-08-15 observed");
  EXPECT_EQ(rows[1]["earth_orientation"], "IERS finals2000A 2026-08-15 observed");
  // 1990 from the built-in days: the same sun.
  const CliRun builtIn =
      Cli({"--batch", "-", "--format", "jsonl", "--ephemeris", "precise"}, input);
  EXPECT_EQ(rows[1]["sun_azimuth_deg"], JsonLines(builtIn.out)[1]["sun_azimuth_deg"]);

  std::string damaged = NewerTable();
  damaged.replace(damaged.find('\n') + 1 + 58, 9, "0.01x4589");
  const std::filesystem::path bad = newer.parent_path() / "finals.all";
  WriteFile(bad, damaged);
  const CliRun refused =
      Cli(With({"--ephemeris", "precise", "--earth-orientation", bad.string().c_str()}));
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "azimira-cli: --earth-orientation: " + bad.string() +
                             ", line 2: the polar motion or UT1 - UTC is not a number in its "
                             "columns\n");
  const CliRun missing =
      Cli(With({"--ephemeris", "precise", "--earth-orientation", "/nonexistent/finals.all"}));
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("/nonexistent/finals.all: cannot be read"), std::string::npos)
      << missing.err;
  const CliRun builtInSun = Cli(With({"--earth-orientation", path.c_str()}));
  EXPECT_EQ(builtInSun.exitCode, 2);
  EXPECT_NE(builtInSun.err.find("--earth-orientation: is for the precise sun"), std::string::npos);
  std::filesystem::remove_all(newer.parent_path());
}

// The user's data folder: a newer table there is taken, an older one is not, a damaged one
// is reported and left out.
TEST(ModelOptions, EarthOrientationFromTheDataFolder) {
  const std::vector<const char*> options = With({"--format", "json", "--ephemeris", "precise"});
  const auto orientation = [&] {
    const CliRun run = Cli(options);
    return std::make_pair(nlohmann::json::parse(run.out)["earth_orientation"], run.err);
  };
  EXPECT_EQ(orientation().first, "IERS finals2000A 2026-08-13 observed");
  WriteFile(DataFolder() / "finals2000A.data", Fixture("finals2000A-2026.all"));
  EXPECT_EQ(orientation().first, "IERS finals2000A 2026-08-13 observed");
  WriteFile(DataFolder() / "finals.all", NewerTable());
  EXPECT_EQ(orientation().first, "IERS finals 2026-08-15 observed");
  std::string damaged = NewerTable();
  damaged.replace(7, 8, "12345.00");
  WriteFile(DataFolder() / "finals2000A.all", damaged);
  const auto [taken, warnings] = orientation();
  EXPECT_EQ(taken, "IERS finals 2026-08-15 observed");
  EXPECT_EQ(warnings, "azimira-cli: warning: " + (DataFolder() / "finals2000A.all").string() +
                          ", line 1: the MJD in columns 8 to 15 is not the day of the date (the "
                          "file is not used)\n");
  std::filesystem::remove_all(DataFolder());
}

}  // namespace
}  // namespace azimira
