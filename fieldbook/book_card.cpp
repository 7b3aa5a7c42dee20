// SPDX-License-Identifier: MIT
#include "book_card.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "angle_range.h"
#include "entry_text.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(BookCard)
};

// The unit vector of a bearing on the screen: north up, clockwise.
QPointF Direction(double bearing) {
  const double a = bearing * std::numbers::pi / 180;
  return {std::sin(a), -std::cos(a)};
}

QPointF Along(const QPointF& centre, double radius, double bearing) {
  return centre + radius * Direction(bearing);
}

// (-180, 180]: the shared wrap turned round, so that due south is +180.
double Turn(double degrees) {
  return -Wrap180(-degrees);
}

QString Degrees(double value) {
  return QString::fromStdString(TypographicMinus(FormatDms(value, 0)));
}

// A box of the given size hung on the ray from the origin at `bearing`: the ray meets its
// edge facing the origin as far round that edge as the ray is turned (the middle of the
// bottom edge at north, the middle of the left edge at east, the corner between), so that
// the box grows away from the centre; as near the origin as it can be without coming
// within `clear` of it.
QRectF Beyond(double bearing, const QSizeF& size, double clear) {
  const QPointF u = Direction(bearing);
  const QPointF hang(size.width() * (1 - u.x()) / 2, size.height() * (1 - u.y()) / 2);
  const auto box = [&](double d) { return QRectF(d * u - hang, size); };
  const auto nearest = [](const QRectF& r) {
    return std::hypot(std::max({r.left(), 0.0, -r.right()}), std::max({r.top(), 0.0, -r.bottom()}));
  };
  // The box moves straight out along the ray, so its distance grows with d.
  double lo = 0, hi = 2 * (clear + size.width() + size.height());
  for (int i = 0; i < 48; ++i) {
    const double mid = (lo + hi) / 2;
    (nearest(box(mid)) < clear ? lo : hi) = mid;
  }
  return box(hi);
}

// The target point's name as its label shows it: on one line no wider than `width`, cut short
// with an ellipsis when it is longer. The whole name is the station's; the card only has to
// say which point it is.
QString FittedName(const QString& name, const QFont& font, const QPaintDevice* device,
                   double width) {
  const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
  return metrics.elidedText(name.simplified(), Qt::ElideRight, width);
}

struct Piece {
  CardLabel label;
  // For the reference: its name, fitted anew at each text size, and its bearing, the label's
  // second line.
  QString name;
  QString value;
  QSizeF size;
  bool fixed = false;  // true north and the quarters stay on their bearings
};

void Place(Piece& p, double clear) {
  p.label.box = Beyond(p.label.placed, p.size, clear);
}

bool Sense(double degrees) {
  return Turn(degrees) > 0;
}

