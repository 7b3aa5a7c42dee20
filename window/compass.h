// SPDX-License-Identifier: MIT
// The compass card: a 200 x 200 picture with a light-blue disc, a fixed north needle, the
// four cardinal letters and, after a calculation, a blue needle at the true-north angle and a
// red needle at the sun's azimuth.
#pragma once

#include <QImage>
#include <QPoint>
#include <optional>

namespace azimira {

inline constexpr int kCardSize = 200;

struct CompassNeedles {
  double trueNorth = 0;  // bearing of the blue needle, degrees clockwise from the top
  double azimuth = 0;    // bearing of the red needle
};

// Where a needle of the given bearing ends: (round(100 + 70 cos(b - 90)),
// round(100 + 70 sin(b - 90))), rounding half up on the fraction (trunc(v) + 1 when the
// fraction is at least 0.5), computed in extended precision. Any bearing is accepted.
QPoint NeedleEnd(double bearing);

// Paints the card over the 200 x 200 square at the top-left of the image (which must be at
// least that large): the bare card, then the needles when given, the red one last.
void DrawCompass(QImage& card, std::optional<CompassNeedles> needles = std::nullopt);

// A new 200 x 200 image holding the bare card.
QImage BareCompassCard();

// The card for a screen of the given device pixel ratio: the same drawing with every
// coordinate multiplied by the ratio (rounded half up) and drawn at device pixels, the pen
// round(ratio) pixels wide and the letters in a face of round(11 x ratio) pixels. The image
// is ceil(200 x ratio) pixels square and carries the ratio as its device pixel ratio. At
// ratio 1 it is exactly the 200 x 200 card.
QImage CompassCardAt(double ratio, std::optional<CompassNeedles> needles = std::nullopt);

}  // namespace azimira
