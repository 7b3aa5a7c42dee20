// SPDX-License-Identifier: MIT
#include "precise_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <string>

#include "earth_and_pole.h"

namespace azimira {
namespace {

constexpr double kDegreesPerRadian = 180.0 / ERFA_DPI;
// The sun's nominal radius (IAU 2015 B3), in astronomical units.
constexpr double kSolarRadiusAu = 695700.0 / (ERFA_DAU / 1000.0);
// Wavelength for the refraction constants, micrometres (visible light).
constexpr double kWavelength = 0.55;

void Require(bool condition, const std::string& message) {
  if (!condition) throw PreciseInputError(message);
}

void RequireFinite(double value, const char* name) {
  Require(std::isfinite(value), std::string(name) + " is not a finite number");
}

// The observation's UTC as ERFA's two-part quasi Julian date (leap seconds in their day).
void UtcOf(const PreciseObservation& o, double& utc1, double& utc2) {
  double mjd0 = 0;
  double mjd = 0;
  const int calendar = eraCal2jd(o.year, o.month, o.day, &mjd0, &mjd);
  Require(calendar != -1, "year " + std::to_string(o.year) + " is outside the calendar");
  Require(calendar != -2, "month " + std::to_string(o.month) + " is not 1 to 12");
  Require(calendar != -3, "day " + std::to_string(o.day) + " is not a day of that month");
  Require(o.hour >= 0 && o.hour <= 23, "hour " + std::to_string(o.hour) + " is not 0 to 23");
  Require(o.minute >= 0 && o.minute <= 59,
          "minute " + std::to_string(o.minute) + " is not 0 to 59");
  RequireFinite(o.second, "second");
  Require(o.second >= 0 && o.second < 61, "second is not from 0 to below 61");
  RequireFinite(o.utcOffsetHours, "UTC offset");
  Require(std::fabs(o.utcOffsetHours) <= 24, "UTC offset is beyond 24 hours");

  // Whole minutes of the offset move the clock fields; a fraction of a minute (no civil zone
  // has one) moves the seconds. The seconds otherwise stay as read, so that a leap second
  // on the local clock stays the leap second of its UTC day.
  const double offsetMinutes = o.utcOffsetHours * 60.0;
  const long wholeMinutes = std::lround(std::trunc(offsetMinutes));
  double second = o.second - (offsetMinutes - static_cast<double>(wholeMinutes)) * 60.0;
  long minutes = o.hour * 60L + o.minute - wholeMinutes;
  while (second < 0) {
    second += 60;
    --minutes;
  }
  while (second >= 61 || (second >= 60 && o.second < 60)) {
    second -= 60;
    ++minutes;
  }
  long dayShift = minutes / 1440;
  minutes %= 1440;
  if (minutes < 0) {
    minutes += 1440;
    --dayShift;
  }
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  Require(eraJd2cal(mjd0, mjd + static_cast<double>(dayShift), &year, &month, &day, &fraction) == 0,
          "the date is outside the calendar");
  const int status = eraDtf2d("UTC", year, month, day, static_cast<int>(minutes / 60),
                              static_cast<int>(minutes % 60), second, &utc1, &utc2);
  Require(status >= 0, "the clock time is not a valid UTC time");
  // Status 2: the second lies past the end of its minute, 60 outside a leap second.
  Require((status & 2) == 0, "second 60 is only valid in a UTC leap second");
}

}  // namespace

PreciseObservation MakePreciseObservation(const SolarObservation& observation,
                                          double utcOffsetHours,
                                          const PreciseConditions& conditions) {
  PreciseObservation o;
  o.year = static_cast<int>(observation.year);
  o.month = static_cast<int>(observation.month);
  o.day = static_cast<int>(observation.day);
  o.hour = static_cast<int>(observation.hour);
  o.minute = static_cast<int>(observation.minute);
  o.second = observation.second;
  o.utcOffsetHours = utcOffsetHours;
  o.latitude = observation.latitude;
  o.longitude = observation.longitude;
  o.height = conditions.height;
  o.dut1 = conditions.dut1;
  o.earthOrientation = conditions.earthOrientation;
  o.refraction = conditions.refraction;
  o.pressure = conditions.pressure;
  o.temperature = conditions.temperature;
  o.relativeHumidity = conditions.relativeHumidity;
  return o;
}

namespace {

PrecisePosition Compute(const PreciseObservation& o, bool inFull) {
  RequireFinite(o.latitude, "latitude");
  RequireFinite(o.longitude, "longitude");
  RequireFinite(o.height, "height");
  if (o.dut1) RequireFinite(*o.dut1, "DUT1");
  Require(std::fabs(o.latitude) <= 90, "latitude is beyond 90 degrees");
  // A site on the ground: far above or below it the topocentric place means nothing, and
  // at some 1e15 m it is no longer a number.
  Require(o.height >= kLowestHeight && o.height <= kHighestHeight,
          "height is not -1000 to 10000 metres");
  if (o.dut1) Require(std::fabs(*o.dut1) <= 1, "DUT1 (UT1 - UTC) is beyond 1 second");
  double refa = 0;
  double refb = 0;
  if (o.refraction == Refraction::Standard) {
    RequireFinite(o.pressure, "pressure");
    RequireFinite(o.temperature, "temperature");
    RequireFinite(o.relativeHumidity, "relative humidity");
    Require(o.pressure >= 0 && o.pressure <= 10000, "pressure is not 0 to 10000 hPa");
    Require(o.temperature >= -150 && o.temperature <= 200,
            "temperature is not -150 to 200 degrees Celsius");
    Require(o.relativeHumidity >= 0 && o.relativeHumidity <= 1, "relative humidity is not 0 to 1");
    eraRefco(o.pressure, o.temperature, o.relativeHumidity, kWavelength, &refa, &refb);
  }

  double utc1 = 0;
  double utc2 = 0;
  UtcOf(o, utc1, utc2);
  double tai1 = 0;
  double tai2 = 0;
  double tt1 = 0;
  double tt2 = 0;
  double ut11 = 0;
  double ut12 = 0;
  const int status = eraUtctai(utc1, utc2, &tai1, &tai2);
  Require(status >= 0, "the date is outside the time scales");
  eraTaitt(tai1, tai2, &tt1, &tt2);

  // The Earth's orientation: UT1 - UTC as given or from the table, the pole from the table.
  static const std::shared_ptr<const EarthOrientationTable> builtIn =
      EarthOrientationTable::BuiltIn();
  const EarthOrientationTable& table = o.earthOrientation ? *o.earthOrientation : *builtIn;
  EarthOrientation orientation = table.At(utc1, utc2);
  if (o.dut1) orientation.dut1 = *o.dut1;
  Require(eraUtcut1(utc1, utc2, orientation.dut1, &ut11, &ut12) >= 0,
          "the date is outside the time scales");

  // The Earth's position and velocity and the celestial pole for the moment.
  EarthAndPole e = inFull ? ComputeEarthAndPoleInFull(tt1, tt2) : EarthAndPoleAt(tt1, tt2);
  const double era = eraEra00(ut11, ut12);
  const double sp = eraSp00(tt1, tt2);

  // Star-independent parameters for the site (WGS84) and the pole's place.
  eraASTROM astrom;
  eraApco(tt1, tt2, e.barycentric, e.heliocentric, e.x, e.y, e.s, era,
          o.longitude / kDegreesPerRadian, o.latitude / kDegreesPerRadian, o.height,
          orientation.xp(), orientation.yp(), sp, refa, refb, &astrom);

  // The sun's barycentric position at the time its light left it (one light-time step),
  // seen from the observer (astrom.eb: barycentric place of the observer).
  double sunBary[3];
  for (int i = 0; i < 3; ++i) sunBary[i] = e.barycentric[0][i] - e.heliocentric[i];
  double toSun[3];
  double distance = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const double lightDays = distance / ERFA_DC;
    for (int i = 0; i < 3; ++i) {
      toSun[i] = sunBary[i] - e.sunVelocity[i] * lightDays - astrom.eb[i];
    }
    distance = eraPm(toSun);
  }
  double direction[3];
  eraSxp(1.0 / distance, toSun, direction);

