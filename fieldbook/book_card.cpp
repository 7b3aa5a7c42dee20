#include "book_card.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(BookCard)
};

QPointF Along(const QPointF& centre, double radius, double bearing) {
  const double a = bearing * std::numbers::pi / 180;
  return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

QString Degrees(double value) {
  QString text = QString::fromStdString(FormatDms(value, 0));
  return text;
}

// A line from the centre at a bearing, with an arrow head and a label beyond its tip.
// A label near north goes beside the tip (side -1 left, +1 right) instead of beyond it.
void Ray(QPainter& p, const QRectF& area, const QPointF& c, double radius, double bearing,
         const QColor& colour, double width, Qt::PenStyle style, const QString& label,
         double labelRadius, int side = 0) {
  QPen pen(colour, width, style, Qt::RoundCap);
  p.setPen(pen);
  const QPointF tip = Along(c, radius, bearing);
  p.drawLine(c, tip);
  QPainterPath head;
  const double size = radius * 0.08;
  head.moveTo(tip);
  head.lineTo(Along(tip, size, bearing + 155));
  head.lineTo(Along(tip, size, bearing - 155));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
  p.setPen(colour);
  const QPointF at = Along(c, labelRadius, bearing);
  const QFontMetricsF metrics(p.font());
  const QStringList lines = label.split(QLatin1Char('\n'));
  double wide = 0;
  for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
  const double high = metrics.height() * lines.size();
  // Place the label so that it grows away from the centre.
  const double s = std::sin(bearing * std::numbers::pi / 180);
  const double k = -std::cos(bearing * std::numbers::pi / 180);
  QRectF box(at.x() - wide / 2 + s * wide / 2, at.y() - high / 2 + k * high / 2, wide, high);
  int align = Qt::AlignCenter;
  if (side != 0) {
    const double gap = metrics.height() * 0.7;
    box = QRectF(side < 0 ? tip.x() - gap - wide : tip.x() + gap, tip.y() - high / 2, wide, high);
    align = (side < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  // Kept inside the card.
  box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - wide)));
  box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - high)));
  p.drawText(box, align, label);
}

}  // namespace

void PaintBookCard(QPainter& p, const QRectF& area, const Reduction& r,
                   const QString& referenceName) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double side = std::min(area.width(), area.height());
  const QPointF c = area.center();
  const double radius = side * 0.30;
  QFont font = p.font();
  font.setPixelSize(std::max(6, static_cast<int>(side * 0.045)));
  p.setFont(font);
  p.fillRect(area, Qt::white);

  // The ring with a tick every 10° and the four quarters named.
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), std::max(1.0, side / 300)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius, radius);
  for (int b = 0; b < 360; b += 10) {
    const double inner = b % 90 == 0 ? radius * 0.88 : radius * 0.94;
    p.drawLine(Along(c, inner, b), Along(c, radius, b));
  }
  const char* quarters[] = {QT_TRANSLATE_NOOP("BookCard", "E"), QT_TRANSLATE_NOOP("BookCard", "S"),
                            QT_TRANSLATE_NOOP("BookCard", "W")};
  for (int q = 0; q < 3; ++q) {
    const QPointF at = Along(c, radius * 1.12, 90.0 * (q + 1));
    p.drawText(QRectF(at.x() - side * 0.05, at.y() - side * 0.04, side * 0.1, side * 0.08),
               Qt::AlignCenter, QCoreApplication::translate("BookCard", quarters[q]));
  }

  const double tip = radius * 0.98;
  if (r.accepted == 0) {
    Ray(p, area, c, tip, 0, Qt::black, side / 150, Qt::SolidLine, Text::tr("True north"),
        radius * 1.08);
    p.restore();
    return;
  }
  if (r.hasDeclination) {
    Ray(p, area, c, tip * 0.9, -r.declination, QColor(0x1b, 0x7a, 0x2e), side / 220, Qt::DashLine,
        Text::tr("Magnetic north\n%1 %2")
            .arg(r.declination >= 0 ? Text::tr("W") : Text::tr("E"),
                 Degrees(std::abs(r.declination))),
        radius * 1.22, r.declination >= 0 ? -1 : 1);
  }
  if (r.hasGrid) {
    Ray(p, area, c, tip * 0.8, -r.trueNorthDirection, QColor(0x1f, 0x4e, 0xc8), side / 220,
        Qt::DashDotLine, Text::tr("Grid north\n%1").arg(Degrees(r.trueNorthDirection)), radius,
        r.trueNorthDirection > 0 ? -1 : 1);
  }
  Ray(p, area, c, tip, 0, Qt::black, side / 150, Qt::SolidLine, Text::tr("True north"),
      radius * 1.08);
  const QString name = referenceName.isEmpty() ? Text::tr("Reference") : referenceName;
  Ray(p, area, c, tip, r.meanBearing, QColor(0xc8, 0x1e, 0x1e), side / 110, Qt::SolidLine,
      name + QLatin1Char('\n') + QString::fromStdString(FormatDms(r.meanBearing, 1)),
      radius * 1.08);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(c, side / 120, side / 120);
  p.restore();
}

BookCard::BookCard(QWidget* parent) : QWidget(parent) {
  setMinimumSize(180, 180);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BookCard::setResult(const Reduction& reduction, const QString& referenceName) {
  reduction_ = reduction;
  referenceName_ = referenceName;
  update();
}

void BookCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBookCard(painter, QRectF(rect()), reduction_, referenceName_);
}

}  // namespace azimira::fieldbook
