// SPDX-License-Identifier: MIT
// The field book benchmarks' book: 1,000 pointings, four a minute from 09:00 at Tsukuba (zone
// IX), faces alternating, readings made to agree to a few seconds of arc, as a long day of
// observing would book them.
#pragma once

#include <random>

#include "angle_range.h"
#include "book.h"
#include "entry_text.h"

namespace azimira::fieldbook {

// With `limbs`, the pointings go round the sun's centre, left limb and right limb; without,
// all are on the centre.
inline FieldBook ThousandPointings(EphemerisChoice ephemeris, bool limbs) {
  FieldBook book;
  book.date = {2025, 10, 14};
  book.ephemeris = ephemeris;
  book.station.latitude = 36.104;
  book.station.longitude = 140.087;
  book.station.zone = 9;
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> jitter(-0.002, 0.002);
  for (int i = 0; i < 1000; ++i) {
    Pointing p;
    p.clock = ClockEntryOf(9 * 3600 + i * 25.0);  // 09:00 to about 15:56
    p.face = i % 2 ? Face::Right : Face::Left;
    if (limbs) p.target = static_cast<Target>(i % 3);
    const double reference = (i % 2 ? 180 : 0) + 12.5;
    p.reference = ReadingEntryOf(reference);
    p.sun = ReadingEntryOf(Wrap360(reference + 90 + i * 0.1 + jitter(random)));
    book.pointings.push_back(p);
  }
  return book;
}

}  // namespace azimira::fieldbook
