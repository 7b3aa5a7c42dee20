// SPDX-License-Identifier: MIT
// Windows starts programs with the x87 unit rounding to the 53 bits of double; the results
// need the full 64-bit significand of long double. The MinGW-w64 start-up code resets the unit
// to extended precision: this checks that a program really starts that way.
#include <gtest/gtest.h>

namespace {

TEST(ExtendedPrecision, LongDoubleArithmeticKeeps64SignificandBits) {
  // volatile: computed at run time by the x87 unit, not folded by the compiler.
  volatile long double one = 1.0L;
  volatile long double lastBit = 0x1p-63L;
  const long double sum = one + lastBit;
  EXPECT_NE(sum, 1.0L) << "long double arithmetic rounds to fewer than 64 bits";

  volatile long double three = 3.0L;
  const long double third = one / three;
  // 1/3 to 64 bits differs from 1/3 to 53 bits.
  EXPECT_NE(third, static_cast<long double>(1.0 / 3.0));
}

}  // namespace
