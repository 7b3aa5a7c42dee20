// Sine, cosine and tangent of long double arguments in radians, the same bits on every x86
// platform (Linux and MinGW-w64 alike). The argument is reduced here, exactly:
// x = k pi/2 + r with |r| <= pi/4 (a hair more where x 2/pi rounds to k), r carried as
// hi + lo to more than 64 significant bits, by a three-part pi/2 for |x| below 2^20 and by the
// binary digits of 2/pi (Payne-Hanek) beyond. The x87 instructions fsin, fcos and fptan then
// evaluate r.hi, where no reduction of theirs takes part (theirs uses a 66-bit pi and drifts
// from about 1e9 upwards; MinGW-w64's sinl does not reduce 2^63 and more at all), and a
// first-order term adds r.lo. The results lie within about one unit in the last place of the
// exact values; they are not correctly rounded. An infinity gives a NaN with the invalid flag,
// a NaN stays a NaN; no finite argument raises the division-by-zero, invalid or overflow flag.
// Elsewhere the C library's sinl, cosl and tanl stand in.
#pragma once

#include <cmath>

namespace azimira {

#if defined(__x86_64__) || defined(__i386__)
namespace trigonometry {

// x = k pi/2 + (hi + lo); only k's last two bits are kept.
struct Reduced {
  long double hi;
  long double lo;
  unsigned quadrant;
};

// The reduction of a finite |x| of 2^20 or more (out of line: rare and longer).
Reduced ReduceHuge(long double x);

inline constexpr long double kQuarterPi = 0x1.921fb54442d1846ap-1L;
inline constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
// pi/2 in three parts, the first two of 44 bits, so that k * part is exact for k below 2^20.
inline constexpr long double kHalfPi1 = 0x1.921fb54442cp+0L;
inline constexpr long double kHalfPi2 = 0x1.18469898cc4p-44L;
inline constexpr long double kHalfPi3 = 0x1.1701b839a252049cp-88L;
inline constexpr long double kModerateLimit = 0x1p20L;

inline Reduced Reduce(long double x) {
  if (!(fabsl(x) < kModerateLimit)) return ReduceHuge(x);
  // k = x 2/pi rounded to the nearest integer (adding and removing 1.5 * 2^63 rounds any
  // magnitude below 2^62).
  const long double k = (x * kTwoOverPi + 0x1.8p63L) - 0x1.8p63L;
  const long double a = x - k * kHalfPi1;  // exact: x and k * kHalfPi1 lie close together
  const long double b = -(k * kHalfPi2);   // exact
  // s + e = a + b exactly (two-sum).
  const long double s = a + b;
  const long double bs = s - a;
  const long double e = (a - (s - bs)) + (b - bs);
  const long double tail = e - k * kHalfPi3;
  const long double hi = s + tail;
  const long double lo = (s - hi) + tail;
  return {hi, lo, static_cast<unsigned>(static_cast<long long>(k)) & 3u};
}

inline long double X87Sin(long double x) {
  long double r;
  asm("fsin" : "=t"(r) : "0"(x));
  return r;
}
inline long double X87Cos(long double x) {
  long double r;
  asm("fcos" : "=t"(r) : "0"(x));
  return r;
}
inline long double X87Tan(long double x) {
  long double r;
  // fptan leaves tan(x) under a pushed 1.0; pop the 1.0.
  asm("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
  return r;
}

// sin, cos and tan of hi + lo (|hi| <= pi/4, |lo| at most half a unit of hi): the
// first-order term needs cos hi, sin hi and 1 + tan^2 hi only roughly.
inline long double SinOf(const Reduced& r) {
  return X87Sin(r.hi) + r.lo * (1.0L - 0.5L * r.hi * r.hi);
}
inline long double CosOf(const Reduced& r) {
  return X87Cos(r.hi) - r.lo * r.hi;
}
inline long double TanOf(const Reduced& r) {
  const long double t = X87Tan(r.hi);
  return t + r.lo * (1.0L + t * t);
}

// 1 / tan(hi + lo): the quotient's rounding error is taken back with an exact product
// (Dekker), so that only the instruction's own error is left.
inline long double CotOf(const Reduced& r) {
  const long double t = X87Tan(r.hi);
  const long double q = 1.0L / t;
  const long double qt = q * t;
  const long double c = 0x1.00000002p32L;  // 2^32 + 1 splits a significand in halves
  const long double qc = c * q, tc = c * t;
  const long double qh = qc - (qc - q), ql = q - qh;
  const long double th = tc - (tc - t), tl = t - th;
  const long double qtError = ((qh * th - qt) + qh * tl + ql * th) + ql * tl;
  // 1 - q (t + lo (1 + t^2)), then q (1 + that).
  const long double residual = ((1.0L - qt) - qtError) - q * r.lo * (1.0L + t * t);
  return q + q * residual;
}

}  // namespace trigonometry

inline long double Sin(long double x) {
  if (fabsl(x) <= trigonometry::kQuarterPi) return trigonometry::X87Sin(x);
  if (!std::isfinite(x)) return x - x;
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  switch (r.quadrant) {
    case 0:
      return trigonometry::SinOf(r);
    case 1:
      return trigonometry::CosOf(r);
    case 2:
      return -trigonometry::SinOf(r);
    default:
      return -trigonometry::CosOf(r);
  }
}

inline long double Cos(long double x) {
  if (fabsl(x) <= trigonometry::kQuarterPi) return trigonometry::X87Cos(x);
  if (!std::isfinite(x)) return x - x;
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  switch (r.quadrant) {
    case 0:
      return trigonometry::CosOf(r);
    case 1:
      return -trigonometry::SinOf(r);
    case 2:
      return -trigonometry::CosOf(r);
    default:
      return trigonometry::SinOf(r);
  }
}

inline long double Tan(long double x) {
  if (fabsl(x) <= trigonometry::kQuarterPi) return trigonometry::X87Tan(x);
  if (!std::isfinite(x)) return x - x;
  const trigonometry::Reduced r = trigonometry::Reduce(x);
  if (!(r.quadrant & 1u)) return trigonometry::TanOf(r);
  return -trigonometry::CotOf(r);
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
