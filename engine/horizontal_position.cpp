// SPDX-License-Identifier: MIT
#include "horizontal_position.h"

#include <cmath>

#include "extended_math.h"
#include "floating_point.h"

namespace azimira {

namespace {

long double Radians(double degrees) {
  return static_cast<long double>(degrees) * kPi / 180.0L;
}
long double Degrees(long double radians) {
  return radians * 180.0L / kPi;
}

}  // namespace

SolarSolution ComputeAzimuth(const SolarObservation& observation, const TimeArgument& time,
                             const SolarCoordinates& coordinates) {
  return RunWatched([&](const FloatingPointWatch& watch) {
    SolarSolution s;
    const long double t = time.T;

    // Local mean sidereal time in degrees: Greenwich mean sidereal time as a constant, its
    // rate per Julian year and a quadratic term, plus the clock time at 15° per hour and
    // the east longitude. 325.4606 is 100.4606 + 360 - 135: the clock runs on JST, nine
    // hours (135°) ahead of UT. Mean, not apparent, sidereal time: the equation of the
    // equinoxes (up to about 1.1 s of time) is left out.
    s.siderealTime = StoreChecked(325.4606L + 360.007700536L * t + 0.00000003879L * t * t +
                                      360.0L * static_cast<long double>(time.hours) / 24.0L +
                                      static_cast<long double>(observation.longitude),
                                  watch);
    if (s.siderealTime >= 360) {
      const long double theta = s.siderealTime;
      s.siderealTime = StoreChecked(theta - 360.0L * Trunc(theta / 360.0L), watch);
    }

    s.hourAngle = StoreChecked(static_cast<long double>(s.siderealTime) -
                                   static_cast<long double>(coordinates.rightAscension),
                               watch);

    const long double delta = Radians(coordinates.declination);
    const long double phi = Radians(observation.latitude);
    const long double hourAngle = Radians(s.hourAngle);
    const double q =
        StoreChecked(Sin(delta) * Cos(phi) - Cos(delta) * Sin(phi) * Cos(hourAngle), watch);

    // The sign of q is decided before anything is divided by it.
    const long double sinH = Sin(hourAngle);
    if (q > 0) {
      s.azimuth = StoreChecked(Degrees(Atan(-Cos(delta) * sinH / q)), watch);
    } else if (q < 0) {
      s.azimuth = StoreChecked(Degrees(Atan(-Cos(delta) * sinH / q)) + 180.0L, watch);
    } else {
      s.azimuth = sinH > 0 ? -90.0 : (sinH < 0 ? 90.0 : 0.0);
      watch.CheckStep();
    }

    s.trueNorthAngle = StoreChecked(
        static_cast<long double>(s.azimuth) + static_cast<long double>(observation.referenceAngle),
        watch);
    return s;
  });
}

SolarSolution ComputeAltitude(const SolarObservation& observation,
                              const SolarCoordinates& coordinates, double hourAngle) {
  return RunWatched([&](const FloatingPointWatch& watch) {
    SolarSolution s;
    const long double delta = Radians(coordinates.declination);
    const long double phi = Radians(observation.latitude);
    const long double h = Radians(hourAngle);

    s.geometricAltitude =
        StoreChecked(Degrees(Asin(Sin(delta) * Sin(phi) + Cos(delta) * Cos(phi) * Cos(h))), watch);

    // Refraction, r = 0.0167° / tan(h0 + 8.6 / (h0 + 4.4)), the tangent's argument in
    // degrees (8.6° is 0.15009831567151234 rad). This is Bennett's cotangent form, whose
    // 0.0167° is his one minute of arc, with the constant in the numerator raised from his
    // 7.31 to 8.6 so that it takes the geometric altitude h0 rather than the observed one.
    // From 5° up it stays within 3″ of Sæmundsson's formula for the true altitude; near
    // h0 = -4.4 it is singular. It is added at every altitude, below the horizon too.
    //
    // References:
    //   Bennett, G.G., 1982, "The calculation of astronomical refraction in marine
    //   navigation", Journal of Navigation 35, 255-259.
    //   Sæmundsson, Þ., 1986, "Astronomical refraction", Sky and Telescope 72, 70.
    const long double h0 = s.geometricAltitude;
    s.refraction =
        StoreChecked(0.0167L / Tan(0.15009831567151234L / (h0 + 4.4L) + h0 * kPi / 180.0L), watch);

    s.altitude = StoreChecked(h0 + static_cast<long double>(s.refraction), watch);
    return s;
  });
}

}  // namespace azimira
