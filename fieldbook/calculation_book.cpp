// SPDX-License-Identifier: MIT
#include "calculation_book.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "azimira_version.h"
#include "book_card.h"
#include "book_io.h"
#include "book_model.h"
#include "zone_numerals.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(CalculationBook)
};

QString Dms(double degrees, int decimals = 1) {
  return QString::fromStdString(FormatDms(degrees, decimals));
}

QString Seconds(double seconds) {
  return QString::number(seconds, 'f', 1) + QStringLiteral("″");
}

QString SignedSeconds(double seconds) {
  return (seconds >= 0 ? QStringLiteral("+") : QStringLiteral("−")) + Seconds(std::abs(seconds));
}

QString SignedDms(double degrees) {
  return (degrees >= 0 ? QStringLiteral("+") : QStringLiteral("−")) + Dms(std::abs(degrees));
}

// The station's values as entered: the fewest digits that read back to the stored value.
QString Entry(double value) {
  return QString::fromStdString(FormatEntry(value));
}

QString EntrySeconds(double seconds) {
  return Entry(seconds) + QStringLiteral("″");
}

QString EntryDms(double degrees) {
  return QString::fromStdString(FormatDmsEntry(degrees));
}

QString Latitude(double degrees) {
  return (degrees >= 0 ? Text::tr("N %1") : Text::tr("S %1")).arg(EntryDms(std::abs(degrees)));
}

QString Longitude(double degrees) {
  return (degrees >= 0 ? Text::tr("E %1") : Text::tr("W %1")).arg(EntryDms(std::abs(degrees)));
}

