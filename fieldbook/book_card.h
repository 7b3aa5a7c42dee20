// The card of the set's result: the reference direction against true, grid and magnetic
// north, with their angles. One painting for the window and for the calculation book.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

#include "book.h"

class QPainter;

namespace azimira::fieldbook {

// Paints the card into `area` (a square is used, centred). Antialiased; the painter's state
// is restored afterwards.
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
