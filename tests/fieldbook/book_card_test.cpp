// SPDX-License-Identifier: MIT
// The card's layout: every label off the ring and its ticks, clear of the other labels and
// inside the card, beside its own direction, however the directions crowd and however small
// the card.
#include "book_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "book.h"
#include "book_io.h"

namespace azimira::fieldbook {
namespace {

Reduction Sample(const char* path = AZIMIRA_FIELDBOOK_EXAMPLE) {
  const OpenedBook opened = OpenBookFile(QString::fromUtf8(path));
  EXPECT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
  return Reduce(opened.book);
}

// A set's result with the three directions; declination west positive, true north direction
// as the grid gives it (grid north lies at minus it).
Reduction Result(double bearing, double declination, double trueNorthDirection) {
  Reduction r;
  r.accepted = 8;
  r.withinTolerance = true;
  r.meanBearing = bearing;
  r.hasDeclination = true;
  r.declination = declination;
  r.hasGrid = true;
  r.trueNorthDirection = trueNorthDirection;
  return r;
}

double Turn(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

// How near a box comes to a point.
double Nearest(const QRectF& box, const QPointF& p) {
  const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
  const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
  return std::hypot(dx, dy);
}

std::string Describe(const CardLabel& label) {
  const QRectF& b = label.box;
  return QStringLiteral("\"%1\" at %2° in (%3, %4) %5×%6")
      .arg(label.text)
      .arg(label.placed)
      .arg(b.left())
      .arg(b.top())
      .arg(b.width())
      .arg(b.height())
      .toStdString();
}

struct CardCase {
  const char* name;
  Reduction reduction;
  QString reference;
  QSizeF size;
  size_t labels;  // true north and the three quarters, with the others when accepted
};

TEST(BookCardLayout, EveryLabelIsClearOfTheRingTheOthersAndTheEdges) {
  const Reduction sample = Sample();
  ASSERT_EQ(sample.accepted, 8);
  const QString tsukuba = QStringLiteral("筑波山 反射板");
  // A name as a surveyor may type it in full, and one a damaged file may hold.
  const QString described = QStringLiteral("筑波山山頂一等三角点 反射プリズム北側の鉄塔アンテナ");
  const QString damaged = QString(QStringLiteral("目標")).repeated(150) + QStringLiteral("\n") +
                          QString(QLatin1Char('A')).repeated(300);
  const CardCase cases[] = {
      {"sample in the window's panel", sample, tsukuba, {300, 470}, 7},
      {"sample in the narrowest panel", sample, tsukuba, {270, 300}, 7},
      {"sample in a wide, low panel", sample, tsukuba, {360, 200}, 7},
      {"sample in the smallest card", sample, tsukuba, {180, 180}, 7},
      {"sample on the printed page", sample, tsukuba, {1465, 1465}, 7},
      {"reference just east of north", Result(2.5, 7.97, 0.15), tsukuba, {300, 470}, 7},
      {"reference just west of north", Result(359.2, 7.97, 0.15), tsukuba, {300, 470}, 7},
      {"reference on north, smallest card", Result(0.0, 7.97, -0.15), tsukuba, {180, 180}, 7},
      {"declination east, convergence west", Result(245.3, -6.5, 1.2), tsukuba, {300, 470}, 7},
      {"magnetic and grid a hair apart", Result(120, 1.9, 1.8), tsukuba, {180, 180}, 7},
      {"all three on north", Result(0.0, 0.0, 0.0), QString(), {270, 300}, 7},
      {"reference due east", Result(90.0, 7.97, 0.15), tsukuba, {270, 300}, 7},
      {"reference due south", Result(180.0, 7.97, 0.15), tsukuba, {180, 180}, 7},
      {"reference due west", Result(270.0, 7.97, 0.15), tsukuba, {180, 180}, 7},
      {"nothing accepted", Reduction{}, tsukuba, {180, 180}, 4},
      {"a long name in the window's panel", sample, described, {300, 470}, 7},
      {"a long name in the smallest card", sample, described, {180, 180}, 7},
      {"a long name on the printed page", sample, described, {1465, 1465}, 7},
      {"a damaged name, reference due west", Result(270.0, 7.97, 0.15), damaged, {270, 300}, 7},
      {"a damaged name on the printed page", sample, damaged, {1465, 1465}, 7},
  };
  QFont font = QApplication::font();
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QRectF area(QPointF(7, 11), c.size);
    const BookCardLayout layout = LayOutBookCard(area, c.reduction, c.reference, font);
    ASSERT_EQ(layout.labels.size(), c.labels);
    EXPECT_TRUE(layout.fits);
    EXPECT_GE(layout.fontPixels, 6);
    EXPECT_GT(layout.radius, std::min(c.size.width(), c.size.height()) * 0.14);
    const double ring = layout.radius + layout.ringPen / 2;
    for (size_t i = 0; i < layout.labels.size(); ++i) {
      const CardLabel& a = layout.labels[i];
      SCOPED_TRACE(Describe(a));
      EXPECT_FALSE(a.text.isEmpty());
      EXPECT_TRUE(area.contains(a.box));
      EXPECT_GT(Nearest(a.box, layout.centre), ring);
      // Beside its own direction, on the same side of north as it, when it is off north.
      EXPECT_LE(std::abs(Turn(a.placed - a.bearing)), 70);
      if (std::abs(Turn(a.bearing)) > 1e-9 && std::abs(Turn(a.bearing)) < 30) {
        EXPECT_EQ(Turn(a.placed) > 0, Turn(a.bearing) > 0);
      }
      for (size_t j = i + 1; j < layout.labels.size(); ++j) {
        const CardLabel& b = layout.labels[j];
        EXPECT_FALSE(a.box.intersects(b.box)) << "and " << Describe(b);
        // Crowded labels keep the order of their directions.
        const double apart = Turn(b.bearing - a.bearing);
        if (std::abs(apart) > 1e-9 && std::abs(apart) < 30) {
          EXPECT_EQ(Turn(b.placed - a.placed) > 0, apart > 0) << "and " << Describe(b);
        }
      }
    }
  }
}

TEST(BookCardLayout, LabelsKeepTheirTextsAndTheirOwnDirections) {
  const BookCardLayout layout = LayOutBookCard(
      QRectF(0, 0, 300, 470), Sample(), QStringLiteral("筑波山 反射板"), QApplication::font());
  QStringList texts;
  for (const CardLabel& label : layout.labels) texts << label.text;
  // The sample is to be observed again (its pointing 6 lies outside the tolerance), so its mean
  // is marked as not accepted. The declination is IGRF-14's at the first pointing, 00:31
  // UTC: 7.969027° (7°58′08.50″) west.
  EXPECT_EQ(texts, (QStringList{"真北", "東", "南", "西", "磁北\n西 7°58′08″", "座標北\n−0°09′00″",
                                "筑波山 反射板\n245°17′39.4″（採用しない）"}));
  // With room to spare, nothing crowds the reference: its label sits on its own bearing.
  EXPECT_DOUBLE_EQ(layout.labels.back().placed, layout.labels.back().bearing);
}

// A name too long for the card is cut short on its line; the bearing keeps its own.
TEST(BookCardLayout, ALongNameIsCutShortAboveTheBearing) {
  const QString name = QString(QStringLiteral("反射板")).repeated(40);
  const BookCardLayout layout =
      LayOutBookCard(QRectF(0, 0, 300, 470), Result(245.3, 7.97, 0.15), name, QApplication::font());
  const QStringList lines = layout.labels.back().text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QChar(0x2026))) << lines[0].toStdString();
  EXPECT_TRUE(name.startsWith(lines[0].chopped(1))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], QStringLiteral("245°18′00.0″"));
}

