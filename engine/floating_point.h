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
// flag has been raised since (division by zero first, then invalid, then overflow).
class FloatingPointWatch {
 public:
  FloatingPointWatch();
  void Check() const;
};

// Stores an extended-precision value as the double it names, then checks the watch, so a
// fault of the expression or of the narrowing itself (overflow) is raised at that step.
double StoreChecked(long double value, const FloatingPointWatch& watch);

}  // namespace azimira
