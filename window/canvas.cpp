// SPDX-License-Identifier: MIT
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace azimira {

Canvas::Canvas(QImage& image) : image_(image) {
  if (image_.format() != QImage::Format_RGB32)
    image_ = image_.convertToFormat(QImage::Format_RGB32);
}

void Canvas::Plot(int x, int y, QRgb colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
}

void Canvas::PlotPen(int x, int y, int sx, int sy) {
  // Along an axis the line moves on, the square reaches back towards the start, so a wide
  // pen never paints past the line's end; across a line that does not move on an axis it
  // reaches right or down.
  const int x0 = sx > 0 ? x - (penWidth_ - 1) : x;
  const int y0 = sy > 0 ? y - (penWidth_ - 1) : y;
  for (int dy = 0; dy < penWidth_; ++dy)
    for (int dx = 0; dx < penWidth_; ++dx) Plot(x0 + dx, y0 + dy, pen_);
}

void Canvas::MoveTo(int x, int y) {
  position_ = QPoint(x, y);
}

void Canvas::LineTo(int x1, int y1) {
  int x = position_.x();
  int y = position_.y();
  const int dx = std::abs(x1 - x);
  const int dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1;
  const int sy = y < y1 ? 1 : -1;
  int error = dx + dy;
  const int movesX = x1 == x ? 0 : sx;
  const int movesY = y1 == y ? 0 : sy;
  while (x != x1 || y != y1) {
    PlotPen(x, y, movesX, movesY);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y += sy;
    }
  }
  position_ = QPoint(x1, y1);
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
  MoveTo(x0, y0);
  LineTo(x1, y1);
}

void Canvas::FillBox(int left, int top, int right, int bottom, QRgb colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) Plot(x, y, colour);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  FillBox(left, top, right, bottom, brush_);
  for (int ring = 0; ring < penWidth_; ++ring) {
    for (int x = left; x < right; ++x) {
      Plot(x, top + ring, pen_);
      Plot(x, bottom - 1 - ring, pen_);
    }
    for (int y = top; y < bottom; ++y) {
      Plot(left + ring, y, pen_);
      Plot(right - 1 - ring, y, pen_);
    }
  }
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  // Integer form of ((2x + 1 - (l + r)) / (r - l))^2 + ((2y + 1 - (t + b)) / (b - t))^2 <= 1,
  // the test of the pixel centre (x + 0.5, y + 0.5) against the inscribed ellipse.
  const long long w = right - left;
  const long long h = bottom - top;
  auto inside = [&](int x, int y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const long long u = 2LL * x + 1 - left - right;
    const long long v = 2LL * y + 1 - top - bottom;
    return u * u * h * h + v * v * w * w <= w * w * h * h;
  };
  // The pen's reach: every offset within its width (for width 1, the four neighbours).
  std::vector<QPoint> reach;
  for (int dy = -penWidth_; dy <= penWidth_; ++dy)
    for (int dx = -penWidth_; dx <= penWidth_; ++dx)
      if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= penWidth_ * penWidth_)
        reach.emplace_back(dx, dy);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!inside(x, y)) continue;
      bool rim = false;
      for (const QPoint& d : reach) {
        if (!inside(x + d.x(), y + d.y())) {
          rim = true;
          break;
        }
      }
      Plot(x, y, rim ? pen_ : brush_);
    }
  }
}

void Canvas::Polygon(const std::vector<QPoint>& points) {
  if (points.size() < 2) return;
  int top = points.front().y();
  int bottom = top;
  for (const QPoint& p : points) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  // Scanline fill at pixel centres, even-odd rule; a pixel is filled when its centre lies in
  // [entry, exit) of a span, so shared right edges are not painted twice.
  std::vector<double> crossings;
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QPoint a = points[i];
      const QPoint b = points[(i + 1) % points.size()];
      if (a.y() == b.y()) continue;
      const double ya = a.y();
      const double yb = b.y();
      if ((cy < ya) == (cy < yb)) continue;
      crossings.push_back(a.x() + (cy - ya) * (b.x() - a.x()) / (yb - ya));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int last = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
      for (int x = first; x < last; ++x) Plot(x, y, brush_);
    }
  }
  MoveTo(points.back().x(), points.back().y());
  for (const QPoint& p : points) LineTo(p.x(), p.y());
}

}  // namespace azimira
