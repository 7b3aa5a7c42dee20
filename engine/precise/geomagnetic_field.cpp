// SPDX-License-Identifier: MIT
#include "geomagnetic_field.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "igrf14_coefficients.h"
#include "station_quantities.h"

namespace azimira {
namespace {

constexpr int kDegree = 13;
constexpr int kEpochs = 27;
constexpr double kFirstEpoch = 1900.0;
constexpr double kLastEpoch = 2030.0;
constexpr double kEpochStep = 5.0;
// The last epoch whose coefficients are definitive (DGRF); 2025.0 is provisional and the
// values at 2030.0 come from the predicted secular variation.
constexpr double kLastDefinitiveEpoch = 2020.0;
// The model's reference radius, metres.
constexpr double kReferenceRadius = 6371200.0;
// Coefficients per epoch in GeographicLib's layout: column by column in m, n from m up.
constexpr int kCosineCount = (kDegree + 1) * (kDegree + 2) / 2;
constexpr int kSineCount = kCosineCount - (kDegree + 1);

int CosineIndex(int n, int m) {
  return m * kDegree - m * (m - 1) / 2 + n;
}

struct Coefficients {
  std::array<std::vector<double>, kEpochs> g;
  std::array<std::vector<double>, kEpochs> h;
};

// Reads the built-in SHC text: comment lines, the header line, the line of epochs, then one
// line per n, m (m < 0: h of order |m|) with a value for every epoch.
Coefficients ReadCoefficients() {
  Coefficients c;
  for (int e = 0; e < kEpochs; ++e) {
    c.g[e].assign(kCosineCount, 0.0);
    c.h[e].assign(kSineCount + kDegree + 1, 0.0);
  }
  std::istringstream text(std::string(kIgrf14Text, kIgrf14TextSize));
  std::string line;
  int headerLines = 0;
  int rows = 0;
  while (std::getline(text, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    if (headerLines < 2) {
      ++headerLines;
      continue;
    }
    int n = 0;
    int m = 0;
    fields >> n >> m;
    if (!fields || n < 1 || n > kDegree || std::abs(m) > n) {
      throw std::logic_error("the built-in IGRF coefficients are malformed: " + line);
    }
    for (int e = 0; e < kEpochs; ++e) {
      double value = 0;
      fields >> value;
      if (!fields) throw std::logic_error("the built-in IGRF coefficients are short: " + line);
      if (m >= 0) {
        c.g[e][CosineIndex(n, m)] = value;
      } else {
        c.h[e][CosineIndex(n, -m)] = value;
      }
    }
    ++rows;
  }
  if (rows != kDegree * (kDegree + 2)) {
    throw std::logic_error("the built-in IGRF coefficients miss rows");
  }
  // GeographicLib's sine coefficients leave out the column m = 0.
  for (int e = 0; e < kEpochs; ++e) c.h[e].erase(c.h[e].begin(), c.h[e].begin() + kDegree + 1);
  return c;
}

const Coefficients& BuiltInCoefficients() {
  static const Coefficients coefficients = ReadCoefficients();
  return coefficients;
}

}  // namespace

IgrfDeclination ComputeIgrfDeclination(double latitude, double longitude, double decimalYear) {
  RequireWithinLimits(Quantity::kLatitude, latitude);
  if (!std::isfinite(longitude)) {
    throw RefusedInput(Quantity::kLongitude, "longitude is not a finite number");
  }
  if (!std::isfinite(decimalYear)) throw RefusedInput(Quantity::kDate, "the date is not finite");
  const Coefficients& c = BuiltInCoefficients();

  // Linear in time between the epochs; beyond either end along the nearest interval.
  const int interval = std::clamp(
      static_cast<int>(std::floor((decimalYear - kFirstEpoch) / kEpochStep)), 0, kEpochs - 2);
  const double w = (decimalYear - (kFirstEpoch + kEpochStep * interval)) / kEpochStep;
  std::vector<double> g(kCosineCount);
  std::vector<double> h(kSineCount);
  for (int k = 0; k < kCosineCount; ++k) {
    g[k] = c.g[interval][k] + w * (c.g[interval + 1][k] - c.g[interval][k]);
  }
  for (int k = 0; k < kSineCount; ++k) {
    h[k] = c.h[interval][k] + w * (c.h[interval + 1][k] - c.h[interval][k]);
  }

  // The potential's gradient at the site, turned into the local east-north-up frame. The
  // field is minus the gradient, so its east and north parts are those of -gradient.
  const GeographicLib::SphericalHarmonic potential(g, h, kDegree, kReferenceRadius,
                                                   GeographicLib::SphericalHarmonic::SCHMIDT);
  double x = 0;
  double y = 0;
  double z = 0;
  std::vector<double> rotation(9);
  GeographicLib::Geocentric::WGS84().Forward(latitude, longitude, 0, x, y, z, rotation);
  double gx = 0;
  double gy = 0;
  double gz = 0;
  potential(x, y, z, gx, gy, gz);
  // rotation holds the local unit vectors east, north, up as its columns.
  const double east = -(rotation[0] * gx + rotation[3] * gy + rotation[6] * gz);
  const double north = -(rotation[1] * gx + rotation[4] * gy + rotation[7] * gz);

  IgrfDeclination result;
  // West positive: the negative of the usual east-positive declination.
  result.declination = -std::atan2(east, north) * 180.0 / 3.14159265358979323846;
  result.outsideModelYears = decimalYear < kFirstEpoch || decimalYear > kLastEpoch;
  result.predicted = decimalYear > kLastDefinitiveEpoch;
  return result;
}

}  // namespace azimira
