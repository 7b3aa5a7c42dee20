// SPDX-License-Identifier: MIT
#include "floating_point.h"

#include <cfenv>

namespace azimira {

namespace {

constexpr int kWatchedFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

#if defined(__x86_64__) || defined(__i386__)
// The engine's arithmetic runs on both the x87 unit (long double) and SSE (double
// conversions), so both status words are read. glibc's feclearexcept saves and reloads the
// whole x87 environment, which costs more than a whole solar series term; these touch only
// the status bits. The flag bits are the same in the x87 status word and in MXCSR.
void ClearWatchedFlags() {
  asm volatile("fnclex" ::: "memory");
  unsigned int mxcsr;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  mxcsr &= ~static_cast<unsigned int>(kWatchedFlags);
  asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
}

int RaisedWatchedFlags() {
  unsigned short x87;
  unsigned int mxcsr;
  asm volatile("fnstsw %0" : "=am"(x87)::"memory");
  asm volatile("stmxcsr %0" : "=m"(mxcsr)::"memory");
  return static_cast<int>((x87 | mxcsr) & kWatchedFlags);
}
#else
void ClearWatchedFlags() {
  std::feclearexcept(kWatchedFlags);
}
int RaisedWatchedFlags() {
  return std::fetestexcept(kWatchedFlags);
}
#endif

}  // namespace

const char* FloatingPointFaultMessage(FloatingPointFaultKind kind) {
  switch (kind) {
    case FloatingPointFaultKind::DivisionByZero:
      return "0 による浮動小数点数除算";
    case FloatingPointFaultKind::Overflow:
      return "浮動小数点数のオーバーフロー";
    case FloatingPointFaultKind::InvalidOperation:
      break;
  }
  // An invalid operation (and, defensively, a value outside the enumeration).
  return "不正な浮動小数点数演算命令";
}

FloatingPointFault::FloatingPointFault(FloatingPointFaultKind kind)
    : std::runtime_error(FloatingPointFaultMessage(kind)), kind_(kind) {}

FloatingPointWatch::FloatingPointWatch(bool everyStep) : everyStep_(everyStep) {
  // Flags stay raised until cleared; most calls find them clear, and reading them costs far
  // less than clearing them.
  if (RaisedWatchedFlags() != 0) ClearWatchedFlags();
}

bool FloatingPointWatch::Raised() const {
  return RaisedWatchedFlags() != 0;
}

void FloatingPointWatch::Check() const {
  const int raised = RaisedWatchedFlags();
  if (raised == 0) return;
  if (raised & FE_DIVBYZERO) throw FloatingPointFault(FloatingPointFaultKind::DivisionByZero);
  if (raised & FE_INVALID) throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
  throw FloatingPointFault(FloatingPointFaultKind::Overflow);
}

}  // namespace azimira
