// SPDX-License-Identifier: MIT
// The card of the set's result: the reference direction against true, grid and magnetic
// north, with their angles, and the sun or Polaris where it was sighted. One painting for the
// window and for the calculation book.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "reduction.h"

class QPainter;
class QPaintDevice;

namespace azimira::fieldbook {

// What a label of the card names.
enum class CardMark { kTrueNorth, kMagneticNorth, kGridNorth, kReference, kQuarter };

struct CardLabel {
  CardMark mark = CardMark::kQuarter;
  QString text;
  double bearing = 0;  // of the direction it names, degrees clockwise from true north
  double placed = 0;   // the bearing its box lies at: moved off `bearing` when crowded
  QRectF box;          // where the text goes, with a margin of its own
  Qt::Alignment alignment = Qt::AlignCenter;
};

// The body sighted, drawn inside the ring on its azimuth: the sun as a disc with rays, Polaris
// as a star.
struct CardBody {
  Body body = Body::Sun;
  double azimuth = 0;  // degrees, the mean of the accepted pointings on it
  QPointF centre;
  double size = 0;  // the glyph's radius
};

// Where everything on the card goes. The labels lie outside the ring, each beyond the ring on
// its direction or, where two directions are too close for their texts, turned apart until
// they clear each other; the ring is made small enough for all of them to fit in the area.
struct BookCardLayout {
  QPointF centre;
  double radius = 0;   // of the ring; the ticks and the arrows lie within it
  double ringPen = 0;  // the ring's line width
  int fontPixels = 0;  // of every label
  bool fits = false;   // false when even the smallest ring and text could only be squeezed in
  std::vector<CardLabel> labels;  // true north first, then the others as drawn
  std::vector<CardBody> bodies;   // with an accepted result: the sun, Polaris, or both
};

// Lays the card out in `area` with `font`'s family, measuring on `device` (the screen when
// none). Labels for grid and magnetic north and the reference only with an accepted pointing;
// the reference's says "not accepted" when the verdict is to observe again.
BookCardLayout LayOutBookCard(const QRectF& area, const Reduction& reduction,
                              const QString& referenceName, const QFont& font,
                              const QPaintDevice* device = nullptr);

// Paints the card into `area` as LayOutBookCard lays it out: the reference's arrow solid when
// the verdict accepts the mean, thin and dashed when it does not. Antialiased; the painter's
// state is restored afterwards.
void PaintBookCard(QPainter& painter, const QRectF& area, const Reduction& reduction,
                   const QString& referenceName);

class BookCard : public QWidget {
  Q_OBJECT

 public:
  explicit BookCard(QWidget* parent = nullptr);
  void setResult(const Reduction& reduction, const QString& referenceName);
  QSize sizeHint() const override { return {260, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Reduction reduction_;
  QString referenceName_;
};

}  // namespace azimira::fieldbook