// Puts the fixed labels beyond the ring (centred on the origin) on their bearings, then the
// others one by one, the reference first, each where it is cheapest: on its own bearing when
// nothing is there, else turned aside (a degree costs 1) or lifted further out (half a line
// costs 15) until it keeps clear of every label placed before it. A label off north stays on its
// side of north, and labels near each other keep the order of their directions. False when one
// finds no place within 90° of its direction.
bool Arrange(std::vector<Piece>& pieces, double clear, double lineHeight) {
  const double spacing = lineHeight * 0.4;  // between two labels, beyond their margins
  std::vector<Piece*> placed;
  for (Piece& p : pieces) {
    if (!p.fixed) continue;
    p.label.placed = p.label.bearing;
    Place(p, clear);
    placed.push_back(&p);
  }
  std::vector<Piece*> movable;
  for (CardMark mark : {CardMark::kReference, CardMark::kGridNorth, CardMark::kMagneticNorth}) {
    for (Piece& p : pieces) {
      if (p.label.mark == mark && !p.fixed) movable.push_back(&p);
    }
  }
  constexpr double kStep = 0.5;     // degrees
  constexpr double kLiftCost = 15;  // of half a line
  constexpr double kNear = 30;      // degrees within which directions keep their order
  // How far a label may be turned from its direction, degrees: further, it would read as
  // another's, and a smaller ring or text is tried instead.
  constexpr double kFarthest = 70;
  for (Piece* p : movable) {
    const double bearing = p->label.bearing;
    double best = std::numeric_limits<double>::infinity();
    double bestAt = bearing, bestLift = 0;
    for (int lift = 0; lift * kLiftCost < std::min(best, 90.0); ++lift) {
      for (int k = 0; k * kStep <= kFarthest && lift * kLiftCost + k * kStep < best; ++k) {
        for (const double sign : {1.0, -1.0}) {
          if (k == 0 && sign < 0) continue;
          const double at = bearing + sign * k * kStep;
          if (std::abs(Turn(bearing)) > 1e-9 && std::abs(Turn(bearing)) < kNear &&
              Sense(at) != Sense(bearing)) {
            continue;
          }
          bool fits = true;
          for (const Piece* q : placed) {
            const double apart = Turn(bearing - q->label.bearing);
            if (!q->fixed && std::abs(apart) > 1e-9 && std::abs(apart) < kNear &&
                Sense(at - q->label.placed) != (apart > 0)) {
              fits = false;
              break;
            }
          }
          if (!fits) continue;
          p->label.placed = at;
          Place(*p, clear + lift * lineHeight / 2);
          const QRectF spaced = p->label.box.adjusted(-spacing, -spacing, spacing, spacing);
          for (const Piece* q : placed) {
            if (spaced.intersects(q->label.box)) {
              fits = false;
              break;
            }
          }
          if (fits) {
            best = lift * kLiftCost + k * kStep;
            bestAt = at;
            bestLift = lift;
            break;
          }
        }
      }
    }
    if (!std::isfinite(best)) return false;
    p->label.placed = bestAt;
    Place(*p, clear + bestLift * lineHeight / 2);
    placed.push_back(p);
  }
  return true;
}

Qt::Alignment Facing(double bearing) {
  const double s = Direction(bearing).x();
  const Qt::Alignment h = s < -0.35 ? Qt::AlignRight : s > 0.35 ? Qt::AlignLeft : Qt::AlignHCenter;
  return h | Qt::AlignVCenter;
}

// A line from the centre at a bearing, with an arrow head.
void Ray(QPainter& p, const QPointF& c, double radius, double bearing, const QColor& colour,
         double width, Qt::PenStyle style) {
  p.setPen(QPen(colour, width, style, Qt::RoundCap));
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
}

// A label's margin around its text, as a share of the text's pixel size.
constexpr double kMargin = 0.2;

const QColor kRingColour(0x90, 0x90, 0x90);
const QColor kMagneticColour(0x1b, 0x7a, 0x2e);
const QColor kGridColour(0x1f, 0x4e, 0xc8);
const QColor kReferenceColour(0xc8, 0x1e, 0x1e);
const QColor kSunColour(0xe8, 0x9a, 0x00);
const QColor kStarColour(0x1a, 0x2a, 0x78);

// The sun as a disc with eight rays, or Polaris as a five-pointed star, on white.
void PaintBody(QPainter& p, const CardBody& b) {
  const double r = b.size;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(b.centre, r * 1.25, r * 1.25);
  if (b.body == Body::Sun) {
    p.setPen(QPen(kSunColour, std::max(1.0, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k)
      p.drawLine(Along(b.centre, r * 0.7, k * 45), Along(b.centre, r * 1.1, k * 45));
    p.setPen(Qt::NoPen);
    p.setBrush(kSunColour);
    p.drawEllipse(b.centre, r * 0.5, r * 0.5);
    return;
  }
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const QPointF corner = Along(b.centre, k % 2 == 0 ? r * 1.1 : r * 0.45, k * 36);
    if (k == 0) {
      star.moveTo(corner);
    } else {
      star.lineTo(corner);
    }
  }
  star.closeSubpath();
  p.setBrush(kStarColour);
  p.drawPath(star);
}

QColor Colour(CardMark mark) {
  switch (mark) {
    case CardMark::kTrueNorth:
      return Qt::black;
    case CardMark::kMagneticNorth:
      return kMagneticColour;
    case CardMark::kGridNorth:
      return kGridColour;
    case CardMark::kReference:
      return kReferenceColour;
    case CardMark::kQuarter:
      break;
  }
  return kRingColour;
}

}  // namespace

