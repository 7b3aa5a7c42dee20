// SPDX-License-Identifier: MIT
#include "angle_presentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exact_number_text.h"
#include "floating_point.h"
#include "worked_cases.h"

namespace azimira {
namespace {

using test_support::ExactNumberText;
using test_support::WorkedCase;
using test_support::WorkedCaseNamed;

TEST(FormatNumber, Texts) {
  struct Row {
    const char* name;
    double value;
    const char* text;
  };
  const Row rows[] = {
      {"Zero", 0.0, "0"},
      {"NegativeZero", -0.0, "0"},
      {"Integer", 198, "198"},
      {"Negative", -2.5, "-2.5"},
      {"ShortestNotBinaryExpansion", 0.1, "0.1"},
      {"FifteenDigitsRounded", 123456789012345.6, "123456789012346"},
      {"SixteenthDigitBelowHalf", 1.0000000000000004, "1"},
      {"SmallFixed", 0.0001, "0.0001"},
      {"BelowFixedRange", 0.00009, "9E-5"},
      {"JustBelowOneTenThousandthRoundsIntoFixed", std::nextafter(0.0001, 0.0), "0.0001"},
      {"SmallScientific", 1.5e-5, "1.5E-5"},
      {"LargestFixed", 999999999999999, "999999999999999"},
      {"RangeTestedAfterRounding", 999999999999999.9, "1E15"},
      {"PowerOfTen", 1e20, "1E20"},
      {"ScientificDigits", 123456789012345678.0, "1.23456789012346E17"},
      {"NegativeScientific", -1.5e-7, "-1.5E-7"},
      {"Largest", std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {"Subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      // Exact binary ties at the sixteenth digit go away from zero (even rounding differs).
      {"TieFraction", 100000000000000.5, "100000000000001"},
      {"NegativeTie", -100000000000000.5, "-100000000000001"},
      {"TieTwoToMinus22", 0x1p-22, "2.38418579101563E-7"},
      {"TieLargeInteger", 10000000000000050.0, "1.00000000000001E16"},
      {"TieCarriesIntoTheExponent", 999999999999999.5, "1E15"},
      {"SixteenthDigitFiveWithMoreBehind", 0.5000000000000005551115123125783, "0.500000000000001"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatNumber(row.value), row.text);
  }
}

TEST(FormatNumber, UsesTheGivenSeparator) {
  EXPECT_EQ(FormatNumber(0.5, ","), "0,5");
  EXPECT_EQ(FormatNumber(-1.5e-5, ","), "-1,5E-5");
  EXPECT_EQ(FormatNumber(12, ","), "12");
}

TEST(FormatNumber, MatchesTheExactExpansion) {
  std::mt19937_64 random(20150621);
  // Random doubles over the whole range, and over the range the readings use.
  for (int i = 0; i < 20000; ++i) {
    double wide;
    do {
      const std::uint64_t bits = random();
      std::memcpy(&wide, &bits, sizeof wide);
    } while (!std::isfinite(wide));
    ASSERT_EQ(FormatNumber(wide), ExactNumberText(wide)) << std::hexfloat << wide;
    const double reading = std::ldexp(static_cast<double>(random() >> 11), -44) - 250.0;
    ASSERT_EQ(FormatNumber(reading), ExactNumberText(reading)) << std::hexfloat << reading;
  }
  // Every scale at which a double can be an exact tie at the sixteenth digit.
  for (int k = 1; k <= 23; ++k) {
    const double five = std::pow(5.0L, k);
    for (int j = 0; j < 200; ++j) {
      // m odd with m × 5^k a 16-digit number: value m × 2^-k is a tie.
      const double low = std::ceil(1e15 / five), high = std::floor(9.99e15 / five);
      if (low > high || high > 0x1p53) continue;
      double m = std::floor(low + (high - low) * (random() % 1000003) / 1000003.0);
      if (std::fmod(m, 2) == 0) m += 1;
      const double tie = std::ldexp(m, -k);
      ASSERT_EQ(FormatNumber(tie), ExactNumberText(tie)) << std::hexfloat << tie;
      ASSERT_EQ(FormatNumber(-tie), ExactNumberText(-tie)) << std::hexfloat << tie;
    }
  }
  for (double integerTie : {1000000000000005.0 * 10, 1234567890123455.0 * 1000, 0x1p53 + 6,
                            9999999999999995.0 * 1e6, 1e37 + 5e21}) {
    ASSERT_EQ(FormatNumber(integerTie), ExactNumberText(integerTie)) << integerTie;
  }
}

TEST(MakeAngleReading, Texts) {
  struct Row {
    const char* name;
    double x;
    std::string text;
  };
  // The true-north angle and the altitude of the noon example.
  const WorkedCase& noon = WorkedCaseNamed("tokyo-noon");
  const Row rows[] = {
      {"NorthAngle", 198.27727299986412, noon.trueNorth},
      {"Altitude", 77.20756510494944, noon.altitude},
      {"NegativeZeroDegrees", -0.5, "0°30′0″(-0.5)"},
      {"NegativeHalf", -30.5, "-30°30′0″(-30.5)"},
      {"NegativeDecimalTruncated", -30.12345678, "-30°7′24.44″(-30.1234)"},
      {"PositiveDecimalRounded", 30.12345678, "30°7′24.44″(30.1235)"},
      {"SixtySecondsNoCarry", 10.01666666, "10°0′60″(10.0167)"},
      {"TrailingZerosDropped", 7.6190333333333333334, "7°37′8.52″(7.619)"},
      {"ExtendedProductAtHalf", 45.12345, "45°7′24.42″(45.1234)"},
      // frac(x) × 60 rounded to double before the seconds step would give 0.01″ here.
      {"MinutesProductCarriedExtended", 4.1666666666666669e-06, "0°0′0.02″(0)"},
      {"SignShowsNowhere", -0.00005, "0°0′0.18″(0)"},
      {"DecimalRoundsToNextDegree", 359.99999, "359°59′59.96″(360)"},
      {"SexagesimalDoesNotCarry", 59.9999999, "59°59′60″(60)"},
      {"Huge", 1e20, "1E20°0′0″(1E20)"},
      {"Zero", 0, "0°0′0″(0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MakeAngleReading(row.x).text, row.text);
  }
  EXPECT_EQ(MakeAngleReading(-30.5, ",").text, "-30°30′0″(-30,5)");
}

TEST(MakeAngleReading, FieldsKeepTheirSigns) {
  const AngleReading r = MakeAngleReading(-0.5);
  EXPECT_EQ(r.wholeDegrees, 0);
  EXPECT_TRUE(std::signbit(r.wholeDegrees));
  EXPECT_EQ(r.minutes, 30);
  EXPECT_EQ(r.seconds, 0);
  EXPECT_EQ(r.decimal, -0.5);

  const AngleReading s = MakeAngleReading(59.9999999);
  EXPECT_EQ(s.wholeDegrees, 59);
  EXPECT_EQ(s.minutes, 59);
  EXPECT_EQ(s.seconds, 60);
  EXPECT_EQ(s.decimal, 60);
}

TEST(MakeAngleReading, ExtremeValues) {
  const double max = std::numeric_limits<double>::max();
  EXPECT_EQ(MakeAngleReading(max).text, "1.79769313486232E308°0′0″(1.79769313486232E308)");
  EXPECT_EQ(MakeAngleReading(-max).decimal, -max);
  try {
    MakeAngleReading(std::numeric_limits<double>::infinity());
    FAIL() << "no fault for an infinite angle";
  } catch (const FloatingPointFault& fault) {
    EXPECT_EQ(fault.kind(), FloatingPointFaultKind::InvalidOperation);
  }
}

// The reading's text is written from its whole units where they are below 10^15; it must be
// the same as the parts written one by one, on every scale and sign and at the 10^15 border.
TEST(MakeAngleReading, TextIsItsPartsWrittenOneByOne) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-8, 20);
  std::vector<double> angles = {0.0,  -0.0,  -0.00005, 59.9999999, 99999999999.99995,
                                1e11, -1e11, 1e15,     -1e15,      123456789012.34567};
  for (int i = 0; i < 20000; ++i)
    angles.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (const char* separator : {".", ","}) {
    for (const double x : angles) {
      const AngleReading r = MakeAngleReading(x, separator);
      const std::string parts = FormatNumber(r.wholeDegrees, separator) + "\u00B0" +
                                FormatNumber(r.minutes, separator) + "\u2032" +
                                FormatNumber(r.seconds, separator) + "\u2033(" +
                                FormatNumber(r.decimal, separator) + ")";
      ASSERT_EQ(r.text, parts) << "x = " << x;
    }
  }
}

}  // namespace
}  // namespace azimira
