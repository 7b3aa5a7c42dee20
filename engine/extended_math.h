// SPDX-License-Identifier: MIT
// π, and sine, cosine and tangent of long double arguments in radians, the same bits on
// every x86 platform (Linux and MinGW-w64 alike). The argument is reduced here, exactly:
// x = k pi/2 + r with |r| <= pi/4 (a hair more where x 2/pi rounds to k), r carried as
// hi + lo to more than 64 significant bits, by a three-part pi/2 for |x| below 2^20 and by the
// binary digits of 2/pi (Payne-Hanek) beyond. The x87 instructions' own reduction uses a
// 66-bit pi and drifts for large arguments (24 units in the last place at 1165), and
// MinGW-w64's sinl does not reduce 2^63 and more at all, so neither takes part: sine and
// cosine of r come from their series with a first-order term for r.lo, tangent from their
// quotient carried to more bits. Arguments up to pi/4 need no reduction: sine and cosine take
// the series too (fsin and fcos of them cost several times as much), tangent fptan. The
// results lie within one unit in the last place of the exact values (checked against a table worked
// out at high precision); they are not correctly rounded. An infinity gives a NaN with the invalid
// flag, a NaN stays a NaN; no finite argument raises the division-by-zero, invalid or overflow
// flag. Elsewhere the C library's functions stand in.
#pragma once

#include <cmath>