BookCardLayout LayOutBookCard(const QRectF& area, const Reduction& r, const QString& referenceName,
                              const QFont& font, const QPaintDevice* device) {
  const double side = std::max(1.0, std::min(area.width(), area.height()));
  BookCardLayout layout;
  layout.ringPen = std::max(1.0, side / 300);

  std::vector<Piece> pieces;
  const auto add = [&](CardMark mark, double bearing, const QString& text, bool fixed) {
    Piece p;
    p.label.mark = mark;
    p.label.bearing = bearing;
    p.label.text = text;
    p.fixed = fixed;
    pieces.push_back(p);
  };
  add(CardMark::kTrueNorth, 0, Text::tr("True north"), true);
  const char* quarters[] = {QT_TRANSLATE_NOOP("BookCard", "E"), QT_TRANSLATE_NOOP("BookCard", "S"),
                            QT_TRANSLATE_NOOP("BookCard", "W")};
  for (int q = 0; q < 3; ++q) {
    add(CardMark::kQuarter, 90.0 * (q + 1), QCoreApplication::translate("BookCard", quarters[q]),
        true);
  }
  if (r.accepted > 0) {
    if (r.hasDeclination) {
      add(CardMark::kMagneticNorth, Turn(-r.declination),
          Text::tr("Magnetic north\n%1 %2")
              .arg(r.declination >= 0 ? Text::tr("W") : Text::tr("E"),
                   Degrees(std::abs(r.declination))),
          false);
    }
    if (r.hasGrid) {
      add(CardMark::kGridNorth, Turn(-r.trueNorthDirection),
          Text::tr("Grid north\n%1").arg(Degrees(r.trueNorthDirection)), false);
    }
    const QString name = referenceName.isEmpty() ? Text::tr("Target point") : referenceName;
    // A mean the verdict does not accept is still shown, marked, so the surveyor sees where
    // the set points; it is never drawn as the target's bearing.
    const QString bearing = QString::fromStdString(FormatDms(r.meanBearing, 1));
    add(CardMark::kReference, Turn(r.meanBearing),
        r.withinTolerance ? bearing : Text::tr("%1 (not accepted)").arg(bearing), false);
    pieces.back().name = name;
    pieces.back().value = pieces.back().label.text;
  }

  // The largest text, then the largest ring (at most 40% of the card's side, at least 15%),
  // that lets everything fit; the text shrinks only once the ring is down to its smallest.
  const int largest = std::max(6, static_cast<int>(side * 0.045));
  const int smallest = std::max(6, static_cast<int>(largest * 0.6));
  QRectF drawing;
  for (int pixels = largest; pixels >= smallest && !layout.fits; --pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    const QFontMetricsF metrics = device ? QFontMetricsF(sized, device) : QFontMetricsF(sized);
    const double pad = pixels * kMargin;
    for (Piece& p : pieces) {
      if (!p.name.isEmpty()) {
        p.label.text = FittedName(p.name, sized, device, side * 0.4) + QLatin1Char('\n') + p.value;
      }
      const QSizeF text =
          metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, p.label.text)
              .size();
      p.size = text + QSizeF(2 * pad, pad);
    }
    for (int percent = 40; percent >= 15 && !layout.fits; --percent) {
      const double radius = side * percent / 100;
      const bool parted =
          Arrange(pieces, radius + layout.ringPen / 2 + pixels * 0.2, metrics.lineSpacing());
      const double outer = radius + layout.ringPen / 2;
      drawing = QRectF(-outer, -outer, 2 * outer, 2 * outer);
      for (const Piece& p : pieces) drawing |= p.label.box;
      layout.radius = radius;
      layout.fontPixels = pixels;
      layout.fits = parted && drawing.width() <= area.width() && drawing.height() <= area.height();
    }
  }
  // The drawing, ring and labels, centred in the area; when nothing fitted, the last try with
  // each label pushed inside.
  const QPointF shift = area.center() - drawing.center();
  layout.centre = shift;
  for (Piece& p : pieces) {
    CardLabel label = p.label;
    label.box.translate(shift);
    if (!layout.fits) {
      label.box.moveLeft(std::clamp(label.box.left(), area.left(),
                                    std::max(area.left(), area.right() - label.box.width())));
      label.box.moveTop(std::clamp(label.box.top(), area.top(),
                                   std::max(area.top(), area.bottom() - label.box.height())));
    }
    label.alignment = Facing(label.placed);
    layout.labels.push_back(label);
  }
  // The bodies within the ring, clear of the arrows' heads.
  for (const auto& [body, azimuth] :
       {std::pair{Body::Sun, r.sunAzimuth}, std::pair{Body::Polaris, r.polarisAzimuth}}) {
    if (r.accepted == 0 || !azimuth) continue;
    layout.bodies.push_back({body, *azimuth, Along(layout.centre, layout.radius * 0.66, *azimuth),
                             layout.radius * 0.09});
  }
  return layout;
}

