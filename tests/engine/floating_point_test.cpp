// SPDX-License-Identifier: MIT
#include "floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstring>
#include <limits>

namespace azimira {
namespace {

TEST(FloatingPointFault, EachKindHasItsWindowMessage) {
  struct Row {
    FloatingPointFaultKind kind;
    const char* message;
  };
  const Row rows[] = {
      {FloatingPointFaultKind::DivisionByZero, "0 による浮動小数点数除算"},
      {FloatingPointFaultKind::InvalidOperation, "不正な浮動小数点数演算命令"},
      {FloatingPointFaultKind::Overflow, "浮動小数点数のオーバーフロー"},
  };
  for (const Row& row : rows) {
    EXPECT_STREQ(FloatingPointFaultMessage(row.kind), row.message);
    const FloatingPointFault fault(row.kind);
    EXPECT_EQ(fault.kind(), row.kind);
    EXPECT_STREQ(fault.what(), row.message);
  }
}

FloatingPointFaultKind RaisedKind(int flags) {
  const FloatingPointWatch watch;
  std::feraiseexcept(flags);
  try {
    watch.Check();
  } catch (const FloatingPointFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no fault for flags " << flags;
  return FloatingPointFaultKind::InvalidOperation;
}

TEST(FloatingPointWatch, ReportsDivisionFirstThenInvalidThenOverflow) {
  EXPECT_EQ(RaisedKind(FE_DIVBYZERO), FloatingPointFaultKind::DivisionByZero);
  EXPECT_EQ(RaisedKind(FE_INVALID), FloatingPointFaultKind::InvalidOperation);
  EXPECT_EQ(RaisedKind(FE_OVERFLOW), FloatingPointFaultKind::Overflow);
  EXPECT_EQ(RaisedKind(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO),
            FloatingPointFaultKind::DivisionByZero);
  EXPECT_EQ(RaisedKind(FE_OVERFLOW | FE_INVALID), FloatingPointFaultKind::InvalidOperation);
}

TEST(FloatingPointWatch, IgnoresUnderflowInexactAndFlagsRaisedBeforeIt) {
  std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  const FloatingPointWatch watch;
  std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
  EXPECT_NO_THROW(watch.Check());
}

TEST(StoreChecked, NarrowingBeyondTheDoubleRangeIsAnOverflow) {
  const FloatingPointWatch watch;
  volatile long double beyond = std::numeric_limits<double>::max() * 2.0L;
  try {
    StoreChecked(beyond, watch);
    FAIL() << "stored " << static_cast<double>(beyond);
  } catch (const FloatingPointFault& fault) {
    EXPECT_EQ(fault.kind(), FloatingPointFaultKind::Overflow);
  }
}

TEST(StoreChecked, InRangeValuesAreRoundedToNearest) {
  const FloatingPointWatch watch;
  volatile long double third = 1.0L / 3.0L;
  EXPECT_EQ(StoreChecked(third, watch), 1.0 / 3.0);
  volatile long double tiny = 1e-400L;  // underflow is not a fault
  EXPECT_EQ(StoreChecked(tiny, watch), 0.0);
}

}  // namespace
}  // namespace azimira
