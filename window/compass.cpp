#include "compass.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "extended_math.h"

namespace azimira {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kDisc = qRgb(166, 210, 255);

int RoundHalfUp(long double v) {
  const long double whole = std::trunc(v);
  return static_cast<int>(v - whole >= 0.5L ? whole + 1 : whole);
}

// The card's letters use the small 8-point sans face of the drawing surface, not the window's
// font, aliased like the rest of the card.
QFont CardFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Draws a letter with its top-left at (x, y) over an opaque box of the current brush (white),
// as wide as the letter's advance and as high as the font's line.
void DrawLetter(QImage& card, Canvas& canvas, int x, int y, const QString& letter, QRgb colour) {
  const QFont font = CardFont();
  const QFontMetrics metrics(font);
  canvas.FillBox(x, y, x + metrics.horizontalAdvance(letter), y + metrics.height(), kWhite);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  painter.drawText(QPoint(x, y + metrics.ascent()), letter);
}

}  // namespace

QPoint NeedleEnd(double bearing) {
  const long double angle = (static_cast<long double>(bearing) - 90) * kPi / 180;
  // The products and sums stay in extended precision; each coordinate is rounded from there.
  return QPoint(RoundHalfUp(100 + 70 * std::cos(angle)), RoundHalfUp(100 + 70 * std::sin(angle)));
}

void DrawCompass(QImage& card, std::optional<CompassNeedles> needles) {
  if (card.format() != QImage::Format_RGB32) card = card.convertToFormat(QImage::Format_RGB32);
  Canvas canvas(card);
  canvas.SetPen(kBlack);
  canvas.SetBrush(kWhite);
  canvas.Rectangle(0, 0, kCardSize, kCardSize);
  DrawLetter(card, canvas, 96, 15, QStringLiteral("N"), kRed);
  DrawLetter(card, canvas, 96, 175, QStringLiteral("S"), kBlue);
  DrawLetter(card, canvas, 16, 96, QStringLiteral("W"), kBlue);
  DrawLetter(card, canvas, 175, 96, QStringLiteral("E"), kBlue);
  canvas.SetBrush(kDisc);
  canvas.Ellipse(30, 30, 170, 170);
  canvas.Line(100, 100, 100, 40);
  canvas.SetBrush(kBlack);
  canvas.Polygon({QPoint(100, 30), QPoint(105, 40), QPoint(95, 40), QPoint(100, 30)});
  if (!needles) return;
  const QPoint north = NeedleEnd(needles->trueNorth);
  const QPoint sun = NeedleEnd(needles->azimuth);
  canvas.SetPen(kBlue);
  canvas.Line(100, 100, north.x(), north.y());
  canvas.SetPen(kRed);
  canvas.Line(100, 100, sun.x(), sun.y());
}

QImage BareCompassCard() {
  QImage card(kCardSize, kCardSize, QImage::Format_RGB32);
  card.fill(kWhite);
  DrawCompass(card);
  return card;
}

}  // namespace azimira
