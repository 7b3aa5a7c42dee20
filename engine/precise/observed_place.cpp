// SPDX-License-Identifier: MIT
#include "observed_place.h"

#include <erfam.h>

#include <cmath>
#include <memory>

#include "angle_range.h"

namespace azimira::observed {
namespace {

// The sun's nominal radius (IAU 2015 B3), in astronomical units.
constexpr double kSolarRadiusAu = 695700.0 / (ERFA_DAU / 1000.0);
// Wavelength for the refraction constants, micrometres (visible light).
constexpr double kWavelength = 0.55;

void RequireFinite(double value, Quantity quantity) {
  if (!std::isfinite(value)) {
    Refuse(quantity, std::string(QuantityName(quantity)) + " is not a finite number");
  }
}

void RequireWithin(double value, Quantity quantity) {
  if (!IsWithinLimits(quantity, value)) {
    Refuse(quantity, std::string(QuantityName(quantity)) + " is not " + LimitsText(quantity));
  }
}

// The observation's UTC as ERFA's two-part quasi Julian date (leap seconds in their day).
void UtcOf(const PreciseObservation& o, double& utc1, double& utc2) {
  double mjd0 = 0;
  double mjd = 0;
  const int calendar = eraCal2jd(o.year, o.month, o.day, &mjd0, &mjd);
  const Quantity date = Quantity::kDate;
  const Quantity time = Quantity::kClockTime;
  if (calendar == -1) Refuse(date, "year " + std::to_string(o.year) + " is outside the calendar");
  if (calendar == -2) Refuse(date, "month " + std::to_string(o.month) + " is not 1 to 12");
  if (calendar == -3) Refuse(date, "day " + std::to_string(o.day) + " is not a day of that month");
  if (o.hour < 0 || o.hour > 23) Refuse(time, "hour " + std::to_string(o.hour) + " is not 0 to 23");
  if (o.minute < 0 || o.minute > 59) {
    Refuse(time, "minute " + std::to_string(o.minute) + " is not 0 to 59");
  }
  Require(std::isfinite(o.second), time, "second is not a finite number");
  Require(o.second >= 0 && o.second < 61, time, "second is not from 0 to below 61");
  RequireWithin(o.utcOffsetHours, Quantity::kUtcOffset);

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
          date, "the date is outside the calendar");
  const int status = eraDtf2d("UTC", year, month, day, static_cast<int>(minutes / 60),
                              static_cast<int>(minutes % 60), second, &utc1, &utc2);
  Require(status >= 0, time, "the clock time is not a valid UTC time");
  // Status 2: the second lies past the end of its minute, 60 outside a leap second.
  Require((status & 2) == 0, time, "second 60 is only valid in a UTC leap second");
}

}  // namespace

void Refuse(std::optional<Quantity> quantity, const std::string& message) {
  throw PreciseInputError(quantity, message);
}

void Require(bool condition, std::optional<Quantity> quantity, const char* message) {
  if (!condition) Refuse(quantity, message);
}

void CheckSite(const PreciseObservation& o) {
  RequireWithin(o.latitude, Quantity::kLatitude);
  RequireFinite(o.longitude, Quantity::kLongitude);
  // Far above or below the ground the topocentric place means nothing, and at some 1e15 m
  // it is no longer a number.
  RequireWithin(o.height, Quantity::kHeight);
  if (o.dut1) RequireWithin(*o.dut1, Quantity::kDut1);
}

void RefractionConstants(const PreciseObservation& o, double& refa, double& refb) {
  refa = 0;
  refb = 0;
  if (o.refraction != Refraction::Standard) return;
  RequireWithin(o.pressure, Quantity::kPressure);
  RequireWithin(o.temperature, Quantity::kTemperature);
  RequireWithin(o.relativeHumidity, Quantity::kRelativeHumidity);
  eraRefco(o.pressure, o.temperature, o.relativeHumidity, kWavelength, &refa, &refb);
}

Moment MomentOf(const PreciseObservation& o) {
  double utc1 = 0;
  double utc2 = 0;
  UtcOf(o, utc1, utc2);
  Moment m;
  double tai1 = 0;
  double tai2 = 0;
  const int status = eraUtctai(utc1, utc2, &tai1, &tai2);
  Require(status >= 0, Quantity::kDate, "the date is outside the time scales");
  // Status 1: ERFA's "dubious year", before 1960 or years after its table of leap seconds.
  // eraUtctai gives the status of the next day's TAI - UTC, so the UTC day itself is asked
  // too (else 1959-12-31 passes as sure).
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  double taiMinusUtc = 0;
  m.dubiousYear = status == 1 || (eraJd2cal(utc1, utc2, &year, &month, &day, &fraction) == 0 &&
                                  eraDat(year, month, day, fraction, &taiMinusUtc) == 1);
  eraTaitt(tai1, tai2, &m.tt1, &m.tt2);
  // UT1 - UTC as given or from the table, the pole from the table.
  static const std::shared_ptr<const EarthOrientationTable> builtIn =
      EarthOrientationTable::BuiltIn();
  const EarthOrientationTable& table = o.earthOrientation ? *o.earthOrientation : *builtIn;
  m.orientation = table.At(utc1, utc2);
  if (o.dut1) m.orientation.dut1 = *o.dut1;
  Require(eraUtcut1(utc1, utc2, m.orientation.dut1, &m.ut11, &m.ut12) >= 0, Quantity::kDate,
          "the date is outside the time scales");
  return m;
}

