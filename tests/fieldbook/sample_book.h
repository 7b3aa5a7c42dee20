// SPDX-License-Identifier: MIT
// A field book with a value in every member: names with commas and quotes, limbs on both
// sides, an excluded pointing with a reason, a time read as typed.
#pragma once

#include "book.h"
#include "entry_text.h"

namespace azimira::fieldbook {

inline FieldBook SampleBook() {
  FieldBook book;
  book.date = {2025, 3, 20};
  book.ephemeris = EphemerisChoice::BuiltIn;
  book.toleranceSeconds = 20;
  Station& s = book.station;
  s.siteName = "つくば 基準点A, 屋上";
  s.latitude = 36.1043;
  s.longitude = 140.0875;
  s.height = 67.5;
  s.zone = 9;
  s.observer = "山田 \"太郎\"";
  s.instrument = "TS-1";
  s.referenceName = "鉄塔";
  s.temperature = 12.5;
  s.pressure = 1008;
  s.clockCorrection = -1.25;
  s.dut1 = 0.03;
  s.utcOffsetHours = 9;
  Pointing a;
  a.clockSeconds = 10 * 3600 + 5 * 60 + 12.34;
  a.referenceReading = 10 + 1 / 3.0;
  a.sunReading = 100.123456789;
  Pointing b = a;
  b.face = Face::Right;
  b.target = Target::RightLimb;
  b.clockSeconds = *ParseClockTime("10:06:13.54");  // as typed
  b.excluded = true;
  b.reason = "雲, 太陽が隠れた";
  Pointing c = a;
  c.target = Target::LeftLimb;
  book.pointings = {a, b, c};
  return book;
}

}  // namespace azimira::fieldbook
