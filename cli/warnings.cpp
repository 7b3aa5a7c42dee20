// SPDX-License-Identifier: MIT
#include "warnings.h"

#include <array>
#include <cmath>
#include <string_view>

#include "angle_presentation.h"
#include "entry_reading.h"
#include "number_text.h"
#include "station_quantities.h"

namespace azimira {

namespace {

struct AngleNames {
  const char* option;  // on the command line
  const char* code;    // the notes' prefix
};
constexpr AngleNames kAngles[3] = {{"--lat", "lat"}, {"--lon", "lon"}, {"--ref", "ref"}};

// The region the declination estimate was fitted to.
constexpr double kRegionSouth = 24, kRegionNorth = 46, kRegionWest = 122, kRegionEast = 146;

bool ReadsAsNonZero(std::string_view text) {
  try {
    return ReadNumber(text, ".") != 0;
  } catch (const EntryError&) {
    return true;
  }
}

std::string Degrees(long double value) {
  return FormatNumber(static_cast<double>(value), ".") + "°";
}

// An altitude in a sentence: degrees to two places.
std::string Altitude(double degrees) {
  return FixedText(degrees, 2) + "°";
}

// Adds a warning; its sentence is written only when it is shown.
template <typename Sentence>
void Warn(std::vector<Warning>& warnings, bool withText, std::string code, Sentence sentence) {
  warnings.push_back({std::move(code), withText ? sentence() : std::string()});
}

// The minus sign or the "*" form of each of the three angle entries.
void EntryFormWarnings(const CoreState& state, const std::array<double, 3>& values, bool withText,
                       std::vector<Warning>& warnings) {
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string& d = state.edits[a * 3];
    const std::string& m = state.edits[a * 3 + 1];
    const std::string& s = state.edits[a * 3 + 2];
    const std::string_view option = kAngles[a].option;
    if (!d.empty() && d.front() == '*') {
      if (ReadsAsNonZero(m) || ReadsAsNonZero(s)) {
        Warn(warnings, withText, std::string(kAngles[a].code) + "-star", [&] {
          return std::string(option) +
                 ": the minutes and seconds are ignored after a \"*\" degrees text (" + d + ":" +
                 m + ":" + s + " was read as " + Degrees(values[a]) + ")";
        });
      }
      continue;
    }
    const long double degrees = ReadNumber(d, ".");
    const long double minutes = ReadNumber(m, ".");
    const long double seconds = ReadNumber(s, ".");
    if (std::signbit(degrees) && (minutes > 0 || seconds > 0)) {
      Warn(warnings, withText, std::string(kAngles[a].code) + "-minus", [&] {
        const long double other = degrees - minutes / 60.0L - seconds / 3600.0L;
        const std::string otherText = FormatNumber(static_cast<double>(other), ".");
        return std::string(option) + ": the minus sign covers only the degrees: " + d + ":" + m +
               ":" + s + " was read as " + Degrees(values[a]) + "; for " + otherText +
               "° write '*" + otherText + "'";
      });
    }
  }
}

// A latitude or longitude beyond the station table's limits (the window takes any).
void SiteRangeWarnings(const SolarObservation& read, bool withText,
                       std::vector<Warning>& warnings) {
  const struct {
    Quantity quantity;
    double value;
    const char* code;
    const char* option;
  } site[] = {{Quantity::kLatitude, read.latitude, "lat-range", "--lat"},
              {Quantity::kLongitude, read.longitude, "lon-range", "--lon"}};
  for (const auto& s : site) {
    if (IsWithinLimits(s.quantity, s.value)) continue;
    Warn(warnings, withText, s.code, [&] {
      const QuantityLimits& limits = LimitsOf(s.quantity);
      return std::string(s.option) + ": the " + std::string(limits.name) + " " + Degrees(s.value) +
             " lies beyond ±" + Degrees(limits.highest);
    });
  }
}

// Where the target stood: below the horizon, low, or for the built-in sun high.
void TargetWarnings(PreciseTarget target, double altitude, bool builtIn, bool withText,
                    std::vector<Warning>& warnings) {
  const bool sun = target == PreciseTarget::kSun;
  const std::string name = sun ? "the sun" : "Polaris";
  if (altitude < 0) {
    Warn(warnings, withText, "below-horizon",
         [&] { return name + " is below the horizon (altitude " + Altitude(altitude) + ")"; });
  } else if (altitude < kLowSunDegrees) {
    Warn(warnings, withText, sun ? "low-sun" : "low-star", [&] {
      return name + " stands lower than 5° (altitude " + Altitude(altitude) +
             "), where refraction is large and uncertain and the altitude may be off by "
             "several minutes of arc";
    });
  } else if (altitude > kHighSunDegrees && builtIn) {
    Warn(warnings, withText, "high-sun", [&] {
      return "the sun stands higher than 60° (altitude " + Altitude(altitude) +
             "), where the built-in ephemeris is less accurate";
    });
  }
}

}  // namespace

void AddObservationWarnings(const CoreState& state, const SolarObservation& read, double altitude,
                            const ModelSettings& settings, bool withText,
                            std::vector<Warning>& warnings) {
  EntryFormWarnings(state, {read.latitude, read.longitude, read.referenceAngle}, withText,
                    warnings);
  SiteRangeWarnings(read, withText, warnings);
  // The estimate's region; IGRF-14 is global.
  if (state.declinationBox && settings.declinationModel == DeclinationModel::Estimate &&
      (read.latitude < kRegionSouth || read.latitude > kRegionNorth ||
       read.longitude < kRegionWest || read.longitude > kRegionEast)) {
    Warn(warnings, withText, "declination-region", [] {
      return std::string(
          "the site lies outside the region the declination estimate was made for (about 24° "
          "to 46° N, 122° to 146° E)");
    });
  }
  TargetWarnings(settings.target, altitude, settings.ephemeris == EphemerisKind::BuiltIn, withText,
                 warnings);
}

}  // namespace azimira
