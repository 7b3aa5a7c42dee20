// SPDX-License-Identifier: MIT
// The reader of IERS Earth orientation tables on any bytes: a text is refused with a message
// that names the file, or read into consecutive days within the bounds of true values; the
// orientation at instants across the table read is finite, and none outside it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "earth_orientation.h"

using namespace azimira;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const EarthOrientationTable> table;
  try {
    table = EarthOrientationTable::Read(text, "table", nullptr);
  } catch (const EarthOrientationFileError& refusal) {
    if (std::string_view(refusal.what()).substr(0, 5) != "table") std::abort();
    return 0;
  }
  const auto& days = table->days();
  if (days.empty()) std::abort();
  for (std::size_t i = 0; i < days.size(); ++i) {
    const EarthOrientationDay& d = days[i];
    if (d.mjd != days.front().mjd + static_cast<int>(i)) std::abort();
    if (!(std::fabs(d.x) <= 1 && std::fabs(d.y) <= 1 && std::fabs(d.dut1) <= 1)) std::abort();
  }
  const double first = 2400000.5 + days.front().mjd;
  const double span = static_cast<double>(days.size() - 1);
  for (const double at : {0.0, span * 0.37, span * 0.999, span}) {
    const EarthOrientation o = table->At(first, at);
    if (!o.FromTable() || !std::isfinite(o.dut1) || std::fabs(o.dut1) > 2) std::abort();
    if (!(std::fabs(o.x) <= 1 && std::fabs(o.y) <= 1)) std::abort();
  }
  for (const double outside : {-0.5, span + 0.5}) {
    const EarthOrientation o = table->At(first, outside);
    if (o.FromTable() || o.dut1 != 0 || o.x != 0 || o.y != 0) std::abort();
  }
  return 0;
}
