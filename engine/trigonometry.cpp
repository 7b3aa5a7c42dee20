// SPDX-License-Identifier: MIT
// The reduction of huge arguments by the binary digits of 2/pi (Payne-Hanek): for
// |x| = m 2^E (m the 64-bit significand), x 2/pi mod 4 needs only the digits of 2/pi from
// about bit E on, since m 2^E times the earlier ones is a multiple of 4. Six 64-bit words of
// them, times m, give the two quadrant bits and well over 300 bits of the fraction, exact but
// for the digits left off (below 2^-190 of pi/2). The fraction's leading 128 bits times pi/2
// in double long double make r.
#include <cmath>
#include <cstdint>

#include "extended_math.h"

#if defined(__x86_64__) || defined(__i386__)
namespace azimira::trigonometry {

namespace {

constexpr std::uint64_t kTwoOverPiWords[] = {
#include "two_over_pi_bits.inc"
};
constexpr int kTableWords = sizeof kTwoOverPiWords / sizeof kTwoOverPiWords[0];

constexpr int kWords = 6;           // words of 2/pi taken
constexpr int kLimbs = kWords + 1;  // of the product, most significant first
using Product = std::uint64_t[kLimbs];
__extension__ typedef unsigned __int128 Wide;

// p <<= count (0 <= count < 64 * kLimbs), bits above the top dropped.
void ShiftLeft(Product& p, int count) {
  const int words = count / 64;
  const int bits = count % 64;
  for (int i = 0; i < kLimbs; ++i) {
    const int from = i + words;
    const std::uint64_t high = from < kLimbs ? p[from] : 0;
    const std::uint64_t low = from + 1 < kLimbs ? p[from + 1] : 0;
    p[i] = bits == 0 ? high : (high << bits) | (low >> (64 - bits));
  }
}

int LeadingZeros(const Product& p) {
  for (int i = 0; i < kLimbs; ++i) {
    if (p[i] != 0) return 64 * i + __builtin_clzll(p[i]);
  }
  return 64 * kLimbs;
}

constexpr long double kHalfPiHigh = 0x1.921fb54442d1846ap+0L;
constexpr long double kHalfPiLow = -0x1.d9cceba3f91f1976p-66L;

// a = high + low with high of the upper 32 significand bits (Veltkamp).
void Split(long double a, long double& high, long double& low) {
  const long double t = 0x1.00000002p32L * a;  // 2^32 + 1
  high = t - (t - a);
  low = a - high;
}

}  // namespace

Reduced ReduceHuge(long double x) {
  if (!std::isfinite(x)) return {x - x, 0.0L, 0u};
  const bool negative = std::signbit(x);
  int e2 = 0;
  const long double f = frexpl(fabsl(x), &e2);  // |x| = f 2^e2, 1/2 <= f < 1
  const auto m = static_cast<std::uint64_t>(scalbnl(f, 64));
  const int E = e2 - 64;  // |x| = m 2^E, E >= -43 here

  // First word whose product with m 2^E is not a multiple of 4: 2/pi = sum w[j] 2^(-64(j+1)).
  const int first = E < 2 ? 0 : (E - 2) / 64;
  const int s = E - 64 * (first + 1);  // -107 <= s <= 1
  static_assert(kTableWords >= (16384 - 64 - 2) / 64 + kWords, "2/pi table too short");

  Product p{};
  Wide carry = 0;
  for (int i = kWords - 1; i >= 0; --i) {
    carry += static_cast<Wide>(m) * kTwoOverPiWords[first + i];
    p[i + 1] = static_cast<std::uint64_t>(carry);
    carry >>= 64;
  }
  p[0] = static_cast<std::uint64_t>(carry);

  // x 2/pi = p 2^(s - 64 (kWords - 1)): the point lies above bit 64 (kWords - 1) - s. Shift
  // the two bits above the point to the top.
  const int point = 64 * (kWords - 1) - s;
  ShiftLeft(p, 64 * kLimbs - 2 - point);
  unsigned quadrant = static_cast<unsigned>(p[0] >> 62);
  p[0] &= ~(std::uint64_t{3} << 62);
  // A fraction of 1/2 or more: one quadrant on, the fraction becomes its negative.
  bool fractionNegative = false;
  if (p[0] >> 61) {
    ++quadrant;
    fractionNegative = true;
    std::uint64_t borrow = 1;
    for (int i = kLimbs - 1; i >= 0; --i) {
      p[i] = ~p[i] + borrow;
      borrow = borrow != 0 && p[i] == 0 ? 1 : 0;
    }
    p[0] &= ~(std::uint64_t{3} << 62);
  }

  long double hi = 0;
  long double lo = 0;
  const int zeros = LeadingZeros(p);
  if (zeros < 64 * kLimbs) {
    ShiftLeft(p, zeros);
    // The fraction is p / 2^(64 kLimbs - 2) before the shift.
    const long double fHigh = scalbnl(static_cast<long double>(p[0]), 2 - 64 - zeros);
    const long double fLow = scalbnl(static_cast<long double>(p[1]), 2 - 128 - zeros);
    // (fHigh + fLow) (kHalfPiHigh + kHalfPiLow), the first product exact (Dekker).
    long double ah, al, bh, bl;
    Split(fHigh, ah, al);
    Split(kHalfPiHigh, bh, bl);
    const long double product = fHigh * kHalfPiHigh;
    const long double error = ((ah * bh - product) + ah * bl + al * bh) + al * bl;
    const long double tail = error + (fHigh * kHalfPiLow + fLow * kHalfPiHigh);
    hi = product + tail;
    lo = (product - hi) + tail;
  }
  if (fractionNegative != negative) {
    hi = -hi;
    lo = -lo;
  }
  if (negative) quadrant = 0u - quadrant;
  return {hi, lo, quadrant & 3u};
}

}  // namespace azimira::trigonometry
#endif
