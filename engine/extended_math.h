// π, and sine, cosine and tangent of long double arguments in radians, on the x87 unit where
// there is one. The C library's sinl, cosl and tanl reduce every argument in software and cost
// about ten times as much; the x87 instructions keep the 64-bit significand and reduce arguments up
// to 2^63 themselves. Larger arguments, infinities and NaNs go to the C library, which raises the
// same floating-point flags for them.
#pragma once

#include <cmath>

namespace azimira {

// π as the engine and the compass card use it: degrees become radians as x × kPi / 180.
inline constexpr long double kPi = 3.1415926535897932385L;

#if defined(__x86_64__) || defined(__i386__)
inline constexpr long double kX87ReductionLimit = 0x1p62L;

inline long double Sin(long double x) {
  if (!(fabsl(x) < kX87ReductionLimit)) return sinl(x);
  long double r;
  asm("fsin" : "=t"(r) : "0"(x));
  return r;
}

inline long double Cos(long double x) {
  if (!(fabsl(x) < kX87ReductionLimit)) return cosl(x);
  long double r;
  asm("fcos" : "=t"(r) : "0"(x));
  return r;
}

inline long double Tan(long double x) {
  if (!(fabsl(x) < kX87ReductionLimit)) return tanl(x);
  long double r;
  // fptan leaves tan(x) under a pushed 1.0; pop the 1.0.
  asm("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
  return r;
}
#else
inline long double Sin(long double x) {
  return sinl(x);
}
inline long double Cos(long double x) {
  return cosl(x);
}
inline long double Tan(long double x) {
  return tanl(x);
}
#endif

// trunc(x) toward zero, the sign kept (trunc(-0.5) is -0). The C library's truncl switches
// the x87 rounding mode twice, which stalls the unit; adding and removing 2^63 rounds a
// magnitude below 2^63 to the nearest integer exactly, and one step down makes it toward
// zero. Larger magnitudes, infinities and NaNs are already whole.
inline long double Trunc(long double x) {
  const long double magnitude = fabsl(x);
  if (!(magnitude < 0x1p63L)) return x;
  long double whole = (magnitude + 0x1p63L) - 0x1p63L;
  if (whole > magnitude) whole -= 1.0L;
  return copysignl(whole, x);
}

}  // namespace azimira
