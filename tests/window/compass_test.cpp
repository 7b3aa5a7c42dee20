// SPDX-License-Identifier: MIT
// The compass card and the canvas it is painted with.
#include "compass.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

#include "canvas.h"

namespace azimira {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kDisc = qRgb(166, 210, 255);

QString Hex(QRgb c) {
  return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, QRgb expected) {
  const QRgb actual = image.pixel(x, y) & 0xFFFFFF;
  if (actual == (expected & 0xFFFFFF)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << Hex(actual).toStdString() << ", expected "
         << Hex(expected).toStdString();
}

QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

int CountColour(const QImage& image, QRgb colour, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

// --- canvas -----------------------------------------------------------------------------------

TEST(Canvas, LineLeavesItsEndPixelInEveryDirection) {
  struct Row {
    const char* name;
    QPoint end;
  };
  const Row rows[] = {{"east", {20, 10}},  {"west", {0, 10}},      {"south", {10, 20}},
                      {"north", {10, 0}},  {"steep", {13, 20}},    {"shallow", {20, 13}},
                      {"up-left", {2, 5}}, {"diagonal", {17, 17}}, {"down-left", {3, 19}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QImage image = WhiteImage(21, 21);
    Canvas canvas(image);
    canvas.Line(10, 10, row.end.x(), row.end.y());
    EXPECT_TRUE(PixelIs(image, 10, 10, kBlack)) << "start is painted";
    EXPECT_TRUE(PixelIs(image, row.end.x(), row.end.y(), kWhite)) << "end is not";
    const int steps = std::max(std::abs(row.end.x() - 10), std::abs(row.end.y() - 10));
    EXPECT_EQ(CountColour(image, kBlack, image.rect()), steps) << "one pixel per major step";
  }
}

TEST(Canvas, PolylineSegmentsMeetWithoutGaps) {
  QImage image = WhiteImage(12, 12);
  Canvas canvas(image);
  canvas.MoveTo(1, 1);
  canvas.LineTo(8, 1);
  canvas.LineTo(8, 8);
  EXPECT_TRUE(PixelIs(image, 8, 1, kBlack));  // the corner, painted by the second segment
  EXPECT_TRUE(PixelIs(image, 8, 7, kBlack));
  EXPECT_TRUE(PixelIs(image, 8, 8, kWhite));
}

TEST(Canvas, RectangleCoversLeftAndTopButNotRightAndBottomEdge) {
  QImage image = WhiteImage(12, 12);
  Canvas canvas(image);
  canvas.SetPen(kBlue);
  canvas.SetBrush(kRed);
  canvas.Rectangle(2, 3, 8, 9);
  EXPECT_TRUE(PixelIs(image, 2, 3, kBlue));
  EXPECT_TRUE(PixelIs(image, 7, 8, kBlue));  // outline on the last pixel inside the box
  EXPECT_TRUE(PixelIs(image, 8, 5, kWhite));
  EXPECT_TRUE(PixelIs(image, 5, 9, kWhite));
  EXPECT_TRUE(PixelIs(image, 3, 4, kRed));
  EXPECT_TRUE(PixelIs(image, 6, 7, kRed));
}

// --- compass ----------------------------------------------------------------------------------

TEST(NeedleEnd, BearingsEndOnTheRim) {
  struct Row {
    const char* name;
    double bearing;
    QPoint end;
  };
  const Row rows[] = {
      {"north", 0, {100, 30}},
      {"east", 90, {170, 100}},
      {"south", 180, {100, 170}},
      {"west", 270, {30, 100}},
      {"minus 90 is west without reduction", -90, {30, 100}},
      {"noon example", 198.2773, {78, 166}},
      {"09:30 azimuth", 103.9642, {168, 117}},
      {"09:30 true north", 114.4642, {164, 129}},
      {"a full turn more", 360 + 90, {170, 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NeedleEnd(row.bearing), row.end);
  }
}

TEST(NeedleEnd, RoundsEachCoordinateToTheNearestPixel) {
  // 30 degrees: 100 + 70 sin(-60) = 39.378..., 100 + 70 cos(-60) = 135 exactly: a half-up
  // 135 stays 135; 150 degrees gives y = 160.62... -> 161; 210 gives x = 65 exactly.
  EXPECT_EQ(NeedleEnd(30), QPoint(135, 39));
  EXPECT_EQ(NeedleEnd(150), QPoint(135, 161));
  EXPECT_EQ(NeedleEnd(210), QPoint(65, 161));
}

TEST(BareCard, BorderDiscShaftAndArrowhead) {
  const QImage card = BareCompassCard();
  ASSERT_EQ(card.size(), QSize(200, 200));
  struct Row {
    const char* name;
    int x, y;
    QRgb colour;
  };
  const Row rows[] = {
      {"border top-left", 0, 0, kBlack},
      {"border bottom-right inside the square", 199, 199, kBlack},
      {"border right", 199, 57, kBlack},
      {"inside the border", 1, 1, kWhite},
      {"disc west of the shaft", 60, 100, kDisc},
      {"disc near the rim", 165, 100, kDisc},
      {"rim west", 30, 100, kBlack},
      {"rim east, last pixel of the box", 169, 100, kBlack},
      {"outside rim east", 170, 100, kWhite},
      {"rim south", 100, 169, kBlack},
      {"outside rim south", 100, 170, kWhite},
      {"top row of the disc starts at 92", 92, 30, kBlack},
      {"left of the top row", 91, 30, kWhite},
      {"top row ends at 107", 107, 30, kBlack},
      {"right of the top row", 108, 30, kWhite},
      {"arrowhead tip", 100, 30, kBlack},
      {"above the tip", 100, 29, kWhite},
      {"arrowhead body", 100, 36, kBlack},
      {"arrowhead base corners", 95, 40, kBlack},
      {"arrowhead base right corner", 105, 40, kBlack},
      {"beside the base", 106, 40, kDisc},
      {"shaft start", 100, 100, kBlack},
      {"shaft", 100, 70, kBlack},
      {"beside the shaft", 101, 70, kDisc},
      {"below the centre", 100, 101, kDisc},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(PixelIs(card, row.x, row.y, row.colour));
  }
}

TEST(BareCard, LettersInTheirColoursOnWhiteBoxes) {
  const QImage card = BareCompassCard();
  struct Row {
    const char* name;
    QRect box;  // the letter's cell, top-left as placed
    QRgb colour;
  };
  const Row rows[] = {{"N", {96, 15, 8, 12}, kRed},
                      {"S", {96, 175, 7, 12}, kBlue},
                      {"W", {16, 96, 11, 12}, kBlue},
                      {"E", {175, 96, 7, 12}, kBlue}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int letter = CountColour(card, row.colour, row.box);
    const int white = CountColour(card, kWhite, row.box);
    EXPECT_GT(letter, 5) << "the letter is drawn";
    EXPECT_EQ(letter + white, row.box.width() * row.box.height()) << "aliased, on white";
  }
  // Nothing but the N is red, and blue appears only in the three letters.
  EXPECT_EQ(CountColour(card, kRed, QRect(0, 0, 200, 14)), 0);
  EXPECT_EQ(CountColour(card, kBlue, QRect(30, 30, 140, 140)), 0);
}

TEST(CardWithNeedles, NeedlesStopBeforeTheirEndPixel) {
  struct Row {
    const char* name;
    double bearing;
    QPoint lastPainted;
    QPoint end;
    QRgb endColour;  // what shows at the unpainted end pixel
  };
  const Row rows[] = {
      {"north: the tip and rim stay black", 0, {100, 31}, {100, 30}, kBlack},
      {"east: outside the disc", 90, {169, 100}, {170, 100}, kWhite},
      {"south", 180, {100, 169}, {100, 170}, kWhite},
      {"west: on the rim", 270, {31, 100}, {30, 100}, kBlack},
      {"minus 90", -90, {31, 100}, {30, 100}, kBlack},
      {"noon example: on the rim", 198.2773, {78, 165}, {78, 166}, kBlack},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QImage card = BareCompassCard();
    DrawCompass(card, CompassNeedles{row.bearing, row.bearing});
    EXPECT_TRUE(PixelIs(card, row.lastPainted.x(), row.lastPainted.y(), kRed));
    EXPECT_TRUE(PixelIs(card, row.end.x(), row.end.y(), row.endColour));
    EXPECT_TRUE(PixelIs(card, 100, 100, kRed)) << "both start at the centre, red on top";
    EXPECT_EQ(CountColour(card, kBlue, QRect(30, 30, 140, 140)), 0) << "red covers blue";
  }
}

TEST(CardWithNeedles, TheMorningExampleMatchesTheReferencePicture) {
  QImage card = BareCompassCard();
  DrawCompass(card, CompassNeedles{114.4642, 103.9642});
  EXPECT_TRUE(PixelIs(card, 167, 117, kRed));
  EXPECT_TRUE(PixelIs(card, 168, 117, kWhite));
  EXPECT_TRUE(PixelIs(card, 163, 129, kBlue));
  EXPECT_TRUE(PixelIs(card, 164, 129, kWhite));

  const QString path = QStringLiteral(AZIMIRA_WINDOW_TEST_DATA "/compass-0930.png");
  // AZIMIRA_UPDATE_CARD_PICTURE=1 writes the card drawn now as the new reference picture.
  if (qEnvironmentVariableIntValue("AZIMIRA_UPDATE_CARD_PICTURE") == 1) {
    ASSERT_TRUE(card.save(path)) << "cannot write " << path.toStdString();
    std::printf("reference picture written: %s\n", qPrintable(path));
  }
  const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
  const QString actualPath = QDir::current().absoluteFilePath("compass-0930-actual.png");
  const QString differencePath = QDir::current().absoluteFilePath("compass-0930-diff.png");
  if (reference.size() != card.size()) card.save(actualPath);
  ASSERT_EQ(reference.size(), card.size()) << "no reference " << path.toStdString();
  // The difference picture: the reference faded, every differing pixel in magenta.
  QImage difference(card.size(), QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      const QRgb want = reference.pixel(x, y) & 0xFFFFFF;
      if ((card.pixel(x, y) & 0xFFFFFF) != want) {
        ++differing;
        difference.setPixel(x, y, qRgb(255, 0, 255));
      } else {
        difference.setPixel(
            x, y, qRgb(191 + qRed(want) / 4, 191 + qGreen(want) / 4, 191 + qBlue(want) / 4));
      }
    }
  }
  if (differing != 0) {
    card.save(actualPath);
    difference.save(differencePath);
  }
  EXPECT_EQ(differing, 0) << "the card differs in " << differing << " pixels; "
                          << actualPath.toStdString() << " and " << differencePath.toStdString()
                          << " (differing pixels in magenta) were written";
}

TEST(CardWithNeedles, RedrawingPaintsOverThePreviousNeedles) {
  QImage card = BareCompassCard();
  DrawCompass(card, CompassNeedles{114.4642, 103.9642});
  DrawCompass(card);
  EXPECT_EQ(card, BareCompassCard());
}

// --- the card at a screen's own resolution -----------------------------------------------------

TEST(CardAtRatio, RatioOneIsTheDesignedCard) {
  const CompassNeedles morning{114.4642, 103.9642};
  QImage designed = BareCompassCard();
  DrawCompass(designed, morning);
  EXPECT_EQ(CompassCardAt(1, morning), designed);
  EXPECT_EQ(CompassCardAt(1), BareCompassCard());
}

TEST(CardAtRatio, SizeAndPixelRatioFollowTheScreen) {
  const struct {
    double ratio;
    int side;
  } rows[] = {{1.25, 250}, {1.5, 300}, {2, 400}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    const QImage card = CompassCardAt(row.ratio);
    EXPECT_EQ(card.size(), QSize(row.side, row.side));
    EXPECT_EQ(card.devicePixelRatio(), row.ratio);
    // Drawn, not smoothed: only the card's own colours (the letters are aliased too).
    for (int y = 0; y < card.height(); ++y)
      for (int x = 0; x < card.width(); ++x) {
        const QRgb c = card.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(c == (kBlack & 0xFFFFFF) || c == (kWhite & 0xFFFFFF) ||
                    c == (kRed & 0xFFFFFF) || c == (kBlue & 0xFFFFFF) || c == (kDisc & 0xFFFFFF))
            << "pixel (" << x << ", " << y << ") is " << Hex(c).toStdString();
      }
  }
}

TEST(CardAtRatio, RimBorderAndShaftAreTwoDevicePixelsAtTwo) {
  const QImage card = CompassCardAt(2);
  struct Row {
    const char* name;
    QPoint at;
    QRgb colour;
  };
  const Row rows[] = {
      {"border, outer ring", {0, 200}, kBlack},
      {"border, inner ring", {1, 200}, kBlack},
      {"inside the border", {2, 200}, kWhite},
      {"border, bottom right", {398, 398}, kBlack},
      {"inside the bottom right", {397, 397}, kWhite},
      {"disc rim, left outer", {60, 200}, kBlack},
      {"disc rim, left inner", {61, 200}, kBlack},
      {"disc inside the left rim", {62, 200}, kDisc},
      {"outside the disc on the left", {59, 200}, kWhite},
      {"disc rim, bottom inner", {200, 338}, kBlack},
      {"disc rim, bottom outer", {200, 339}, kBlack},
      {"below the disc", {200, 340}, kWhite},
      {"shaft, left column", {200, 150}, kBlack},
      {"shaft, right column", {201, 150}, kBlack},
      {"beside the shaft", {202, 150}, kDisc},
      {"before the shaft", {199, 150}, kDisc},
      {"arrowhead tip", {200, 62}, kBlack},
  };
  for (const Row& row : rows)
    EXPECT_TRUE(PixelIs(card, row.at.x(), row.at.y(), row.colour)) << row.name;
  // The rim has the same thickness all round: two pixels across at 45 degrees as well.
  const int corner = 200 - static_cast<int>(std::lround(140 / std::sqrt(2.0)));
  EXPECT_GE(CountColour(card, kBlack, QRect(corner - 3, corner - 3, 7, 7)), 6);
}

TEST(CardAtRatio, NeedlesAreDrawnAtDevicePixelsAndStopBeforeTheirEnd) {
  struct Row {
    const char* name;
    double bearing;
    QPoint lastPainted;  // at 2x
    QPoint end;          // left unpainted
    QRgb endColour;
  };
  const Row rows[] = {
      {"east", 90, {339, 200}, {340, 200}, kWhite},
      {"south", 180, {200, 339}, {200, 340}, kWhite},
      {"west: on the rim", 270, {61, 200}, {60, 200}, kBlack},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QImage card = CompassCardAt(2, CompassNeedles{row.bearing, row.bearing});
    EXPECT_TRUE(PixelIs(card, row.lastPainted.x(), row.lastPainted.y(), kRed));
    EXPECT_TRUE(PixelIs(card, row.end.x(), row.end.y(), row.endColour));
  }
  // The morning example: each needle two device pixels thick, across its whole length, and
  // ending where the designed end point falls at twice the scale.
  const QImage card = CompassCardAt(2, CompassNeedles{114.4642, 103.9642});
  for (int x = 210; x < 320; x += 10) {
    SCOPED_TRACE(x);
    const int red = CountColour(card, kRed, QRect(x, 200, 1, 140));
    EXPECT_GE(red, 2);
    EXPECT_LE(red, 3);
  }
  EXPECT_EQ(CountColour(card, kRed, QRect(336, 200, 60, 100)), 0) << "red ends at (336, 234)";
  EXPECT_EQ(CountColour(card, kBlue, QRect(327, 230, 20, 60)), 0) << "blue ends at (327, 258)";
  EXPECT_GT(CountColour(card, kRed, QRect(333, 231, 3, 3)), 0) << "red reaches its end";
  EXPECT_GT(CountColour(card, kBlue, QRect(324, 254, 3, 4)), 0) << "blue reaches its end";
}

}  // namespace
}  // namespace azimira
