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
    // the east longitude. The three terms are the IAU 1982 expression of mean sidereal time,
    // 24110.54841 s + 8640184.812866 s t + 0.093104 s t² (t in Julian centuries from
    // J2000.0), in degrees and Julian years: 100.4606, 360.007700536 and 0.00000003879.
    // 325.4606 is 100.4606 + 360 - 135: the clock runs on JST, nine hours (135°) ahead of
    // UT. T is taken on TT, not UT1, so θ is ahead by 0.9856° for each day of ΔT (2.7″ at
    // 66 s). Mean, not apparent, sidereal time: the equation of the equinoxes (up to about
    // 1.1 s of time) is left out.
    //
    // References:
    //   Aoki, S., Guinot, B., Kaplan, G.H., Kinoshita, H., McCarthy, D.D., Seidelmann, P.K.,
    //   1982, "The new definition of Universal Time", Astronomy and Astrophysics 105,
    //   359-361.
    //   Nagasawa, K., 1999, Hi no de, hi no iri no keisan (The computation of sunrise and
    //   sunset), Chijin Shokan, Tokyo, ISBN 4-8052-0634-9: the expression in degrees and
    //   Julian years on the JST clock.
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
