// SPDX-License-Identifier: MIT
// azimira-cli --plan: a day's table of when to observe, with what one face pair would cost.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_io.h"
#include "precise_results.h"

namespace CLI {
class App;
}

namespace azimira {

// The plan's own options, as typed.
struct PlanArguments {
  bool plan = false;
  std::optional<std::string> target;  // --target, which one observation takes too
  std::optional<std::string> step;
  std::optional<std::string> from;
  std::optional<std::string> to;
  std::optional<std::string> sigmaTime;
  std::optional<std::string> sigmaPointing;
  std::optional<std::string> sigmaReference;
  std::optional<std::string> sigmaLevel;
  std::optional<std::string> sigmaPosition;
  std::optional<std::string> threshold;
};

// Adds --plan and the options only a plan takes. Returns those options (not --plan).
std::vector<std::string> AddPlanOptions(CLI::App& app, PlanArguments& arguments);

// The columns of the plan's output, in order.
inline constexpr std::array<std::string_view, 10> kPlanColumns = {
    "time",
    "azimuth_deg",
    "altitude_deg",
    "azimuth_rate_arcsec_per_s",
    "sigma_pair_arcsec",
    "sigma_time_arcsec",
    "sigma_pointing_arcsec",
    "sigma_level_arcsec",
    "sigma_position_arcsec",
    "recommended",
};

// What a plan reads from the options it shares with one observation.
struct PlanSite {
  std::optional<std::string> date;
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  std::optional<std::string> format;
};

// Writes the plan: the site read and checked as for one observation, then one row per step.
// `settings` hold the precise sun's conditions (height, DUT1, refraction). Returns the exit
// status (exit_status.h); usage errors end in "; see --help" as the command line's do.
int RunPlan(const PlanSite& site, const PlanArguments& arguments, const ModelSettings& settings,
            ByteSink& out, ByteSink& err, std::chrono::system_clock::time_point now);

}  // namespace azimira