// A mean the verdict does not accept is drawn where it points, but never as the target's
// bearing: its label says so, and its arrow is thin and dashed, not the accepted one's.
TEST(BookCardLayout, AMeanNotAcceptedIsMarkedSo) {
  Reduction again = Result(245.3, 7.97, 0.15);
  again.withinTolerance = false;
  const QString name = QStringLiteral("K-3");
  const QRectF area(0, 0, 300, 470);
  const BookCardLayout layout = LayOutBookCard(area, again, name, QApplication::font());
  ASSERT_EQ(layout.labels.back().mark, CardMark::kReference);
  EXPECT_EQ(layout.labels.back().text, QStringLiteral("K-3\n245°18′00.0″（採用しない）"));

  // Along the arrow, from a fifth to three fifths of the ring: the accepted arrow is solid red
  // (but for a pixel of its edge), the other has gaps.
  const auto redAlongArrow = [&](const Reduction& r) {
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    {
      QPainter painter(&image);
      PaintBookCard(painter, area, r, name);
    }
    const BookCardLayout drawn = LayOutBookCard(area, r, name, QApplication::font(), &image);
    int red = 0;
    for (int i = 0; i < 100; ++i) {
      const double along = drawn.radius * (0.2 + 0.4 * i / 100.0);
      const double a = r.meanBearing * std::numbers::pi / 180;
      const QPoint p =
          (drawn.centre + QPointF(along * std::sin(a), -along * std::cos(a))).toPoint();
      const QRgb c = image.pixel(p);
      if (qRed(c) > 0x90 && qGreen(c) < 0x80 && qBlue(c) < 0x80) ++red;
    }
    return red;
  };
  EXPECT_GE(redAlongArrow(Result(245.3, 7.97, 0.15)), 97);
  const int dashed = redAlongArrow(again);
  EXPECT_GT(dashed, 20);
  EXPECT_LT(dashed, 90);
}

