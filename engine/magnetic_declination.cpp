// SPDX-License-Identifier: MIT
#include "magnetic_declination.h"

#include "floating_point.h"

namespace azimira {

double ComputeMagneticDeclination(double latitude, double longitude) {
  return RunWatched([&](const FloatingPointWatch& watch) {
    // The westerly declination over Japan as a second-order polynomial in the offsets from
    // 37° N, 138° E, the form of the approximations that the Geospatial Information
    // Authority of Japan publishes with its magnetic charts. These coefficients describe
    // the field of about the year 2000: against IGRF-14 at 2000.0 they are within 11′ RMS
    // over sixteen cities (37′ at worst, at Ishigaki). The date is not used, so the
    // estimate falls behind the slowly growing declination (about 1° too small in Honshu
    // by 2025).
    //
    // Offsets from the polynomial's centre, 37° N 138° E.
    const double dPhi = StoreChecked(static_cast<long double>(latitude) - 37.0L, watch);
    const double dLambda = StoreChecked(static_cast<long double>(longitude) - 138.0L, watch);
    const long double p = dPhi;
    const long double l = dLambda;
    // Coefficients are minutes of arc / 60: 7°37.142', 21.622', 7.62', 0.442', 0.320', 0.675'.
    // Evaluated and summed in this order.
    return StoreChecked(7.6190333333333333334L + 0.36036666666666666668L * p - 0.127L * l +
                            0.007366666666666666667L * p * p - 0.005333333333333333333L * p * l -
                            0.01125L * l * l,
                        watch);
  });
}

}  // namespace azimira
