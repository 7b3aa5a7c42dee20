// SPDX-License-Identifier: MIT
// The choices of azimira-cli beyond the window's computation: the ephemeris (built-in or
// precise), the declination model (estimate or IGRF-14) and a plane rectangular zone, and
// the results they give for one observation.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "grid_north.h"
#include "precise_star.h"
#include "precise_sun.h"
#include "records.h"
#include "station_quantities.h"

namespace azimira {

enum class EphemerisKind { BuiltIn, Precise };
enum class DeclinationModel { Estimate, Igrf14 };

// The names on the command line and in the output.
std::string_view EphemerisName(EphemerisKind choice);           // "builtin", "precise"
std::string_view DeclinationModelName(DeclinationModel model);  // "estimate", "igrf14"

struct ModelSettings {
  EphemerisKind ephemeris = EphemerisKind::BuiltIn;
  // What was sighted: the sun, or Polaris (the precise ephemeris only).
  PreciseTarget target = PreciseTarget::kSun;
  // DUT1 (empty: from the table), the Earth orientation table (empty: the built-in one),
  // height and refraction of the precise sun.
  PreciseConditions precise;
  // Where a given DUT1 came from, for the results: "--dut1" or "dut1 column".
  std::string_view dut1Origin = "--dut1";
  DeclinationModel declinationModel = DeclinationModel::Estimate;
  std::optional<int> zone;  // 1..19
  // Some model option was given: the output then names the models (columns ephemeris and
  // declination_model, and the grid columns with a zone). Without, it is the window's.
  bool named = false;
};

// One observation as the calculation core read it (the clock on JST, degrees), with the
// built-in ephemeris' results for it.
struct ReadObservation : SolarObservation {
  double builtInTrueNorth = 0;  // N of the built-in ephemeris, not reduced
  double builtInAzimuth = 0;
  double builtInAltitude = 0;
};

// A remark on a result, with a short code for the notes column.
struct ModelNote {
  std::string code;
  std::string text;
};

// The results of the chosen models, degrees and metres.
struct ModelResults {
  double trueNorth = 0;  // N = target's A + reference angle (precise: reduced to [0, 360))
  double azimuth = 0;    // the sun's, at the instant whatever the target
  double altitude = 0;
  double targetAzimuth = 0;  // the target's: the sun's when it is the sun
  double targetAltitude = 0;
  std::optional<double> declination;           // when asked for, west positive
  std::optional<GridPosition> grid;            // with a zone
  std::optional<double> referenceGridBearing;  // N + 真北方向角, [0, 360)
  // The precise sun's Earth orientation: UT1 - UTC and the pole taken, and how.
  std::optional<EarthOrientation> earthOrientation;
  std::string earthOrientationText;
  std::vector<ModelNote> notes;
};

// The model that refused an observation: the precise sun, IGRF-14 or grid north.
enum class ModelStage { kSun, kDeclination, kGrid };

// A model's refusal: the model, the input it refused (nothing when it refused no single
// input, or could not compute its result), and the model's English message.
class ModelError : public std::invalid_argument {
 public:
  ModelError(ModelStage stage, std::optional<Quantity> quantity, const std::string& message)
      : std::invalid_argument(message), stage_(stage), quantity_(quantity) {}
  ModelStage stage() const noexcept { return stage_; }
  std::optional<Quantity> quantity() const noexcept { return quantity_; }

 private:
  ModelStage stage_;
  std::optional<Quantity> quantity_;
};

// The results for the settings. The notes gain "daylight" for a star sighted while the sun's
// centre stands above civil twilight (-6 degrees, geometric). `declination` is the built-in
// estimate when asked for (the core computes it with the box ticked) and is replaced by IGRF-14
// when that model is chosen. Throws ModelError for an observation the chosen models cannot take,
// and for a result that is not a finite number or a floating-point fault (naming the result): every
// value returned is finite.
ModelResults ComputeModelResults(const ModelSettings& settings, const ReadObservation& observation,
                                 std::optional<double> estimatedDeclination);

// How the precise sun's Earth orientation was taken, for the earth_orientation column: the
// table, its date and its part ("IERS finals2000A 2026-08-13 observed"), none outside it
// ("none: before the table, DUT1 0, no polar motion"), or a DUT1 given with the table's pole
// ("--dut1, polar motion IERS finals2000A 2026-08-13 observed", "--dut1, no polar motion:
// past the table").
std::string EarthOrientationUsed(const ModelSettings& settings, const EarthOrientation& taken);

// The table the settings take the Earth orientation from.
const EarthOrientationTable& EarthOrientationOf(const ModelSettings& settings);

}  // namespace azimira
