// SPDX-License-Identifier: MIT
// A small raster canvas that paints straight into a QImage's pixels with the pixel rules the
// compass card was designed for: pen width 1, no antialiasing, a line's end pixel left
// unpainted, and boxes (rectangles, ellipses) that cover their left and top edge but not
// their right and bottom edge. For pictures at a higher screen resolution the pen may be
// wider: every pixel of a line then becomes a square of that many pixels, reaching back
// towards the line's start (so the end is still left unpainted). Qt's own
// aliased drawing differs in end pixels and in the interior pixels of many slopes, so the card is
// not drawn with QPainter (except its text).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <vector>

namespace azimira {

class Canvas {
 public:
  // The image must stay alive while the canvas is used; it is converted to RGB32 if needed.
  explicit Canvas(QImage& image);

  void SetPen(QRgb colour) { pen_ = colour; }
  void SetBrush(QRgb colour) { brush_ = colour; }
  // Width of the pen in pixels, at least 1 (the designed picture uses 1 throughout).
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }

  // Sets one pixel; points outside the image are ignored.
  void Plot(int x, int y, QRgb colour);

  // Moves the pen position without painting.
  void MoveTo(int x, int y);
  // Draws with the pen from the pen position to (x, y) and moves the pen there. Bresenham's
  // integer algorithm (the error-term form that handles every octant, stepping from the start
  // towards the end); the end point itself is not painted, so consecutive segments of a
  // polyline meet without painting any pixel twice.
  void LineTo(int x, int y);
  void Line(int x0, int y0, int x1, int y1);

  // Fills the pixels x in [left, right), y in [top, bottom) with the given colour.
  void FillBox(int left, int top, int right, int bottom, QRgb colour);
  // Rectangle in the box [left, right) x [top, bottom): filled with the brush, outlined with
  // the pen on its outermost pixels (as many rings as the pen is wide).
  void Rectangle(int left, int top, int right, int bottom);
  // Ellipse inscribed in the box [left, right) x [top, bottom). A pixel belongs to the ellipse
  // when its centre lies inside or on the ellipse touching the box's four sides; the pixels of
  // the ellipse are filled with the brush, and those having a horizontal or vertical neighbour
  // outside it form the pen outline (for a pen of width w: a pixel outside within a distance
  // of w).
  void Ellipse(int left, int top, int right, int bottom);
  // Closed polygon: the interior (even-odd rule, pixel centres, an edge's right and bottom
  // side excluded) is filled with the brush, then each edge is drawn with the pen.
  void Polygon(const std::vector<QPoint>& points);

 private:
  // One pixel of a line moving in the directions sx, sy (-1, 0 or 1): a square of the pen's
  // width at (x, y), reaching back against the direction of motion (down and right on an
  // axis without motion).
  void PlotPen(int x, int y, int sx, int sy);

  QImage& image_;
  int penWidth_ = 1;
  QRgb pen_ = qRgb(0, 0, 0);
  QRgb brush_ = qRgb(255, 255, 255);
  QPoint position_;
};

}  // namespace azimira