namespace azimira {

// π as the engine and the compass card use it: degrees become radians as x × kPi / 180.
inline constexpr long double kPi = 3.1415926535897932385L;

#if defined(__x86_64__) || defined(__i386__)
namespace trigonometry {

// x = k pi/2 + (hi + lo); only k's last two bits are kept.
struct Reduced {
  long double hi;
  long double lo;
  unsigned quadrant;
};

// The reduction of |x| of 2^20 or more (out of line: rare and longer); an infinity or a NaN
// gives hi = x - x (a NaN; the invalid flag for an infinity).
Reduced ReduceHuge(long double x);

// Constants that fit a double are kept as doubles: the x87 unit loads an 80-bit constant
// through microcode, several times slower than a 64-bit one. The bound of the short way and
// the factor that picks k need not be exact.
inline constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in three parts, the first two of 44 bits, so that k * part is exact for k below 2^20.
inline constexpr double kHalfPi1 = 0x1.921fb54442cp+0;
inline constexpr double kHalfPi2 = 0x1.18469898cc4p-44;
inline constexpr long double kHalfPi3 = 0x1.1701b839a252049cp-88L;
inline constexpr double kModerateLimit = 0x1p20;

[[gnu::always_inline]] inline Reduced Reduce(long double x) {
  if (fabsl(x) <= kQuarterPi) return {x, 0.0L, 0u};
  if (!(fabsl(x) < kModerateLimit)) return ReduceHuge(x);
  // k = x 2/pi rounded to the nearest integer (adding and removing 1.5 * 2^63 rounds any
  // magnitude below 2^62).
  const long double k = (x * kTwoOverPi + 0x1.8p63) - 0x1.8p63;
  const long double a = x - k * kHalfPi1;  // exact: x and k * kHalfPi1 lie close together
  const long double b = -(k * kHalfPi2);   // exact
  // s + e = a + b exactly (two-sum).
  const long double s = a + b;
  const long double bs = s - a;
  const long double e = (a - (s - bs)) + (b - bs);
  const long double tail = e - k * kHalfPi3;
  const long double hi = s + tail;
  const long double lo = (s - hi) + tail;
  // k is whole already, so fistp needs no change of the rounding mode (a cast would switch
  // the x87 control word twice, which stalls the unit).
  long long whole;
  asm("fistpll %0" : "=m"(whole) : "t"(k) : "st");
  return {hi, lo, static_cast<unsigned>(whole) & 3u};
}

inline long double X87Tan(long double x) {
  long double r;
  // fptan leaves tan(x) under a pushed 1.0; pop the 1.0.
  asm("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
  return r;
}

// sin and cos of hi + lo (|hi| <= pi/4, |lo| at most half a unit of hi) by polynomials in
// z = hi^2 of degree 6 after the leading terms: sin = hi + hi z P(z), cos = 1 - z/2 + z^2 Q(z),
// their coefficients fitted at Chebyshev nodes of [0, (pi/4)^2] (scripts/make-trigonometry-
// data), so that with the coefficients as stored P and Q lie within 2^-66 of the value of the
// function (Taylor's series needs two more terms for as much); the small terms are summed
// first and r.lo enters to first order. Polynomials run in the unit's pipeline, where fsin and
// fcos are long microcode sequences that block it. The two leading coefficients of each need
// the 64-bit significand; the rest, whose terms lie below 2^-14 of the value, are exact enough
// as doubles, which load faster.
inline constexpr long double kSin3 = -0x1.5555555555555554p-3L;
inline constexpr long double kSin5 = 0x1.111111111110fffcp-7L;
inline constexpr double kSinRest[] = {-0x1.a01a01a01992fp-13, 0x1.71de3a545f836p-19,
                                      -0x1.ae645410e937bp-26, 0x1.61217d9252c03p-33,
                                      -0x1.ab16f5caa198ap-41};
inline constexpr long double kCos4 = 0x1.5555555555555554p-5L;
inline constexpr long double kCos6 = -0x1.6c16c16c16c1647ep-10L;
inline constexpr double kCosRest[] = {0x1.a01a01a019d06p-16, -0x1.27e4fb77125c5p-22,
                                      0x1.1eed8deac3dfep-29, -0x1.9394b8bd50ae1p-37,
                                      0x1.ab779550c8d9bp-45};

// The rest of P or Q, Estrin's scheme.
[[gnu::always_inline]] inline long double Rest(const double (&c)[5], long double z,
                                               long double z2) {
  return (c[0] + c[1] * z) + z2 * ((c[2] + c[3] * z) + z2 * c[4]);
}

// Exact products and sums (Dekker, Knuth): a b = p + e and a + b = s + e exactly.
struct Pair {
  long double high;
  long double low;
};
inline Pair ExactProduct(long double a, long double b) {
  const long double c = 0x1.00000002p32;  // 2^32 + 1 splits a significand in halves
  const long double ac = c * a, bc = c * b;
  const long double ah = ac - (ac - a), al = a - ah;
  const long double bh = bc - (bc - b), bl = b - bh;
  const long double p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}
inline Pair ExactSum(long double a, long double b) {
  const long double s = a + b;
  const long double bs = s - a;
  return {s, (a - (s - bs)) + (b - bs)};
}
// The same for a a, with one split.
inline Pair ExactSquare(long double a) {
  const long double ac = 0x1.00000002p32 * a;
  const long double ah = ac - (ac - a), al = a - ah;
  const long double p = a * a;
  return {p, ((ah * ah - p) + 2.0L * ah * al) + al * al};
}
// The same sum where |a| >= |b| (or a is 0), in three operations (Dekker).
inline Pair ExactSumOfSmaller(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

// tan(hi + lo) and 1 / tan(hi + lo) as quotients of the two series, sin and cos carried to
// more bits than a long double (a pair each) and the quotient's rounding taken back, so that
// the result is about half a unit from the exact value. Tangent is called far less often than
// sine and cosine, so this may cost more; fptan alone is up to a unit off, and its reciprocal
// near the poles more.
inline long double TanOrCot(const Reduced& r, bool cotangent) {
  const long double z = r.hi * r.hi;
  const long double z2 = z * z;
  const long double sinRest = Rest(kSinRest, z, z2);
  const long double cosRest = Rest(kCosRest, z, z2);
  const long double p = (kSin3 + kSin5 * z) + z2 * sinRest;
  const long double q = (kCos4 + kCos6 * z) + z2 * cosRest;
  // sin = hi + (hi z p + lo (1 - z/2)), the sum kept exact (the second part is below hi/10).
  const Pair sin = ExactSumOfSmaller(r.hi, r.hi * z * p + r.lo * (1.0L - 0.5L * z));
  // cos = 1 - hi^2/2 + z^2 q - hi lo, with hi^2 and 1 - hi^2/2 exact (hi^2/2 is below 1/3).
  const Pair square = ExactSquare(r.hi);
  const Pair w = ExactSumOfSmaller(1.0L, -0.5L * square.high);
  const Pair cos = ExactSumOfSmaller(
      w.high, w.low - 0.5L * square.low + (square.high * square.high * q - r.hi * r.lo));
  const Pair& top = cotangent ? cos : sin;
  const Pair& bottom = cotangent ? sin : cos;
  const long double quotient = top.high / bottom.high;
  const Pair back = ExactProduct(quotient, bottom.high);
  const long double residual =
      ((top.high - back.high) - back.low) + top.low - quotient * bottom.low;
  return quotient + residual / bottom.high;
}

// sin r (which = 0) or cos r (which = 1) of hi + lo, one series only.
[[gnu::always_inline]] inline long double SinOrCosOf(const Reduced& r, unsigned which) {
  const long double z = r.hi * r.hi;
  const long double z2 = z * z;
  if (which == 0) {
    const long double rest = Rest(kSinRest, z, z2);
    const long double p = (kSin3 + kSin5 * z) + z2 * rest;
    return r.hi + (r.hi * z * p + r.lo * (1.0L - 0.5L * z));
  }
  const long double rest = Rest(kCosRest, z, z2);
  const long double q = (kCos4 + kCos6 * z) + z2 * rest;
  const long double halfZ = 0.5L * z;
  const long double w = 1.0L - halfZ;
  return w + (((1.0L - w) - halfZ) + (z * z * q - r.hi * r.lo));
}

inline constexpr double kSignOf[4] = {1.0, 1.0, -1.0, -1.0};

}  // namespace trigonometry

[[gnu::always_inline]] inline long double Sin(long double x) {
  // Below 2^-32, x itself is the nearest long double to sin x (and keeps the sign of zero).
  if (fabsl(x) < 0x1p-32) return x;
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  return trigonometry::SinOrCosOf(r, r.quadrant & 1u) * trigonometry::kSignOf[r.quadrant];
}

[[gnu::always_inline]] inline long double Cos(long double x) {
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  const unsigned q = (r.quadrant + 1u) & 3u;
  return trigonometry::SinOrCosOf(r, q & 1u) * trigonometry::kSignOf[q];
}

inline long double Tan(long double x) {
  if (fabsl(x) <= trigonometry::kQuarterPi) return trigonometry::X87Tan(x);
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  const bool odd = r.quadrant & 1u;
  const long double t = trigonometry::TanOrCot(r, odd);
  return odd ? -t : t;
}

// Arc tangent and arc sine from the x87 fpatan, the same on every x86 platform: glibc's atanl
// and asinl and MinGW-w64's differ in the last place now and then, which can show in the
// last digit of a stored double. fpatan lies within a unit of the exact value.
inline long double Atan(long double x) {
  long double r;
  asm("fpatan" : "=t"(r) : "0"(1.0L), "u"(x) : "st(1)");
  return r;
}
// asin x = atan2(x, c) with c = sqrt(1 - x^2). An error in c goes into the result whole, so
// 1 - x^2 is formed exactly and c carried to more bits: c0 + dc, and atan2(x, c0 + dc) =
// atan2(x, c0) - x dc to first order (x^2 + c^2 = 1). Beyond [-1, 1] the square root is an
// invalid operation and gives a NaN, as asinl does.
inline long double Asin(long double x) {
  // Beyond [-1, 1], where x^2 exceeds 1, rest.high is negative and its root a NaN.
  const trigonometry::Pair square = trigonometry::ExactSquare(x);
  const trigonometry::Pair rest = trigonometry::ExactSumOfSmaller(1.0L, -square.high);
  const long double low = rest.low - square.low;
  const long double c0 = sqrtl(rest.high);
  long double dc = 0.0L;
  if (c0 > 0.0L) {
    const trigonometry::Pair c0Square = trigonometry::ExactSquare(c0);
    dc = (((rest.high - c0Square.high) - c0Square.low) + low) / (2.0L * c0);
  }
  long double r;
  asm("fpatan" : "=t"(r) : "0"(c0), "u"(x) : "st(1)");
  return r - x * dc;
}
#else
inline long double Atan(long double x) {
  return atanl(x);
}
inline long double Asin(long double x) {
  return asinl(x);
}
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

// floor(x) and ceil(x) the same way, without a change of the rounding mode (floor(-0.5) is -1,
// ceil(-0.5) is -0).
inline long double Floor(long double x) {
  const long double whole = Trunc(x);
  return std::isgreater(whole, x) ? whole - 1.0L : whole;
}
inline long double Ceil(long double x) {
  const long double whole = Trunc(x);
  return std::isless(whole, x) ? whole + 1.0L : whole;
}

}  // namespace azimira
