#include "floating_point.h"

#include <cfenv>

namespace azimira {

namespace {

constexpr int kWatchedFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

}  // namespace

const char* FloatingPointFaultMessage(FloatingPointFaultKind kind) {
  switch (kind) {
    case FloatingPointFaultKind::DivisionByZero:
      return "0 による浮動小数点数除算";
    case FloatingPointFaultKind::InvalidOperation:
      return "不正な浮動小数点数演算命令";
    case FloatingPointFaultKind::Overflow:
      return "浮動小数点数のオーバーフロー";
  }
  return "不正な浮動小数点数演算命令";
}

FloatingPointFault::FloatingPointFault(FloatingPointFaultKind kind)
    : std::runtime_error(FloatingPointFaultMessage(kind)), kind_(kind) {}

FloatingPointWatch::FloatingPointWatch() {
  std::feclearexcept(kWatchedFlags);
}

void FloatingPointWatch::Check() const {
  const int raised = std::fetestexcept(kWatchedFlags);
  if (raised == 0) return;
  if (raised & FE_DIVBYZERO) throw FloatingPointFault(FloatingPointFaultKind::DivisionByZero);
  if (raised & FE_INVALID) throw FloatingPointFault(FloatingPointFaultKind::InvalidOperation);
  throw FloatingPointFault(FloatingPointFaultKind::Overflow);
}

double StoreChecked(long double value, const FloatingPointWatch& watch) {
  double stored = static_cast<double>(value);
  // The empty asm pins the narrowing store before the flag test; without it the compiler
  // may move the conversion past the call, and its overflow would go unnoticed.
  asm volatile("" : "+m"(stored));
  watch.Check();
  return stored;
}

}  // namespace azimira