QFont BookFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic"),
                    QStringLiteral("MS Gothic"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

class PagePainter {
 public:
  PagePainter(QPainter& painter, double dpi) : p_(painter), dpi_(dpi) {}
  double mm(double v) const { return v * dpi_ / 25.4; }
  QRectF box(double x, double y, double w, double h) const {
    return QRectF(mm(x), mm(y), mm(w), mm(h));
  }
  // A text longer than the box is set smaller, down to `smallest` points, and then cut with
  // an ellipsis.
  void text(double x, double y, double w, double h, const QString& s, int flags, double points = 9,
            bool bold = false, double smallest = 0) {
    const QRectF r = box(x, y, w, h);
    p_.setFont(BookFont(points, bold));
    while (points > smallest && QFontMetricsF(p_.font()).horizontalAdvance(s) > r.width()) {
      points = std::max(smallest, points - 0.25);
      p_.setFont(BookFont(points, bold));
    }
    const QString shown = QFontMetricsF(p_.font()).elidedText(s, Qt::ElideRight, r.width());
    p_.drawText(r, flags | Qt::TextSingleLine, shown);
  }
  void line(double x1, double y1, double x2, double y2, double width = 0.2) {
    p_.setPen(QPen(Qt::black, mm(width)));
    p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
  }
  QPainter& painter() { return p_; }

 private:
  QPainter& p_;
  double dpi_;
};

QString TargetText(Target t) {
  return BookModel::targetText(t);
}

// The title, with the page's number when there are several. Returns where the station begins.
double PaintHeading(PagePainter& page, double width, int sheet, int pages) {
  page.text(0, 0, width, 9, Text::tr("Calculation book of true north determination"),
            Qt::AlignHCenter | Qt::AlignVCenter, 16, true);
  if (pages > 1) {
    page.text(width - 30, 0, 30, 9, Text::tr("page %1 of %2").arg(sheet + 1).arg(pages),
              Qt::AlignRight | Qt::AlignVCenter, 8);
  }
  return 12;
}

// The station in two columns of labelled values, as entered, and the Earth orientation the
// precise sun took. Returns where the table begins.
double PaintStation(PagePainter& page, double width, double y, const FieldBook& book,
                    const Reduction& r) {
  const Station& s = book.station;
  const double half = width / 2;
  const double row = 4.8;
  auto field = [&](double x, double at, const QString& label, const QString& value) {
    page.text(x, at, 24, row, label, Qt::AlignLeft | Qt::AlignVCenter, 8.5, true);
    // A value is printed whole where it can be: it is the record of what was entered.
    page.text(x + 24, at, half - 26, row, value, Qt::AlignLeft | Qt::AlignVCenter, 8.5, false, 6);
  };
  const QString date = QStringLiteral("%1-%2-%3")
                           .arg(book.date.year, 4, 10, QLatin1Char('0'))
                           .arg(book.date.month, 2, 10, QLatin1Char('0'))
                           .arg(book.date.day, 2, 10, QLatin1Char('0'));
  const QString zone =
      s.zone ? Text::tr("zone %1 (JGD2011)").arg(QString::fromLatin1(ZoneNumeral(s.zone)))
             : Text::tr("none");
  field(0, y, Text::tr("Site"), QString::fromStdString(s.siteName));
  field(0, y + row, Text::tr("Latitude"), Latitude(s.latitude));
  field(0, y + 2 * row, Text::tr("Longitude"), Longitude(s.longitude));
  field(0, y + 3 * row, Text::tr("Height"), Text::tr("%1 m").arg(Entry(s.height)));
  field(0, y + 4 * row, Text::tr("Plane zone"), zone);
  field(0, y + 5 * row, Text::tr("Reference"), QString::fromStdString(s.referenceName));
  field(half, y, Text::tr("Date"), date);
  field(half, y + row, Text::tr("Observer"), QString::fromStdString(s.observer));
  field(half, y + 2 * row, Text::tr("Instrument"), QString::fromStdString(s.instrument));
  field(half, y + 3 * row, Text::tr("Weather"),
        Text::tr("%1 °C, %2 hPa").arg(Entry(s.temperature), Entry(s.pressure)));
  const QString offset =
      (s.utcOffsetHours >= 0 ? QStringLiteral("+") : QString()) + Entry(s.utcOffsetHours);
  const QString correction = Entry(s.clockCorrection);
  field(
      half, y + 4 * row, Text::tr("Clock"),
      s.dut1
          ? Text::tr("UTC%1 h, correction %2 s, DUT1 %3 s").arg(offset, correction, Entry(*s.dut1))
          : Text::tr("UTC%1 h, correction %2 s, DUT1 from the table").arg(offset, correction));
  field(half, y + 5 * row, Text::tr("Tolerance"), EntrySeconds(book.toleranceSeconds));
  y += 6 * row;
  // The Earth orientation the precise sun took, at the first accepted pointing.
  if (r.orientation) {
    const OrientationTaken& o = *r.orientation;
    const QString part = o.part == OrientationTaken::Part::Observed    ? Text::tr("observed")
                         : o.part == OrientationTaken::Part::Predicted ? Text::tr("predicted")
                                                                       : Text::tr("outside");
    const QString dut1 = o.dut1Given ? Text::tr("DUT1 %1 s (given)").arg(Entry(o.dut1))
                                     : Text::tr("DUT1 %1 s").arg(o.dut1, 0, 'f', 4);
    page.text(0, y, 24, row, Text::tr("Earth orientation"), Qt::AlignLeft | Qt::AlignVCenter, 8.5,
              true);
    page.text(24, y, width - 24, row,
              Text::tr("%1 (%2): %3, pole x %4″ y %5″")
                  .arg(QString::fromStdString(r.earthOrientationTable), part, dut1)
                  .arg(o.x, 0, 'f', 4)
                  .arg(o.y, 0, 'f', 4),
              Qt::AlignLeft | Qt::AlignVCenter, 8.5, false, 6);
    y += row;
  }
  return y + 3;
}

// A column of the pointings' table: its share of the page's width and its title.
struct Column {
  double width;
  QString title;
};

std::vector<Column> PointingColumns() {
  return {
      {7, Text::tr("No.")},           {19, Text::tr("Clock time")},   {8, Text::tr("Face")},
      {11, Text::tr("Target")},       {22, Text::tr("Ref. reading")}, {22, Text::tr("Sun reading")},
      {22, Text::tr("Sun azimuth")},  {17, Text::tr("Altitude")},     {17, Text::tr("Limb")},
      {22, Text::tr("True bearing")}, {17, Text::tr("Dev.")},
  };
}

// The cells of pointing i's row, in the columns' order.
std::vector<QString> PointingCells(const FieldBook& book, const Reduction& r, size_t i) {
  const Pointing& p = book.pointings[i];
  const PointingReduction& q = r.pointings[i];
  QString deviation;
  if (!q.computed) {
    deviation = Text::tr("error");
  } else if (p.excluded) {
    deviation = Text::tr("excl.");
  } else {
    deviation =
        SignedSeconds(q.deviationSeconds) + (q.outsideTolerance ? QStringLiteral("✕") : QString());
  }
  return {
      QString::number(i + 1),
      QString::fromStdString(FormatClockTime(p.clockSeconds, 2)),
      BookModel::faceText(p.face),
      TargetText(p.target),
      Dms(p.referenceReading),
      Dms(p.sunReading),
      q.computed ? Dms(q.sunAzimuth) : QString(),
      q.computed ? Dms(q.sunAltitude, 0) : QString(),
      q.computed && p.target != Target::Centre ? SignedDms(q.limbCorrection) : QString(),
      q.computed ? Dms(q.bearing) : QString(),
      deviation,
  };
}

// The table of pointings first to last (not included): the titles, then a row each, shaded
// when excluded (grey) or outside the tolerance or not computed (red). Returns the y below.
double PaintPointings(PagePainter& page, double width, double y, const FieldBook& book,
                      const Reduction& r, int first, int last) {
  const std::vector<Column> columns = PointingColumns();
  double total = 0;
  for (const Column& c : columns) total += c.width;
  const double scale = width / total;
  const double tableRow = 5.6;
  page.line(0, y, width, y, 0.35);
  double x = 0;
  for (const Column& c : columns) {
    page.text(x, y, c.width * scale, tableRow + 1, c.title, Qt::AlignCenter, 7.5, true);
    x += c.width * scale;
  }
  y += tableRow + 1;
  page.line(0, y, width, y, 0.25);
  QPainter& painter = page.painter();
  for (int i = first; i < last; ++i) {
    const Pointing& p = book.pointings[static_cast<size_t>(i)];
    const PointingReduction& q = r.pointings[static_cast<size_t>(i)];
    if (p.excluded || q.outsideTolerance || !q.computed) {
      const QColor shade = p.excluded ? QColor(0xea, 0xea, 0xea) : QColor(0xff, 0xd6, 0xd6);
      painter.fillRect(page.box(0, y, width, tableRow), shade);
    }
    const std::vector<QString> cells = PointingCells(book, r, static_cast<size_t>(i));
    x = 0;
    painter.setPen(Qt::black);
    for (size_t k = 0; k < columns.size(); ++k) {
      const int align = k <= 3 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
      page.text(x + 0.8, y, columns[k].width * scale - 1.6, tableRow, cells[k], align, 7.5);
      x += columns[k].width * scale;
    }
    y += tableRow;
    page.line(0, y, width, y, 0.1);
  }
  page.line(0, y, width, y, 0.35);
  return y + 2;
}

// The excluded pointings of first to last with their reasons, one line below the table.
double PaintExclusions(PagePainter& page, double width, double y, const FieldBook& book, int first,
                       int last) {
  QStringList reasons;
  for (int i = first; i < last; ++i) {
    const Pointing& p = book.pointings[static_cast<size_t>(i)];
    if (p.excluded) {
      reasons << Text::tr("No. %1: %2")
                     .arg(i + 1)
                     .arg(p.reason.empty() ? Text::tr("no reason given")
                                           : QString::fromStdString(p.reason));
    }
  }
  if (reasons.isEmpty()) return y;
  page.text(0, y, width, 4.5, Text::tr("Excluded: %1").arg(reasons.join(QStringLiteral("; "))),
            Qt::AlignLeft | Qt::AlignVCenter, 7.5);
  return y + 5;
}

// The results as labelled lines in a column `width` wide: the count, the bearing with its
// spread and verdict, the face pairs, grid and magnetic north. Returns the y below.
double PaintResultLines(PagePainter& page, double width, double y, const FieldBook& book,
                        const Reduction& r) {
  const double line = 5.2;
  auto result = [&](const QString& label, const QString& value, bool bold = false) {
    page.text(0, y, 42, line, label, Qt::AlignLeft | Qt::AlignVCenter, 9, true);
    page.text(42, y, width - 42, line, value, Qt::AlignLeft | Qt::AlignVCenter, bold ? 11 : 9,
              bold);
    y += line;
  };
  page.text(0, y, width, line, Text::tr("Results"), Qt::AlignLeft | Qt::AlignVCenter, 10, true);
  y += line + 1;
  const int count = static_cast<int>(book.pointings.size());
  result(Text::tr("Pointings accepted"), Text::tr("%1 of %2").arg(r.accepted).arg(count));
  if (r.accepted == 0) return y;
  result(Text::tr("True bearing of the reference"), Dms(r.meanBearing, 1), true);
  result(Text::tr("Standard deviation"), Seconds(r.standardDeviationSeconds));
  result(Text::tr("Spread (max − min)"), Seconds(r.spreadSeconds));
  result(Text::tr("Verdict"),
         r.withinTolerance
             ? Text::tr("all within ±%1 of the mean").arg(EntrySeconds(book.toleranceSeconds))
             : Text::tr("%n pointing(s) outside ±%1 of the mean (marked ✕)", nullptr,
                        r.outsideTolerance)
                   .arg(EntrySeconds(book.toleranceSeconds)));
  QStringList pairs;
  for (size_t k = 0; k < r.pairs.size(); ++k) {
    pairs << Text::tr("%1: %2").arg(k + 1).arg(Dms(r.pairs[k].meanBearing, 1));
  }
  for (qsizetype k = 0; k < pairs.size(); k += 2) {
    result(k == 0 ? Text::tr("Face pair means") : QString(),
           pairs.mid(k, 2).join(QStringLiteral("   ")));
  }
  if (r.hasGrid) {
    result(Text::tr("True north direction"), Dms(r.trueNorthDirection, 1));
    result(Text::tr("Grid bearing"), Dms(r.gridBearing, 1));
  }
  if (r.hasDeclination) {
    result(Text::tr("Magnetic declination"),
           (r.declination >= 0 ? Text::tr("%1 W") : Text::tr("%1 E"))
               .arg(Dms(std::abs(r.declination), 0)));
    result(Text::tr("Magnetic bearing"), Dms(r.magneticBearing, 0));
  }
  return y;
}

// The results beside the card, in a frame, on the last page. Returns the y below both.
double PaintResults(PagePainter& page, double width, double height, double y, const FieldBook& book,
                    const Reduction& r) {
  y += 2;
  const double cardSide = std::min(62.0, height - y - 14);
  const double top = y;
  y = PaintResultLines(page, width - cardSide - 4, y, book, r);
  QPainter& painter = page.painter();
  PaintBookCard(painter, page.box(width - cardSide, top, cardSide, cardSide), r,
                QString::fromStdString(book.station.referenceName));
  painter.setPen(QPen(Qt::black, page.mm(0.2)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(page.box(width - cardSide, top, cardSide, cardSide));
  return std::max(y, top + cardSide) + 3;
}

// What the results were computed with, and the program and the time of printing.
void PaintProvenance(PagePainter& page, double width, double y, const FieldBook& book,
                     const Reduction& r) {
  page.line(0, y, width, y, 0.2);
  y += 1;
  const bool precise = book.ephemeris == EphemerisChoice::Precise && PreciseEphemeris();
  const QString ephemeris =
      precise ? Text::tr("precise (ERFA, IAU 2006/2000B)") : Text::tr("built-in series");
  const QString declination = r.declinationModel == "IGRF-14"
                                  ? QStringLiteral("IGRF-14")
                                  : Text::tr("the built-in estimate for Japan");
  QString models = Text::tr("Ephemeris: %1; declination: %2").arg(ephemeris, declination);
  if (r.declinationPredicted) models += Text::tr(" (predicted)");
  if (r.declinationOutsideModel) models += Text::tr(" (outside the model's years)");
  const int zone = book.station.zone;
  if (zone) {
    models +=
        Text::tr("; grid: plane rectangular zone %1").arg(QString::fromLatin1(ZoneNumeral(zone)));
  }
  page.text(0, y, width, 4.5, models, Qt::AlignLeft | Qt::AlignVCenter, 7.5);
  y += 4.5;
  page.text(0, y, width, 4.5,
            Text::tr("azimira-fieldbook %1, printed %2")
                .arg(QString::fromLatin1(kProgramVersion),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
            Qt::AlignLeft | Qt::AlignVCenter, 7.5);
}

}  // namespace

bool PaintCalculationBook(QPagedPaintDevice& device, const FieldBook& book, const Reduction& r) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  PagePainter page(painter, device.logicalDpiX());
  const double width = device.width() * 25.4 / device.logicalDpiX();
  const double height = device.height() * 25.4 / device.logicalDpiY();
  const int count = static_cast<int>(book.pointings.size());
  const int pages = std::max(1, (count + kPointingsPerPage - 1) / kPointingsPerPage);
  for (int sheet = 0; sheet < pages; ++sheet) {
    if (sheet > 0) device.newPage();
    double y = PaintHeading(page, width, sheet, pages);
    y = PaintStation(page, width, y, book, r);
    const int first = sheet * kPointingsPerPage;
    const int last = std::min(count, first + kPointingsPerPage);
    y = PaintPointings(page, width, y, book, r, first, last);
    y = PaintExclusions(page, width, y, book, first, last);
    if (sheet + 1 < pages) continue;
    y = PaintResults(page, width, height, y, book, r);
    PaintProvenance(page, width, y, book, r);
  }
  painter.end();
  return true;
}

QString WriteCalculationBookPdf(const QString& path, const FieldBook& book,
                                const Reduction& reduction) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setTitle(Text::tr("Calculation book of true north determination"));
    writer.setCreator(QStringLiteral("azimira-fieldbook ") + QString::fromLatin1(kProgramVersion));
    if (!PaintCalculationBook(writer, book, reduction)) {
      return Text::tr("The calculation book could not be drawn.");
    }
  }
  return WriteExport(path, buffer.data());
}

}  // namespace azimira::fieldbook
