// SPDX-License-Identifier: MIT
// Floating-point faults of the engine. A division by zero, an invalid operation or an
// overflow never comes back as an infinity or a NaN: it is raised as a FloatingPointFault.
#pragma once

#include <stdexcept>
#include <string>

namespace azimira {

enum class FloatingPointFaultKind { DivisionByZero, InvalidOperation, Overflow };

// The window's text for a fault kind (UTF-8, without a final ".").
const char* FloatingPointFaultMessage(FloatingPointFaultKind kind);

class FloatingPointFault : public std::runtime_error {
 public:
  explicit FloatingPointFault(FloatingPointFaultKind kind);
  FloatingPointFaultKind kind() const noexcept { return kind_; }

 private:
  FloatingPointFaultKind kind_;
};

// Watches the floating-point status flags over a stretch of computation: construction
// clears the division-by-zero, invalid and overflow flags; Check() throws the fault whose
// flag has been raised since (division by zero first, then invalid, then overflow). With
// everyStep, StoreChecked looks after every stored quantity; otherwise the caller looks once
// at the end (see RunWatched).
class FloatingPointWatch {
 public:
  explicit FloatingPointWatch(bool everyStep = true);
  void Check() const;
  bool Raised() const;
  bool everyStep() const { return everyStep_; }
  // Check() for a watch of every step; nothing otherwise.
  void CheckStep() const {
    if (everyStep_) Check();
  }

 private:
  bool everyStep_;
};

// Stores an extended-precision value as the double it names, without looking at the flags.
// The empty asm pins the narrowing store where it stands; without it the compiler may move
// the conversion past a later flag test, and its overflow would go unnoticed.
inline double StoreDouble(long double value) {
  double stored = static_cast<double>(value);
  asm volatile("" : "+m"(stored));
  return stored;
}

// Stores an extended-precision value as the double it names, then, for a watch of every
// step, checks it, so a fault of the expression or of the narrowing itself (overflow) is
// raised at that step.
inline double StoreChecked(long double value, const FloatingPointWatch& watch) {
  const double stored = StoreDouble(value);
  watch.CheckStep();
  return stored;
}

// Runs compute(watch) and returns its result. The flags are looked at once, after the whole
// computation; only when a fault was raised is it run again with a look after every stored
// quantity, so the fault thrown is the first in evaluation order. compute must be free of
// side effects and loops that a NaN or an infinity could keep going.
template <typename Compute>
auto RunWatched(const Compute& compute) {
  {
    const FloatingPointWatch once(false);
    auto result = compute(once);
    if (!once.Raised()) return result;
  }
  const FloatingPointWatch everyStep(true);
  auto result = compute(everyStep);
  everyStep.Check();
  return result;
}

}  // namespace azimira