// The card paints as it is laid out: inside the coloured labels' boxes there is no grey or
// black of the ring, its ticks or the true north arrow, only the label's own colour on white.
TEST(BookCardLayout, TheCardPaintsNothingElseUnderALabel) {
  const Reduction sample = Sample();
  const QString name = QStringLiteral("筑波山 反射板");
  QImage image(300, 470, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintBookCard(painter, QRectF(image.rect()), sample, name);
  }
  const BookCardLayout layout =
      LayOutBookCard(QRectF(image.rect()), sample, name, QApplication::font(), &image);
  for (const CardLabel& label : layout.labels) {
    if (label.mark == CardMark::kQuarter || label.mark == CardMark::kTrueNorth) continue;
    SCOPED_TRACE(Describe(label));
    const QRect box = label.box.adjusted(1, 1, -1, -1).toAlignedRect() & image.rect();
    int inked = 0, neutral = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (p == qRgb(255, 255, 255)) continue;
        ++inked;
        // Text edges blend into white; the ring and arrows are grey or black throughout.
        if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 0xf0) ++neutral;
      }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(neutral, 0);
  }
}

// The body sighted is drawn inside the ring on the bearing it stood at: the sun of the sample
// in the south-east, Polaris of the night's book on north, in its own colour.
TEST(BookCardLayout, TheBodySightedIsDrawnOnItsAzimuth) {
  Reduction both = Result(120, 7.97, 0.15);
  both.sunAzimuth = 250;
  both.polarisAzimuth = 359.4;
  const struct {
    const char* name;
    Reduction reduction;
    std::vector<Body> bodies;
    QRgb colour;  // of the first body's glyph at its centre
  } cases[] = {
      {"the sun of the sample", Sample(), {Body::Sun}, qRgb(0xe8, 0x9a, 0x00)},
      {"Polaris of the night",
       Sample(AZIMIRA_POLARIS_EXAMPLE),
       {Body::Polaris},
       qRgb(0x1a, 0x2a, 0x78)},
      {"a book of both", both, {Body::Sun, Body::Polaris}, qRgb(0xe8, 0x9a, 0x00)},
      {"nothing accepted", Reduction{}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(300, 470, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      PaintBookCard(painter, QRectF(image.rect()), c.reduction, QStringLiteral("K-3"));
    }
    const BookCardLayout layout = LayOutBookCard(
        QRectF(image.rect()), c.reduction, QStringLiteral("K-3"), QApplication::font(), &image);
    std::vector<Body> drawn;
    for (const CardBody& b : layout.bodies) {
      drawn.push_back(b.body);
      const QPointF offset = b.centre - layout.centre;
      // Clockwise from north, the screen's y downwards.
      const double bearing = std::atan2(offset.x(), -offset.y()) * 180 / std::numbers::pi;
      EXPECT_NEAR(Turn(bearing - b.azimuth), 0, 1e-6);
      EXPECT_NEAR(b.azimuth,
                  b.body == Body::Sun ? *c.reduction.sunAzimuth : *c.reduction.polarisAzimuth,
                  1e-12);
      EXPECT_LT(std::hypot(offset.x(), offset.y()) + 1.25 * b.size, layout.radius);
      EXPECT_GT(b.size, 3);
    }
    EXPECT_EQ(drawn, c.bodies);
    if (!layout.bodies.empty()) {
      EXPECT_EQ(image.pixel(layout.bodies.front().centre.toPoint()), c.colour);
    }
  }
}

}  // namespace
}  // namespace azimira::fieldbook
