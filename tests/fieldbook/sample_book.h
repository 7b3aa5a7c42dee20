// SPDX-License-Identifier: MIT
// A field book with a value in every member: names with commas and quotes, limbs on both
// sides, an excluded pointing with a reason, entries as they were typed (decimal degrees, a
// reading in ddd.mmss, a tilt).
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
  s.workName = "令和7年度 真北測定";
  s.observer = "山田 \"太郎\"";
  s.calculator = "佐藤";
  s.checker = "鈴木";
  s.instrument = "TS-1";
  s.referenceName = "鉄塔";
  s.readings = ReadingConvention::DddMmSs;
  s.temperature = 12.5;
  s.pressure = 1008;
  s.clockCorrection = -1.25;
  s.dut1 = 0.03;
  s.utcOffsetHours = 9;
  Pointing a;
  a.clock = ReadClockEntry("10:05:12.34");
  a.reference = ReadReadingEntry("10 20", s.readings);
  a.sun = ReadReadingEntry("100°07′24.4″", s.readings);
  Pointing b = a;
  b.face = Face::Right;
  b.target = Target::RightLimb;
  b.clock = ReadClockEntry("10 06 13.54");
  b.reference = ReadReadingEntry("190.2000", s.readings);  // 190°20′
  b.excluded = true;
  b.reason = "雲, 太陽が隠れた";
  Pointing c = a;
  c.target = Target::LeftLimb;
  c.tilt = ReadTiltEntry("-12.5");
  book.pointings = {a, b, c};
  return book;
}

}  // namespace azimira::fieldbook