eraASTROM SiteAstrometry(const PreciseObservation& o, const Moment& m, EarthAndPole& e, double refa,
                         double refb) {
  const double era = eraEra00(m.ut11, m.ut12);
  const double sp = eraSp00(m.tt1, m.tt2);
  eraASTROM astrom;
  eraApco(m.tt1, m.tt2, e.barycentric, e.heliocentric, e.x, e.y, e.s, era,
          Wrap180(o.longitude) / kDegreesPerRadian, o.latitude / kDegreesPerRadian, o.height,
          m.orientation.xp(), m.orientation.yp(), sp, refa, refb, &astrom);
  return astrom;
}

SiteAtMoment ObserveFrom(const PreciseObservation& o, bool earthInFull) {
  CheckSite(o);
  double refa = 0;
  double refb = 0;
  RefractionConstants(o, refa, refb);
  SiteAtMoment site;
  site.moment = MomentOf(o);
  const Moment& m = site.moment;
  site.earth = earthInFull ? ComputeEarthAndPoleInFull(m.tt1, m.tt2) : EarthAndPoleAt(m.tt1, m.tt2);
  site.astrom = SiteAstrometry(o, m, site.earth, refa, refb);
  return site;
}

// The sun's barycentric place when its light left it (one light-time step), seen from the
// observer (astrom.eb), light deflection by the sun (nil for its own light, kept for the full
// chain) and aberration for the observer's velocity. (ERFA takes its inputs without const;
// astrom is not changed.)
void ApparentSun(const EarthAndPole& e, eraASTROM& astrom, double& ri, double& di,
                 double& distance) {
  double sunBary[3];
  for (int i = 0; i < 3; ++i) sunBary[i] = e.barycentric[0][i] - e.heliocentric[i];
  double toSun[3];
  distance = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const double lightDays = distance / ERFA_DC;
    for (int i = 0; i < 3; ++i) {
      toSun[i] = sunBary[i] - e.sunVelocity[i] * lightDays - astrom.eb[i];
    }
    distance = eraPm(toSun);
  }
  double direction[3];
  eraSxp(1.0 / distance, toSun, direction);
  double deflected[3];
  eraLdsun(direction, astrom.eh, astrom.em, deflected);
  double aberrated[3];
  eraAb(deflected, astrom.v, astrom.em, astrom.bm1, aberrated);
  double cirs[3];
  eraRxp(astrom.bpn, aberrated, cirs);
  eraC2s(cirs, &ri, &di);
  ri = eraAnp(ri);
}

PrecisePosition ToHorizon(double ri, double di, eraASTROM& astrom, const char* what) {
  double azimuth = 0;
  double zenith = 0;
  double hourAngle = 0;
  double declination = 0;
  double rightAscension = 0;
  eraAtioq(ri, di, &astrom, &azimuth, &zenith, &hourAngle, &declination, &rightAscension);
  PrecisePosition position;
  if (astrom.refa != 0 || astrom.refb != 0) {
    double geometricZenith = 0;
    astrom.refa = 0;
    astrom.refb = 0;
    eraAtioq(ri, di, &astrom, &azimuth, &geometricZenith, &hourAngle, &declination,
             &rightAscension);
    position.refraction = (geometricZenith - zenith) * kDegreesPerRadian;
  }
  if (!std::isfinite(azimuth) || !std::isfinite(zenith)) {
    Refuse(std::nullopt, std::string(what) + " could not be computed for these values");
  }
  position.azimuth = eraAnp(azimuth) * kDegreesPerRadian;
  if (position.azimuth >= 360) position.azimuth = 0;
  position.altitude = 90.0 - zenith * kDegreesPerRadian;
  return position;
}

PrecisePosition SunPlace(const EarthAndPole& e, eraASTROM& astrom) {
  double ri = 0;
  double di = 0;
  double distance = 0;
  ApparentSun(e, astrom, ri, di, distance);
  Require(distance > 0, std::nullopt, "the sun's place could not be computed for these values");
  PrecisePosition position = ToHorizon(ri, di, astrom, "the sun's place");
  position.distance = distance;
  position.semiDiameter = std::asin(kSolarRadiusAu / distance) * kDegreesPerRadian;
  return position;
}

}  // namespace azimira::observed