void PaintBookCard(QPainter& p, const QRectF& area, const Reduction& r,
                   const QString& referenceName) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const BookCardLayout layout = LayOutBookCard(area, r, referenceName, p.font(), p.device());
  const double side = std::min(area.width(), area.height());
  const QPointF c = layout.centre;
  const double radius = layout.radius;
  p.fillRect(area, Qt::white);

  // The ring with a tick every 10°.
  p.setPen(QPen(kRingColour, layout.ringPen));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius, radius);
  for (int b = 0; b < 360; b += 10) {
    const double inner = b % 90 == 0 ? radius * 0.88 : radius * 0.94;
    p.drawLine(Along(c, inner, b), Along(c, radius, b));
  }

  const double tip = radius * 0.98;
  if (r.accepted > 0) {
    if (r.hasDeclination) {
      Ray(p, c, tip * 0.9, -r.declination, kMagneticColour, side / 220, Qt::DashLine);
    }
    if (r.hasGrid) {
      Ray(p, c, tip * 0.8, -r.trueNorthDirection, kGridColour, side / 220, Qt::DashDotLine);
    }
  }
  Ray(p, c, tip, 0, Qt::black, side / 150, Qt::SolidLine);
  if (r.accepted > 0) {
    if (r.withinTolerance) {
      Ray(p, c, tip, r.meanBearing, kReferenceColour, side / 110, Qt::SolidLine);
    } else {
      Ray(p, c, tip, r.meanBearing, kReferenceColour, side / 220, Qt::DashLine);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, side / 120, side / 120);
  }
  for (const CardBody& body : layout.bodies) PaintBody(p, body);

  // The labels last, each on white: should one ever have to be squeezed onto the ring, it
  // still reads.
  QFont font = p.font();
  font.setPixelSize(layout.fontPixels);
  p.setFont(font);
  const double pad = layout.fontPixels * kMargin;
  for (const CardLabel& label : layout.labels) {
    p.fillRect(label.box, Qt::white);
    p.setPen(Colour(label.mark));
    p.drawText(label.box.adjusted(pad, pad / 2, -pad, -pad / 2), static_cast<int>(label.alignment),
               label.text);
  }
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
