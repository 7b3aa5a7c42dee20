// SPDX-License-Identifier: MIT
#include "compass.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "compass_geometry.h"

namespace azimira {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kDisc = qRgb(166, 210, 255);

// The card's letters use the small 8-point sans face of the drawing surface, not the window's
// font, aliased like the rest of the card; on a denser screen the face grows with it.
QFont CardFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Draws a letter with its top-left at (x, y) over an opaque box of the current brush (white),
// as wide as the letter's advance and as high as the font's line.
void DrawLetter(QImage& card, Canvas& canvas, const QFont& font, int x, int y,
                const QString& letter, QRgb colour) {
  const QFontMetrics metrics(font);
  canvas.FillBox(x, y, x + metrics.horizontalAdvance(letter), y + metrics.height(), kWhite);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  painter.drawText(QPoint(x, y + metrics.ascent()), letter);
}

QPoint ScaledNeedleEnd(double bearing, long double scale) {
  const CardPoint end = NeedleEndAt(bearing, scale);
  return QPoint(end.x, end.y);
}

// The card's drawing at a scale (1 for the designed picture): the designed coordinates are
// multiplied by the scale and rounded half up, the pen is round(scale) pixels wide.
void DrawScaledCompass(QImage& card, long double scale, std::optional<CompassNeedles> needles) {
  if (card.format() != QImage::Format_RGB32) card = card.convertToFormat(QImage::Format_RGB32);
  const auto at = [scale](int v) { return RoundHalfUp(scale * v); };
  Canvas canvas(card);
  canvas.SetPenWidth(RoundHalfUp(scale));
  canvas.SetPen(kBlack);
  canvas.SetBrush(kWhite);
  canvas.Rectangle(0, 0, at(kCardSize), at(kCardSize));
  const QFont font = CardFont(RoundHalfUp(11 * scale));
  DrawLetter(card, canvas, font, at(96), at(15), QStringLiteral("N"), kRed);
  DrawLetter(card, canvas, font, at(96), at(175), QStringLiteral("S"), kBlue);
  DrawLetter(card, canvas, font, at(16), at(96), QStringLiteral("W"), kBlue);
  DrawLetter(card, canvas, font, at(175), at(96), QStringLiteral("E"), kBlue);
  canvas.SetBrush(kDisc);
  canvas.Ellipse(at(30), at(30), at(170), at(170));
  canvas.Line(at(100), at(100), at(100), at(40));
  canvas.SetBrush(kBlack);
  canvas.Polygon({QPoint(at(100), at(30)), QPoint(at(105), at(40)), QPoint(at(95), at(40)),
                  QPoint(at(100), at(30))});
  if (!needles) return;
  const QPoint north = ScaledNeedleEnd(needles->trueNorth, scale);
  const QPoint sun = ScaledNeedleEnd(needles->azimuth, scale);
  canvas.SetPen(kBlue);
  canvas.Line(at(100), at(100), north.x(), north.y());
  canvas.SetPen(kRed);
  canvas.Line(at(100), at(100), sun.x(), sun.y());
}

}  // namespace

QPoint NeedleEnd(double bearing) {
  return ScaledNeedleEnd(bearing, 1);
}

void DrawCompass(QImage& card, std::optional<CompassNeedles> needles) {
  DrawScaledCompass(card, 1, needles);
}

QImage CompassCardAt(double ratio, std::optional<CompassNeedles> needles) {
  const int side = static_cast<int>(std::ceil(kCardSize * ratio));
  QImage card(side, side, QImage::Format_RGB32);
  card.fill(kWhite);
  DrawScaledCompass(card, ratio, needles);
  card.setDevicePixelRatio(ratio);
  return card;
}

QImage BareCompassCard() {
  QImage card(kCardSize, kCardSize, QImage::Format_RGB32);
  card.fill(kWhite);
  DrawCompass(card);
  return card;
}

}  // namespace azimira
