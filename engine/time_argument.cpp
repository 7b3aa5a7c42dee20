// SPDX-License-Identifier: MIT
#include "time_argument.h"

#include <cmath>

#include "extended_math.h"
#include "floating_point.h"

namespace azimira {

// TT - UT in whole seconds, one value per year from 1981 to 2009. Against ΔT = TT - UT1 from
// the IERS, 32.184 s + (TAI - UTC) - (UT1 - UTC), averaged over each year, every value is
// within 1.6 s and all but those of 1982 to 1984 within 1 s. From 2010 on the last value,
// 66 s, is carried forward (the real value has since grown to about 69 s, worth at most 0.5″
// of azimuth).
//
// References:
//   IERS Earth Orientation Centre, Bulletin C: TAI - UTC, the leap seconds since 1972.
//   IERS Rapid Service/Prediction Centre, finals2000A.all: UT1 - UTC a day from 1973.
const std::array<double, 29> DeltaTTable = {
    51, 51,                      // 1981, 1982
    52,                          // 1983
    53,                          // 1984
    55,                          // 1985
    56, 56, 56,                  // 1986 to 1988
    57, 57, 57,                  // 1989 to 1991
    58,                          // 1992
    59,                          // 1993
    60,                          // 1994
    61,                          // 1995
    62,                          // 1996
    63, 63,                      // 1997, 1998
    64, 64, 64, 64, 64, 64, 64,  // 1999 to 2005
    65, 65, 65,                  // 2006 to 2008
    66,                          // 2009
};

namespace {

// TT - UT in seconds for an adjusted year.
double DeltaTFor(double adjustedYear) {
  long double deltaT;
  if (adjustedYear > 1980) {
    if (adjustedYear >= 2010) {
      deltaT = 66;
    } else {
      // A fractional year just above 1980 would truncate to 1980; keep the index in the table.
      long double index = Trunc(static_cast<long double>(adjustedYear)) - 1981.0L;
      if (index < 0) index = 0;
      deltaT = DeltaTTable[static_cast<std::size_t>(index)];
    }
  } else {
    deltaT = 51.0L - (1981.0L - static_cast<long double>(adjustedYear));
  }
  if (!(deltaT >= 0)) deltaT = 0;  // also catches a NaN year
  return static_cast<double>(deltaT);
}

}  // namespace

TimeArgument ComputeTimeArgument(const SolarObservation& observation) {
  return RunWatched([&](const FloatingPointWatch& watch) {
    TimeArgument t;

    t.hours = StoreChecked(static_cast<long double>(observation.hour) +
                               static_cast<long double>(observation.minute) / 60.0L +
                               static_cast<long double>(observation.second) / 3600.0L,
                           watch);

    // January and February count as months 13 and 14 of the previous year. The two tests are
    // separate: a January date has become month 13 before February is looked for.
    double Y = observation.year;
    double M = observation.month;
    if (M == 1) {
      M = 13;
      Y = StoreChecked(static_cast<long double>(Y) - 1.0L, watch);
    }
    if (M == 2) {
      M = 14;
      Y = StoreChecked(static_cast<long double>(Y) - 1.0L, watch);
    }
    t.adjustedYear = Y;
    t.adjustedMonth = M;

    t.deltaT = DeltaTFor(Y);

    // The day count K from 2000 January 1, 12:00 UT to 0 h JST of the date: 365 days a
    // year and a leap day every fourth year from 2000 (no century rule, see DayCountHolds),
    // and for the month 30 M + floor(3 (M + 1) / 5), which grows from each month to the next
    // by exactly the earlier one's length in a year begun on 1 March (M = 3 for March to 14
    // for February), as Meeus's floor(30.6001 (M + 1)) does. The constant 33.875 is 33.5,
    // which makes K + hours / 24 zero at 2000 January 1, 12:00 on a UT clock, plus the nine
    // hours (0.375 day) by which JST runs ahead.
    //
    // References:
    //   Nagasawa, K., 1999, Hi no de, hi no iri no keisan (The computation of sunrise and
    //   sunset), Chijin Shokan, Tokyo, ISBN 4-8052-0634-9: K and T in Julian years.
    //   Meeus, J., 1998, Astronomical Algorithms, 2nd ed., Willmann-Bell, Richmond, ch. 7.
    const long double y = Y;
    const long double m = M;
    t.dayCount = StoreChecked(Floor(3.0L * (m + 1.0L) / 5.0L) +
                                  ((y - 2000.0L) * 365.0L + 30.0L * m +
                                   static_cast<long double>(observation.day) - 33.875L) +
                                  Floor((y - 2000.0L) / 4.0L),
                              watch);

    t.days = StoreChecked(static_cast<long double>(t.hours) / 24.0L +
                              static_cast<long double>(t.dayCount) +
                              static_cast<long double>(t.deltaT) / 86400.0L,
                          watch);

    t.T = StoreChecked(static_cast<long double>(t.days) / 365.25L, watch);
    return t;
  });
}

}  // namespace azimira
