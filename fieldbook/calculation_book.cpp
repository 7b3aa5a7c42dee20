// SPDX-License-Identifier: MIT
#include "calculation_book.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <vector>

#include "angle_range.h"
#include "azimira_version.h"
#include "book_card.h"
#include "book_io.h"
#include "book_model.h"
#include "book_texts.h"
#include "page_font.h"
#include "zone_numerals.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(CalculationBook)
};

QString Dms(double degrees, int decimals = 1) {
  return DmsText(degrees, decimals);
}

QString Seconds(double seconds) {
  return QString::number(seconds, 'f', 1) + QStringLiteral("″");
}

QString SignedDms(double degrees) {
  return (degrees >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + Dms(std::abs(degrees));
}

// A semi-diameter as minutes and seconds, 16′09.6″.
QString MinutesSeconds(double degrees) {
  QString text = Dms(degrees, 1);
  const qsizetype mark = text.indexOf(QStringLiteral("°"));
  return mark >= 0 ? text.mid(mark + 1) : text;
}

// The station's values as entered: the fewest digits that read back to the stored value.
QString Entry(double value) {
  return EntryText(value);
}

QString EntrySeconds(double seconds) {
  return Entry(seconds) + QStringLiteral("″");
}

QString EntryDms(double degrees) {
  return QString::fromStdString(TypographicMinus(FormatDmsEntry(degrees)));
}

QString Latitude(double degrees) {
  return (degrees >= 0 ? Text::tr("N %1") : Text::tr("S %1")).arg(EntryDms(std::abs(degrees)));
}

QString Longitude(double degrees) {
  return (degrees >= 0 ? Text::tr("E %1") : Text::tr("W %1")).arg(EntryDms(std::abs(degrees)));
}

QString Typed(const TypedValue& entry) {
  return QString::fromStdString(entry.typed);
}

// Millimetres on a page, texts fitted into boxes, and lines; drawing only when asked, so that
// the same steps lay the book out first (to count its pages) and then paint it.
class PagePainter {
 public:
  PagePainter(QPainter& painter, double dpi) : p_(painter), dpi_(dpi) {}
  void setDrawing(bool drawing) { drawing_ = drawing; }
  bool drawing() const { return drawing_; }
  double mm(double v) const { return v * dpi_ / 25.4; }
  QRectF box(double x, double y, double w, double h) const {
    return QRectF(mm(x), mm(y), mm(w), mm(h));
  }
  QFontMetricsF metrics() const { return QFontMetricsF(p_.font(), p_.device()); }
  // A text longer than the box is set smaller, down to `smallest` points, and only then cut
  // with an ellipsis.
  void text(double x, double y, double w, double h, const QString& s, int flags, double points = 9,
            bool bold = false, double smallest = 0) {
    if (!drawing_) return;
    const QRectF r = box(x, y, w, h);
    p_.setFont(PageFont(points, bold));
    while (points > smallest && metrics().horizontalAdvance(s) > r.width()) {
      points = std::max(smallest, points - 0.25);
      p_.setFont(PageFont(points, bold));
    }
    const QString shown = metrics().elidedText(s, Qt::ElideRight, r.width());
    p_.drawText(r, flags | Qt::TextSingleLine, shown);
  }
  // A text wrapped into lines `w` wide; returns the height it takes, in millimetres.
  double paragraph(double x, double y, double w, const QString& s, double points,
                   bool bold = false) {
    p_.setFont(PageFont(points, bold));
    const QRectF bounds =
        metrics().boundingRect(box(x, y, w, 1000), Qt::TextWordWrap | Qt::AlignLeft, s);
    const double height = bounds.height() * 25.4 / dpi_;
    if (drawing_) p_.drawText(box(x, y, w, height + 1), Qt::TextWordWrap | Qt::AlignLeft, s);
    return height;
  }
  void line(double x1, double y1, double x2, double y2, double width = 0.2) {
    if (!drawing_) return;
    p_.setPen(QPen(Qt::black, mm(width)));
    p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
  }
  void shade(double x, double y, double w, double h, const QColor& colour) {
    if (drawing_) p_.fillRect(box(x, y, w, h), colour);
  }
  void frame(double x, double y, double w, double h, double width = 0.2) {
    if (!drawing_) return;
    p_.setPen(QPen(Qt::black, mm(width)));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(box(x, y, w, h));
  }
  QPainter& painter() { return p_; }

 private:
  QPainter& p_;
  double dpi_;
  bool drawing_ = false;
};

// The book on its pages: where the next block goes, a new page when it does not fit above the
// footer, and the footer on every page.
class Pages {
 public:
  Pages(QPagedPaintDevice& device, PagePainter& page, const FieldBook& book, double width,
        double height, const QString& printed)
      : device_(device),
        page_(page),
        book_(book),
        width_(width),
        height_(height),
        printed_(printed) {}

  // Lays out (drawing false) or paints the pages; `total` is the count laid out before.
  void begin(bool drawing, int total) {
    page_.setDrawing(drawing);
    total_ = total;
    sheet_ = 0;
    y = 0;
  }
  double width() const { return width_; }
  double bottom() const { return height_ - kFooter; }
  bool fits(double h) const { return y + h <= bottom(); }
  // Starts a new page unless `h` millimetres fit on this one; returns whether it did.
  bool ensure(double h) {
    if (fits(h)) return false;
    newPage();
    return true;
  }
  void newPage() {
    footer();
    if (page_.drawing()) device_.newPage();
    ++sheet_;
    y = continuationHeading();
  }
  // Ends the last page. Returns the number of pages.
  int end() {
    footer();
    return sheet_ + 1;
  }
  // Repeats what a page begins with: the title and the station's name and date.
  double continuationHeading() {
    page_.text(0, 0, width_, 6,
               Text::tr("Calculation book of true north determination (continued)"),
               Qt::AlignLeft | Qt::AlignVCenter, 10, true);
    page_.text(width_ / 2, 0, width_ / 2, 6,
               QStringLiteral("%1  %2").arg(QString::fromStdString(book_.station.siteName),
                                            QString::fromStdString(FormatDate(book_.date))),
               Qt::AlignRight | Qt::AlignVCenter, 8, false, 5);
    page_.line(0, 7, width_, 7, 0.2);
    return 9;
  }
  double y = 0;

 private:
  static constexpr double kFooter = 8;
  void footer() {
    const double at = height_ - 4.5;
    page_.line(0, at - 1, width_, at - 1, 0.15);
    page_.text(0, at, width_ / 3, 4.5,
               QStringLiteral("azimira-fieldbook %1").arg(QString::fromLatin1(kProgramVersion)),
               Qt::AlignLeft | Qt::AlignVCenter, 7);
    page_.text(width_ / 3, at, width_ / 3, 4.5,
               Text::tr("page %1 / %2").arg(sheet_ + 1).arg(total_),
               Qt::AlignHCenter | Qt::AlignVCenter, 7);
    page_.text(2 * width_ / 3, at, width_ / 3, 4.5, Text::tr("printed %1").arg(printed_),
               Qt::AlignRight | Qt::AlignVCenter, 7);
  }
  QPagedPaintDevice& device_;
  PagePainter& page_;
  const FieldBook& book_;
  double width_, height_;
  QString printed_;
  int sheet_ = 0;
  int total_ = 1;
};

// The time of printing with its zone: "2026-03-10 14:05 JST (UTC+9)".
QString PrintTime() {
  const QDateTime now = QDateTime::currentDateTime();
  const int offset = now.offsetFromUtc();
  QString zone = QStringLiteral("UTC%1%2")
                     .arg(offset < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"))
                     .arg(QString::number(std::abs(offset) / 3600.0, 'g', 4));
  const QString name = now.timeZoneAbbreviation();
  // An abbreviation that is more than the offset again ("JST", not "+09").
  if (!name.isEmpty() && name.front().isLetter() && !name.startsWith(QStringLiteral("UTC"))) {
    zone = QStringLiteral("%1 (%2)").arg(name, zone);
  }
  return now.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char(' ') + zone;
}

// The title and the work's name.
void PaintHeading(PagePainter& page, Pages& pages, const FieldBook& book) {
  const double width = pages.width();
  page.text(0, 0, width, 9, Text::tr("Calculation book of true north determination"),
            Qt::AlignHCenter | Qt::AlignVCenter, 16, true);
  pages.y = 10;
  if (!book.station.workName.empty()) {
    page.text(0, pages.y, width, 5.5, QString::fromStdString(book.station.workName),
              Qt::AlignHCenter | Qt::AlignVCenter, 10, false, 6);
    pages.y += 6;
  }
  pages.y += 2;
}

// The station in two columns of labelled values, as entered, and the Earth orientation the
// precise sun took.
void PaintStation(PagePainter& page, Pages& pages, const FieldBook& book, const Reduction& r) {
  const Station& s = book.station;
  const double width = pages.width();
  const double half = width / 2;
  const double row = 4.8;
  const double y = pages.y;
  auto field = [&](double x, double at, const QString& label, const QString& value) {
    page.text(x, at, 26, row, label, Qt::AlignLeft | Qt::AlignVCenter, 8.5, true);
    // A value is printed whole where it can be: it is the record of what was entered.
    page.text(x + 26, at, half - 28, row, value, Qt::AlignLeft | Qt::AlignVCenter, 8.5, false, 5);
  };
  const QString zone =
      s.zone ? Text::tr("zone %1 (JGD2011)").arg(QString::fromLatin1(ZoneNumeral(s.zone)))
             : Text::tr("none");
  QString place = Text::tr("none");
  if (r.hasGrid) {
    place = Text::tr("X %1 m, Y %2 m")
                .arg(EntryText(std::round(r.gridX * 1000) / 1000),
                     EntryText(std::round(r.gridY * 1000) / 1000));
  } else if (s.zone != 0) {
    place = GridProblemText(r, s);
  }
  field(0, y, Text::tr("Site"), QString::fromStdString(s.siteName));
  field(0, y + row, Text::tr("Latitude"), Latitude(s.latitude));
  field(0, y + 2 * row, Text::tr("Longitude"), Longitude(s.longitude));
  field(0, y + 3 * row, Text::tr("Height"), Text::tr("%1 m").arg(Entry(s.height)));
  field(0, y + 4 * row, Text::tr("Plane zone"), zone);
  field(0, y + 5 * row, Text::tr("Coordinates"), place);
  field(0, y + 6 * row, Text::tr("Target point"), QString::fromStdString(s.referenceName));
  QString date = QString::fromStdString(FormatDate(book.date));
  if (r.intoNextDay) {
    date =
        Text::tr("%1, the night into %2")
            .arg(date, QString::fromStdString(FormatDate(FormatDatedTime(book.date, 86400).date)));
  }
  field(half, y, Text::tr("Date"), date);
  field(half, y + row, Text::tr("Instrument"), QString::fromStdString(s.instrument));
  field(half, y + 2 * row, Text::tr("Weather"),
        Text::tr("%1 °C, %2 hPa").arg(Entry(s.temperature), Entry(s.pressure)));
  const QString offset =
      (s.utcOffsetHours >= 0 ? QStringLiteral("+") : QString()) + Entry(s.utcOffsetHours);
  const QString correction = Entry(s.clockCorrection);
  field(
      half, y + 3 * row, Text::tr("Clock"),
      s.dut1
          ? Text::tr("UTC%1 h, correction %2 s, DUT1 %3 s").arg(offset, correction, Entry(*s.dut1))
          : Text::tr("UTC%1 h, correction %2 s, DUT1 from the table").arg(offset, correction));
  field(half, y + 4 * row, Text::tr("Readings"), ConventionText(s.readings));
  field(half, y + 5 * row, Text::tr("Tolerance"), EntrySeconds(book.toleranceSeconds));
  pages.y = y + 7 * row;
  // The Earth orientation the precise sun took, at the first accepted pointing.
  if (r.orientation) {
    const OrientationTaken& o = *r.orientation;
    const QString part = o.part == OrientationTaken::Part::Observed    ? Text::tr("observed")
                         : o.part == OrientationTaken::Part::Predicted ? Text::tr("predicted")
                                                                       : Text::tr("outside");
    const QString dut1 = o.dut1Given ? Text::tr("DUT1 %1 s (given)").arg(Entry(o.dut1))
                                     : Text::tr("DUT1 %1 s").arg(FixedNumberText(o.dut1, 4));
    page.text(0, pages.y, 26, row, Text::tr("Earth orientation"), Qt::AlignLeft | Qt::AlignVCenter,
              8.5, true);
    page.text(26, pages.y, width - 26, row,
              Text::tr("%1 (%2): %3, pole x %4″ y %5″")
                  .arg(QString::fromStdString(r.earthOrientationTable), part, dut1,
                       FixedNumberText(o.x, 4), FixedNumberText(o.y, 4)),
              Qt::AlignLeft | Qt::AlignVCenter, 8.5, false, 5);
    pages.y += row;
  }
  pages.y += 2;
}

// The three who sign: observer, calculator and checker, each with the name typed and space
// for a signature or seal.
void PaintSignatures(PagePainter& page, Pages& pages, const FieldBook& book) {
  const Station& s = book.station;
  const double width = pages.width();
  const double gap = 3;
  const double w = (width - 2 * gap) / 3;
  const double h = 13;
  const struct {
    QString label;
    std::string name;
  } people[] = {{Text::tr("Observer"), s.observer},
                {Text::tr("Calculated by"), s.calculator},
                {Text::tr("Checked by"), s.checker}};
  for (int k = 0; k < 3; ++k) {
    const double x = k * (w + gap);
    page.frame(x, pages.y, w, h);
    page.text(x + 1.5, pages.y + 0.5, w - 3, 4, people[k].label, Qt::AlignLeft | Qt::AlignVCenter,
              7.5, true);
    page.text(x + 1.5, pages.y + 5, w * 0.6, 6, QString::fromStdString(people[k].name),
              Qt::AlignLeft | Qt::AlignVCenter, 9, false, 5);
    // The space on the right is for the signature.
    page.text(x + w * 0.62, pages.y + 0.5, w * 0.38 - 1.5, 4, Text::tr("signature"),
              Qt::AlignRight | Qt::AlignVCenter, 6);
    page.line(x + w * 0.62, pages.y + 11, x + w - 2, pages.y + 11, 0.1);
  }
  pages.y += h + 4;
}

// A column of the pointings' table: its share of the page's width and its title.
struct Column {
  double width;
  QString title;
};

bool AnyTilt(const FieldBook& book) {
  return std::any_of(book.pointings.begin(), book.pointings.end(),
                     [](const Pointing& p) { return !p.tilt.typed.empty(); });
}

// Which of the optional columns the table has: the tilts when one was typed, the sun's
// semi-diameter and limb correction unless every pointing is on Polaris.
struct ColumnChoice {
  bool tilt = false;
  bool limbs = true;
};

ColumnChoice ColumnsOf(const FieldBook& book) {
  return {AnyTilt(book), BodiesOf(book) != BookBodies::Polaris};
}

std::vector<Column> PointingColumns(const FieldBook& book, const Reduction& r) {
  const QString convention = book.station.readings == ReadingConvention::DddMmSs
                                 ? Text::tr("ddd.mmss")
                                 : Text::tr("d m s / deg");
  // The columns of the body read name it: the sun, Polaris, or either.
  const BookBodies bodies = BodiesOf(book);
  const auto named = [bodies](const QString& sun, const QString& polaris, const QString& both) {
    return bodies == BookBodies::Sun ? sun : bodies == BookBodies::Polaris ? polaris : both;
  };
  const ColumnChoice choice = ColumnsOf(book);
  std::vector<Column> columns = {
      {6, Text::tr("No.")},
      {14, Text::tr("Clock time")},
      // Wider for the month and day of a book that runs past midnight.
      {r.intoNextDay ? 20.0 : 14.0, Text::tr("True time")},
      {5, Text::tr("Face")},
      {10, Text::tr("Target")},
      {16, Text::tr("Target reading\n(%1)").arg(convention)},
      {16, named(Text::tr("Sun reading\n(%1)"), Text::tr("Polaris reading\n(%1)"),
                 Text::tr("Sun or star reading\n(%1)"))
               .arg(convention)},
  };
  if (choice.tilt) columns.push_back({8, Text::tr("Tilt")});
  columns.push_back({16, named(Text::tr("Sun azimuth"), Text::tr("Polaris azimuth"),
                               Text::tr("Sun or star\nazimuth"))});
  columns.push_back({11, Text::tr("Altitude")});
  if (choice.limbs) {
    columns.push_back({11, Text::tr("Semi-\ndiameter")});
    columns.push_back({13, Text::tr("Limb")});
  }
  if (choice.tilt) columns.push_back({10, Text::tr("Tilt\ncorr.")});
  columns.push_back({16, named(Text::tr("Sun to\ntarget"), Text::tr("Polaris to\ntarget"),
                               Text::tr("Sun or star\nto target"))});
  columns.push_back({16, Text::tr("True bearing")});
  columns.push_back({13, Text::tr("From mean")});
  return columns;
}

// The cells of pointing i's row, in the columns' order: what was typed as it was typed, then
// what was computed.
std::vector<QString> PointingCells(const FieldBook& book, const Reduction& r, size_t i) {
  const Pointing& p = book.pointings[i];
  const PointingReduction& q = r.pointings[i];
  QString deviation;
  switch (q.status) {
    case PointingStatus::Reduced:
      if (p.excluded) {
        deviation = Text::tr("excl.");
      } else {
        deviation = SignedSecondsText(q.deviationSeconds) +
                    (q.outsideTolerance ? QStringLiteral("✕") : QString());
      }
      break;
    case PointingStatus::Draft:
      deviation = Text::tr("draft");
      break;
    case PointingStatus::Unreadable:
      deviation = Text::tr("unreadable");
      break;
    case PointingStatus::NoPolaris:
      deviation = Text::tr("needs precise");
      break;
    default:
      deviation = Text::tr("error");
      break;
  }
  const bool timed = q.status != PointingStatus::Draft && q.status != PointingStatus::Unreadable;
  QString trueTime;
  if (timed) {
    const DatedTime t = FormatDatedTime(book.date, q.trueSeconds, 2);
    trueTime = QString::fromStdString(t.time);
    // Every row's month and day in a book that runs past midnight; else only a row's that the
    // clock correction moves off the book's date.
    if (r.intoNextDay || t.date != book.date) {
      trueTime = QString::fromStdString(FormatDate(t.date)).mid(5) + QLatin1Char(' ') + trueTime;
    }
  }
  const bool c = q.computed;
  const bool limb = p.target == Target::LeftLimb || p.target == Target::RightLimb;
  const ColumnChoice choice = ColumnsOf(book);
  std::vector<QString> cells = {
      QString::number(i + 1),
      Typed(p.clock),
      trueTime,
      BookModel::faceText(p.face),
      BookModel::targetText(p.target),
      Typed(p.reference),
      Typed(p.sun),
  };
  if (choice.tilt) cells.push_back(Typed(p.tilt));
  cells.push_back(c ? Dms(q.targetAzimuth) : QString());
  cells.push_back(c ? Dms(q.targetAltitude, 0) : QString());
  if (choice.limbs) {
    cells.push_back(c && q.body == Body::Sun ? MinutesSeconds(q.semiDiameter) : QString());
    cells.push_back(c && limb ? SignedDms(q.limbCorrection) : QString());
  }
  if (choice.tilt) {
    cells.push_back(c && p.tilt.value ? SignedSecondsText(q.tiltCorrection * 3600) : QString());
  }
  cells.push_back(c ? Dms(q.angle) : QString());
  cells.push_back(c ? Dms(q.bearing) : QString());
  cells.push_back(deviation);
  return cells;
}

// The table of pointings, continued on new pages with its titles: a row each, shaded when
// excluded (grey) or marked, not computed or unreadable (red).
void PaintPointings(PagePainter& page, Pages& pages, const FieldBook& book, const Reduction& r) {
  std::vector<Column> columns = PointingColumns(book, r);
  double total = 0;
  for (const Column& c : columns) total += c.width;
  const double scale = pages.width() / total;
  const double tableRow = 4.4;
  // The titles and a few rows together.
  pages.ensure(7.5 + 3 * tableRow);
  auto titles = [&] {
    const double titleRow = 7.5;
    page.line(0, pages.y, pages.width(), pages.y, 0.35);
    double x = 0;
    for (const Column& c : columns) {
      const QStringList lines = c.title.split(QLatin1Char('\n'));
      const double lineHeight = titleRow / static_cast<double>(lines.size());
      for (qsizetype k = 0; k < lines.size(); ++k) {
        page.text(x, pages.y + static_cast<double>(k) * lineHeight, c.width * scale, lineHeight,
                  lines[k], Qt::AlignCenter, 6.5, true, 4.5);
      }
      x += c.width * scale;
    }
    pages.y += titleRow;
    page.line(0, pages.y, pages.width(), pages.y, 0.25);
  };
  titles();
  const int count = static_cast<int>(book.pointings.size());
  for (int i = 0; i < count; ++i) {
    if (!pages.fits(tableRow)) {
      page.line(0, pages.y, pages.width(), pages.y, 0.35);
      pages.newPage();
      titles();
    }
    const Pointing& p = book.pointings[static_cast<size_t>(i)];
    const PointingReduction& q = r.pointings[static_cast<size_t>(i)];
    if (p.excluded) {
      page.shade(0, pages.y, pages.width(), tableRow, QColor(0xea, 0xea, 0xea));
    } else if (q.outsideTolerance || (!q.computed && q.status != PointingStatus::Draft)) {
      page.shade(0, pages.y, pages.width(), tableRow, QColor(0xff, 0xd6, 0xd6));
    }
    const std::vector<QString> cells = PointingCells(book, r, static_cast<size_t>(i));
    double x = 0;
    if (page.drawing()) page.painter().setPen(Qt::black);
    for (size_t k = 0; k < columns.size(); ++k) {
      const int align =
          k == 0 || (k >= 3 && k <= 4) ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
      page.text(x + 0.5, pages.y, columns[k].width * scale - 1, tableRow, cells[k], align, 6.5,
                false, 4);
      x += columns[k].width * scale;
    }
    pages.y += tableRow;
    page.line(0, pages.y, pages.width(), pages.y, 0.08);
  }
  page.line(0, pages.y, pages.width(), pages.y, 0.35);
  pages.y += 1;
  // What the marks and the deviations are.
  QString legend =
      Text::tr(
          "Readings and times as typed. ✕: further than ±%1 from the median of the accepted "
          "pointings. From mean: the deviation from their mean.")
          .arg(EntrySeconds(book.toleranceSeconds));
  if (r.intoNextDay) {
    legend += Text::tr(
        " The book is dated by the evening; a time before noon is of the next day, and each "
        "true time carries its month and day.");
  }
  pages.ensure(4);
  pages.y += page.paragraph(0, pages.y, pages.width(), legend, 6.5) + 1.5;
}

// The excluded pointings with their reasons, wrapped into lines.
void PaintExclusions(PagePainter& page, Pages& pages, const FieldBook& book) {
  QStringList reasons;
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    const Pointing& p = book.pointings[i];
    if (p.excluded) {
      reasons << Text::tr("No. %1: %2")
                     .arg(i + 1)
                     .arg(p.reason.empty() ? Text::tr("no reason given")
                                           : QString::fromStdString(p.reason));
    }
  }
  if (reasons.isEmpty()) return;
  const QString text = Text::tr("Excluded: %1").arg(reasons.join(QStringLiteral("; ")));
  pages.ensure(4.5);
  pages.y += page.paragraph(0, pages.y, pages.width(), text, 7.5) + 2;
}

// One labelled result: the label on the left, the value wrapped beside it; a new page when it
// does not fit. `width` is the width of the column the results take.
void Result(PagePainter& page, Pages& pages, double width, const QString& label,
            const QString& value, bool bold = false) {
  const double labelWidth = 44;
  // The value's height, measured without drawing.
  const bool drawing = page.drawing();
  page.setDrawing(false);
  const double height = std::max(
      5.0, page.paragraph(labelWidth, 0, width - labelWidth, value, bold ? 11 : 9, bold) + 1);
  page.setDrawing(drawing);
  pages.ensure(height);
  page.text(0, pages.y, labelWidth, 5.2, label, Qt::AlignLeft | Qt::AlignVCenter, 9, true);
  page.paragraph(labelWidth, pages.y + (bold ? 0.2 : 0.8), width - labelWidth, value, bold ? 11 : 9,
                 bold);
  pages.y += height;
}

// The results: count, verdict and the checks failed, the bearing with its spreads, grid and
// magnetic north; beside them the card, on the page where they begin.
void PaintResults(PagePainter& page, Pages& pages, const FieldBook& book, const Reduction& r) {
  const double cardSide = 62;
  // The heading, the card and the first results together.
  pages.ensure(cardSide + 8);
  page.text(0, pages.y, pages.width(), 5.2, Text::tr("Results"), Qt::AlignLeft | Qt::AlignVCenter,
            10, true);
  pages.y += 6;
  const double top = pages.y;
  const double cardX = pages.width() - cardSide;
  if (page.drawing()) {
    QPainter& painter = page.painter();
    PaintBookCard(painter, page.box(cardX, top, cardSide, cardSide), r,
                  QString::fromStdString(book.station.referenceName));
    page.frame(cardX, top, cardSide, cardSide);
  }
  const double width = cardX - 4;
  const int count = static_cast<int>(book.pointings.size());
  QString accepted = Text::tr("%1 of %2").arg(r.accepted).arg(count);
  if (r.drafts > 0) accepted += Text::tr(" (%n draft(s) not computed)", nullptr, r.drafts);
  Result(page, pages, width, Text::tr("Pointings accepted"), accepted);
  if (r.accepted > 0) Result(page, pages, width, Text::tr("Body sighted"), AcceptedBodiesText(r));
  if (r.accepted > 0 || !r.failedChecks.empty()) {
    Result(page, pages, width, Text::tr("Verdict"), VerdictText(r), true);
    for (const QString& check : FailedCheckTexts(r)) {
      Result(page, pages, width, QString(), QStringLiteral("・") + check);
    }
  }
  if (!r.daylight.empty()) Result(page, pages, width, Text::tr("Note"), DaylightText(r));
  if (r.accepted > 0) {
    if (r.withinTolerance) {
      Result(page, pages, width, Text::tr("True bearing of the target"), Dms(r.meanBearing, 1),
             true);
    } else {
      Result(page, pages, width, Text::tr("Mean (not accepted)"), Dms(r.meanBearing, 1));
    }
    Result(page, pages, width, Text::tr("Median"), Dms(r.medianBearing, 1));
    Result(page, pages, width, Text::tr("Standard deviation"), Seconds(r.standardDeviationSeconds));
    Result(page, pages, width, Text::tr("Spread of all pointings"), Seconds(r.spreadSeconds));
    Result(page, pages, width, Text::tr("Pair spread"),
           r.pairs.size() >= 2
               ? Seconds(r.pairSpreadSeconds)
               : Text::tr("none (%n face pair(s))", nullptr, static_cast<int>(r.pairs.size())));
    if (r.hasGrid) {
      Result(page, pages, width, Text::tr("True north direction"), Dms(r.trueNorthDirection, 1));
      Result(page, pages, width, Text::tr("Grid bearing"), Dms(r.gridBearing, 1));
    } else if (book.station.zone != 0) {
      Result(page, pages, width, Text::tr("Grid bearing"), GridProblemText(r, book.station));
    }
    if (r.hasDeclination) {
      Result(page, pages, width, Text::tr("Magnetic declination"),
             (r.declination >= 0 ? Text::tr("%1 W") : Text::tr("%1 E"))
                 .arg(Dms(std::abs(r.declination), 0)));
      Result(page, pages, width, Text::tr("Magnetic bearing"), Dms(r.magneticBearing, 0));
    }
  }
  // Below the card, whatever page the results ended on.
  if (pages.y < top + cardSide && pages.y >= top) pages.y = top + cardSide;
  pages.y += 3;
}

// The face pairs (対回) as a table of three groups of columns across the page: number, the
// pointings, the mean and its deviation from the set's mean.
void PaintPairs(PagePainter& page, Pages& pages, const Reduction& r) {
  if (r.pairs.empty()) return;
  const int groups = 3;
  const double gap = 4;
  const double groupWidth = (pages.width() - gap * (groups - 1)) / groups;
  const double widths[] = {0.14, 0.26, 0.36, 0.24};
  const QString titles[] = {Text::tr("Pair"), Text::tr("No."), Text::tr("Pair mean"),
                            Text::tr("From mean")};
  const double row = 4.2;
  const int count = static_cast<int>(r.pairs.size());
  pages.ensure(6 + 4.5 + 2 * row);
  page.text(0, pages.y, pages.width(), 5, Text::tr("Face pairs"), Qt::AlignLeft | Qt::AlignVCenter,
            9, true);
  pages.y += 5.5;
  int next = 0;
  while (next < count) {
    // As many rows as fit on this page, filling the groups one after the other.
    pages.ensure(4.5 + row);
    const int rowsHere = std::max(1, static_cast<int>((pages.bottom() - pages.y - 4.5) / row));
    const int onPage = std::min(count - next, rowsHere * groups);
    const int rows = (onPage + groups - 1) / groups;
    for (int g = 0; g < groups && g * rows < onPage; ++g) {
      const double x0 = g * (groupWidth + gap);
      double x = x0;
      for (int k = 0; k < 4; ++k) {
        page.text(x, pages.y, widths[k] * groupWidth, 4.5, titles[k], Qt::AlignCenter, 6.5, true,
                  4.5);
        x += widths[k] * groupWidth;
      }
      page.line(x0, pages.y + 4.5, x0 + groupWidth, pages.y + 4.5, 0.2);
      for (int j = 0; j < rows; ++j) {
        const int k = next + g * rows + j;
        if (k >= next + onPage) break;
        const FacePair& p = r.pairs[static_cast<size_t>(k)];
        const QString cells[] = {QString::number(k + 1),
                                 Text::tr("%1, %2").arg(p.first + 1).arg(p.second + 1),
                                 Dms(p.meanBearing, 1),
                                 SignedSecondsText(Wrap180(p.meanBearing - r.meanBearing) * 3600)};
        x = x0;
        for (int c = 0; c < 4; ++c) {
          page.text(x + 0.5, pages.y + 4.5 + j * row, widths[c] * groupWidth - 1, row, cells[c],
                    Qt::AlignRight | Qt::AlignVCenter, 6.5, false, 4);
          x += widths[c] * groupWidth;
        }
      }
    }
    pages.y += 4.5 + rows * row + 1;
    next += onPage;
    if (next < count) pages.newPage();
  }
  pages.y += 2;
}

// What the results were computed with.
void PaintProvenance(PagePainter& page, Pages& pages, const FieldBook& book, const Reduction& r) {
  const bool precise = book.ephemeris == EphemerisChoice::Precise && PreciseEphemeris();
  const QString ephemeris =
      precise ? Text::tr("precise (ERFA, IAU 2006/2000B)") : Text::tr("built-in series");
  const QString declination = r.declinationModel == "IGRF-14"
                                  ? QStringLiteral("IGRF-14")
                                  : Text::tr("the built-in estimate for Japan");
  QString models = Text::tr("Ephemeris: %1; declination: %2").arg(ephemeris, declination);
  if (r.declinationPredicted) models += Text::tr(" (predicted)");
  if (r.declinationOutsideModel) models += Text::tr(" (outside the model's years)");
  if (precise && BodiesOf(book) != BookBodies::Sun) {
    models += Text::tr("; Polaris: HIP 11767, Hipparcos new reduction (van Leeuwen 2007)");
  }
  const int zone = book.station.zone;
  if (zone) {
    models +=
        Text::tr("; grid: plane rectangular zone %1").arg(QString::fromLatin1(ZoneNumeral(zone)));
  }
  pages.ensure(6);
  page.line(0, pages.y, pages.width(), pages.y, 0.2);
  pages.y += 1;
  pages.y += page.paragraph(0, pages.y, pages.width(), models, 7.5) + 1;
}

// The whole book from the first page on.
void LayBook(PagePainter& page, Pages& pages, const FieldBook& book, const Reduction& r) {
  PaintHeading(page, pages, book);
  PaintStation(page, pages, book, r);
  PaintSignatures(page, pages, book);
  PaintPointings(page, pages, book, r);
  PaintExclusions(page, pages, book);
  PaintResults(page, pages, book, r);
  PaintPairs(page, pages, r);
  PaintProvenance(page, pages, book, r);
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
  Pages pages(device, page, book, width, height, PrintTime());
  // Laid out once to count the pages, then painted with the count in every footer.
  pages.begin(false, 1);
  LayBook(page, pages, book, r);
  const int total = pages.end();
  pages.begin(true, total);
  LayBook(page, pages, book, r);
  pages.end();
  painter.end();
  return true;
}

QString WriteCalculationBookPdf(const QString& path, const FieldBook& book,
                                const Reduction& reduction) {
  return WriteA4Pdf(
      path, Text::tr("Calculation book of true north determination"),
      [&](QPagedPaintDevice& writer) { return PaintCalculationBook(writer, book, reduction); },
      Text::tr("The calculation book could not be drawn."));
}

}  // namespace azimira::fieldbook
