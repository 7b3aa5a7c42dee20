#include "magnetic_declination.h"

#include "floating_point.h"

namespace azimira {

double ComputeMagneticDeclination(double latitude, double longitude) {
  return RunWatched([&](const FloatingPointWatch& watch) {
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
