// SPDX-License-Identifier: MIT
#include "solar_position.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "floating_point.h"
#include "horizontal_position.h"
#include "magnetic_declination.h"
#include "solar_coordinates.h"
#include "time_argument.h"

namespace azimira {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 35°40′0″ summed in extended precision, as the window reads it.
const double kTokyoLatitude = static_cast<double>(35.0L + 40.0L / 60.0L);
constexpr double kTokyoLongitude = 139.75;

SolarObservation Observation(double latitude, double longitude, double referenceAngle, double year,
                             double month, double day, double hour, double minute, double second) {
  return {year, month, day, hour, minute, second, latitude, longitude, referenceAngle};
}

FloatingPointFaultKind FaultOf(const std::function<void()>& computation) {
  try {
    computation();
  } catch (const FloatingPointFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no floating-point fault";
  return FloatingPointFaultKind::DivisionByZero;
}

double DegreesToRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// --- Apparent solar coordinates -------------------------------------------------------------

TEST(ComputeSolarCoordinates, MidsummerNoon2015) {
  const SolarCoordinates c = ComputeSolarCoordinates(15.4678323446650);
  EXPECT_NEAR(c.eclipticLongitude, 89.456434, 5e-7);
  EXPECT_NEAR(c.obliquity, 23.437280, 5e-7);
  EXPECT_NEAR(c.rightAscension, 89.407559, 5e-7);
  EXPECT_NEAR(c.declination, 23.436162, 5e-7);
}

TEST(ComputeSolarCoordinates, NegativeSeriesValueGainsAWholeTurn) {
  // 1995-03-01 10:00:00: the raw longitude is about -20; R < 0 in the second half.
  const TimeArgument t = ComputeTimeArgument(Observation(0, 0, 0, 1995, 3, 1, 10, 0, 0));
  const SolarCoordinates c = ComputeSolarCoordinates(t.T);
  EXPECT_NEAR(c.eclipticLongitude, 339.972977, 5e-7);
  EXPECT_NEAR(c.rightAscension, 341.508792, 5e-7);
}

TEST(ComputeSolarCoordinates, RightAscensionFollowsTheLongitudesQuadrant) {
  struct Row {
    const char* name;
    double T;
    double lambdaLow, lambdaHigh;  // the quadrant this T falls in
  };
  const Row rows[] = {
      {"FirstQuadrant", 15.3, 0, 90},
      {"SecondQuadrant", 15.6, 90, 180},
      {"ThirdQuadrant", 15.8, 180, 270},
      {"FourthQuadrant", 15.2, 270, 360},
      {"FourthQuadrantBefore1999", -4.84, 270, 360},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SolarCoordinates c = ComputeSolarCoordinates(row.T);
    ASSERT_GE(c.eclipticLongitude, row.lambdaLow);
    ASSERT_LT(c.eclipticLongitude, row.lambdaHigh);
    // α shares λ's quadrant and satisfies tan α = tan λ cos ε.
    EXPECT_GE(c.rightAscension, row.lambdaLow);
    EXPECT_LE(c.rightAscension, row.lambdaHigh);
    EXPECT_NEAR(
        std::tan(DegreesToRadians(c.rightAscension)),
        std::tan(DegreesToRadians(c.eclipticLongitude)) * std::cos(DegreesToRadians(c.obliquity)),
        1e-9);
    EXPECT_NEAR(
        std::sin(DegreesToRadians(c.declination)),
        std::sin(DegreesToRadians(c.eclipticLongitude)) * std::sin(DegreesToRadians(c.obliquity)),
        1e-12);
  }
}

TEST(ComputeSolarCoordinates, LongitudeExactlyZeroIsTheEquinox) {
  // This T brings the series to exactly 360, reduced to 0, where R is exactly 0.
  const SolarCoordinates c = ComputeSolarCoordinates(0.21578793298233012);
  ASSERT_EQ(c.eclipticLongitude, 0);
  EXPECT_EQ(c.rightAscension, 0);
  EXPECT_EQ(c.declination, 0);
  // One step further the longitude is positive and α follows it continuously.
  const SolarCoordinates next = ComputeSolarCoordinates(0.21578793298233101);
  EXPECT_GT(next.eclipticLongitude, 0);
  EXPECT_LT(next.rightAscension, 1e-12);
}

TEST(ComputeSolarCoordinates, LongitudeStaysInRangeFarFromTheEpoch) {
  for (double T : {-1e12, -123456.789, 1e9, 1e15, 1e300}) {
    SCOPED_TRACE(T);
    const SolarCoordinates c = ComputeSolarCoordinates(T);
    EXPECT_GE(c.eclipticLongitude, 0);
    EXPECT_LT(c.eclipticLongitude, 360);
    EXPECT_GE(c.rightAscension, 0);
    EXPECT_LE(c.rightAscension, 360);
  }
}

TEST(ComputeSolarCoordinates, FaultsInsteadOfInfinitiesOrNaNs) {
  EXPECT_EQ(FaultOf([] { ComputeSolarCoordinates(kInfinity); }),
            FloatingPointFaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([] { ComputeSolarCoordinates(std::nan("")); }),
            FloatingPointFaultKind::InvalidOperation);
  // 360.00769 × 1e306 is beyond the double range when λ is stored.
  EXPECT_EQ(FaultOf([] { ComputeSolarCoordinates(1e306); }), FloatingPointFaultKind::Overflow);
}

// --- Azimuth and the true-north angle ------------------------------------------------------

// The sun at the given hour angle: T = 0 and hours = 0, α chosen against the sidereal time.
struct HandMadeSky {
  SolarObservation observation;
  TimeArgument time;
  SolarCoordinates coordinates;

  HandMadeSky(double latitude, double declination, double hourAngle, double referenceAngle = 0) {
    observation.latitude = latitude;
    observation.referenceAngle = referenceAngle;
    coordinates.declination = declination;
    const double theta = ComputeAzimuth(observation, time, coordinates).siderealTime;
    coordinates.rightAscension = theta - hourAngle;
  }
  SolarSolution Azimuth() const { return ComputeAzimuth(observation, time, coordinates); }
};

TEST(ComputeAzimuth, SiderealTimeLosesWholeTurnsOnlyFrom360) {
  struct Row {
    const char* name;
    double longitude, theta;
  };
  const Row rows[] = {
      {"BelowOneTurn", 0, 325.4606},
      {"OneTurnOver", 100, 65.4606},
      {"SeveralTurnsOver", 1000, 245.4606},
      {"NegativeKept", -400, -74.5394},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SolarObservation o;
    o.longitude = row.longitude;
    EXPECT_NEAR(ComputeAzimuth(o, TimeArgument{}, SolarCoordinates{}).siderealTime, row.theta,
                1e-10);
  }
}

TEST(ComputeAzimuth, EachSignOfTheDenominator) {
  struct Row {
    const char* name;
    double latitude, declination, hourAngle;
  };
  // q = sin δ cos φ - cos δ sin φ cos H decides the branch; sin H the side of the meridian.
  const Row rows[] = {
      {"PolewardSunWestIsNegative", 10, 23, 30}, {"PolewardSunEast", 10, 23, -30},
      {"EquatorwardSunWest", 35, 23, 30},        {"EquatorwardSunEast", 35, -20, -60},
      {"SouthernSiteAfternoon", -33.9, 23, 45},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const HandMadeSky sky(row.latitude, row.declination, row.hourAngle);
    const SolarSolution s = sky.Azimuth();
    const double d = DegreesToRadians(row.declination);
    const double p = DegreesToRadians(row.latitude);
    const double h = DegreesToRadians(s.hourAngle);
    double expected =
        std::atan2(-std::cos(d) * std::sin(h),
                   std::sin(d) * std::cos(p) - std::cos(d) * std::sin(p) * std::cos(h)) *
        180 / std::numbers::pi;
    if (expected < -90) expected += 360;
    EXPECT_NEAR(s.azimuth, expected, 1e-9);
    EXPECT_GE(s.azimuth, -90);
    EXPECT_LT(s.azimuth, 270);
  }
}

TEST(ComputeAzimuth, ZeroDenominatorDecidedBySineOfHourAngle) {
  // On the equator with the sun on the celestial equator q is exactly 0 for every H.
  struct Row {
    const char* name;
    double hourAngle, azimuth;
  };
  const Row rows[] = {{"SetsInTheWest", 90, -90}, {"RisesInTheEast", -90, 90}, {"Zenith", 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const HandMadeSky sky(0, 0, row.hourAngle);
    const SolarSolution s = sky.Azimuth();
    ASSERT_EQ(s.hourAngle, row.hourAngle);
    EXPECT_EQ(s.azimuth, row.azimuth);
    EXPECT_EQ(s.trueNorthAngle, row.azimuth);
  }
}

TEST(ComputeAzimuth, TrueNorthAngleIsNotReduced) {
  const HandMadeSky west(10, 23, 30);
  ASSERT_LT(west.Azimuth().azimuth, 0);
  EXPECT_LT(west.Azimuth().trueNorthAngle, 0);

  const HandMadeSky turned(35, 23, 30, 350);
  const SolarSolution s = turned.Azimuth();
  EXPECT_DOUBLE_EQ(s.trueNorthAngle, s.azimuth + 350);
  EXPECT_GT(s.trueNorthAngle, 360);

  // Even a reference angle at the double limit stays finite: A is far below its last place.
  const HandMadeSky huge(35, 23, 30, std::numeric_limits<double>::max());
  EXPECT_EQ(huge.Azimuth().trueNorthAngle, std::numeric_limits<double>::max());
}

TEST(ComputeAzimuth, HugeTimeArgumentOverflows) {
  TimeArgument t;
  t.T = 1e200;  // T × T is beyond the double range when θ is stored
  EXPECT_EQ(FaultOf([&] { ComputeAzimuth(SolarObservation{}, t, SolarCoordinates{}); }),
            FloatingPointFaultKind::Overflow);
}

// --- Altitude and refraction ----------------------------------------------------------------

TEST(ComputeAltitude, RefractionIsAddedBelowTheHorizonToo) {
  SolarObservation o;
  SolarCoordinates c;
  c.declination = 23.436161777039882;
  const SolarSolution s = ComputeAltitude(o, c, 224.59180524256061);
  EXPECT_NEAR(s.geometricAltitude, -40.796831, 5e-7);
  EXPECT_NEAR(s.refraction, -0.019189, 5e-7);
  EXPECT_EQ(s.altitude, s.geometricAltitude + s.refraction);
}

TEST(ComputeAltitude, NearTheRefractionSingularityStaysFinite) {
  // h0 + 4.4 is formed in extended precision, where 4.4 has bits no double has, so it is
  // never exactly zero and the division cannot fault.
  SolarObservation o;
  SolarCoordinates c;
  for (double h = 94.39999999999; h < 94.40000000001; h += 1e-12) {
    const SolarSolution s = ComputeAltitude(o, c, h);
    ASSERT_NEAR(s.geometricAltitude, -4.4, 1e-9);
    ASSERT_TRUE(std::isfinite(s.refraction));
    ASSERT_TRUE(std::isfinite(s.altitude));
  }
}

TEST(ComputeAltitude, ArcsineArgumentPastOneIsAnInvalidOperation) {
  // Sun in the zenith: sin²δ + cos²δ rounds above 1 for this declination.
  const double d = 3.4300000000000006;
  const HandMadeSky sky(d, d, 0);
  // The azimuth of the same sky is unaffected; only the altitude faults.
  EXPECT_NO_THROW(sky.Azimuth());
  EXPECT_EQ(FaultOf([&] { ComputeAltitude(sky.observation, sky.coordinates, 0); }),
            FloatingPointFaultKind::InvalidOperation);
}

// --- The four steps in one call -------------------------------------------------------------

TEST(ComputeSolarPosition, GivesTheStepsResultsBitForBit) {
  const SolarObservation rows[] = {
      Observation(kTokyoLatitude, kTokyoLongitude, 10.5, 2015, 6, 21, 9, 30, 0),
      Observation(34.5, 135.5, -20.25, 1995, 3, 1, 10, 0, 0.25),
  };
  for (const SolarObservation& o : rows) {
    SCOPED_TRACE(o.year);
    const TimeArgument t = ComputeTimeArgument(o);
    const SolarCoordinates c = ComputeSolarCoordinates(t.T);
    const SolarSolution a = ComputeAzimuth(o, t, c);
    const SolarSolution h = ComputeAltitude(o, c, a.hourAngle);
    const SolarPosition p = ComputeSolarPosition(o);
    ASSERT_EQ(p.reached, SolarStep::Altitude);
    EXPECT_FALSE(p.fault);
    EXPECT_EQ(p.time.days, t.days);
    EXPECT_EQ(p.time.T, t.T);
    EXPECT_EQ(p.coordinates.rightAscension, c.rightAscension);
    EXPECT_EQ(p.coordinates.declination, c.declination);
    EXPECT_EQ(p.solution.siderealTime, a.siderealTime);
    EXPECT_EQ(p.solution.hourAngle, a.hourAngle);
    EXPECT_EQ(p.solution.azimuth, a.azimuth);
    EXPECT_EQ(p.solution.trueNorthAngle, a.trueNorthAngle);
    EXPECT_EQ(p.solution.geometricAltitude, h.geometricAltitude);
    EXPECT_EQ(p.solution.refraction, h.refraction);
    EXPECT_EQ(p.solution.altitude, h.altitude);
  }
}

// Each step can be the one that faults; the records of the steps before it are kept and
// Require throws the fault for any later step.
TEST(ComputeSolarPosition, StopsAtTheFirstFaultKeepingTheStepsBefore) {
  struct Row {
    const char* name;
    SolarObservation observation;
    SolarStep reached;
    FloatingPointFaultKind fault;
  };
  const Row rows[] = {
      {"time argument: the day count overflows", Observation(35, 139, 0, 1e308, 6, 21, 12, 0, 0),
       SolarStep::None, FloatingPointFaultKind::Overflow},
      {"coordinates: a NaN time", Observation(35, 139, 0, 2015, 6, 21, 12, 0, std::nan("")),
       SolarStep::TimeArgument, FloatingPointFaultKind::InvalidOperation},
      {"azimuth: T squared overflows", Observation(35, 139, 0, 1e200, 6, 21, 12, 0, 0),
       SolarStep::Coordinates, FloatingPointFaultKind::Overflow},
      // The sun in the zenith, H = -5e-12°: the altitude's arcsine is taken of more than 1.
      {"altitude: the arcsine past 1",
       Observation(23.436183478740876, 133.40849891314667, 0, 2015, 6, 21, 12, 8, 0),
       SolarStep::Azimuth, FloatingPointFaultKind::InvalidOperation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SolarPosition p = ComputeSolarPosition(row.observation);
    EXPECT_EQ(p.reached, row.reached);
    ASSERT_TRUE(p.fault);
    EXPECT_EQ(p.fault->kind(), row.fault);
    EXPECT_NO_THROW(p.Require(row.reached));
    EXPECT_EQ(FaultOf([&] { p.Require(); }), row.fault);
  }
  const SolarPosition zenith = ComputeSolarPosition(rows[3].observation);
  EXPECT_NEAR(zenith.solution.azimuth, 91.144176, 5e-7);
  EXPECT_EQ(zenith.solution.trueNorthAngle, zenith.solution.azimuth);
  EXPECT_EQ(zenith.solution.altitude, 0);
}

// --- Magnetic declination -------------------------------------------------------------------

TEST(ComputeMagneticDeclination, WorkedSites) {
  struct Row {
    const char* name;
    double latitude, longitude, declination;
  };
  const Row rows[] = {
      {"Centre", 37, 138, 7.6190333333333333},
      {"Tokyo", kTokyoLatitude, kTokyoLongitude, 6.907382},
      {"Sapporo", 43, 141.35, 9.387530},
      {"NullIsland", 0, 0, -219.580567},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(ComputeMagneticDeclination(row.latitude, row.longitude), row.declination, 5e-7);
  }
  EXPECT_EQ(ComputeMagneticDeclination(37, 138), static_cast<double>(7.6190333333333333334L));
}

TEST(ComputeMagneticDeclination, FarOutsideTheEarthOverflows) {
  EXPECT_EQ(FaultOf([] { ComputeMagneticDeclination(0, 1e300); }),
            FloatingPointFaultKind::Overflow);
  EXPECT_EQ(FaultOf([] { ComputeMagneticDeclination(-1e300, 0); }),
            FloatingPointFaultKind::Overflow);
}

// --- Every function starts from clear flags -------------------------------------------------

TEST(Engine, FlagsRaisedBeforeACallAreNotItsFault) {
  const SolarObservation o = Observation(kTokyoLatitude, kTokyoLongitude, 0, 2015, 6, 21, 12, 0, 0);
  const TimeArgument t = ComputeTimeArgument(o);
  const SolarCoordinates c = ComputeSolarCoordinates(t.T);
  const std::function<void()> calls[] = {
      [&] { ComputeTimeArgument(o); },
      [&] { ComputeSolarCoordinates(t.T); },
      [&] { ComputeAzimuth(o, t, c); },
      [&] { ComputeAltitude(o, c, 4.34); },
      [&] { ComputeMagneticDeclination(35, 139); },
  };
  for (const auto& call : calls) {
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    EXPECT_NO_THROW(call());
  }
}

}  // namespace
}  // namespace azimira
