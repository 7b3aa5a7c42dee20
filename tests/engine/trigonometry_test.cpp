// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "extended_math.h"
#include "trigonometry_cases.h"  // kTrigonometryCases: the table's lines, made at configure time

namespace azimira {
namespace {

struct Case {
  long double x, sin, cos, tan;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const std::string line : kTrigonometryCases) {
    if (line.empty() || line[0] == '#') continue;
    const char* p = line.c_str();
    char* end = nullptr;
    Case c;
    long double* cells[] = {&c.x, &c.sin, &c.cos, &c.tan};
    for (long double* cell : cells) {
      *cell = std::strtold(p, &end);
      p = end;
    }
    cases.push_back(c);
  }
  return cases;
}

// |got - want| in units of the last place of want.
long double UnitsApart(long double got, long double want) {
  const long double ulp = scalbnl(1.0L, ilogbl(want) - 63);
  return fabsl(got - want) / ulp;
}

// Every argument of the table, from 1e-30 to 1e4900 and beside multiples of pi/2, against
// values worked out at high precision (each the nearest long double): within one unit.
TEST(Trigonometry, WithinOneUnitOfTheHighPrecisionTable) {
  const std::vector<Case> cases = Cases();
  ASSERT_GT(cases.size(), 1000u);
  int far = 0;
  for (const Case& c : cases) {
    const struct {
      const char* name;
      long double got, want;
    } results[] = {{"sin", Sin(c.x), c.sin}, {"cos", Cos(c.x), c.cos}, {"tan", Tan(c.x), c.tan}};
    for (const auto& r : results) {
      const long double apart = UnitsApart(r.got, r.want);
      if (apart > 1.0L && ++far <= 20) {
        ADD_FAILURE() << r.name << "(" << std::hexfloat << c.x << ") = " << r.got << ", want "
                      << r.want << std::defaultfloat << " (" << static_cast<double>(apart)
                      << " units apart)";
      }
    }
  }
  EXPECT_EQ(far, 0);
}

// The results enter the engine's fault watch: finite arguments raise no watched flag, an
// infinity is an invalid operation.
TEST(Trigonometry, RaisesOnlyForInfinities) {
  constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
  const long double finite[] = {0x1p-16000L,
                                1.0L,
                                1165.0L,
                                0x1p20L,
                                0x1p63L,
                                1e4900L,
                                std::numeric_limits<long double>::max()};
  for (const long double x : finite) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double sink = Sin(x) + Cos(-x) + Tan(x);
    (void)sink;
    EXPECT_EQ(std::fetestexcept(kWatched), 0) << static_cast<double>(x);
  }
  const long double infinity = std::numeric_limits<long double>::infinity();
  for (const long double x : {infinity, -infinity}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(Sin(x)));
    EXPECT_TRUE(std::isnan(Cos(x)));
    EXPECT_TRUE(std::isnan(Tan(x)));
    EXPECT_NE(std::fetestexcept(FE_INVALID), 0);
  }
  EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(Trigonometry, KeepsTheSignOfZeroAndIsOdd) {
  EXPECT_TRUE(std::signbit(Sin(-0.0L)));
  EXPECT_TRUE(std::signbit(Tan(-0.0L)));
  EXPECT_EQ(Cos(-0.0L), 1.0L);
  for (const long double x : {0.9L, 1165.0L, 3e6L, 1e300L}) {
    EXPECT_EQ(Sin(-x), -Sin(x)) << static_cast<double>(x);
    EXPECT_EQ(Cos(-x), Cos(x)) << static_cast<double>(x);
    EXPECT_EQ(Tan(-x), -Tan(x)) << static_cast<double>(x);
  }
}

// Trunc, Floor and Ceil give the C library's bits, the sign of zero included, without its
// change of the rounding mode.
TEST(WholeParts, MatchTheCLibrary) {
  const struct {
    const char* name;
    long double x;
  } rows[] = {
      {"zero", 0.0L},
      {"negative zero", -0.0L},
      {"negative half", -0.5L},
      {"half", 0.5L},
      {"negative whole", -3.0L},
      {"just below a whole", 0x1.fffffffffffffffep1L},
      {"negative just below", -0x1.fffffffffffffffep1L},
      {"largest with a fraction", 0x1.fffffffffffffffep61L},
      {"negative largest with a fraction", -0x1.fffffffffffffffep61L},
      {"two to the 63", 0x1p63L},
      {"huge", -1e4000L},
      {"tiny", 1e-4000L},
      {"negative tiny", -1e-4000L},
      {"infinity", -std::numeric_limits<long double>::infinity()},
  };
  for (const auto& row : rows) {
    const struct {
      const char* name;
      long double got, want;
    } results[] = {{"Trunc", Trunc(row.x), truncl(row.x)},
                   {"Floor", Floor(row.x), floorl(row.x)},
                   {"Ceil", Ceil(row.x), ceill(row.x)}};
    for (const auto& r : results) {
      EXPECT_TRUE(r.got == r.want && std::signbit(r.got) == std::signbit(r.want))
          << r.name << "(" << row.name << ") = " << static_cast<double>(r.got) << ", want "
          << static_cast<double>(r.want);
    }
  }
}

}  // namespace
}  // namespace azimira
