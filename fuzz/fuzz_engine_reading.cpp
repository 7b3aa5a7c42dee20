// SPDX-License-Identifier: MIT
// Fuzz target: the engine and the presentation of its results.
//
// Any valid calendar date and clock time of the years 1 to 9999 and any finite doubles for
// latitude, longitude and reference angle (huge, tiny, negative, subnormal) go through the
// engine in the order of a Calculate. Each step either gives finite results or throws a
// FloatingPointFault whose message is its kind's; never an infinity, a NaN or a crash. Every
// reading has the shape d°m′s″(decimal), parts within their ranges, and each number text
// equals an exact 15-significant-digit rounding done independently from the value's full
// decimal expansion (the tests' own oracle). FormatNumber is also fed the raw double of the input's
// tail.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "angle_presentation.h"
#include "calendar.h"
#include "exact_number_text.h"
#include "floating_point.h"
#include "magnetic_declination.h"
#include "records.h"
#include "solar_position.h"

namespace {

using azimira::test_support::ExactNumberText;

std::string g_context;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n  input: %s\n", what.c_str(), g_context.c_str());
  std::abort();
}

void RequireFinite(double v, const char* name) {
  if (!std::isfinite(v)) Fail(std::string("non-finite ") + name);
}

void CheckNumberText(double value, std::string_view separator) {
  const std::string got = azimira::FormatNumber(value, separator);
  const std::string expected = ExactNumberText(value, separator);
  if (got != expected) {
    char v[64];
    std::snprintf(v, sizeof v, "%.17g (%a)", value, value);
    Fail("FormatNumber(" + std::string(v) + ") gave '" + got + "', expected '" + expected + "'");
  }
}

void CheckFault(const azimira::FloatingPointFault& fault) {
  if (std::string_view(fault.what()) != azimira::FloatingPointFaultMessage(fault.kind())) {
    Fail(std::string("fault message does not match its kind: ") + fault.what());
  }
}

// One reading: finite parts within range and the text composed from their number texts.
void CheckReading(double x, const char* name) {
  azimira::AngleReading r;
  try {
    r = azimira::MakeAngleReading(x);
  } catch (const azimira::FloatingPointFault& fault) {
    CheckFault(fault);
    if (std::fabs(x) < 1e300) Fail(std::string("reading of ") + name + " faulted: " + fault.what());
    return;
  }
  RequireFinite(r.wholeDegrees, "wholeDegrees");
  RequireFinite(r.minutes, "minutes");
  RequireFinite(r.seconds, "seconds");
  RequireFinite(r.decimal, "decimal");
  if (r.wholeDegrees != std::trunc(x)) Fail(std::string(name) + ": wholeDegrees is not trunc(x)");
  if (!(r.minutes >= 0 && r.minutes <= 59 && r.minutes == std::trunc(r.minutes))) {
    Fail(std::string(name) + ": minutes out of range");
  }
  if (!(r.seconds >= 0 && r.seconds <= 60)) Fail(std::string(name) + ": seconds out of range");
  if (!(std::fabs(r.decimal - x) <= 0.0001 + std::fabs(x) * 1e-15)) {
    Fail(std::string(name) + ": decimal is not within 0.0001 of the angle");
  }
  const std::string expected =
      ExactNumberText(r.wholeDegrees, ".") + "\u00B0" + ExactNumberText(r.minutes, ".") + "\u2032" +
      ExactNumberText(r.seconds, ".") + "\u2033(" + ExactNumberText(r.decimal, ".") + ")";
  if (r.text != expected) {
    Fail(std::string(name) + ": reading text '" + r.text + "', expected '" + expected + "'");
  }
}

// A finite double from 8 raw bytes, so every pattern (subnormals, extremes) can occur.
double FiniteDouble(FuzzedDataProvider& in) {
  uint64_t bits = in.ConsumeIntegral<uint64_t>();
  double v;
  std::memcpy(&v, &bits, sizeof v);
  if (!std::isfinite(v)) v = 0;
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  azimira::SolarObservation o;
  const int year = in.ConsumeIntegralInRange<int>(1, 9999);
  const int month = in.ConsumeIntegralInRange<int>(1, 12);
  o.year = year;
  o.month = month;
  o.day = in.ConsumeIntegralInRange<int>(1, azimira::DaysInMonth(year, month));
  o.hour = in.ConsumeIntegralInRange<int>(0, 23);
  o.minute = in.ConsumeIntegralInRange<int>(0, 59);
  o.second = in.ConsumeIntegralInRange<int>(0, 59);
  o.latitude = FiniteDouble(in);
  o.longitude = FiniteDouble(in);
  o.referenceAngle = FiniteDouble(in);
  const double raw = FiniteDouble(in);

  char context[256];
  std::snprintf(context, sizeof context, "%04d-%02d-%02d %02d:%02d:%02d lat %a lon %a ref %a", year,
                month, static_cast<int>(o.day), static_cast<int>(o.hour),
                static_cast<int>(o.minute), static_cast<int>(o.second), o.latitude, o.longitude,
                o.referenceAngle);
  g_context = context;

  CheckNumberText(raw, ".");
  CheckNumberText(raw, ",");

  const azimira::SolarPosition sun = azimira::ComputeSolarPosition(o);
  // The time argument never fails for calendar input.
  if (!sun.Reached(azimira::SolarStep::TimeArgument)) Fail("time argument faulted");
  if (sun.Reached(azimira::SolarStep::Altitude) == sun.fault.has_value()) {
    Fail("a fault with every step done, or a step missing without one");
  }
  if (sun.fault) CheckFault(*sun.fault);
  const azimira::TimeArgument& t = sun.time;
  for (double v : {t.hours, t.adjustedYear, t.adjustedMonth, t.deltaT, t.dayCount, t.days, t.T}) {
    RequireFinite(v, "time argument");
  }
  if (sun.Reached(azimira::SolarStep::Coordinates)) {
    const azimira::SolarCoordinates& c = sun.coordinates;
    for (double v : {c.eclipticLongitude, c.obliquity, c.rightAscension, c.declination}) {
      RequireFinite(v, "solar coordinates");
    }
  }
  const azimira::SolarSolution& s = sun.solution;
  if (sun.Reached(azimira::SolarStep::Azimuth)) {
    for (double v : {s.siderealTime, s.hourAngle, s.azimuth, s.trueNorthAngle}) {
      RequireFinite(v, "azimuth");
    }
    if (!(s.azimuth >= -90 && s.azimuth < 270)) Fail("azimuth outside [-90, 270)");
    CheckReading(s.trueNorthAngle, "true-north angle");
    CheckReading(s.azimuth, "azimuth");
  }
  if (sun.Reached(azimira::SolarStep::Altitude)) {
    for (double v : {s.geometricAltitude, s.refraction, s.altitude}) RequireFinite(v, "altitude");
    CheckReading(s.altitude, "altitude");
  }

  try {
    const double d = azimira::ComputeMagneticDeclination(o.latitude, o.longitude);
    RequireFinite(d, "magnetic declination");
    CheckReading(d, "magnetic declination");
  } catch (const azimira::FloatingPointFault& fault) {
    CheckFault(fault);
  }
  return 0;
}