  // Light deflection by the sun (nil for the sun's own light, kept for the full chain),
  // aberration for the observer's barycentric velocity, then to the CIRS.
  double deflected[3];
  eraLdsun(direction, astrom.eh, astrom.em, deflected);
  double aberrated[3];
  eraAb(deflected, astrom.v, astrom.em, astrom.bm1, aberrated);
  double cirs[3];
  eraRxp(astrom.bpn, aberrated, cirs);
  double ri = 0;
  double di = 0;
  eraC2s(cirs, &ri, &di);
  ri = eraAnp(ri);

  // CIRS to the horizon: Earth rotation, the site, refraction when asked for.
  double azimuth = 0;
  double zenith = 0;
  double hourAngle = 0;
  double declination = 0;
  double rightAscension = 0;
  eraAtioq(ri, di, &astrom, &azimuth, &zenith, &hourAngle, &declination, &rightAscension);
  double refraction = 0;
  if (o.refraction == Refraction::Standard) {
    double geometricZenith = 0;
    astrom.refa = 0;
    astrom.refb = 0;
    eraAtioq(ri, di, &astrom, &azimuth, &geometricZenith, &hourAngle, &declination,
             &rightAscension);
    refraction = (geometricZenith - zenith) * kDegreesPerRadian;
  }

  Require(std::isfinite(azimuth) && std::isfinite(zenith) && distance > 0,
          "the sun's place could not be computed for these values");
  PrecisePosition position;
  position.azimuth = eraAnp(azimuth) * kDegreesPerRadian;
  if (position.azimuth >= 360) position.azimuth = 0;
  position.altitude = 90.0 - zenith * kDegreesPerRadian;
  position.refraction = refraction;
  position.distance = distance;
  position.semiDiameter = std::asin(kSolarRadiusAu / distance) * kDegreesPerRadian;
  position.earthOrientation = orientation;
  position.dubiousYear = status == 1;
  return position;
}

}  // namespace

PrecisePosition ComputePreciseSun(const PreciseObservation& observation) {
  return Compute(observation, false);
}

PrecisePosition ComputePreciseSunInFull(const PreciseObservation& observation) {
  return Compute(observation, true);
}

}  // namespace azimira
