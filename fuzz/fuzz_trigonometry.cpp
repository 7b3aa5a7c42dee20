// SPDX-License-Identifier: MIT
// Fuzz target: the engine's sine, cosine, tangent, arc tangent and arc sine against glibc's
// sinl, cosl, tanl, atanl and asinl.
//
// Each 11 bytes of input make one argument. The first byte picks its kind: a long double of
// any finite value made from the next ten bytes (sign, any exponent, any significand), or
// one next to a multiple of pi/2 (the multiple and a few units' offset from the bytes), where
// the reduction has the most to cancel. Sin, Cos, Tan, Atan and Asin must lie within one unit in
// the last place of the C library's results, whose reduction is exact too. Neither side is
// correctly rounded, so where they lie further apart the quadruple-precision functions of GCC's
// libquadmath (113-bit significand) decide: a finding only when the engine's result is more
// than one unit from the exact value.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extended_math.h"

extern "C" {
__float128 sinq(__float128);
__float128 cosq(__float128);
__float128 tanq(__float128);
__float128 atanq(__float128);
__float128 asinq(__float128);
}

namespace {

// One unit in the last place of v (the smallest subnormal step at the bottom).
long double UnitOf(long double v) {
  if (v == 0 || !std::isnormal(v)) return 0x1p-16445L;
  return scalbnl(1.0L, ilogbl(v) - 63);
}

void Check(const char* name, long double x, long double got, long double want,
           __float128 (*exact)(__float128)) {
  if (std::isnan(want) && std::isnan(got)) return;
  if (fabsl(got - want) <= UnitOf(want)) return;
  const __float128 reference = exact(static_cast<__float128>(x));
  const long double unit = UnitOf(static_cast<long double>(reference));
  const __float128 apart = static_cast<__float128>(got) - reference;
  if ((apart < 0 ? -apart : apart) <= static_cast<__float128>(unit)) return;
  std::fprintf(stderr, "FINDING: %s(%La) = %La, the C library gives %La, exact %La\n", name, x, got,
               want, static_cast<long double>(reference));
  std::abort();
}

long double Argument(const uint8_t* b) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, b + 1, 8);
  const unsigned top = static_cast<unsigned>(b[9]) | static_cast<unsigned>(b[10]) << 8;
  const bool negative = top & 0x8000u;
  long double x;
  if (b[0] & 1) {
    // Any finite value: a 15-bit exponent below the top one, a significand with its leading
    // bit (a subnormal where the exponent is 0).
    const int exponent = static_cast<int>(top & 0x7fffu) % 0x7fff;
    bits |= std::uint64_t{1} << 63;
    x = exponent == 0 ? scalbnl(static_cast<long double>(bits >> 1), -16445 + 1)
                      : scalbnl(static_cast<long double>(bits), exponent - 16383 - 63);
  } else {
    // Beside k pi/2, k of up to 63 bits scaled by a power of two of up to 2^8000.
    const long double k = static_cast<long double>(bits >> 1);
    const int scale = static_cast<int>(top & 0x7fffu) % 8000;
    x = scalbnl(k, scale) * 0x1.921fb54442d1846ap+0L;
    if (!std::isfinite(x)) return 1.0L;
    for (int step = 0; step < static_cast<int>(b[0] >> 5); ++step) x = nextafterl(x, 0.0L);
  }
  return negative ? -x : x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (size_t at = 0; at + 11 <= size; at += 11) {
    const long double x = Argument(data + at);
    Check("Sin", x, azimira::Sin(x), sinl(x), sinq);
    Check("Cos", x, azimira::Cos(x), cosl(x), cosq);
    Check("Tan", x, azimira::Tan(x), tanl(x), tanq);
    Check("Atan", x, azimira::Atan(x), atanl(x), atanq);
    // The arc sine on [-1, 1]: the argument folded into it.
    const long double s = fabsl(x) <= 1 ? x : azimira::Sin(x);
    Check("Asin", s, azimira::Asin(s), asinl(s), asinq);
  }
  return 0;
}
