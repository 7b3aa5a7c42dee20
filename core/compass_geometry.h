// SPDX-License-Identifier: MIT
// The compass card's geometry, free of any toolkit: where a needle ends, and designed
// coordinates rounded to pixels at a scale. Worked in extended precision, as the readings are.
#pragma once

namespace azimira {

// v rounded half up on its fraction: trunc(v) + 1 when v - trunc(v) is at least 0.5,
// otherwise trunc(v) (so 2.5 gives 3, -2.5 gives -2 and -2.7 gives -2).
int RoundHalfUp(long double v);

// A point of the card, in its pixels from the top-left corner.
struct CardPoint {
  int x = 0;
  int y = 0;
};

// Where a needle ends on the card drawn at a scale: scale × (100 + 70 cos(b − 90°)) and
// scale × (100 + 70 sin(b − 90°)), each rounded half up.
//   bearing  degrees clockwise from the card's top, any value (not reduced)
//   scale    device pixels per pixel of the designed 200 x 200 card; 1 for the card itself
CardPoint NeedleEndAt(double bearing, long double scale);

}  // namespace azimira
