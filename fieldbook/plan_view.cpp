// SPDX-License-Identifier: MIT
#include "plan_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "azimira_version.h"
#include "book_io.h"
#include "book_model.h"
#include "book_texts.h"
#include "entry_text.h"
#include "page_font.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(PlanView)
};

constexpr double kDay = 86400;
const QColor kAltitudeColour(0x1f, 0x5f, 0xbf);
const QColor kSigmaColour(0xd0, 0x60, 0x10);
const QColor kRecommendedColour(0xcf, 0xec, 0xcf);
const QColor kNowColour(0xc0, 0x00, 0x00);

// The time of day, hh:mm: a night's times after midnight, a day on, as the clock shows them.
QString Clock(double seconds) {
  const long long minutes = std::llround(seconds / 60) % (24 * 60);
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool ForPolaris(const BookPlan& p) {
  return p.request.target == PlanTarget::kPolaris;
}

// Degrees to the minute: what a telescope is set to.
QString DegreesMinutes(double degrees) {
  const long long minutes = std::llround(std::abs(degrees) * 60);
  // The minus sign of the other texts, before the whole angle (an altitude at sunrise).
  const QString sign = degrees < 0 && minutes > 0 ? QStringLiteral("\u2212") : QString();
  return sign +
         QStringLiteral("%1°%2′").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString Arcseconds(double value, int decimals = 1) {
  return QString::number(value, 'f', decimals) + QStringLiteral("″");
}

// The summary under the title: sunrise and sunset, the recommended windows, the best σ_pair.
QStringList SummaryLines(const BookPlan& p) {
  QStringList lines;
  if (!p.error.isEmpty()) return {p.error};
  if (ForPolaris(p)) {
    if (!p.plan.dusk) return {Text::tr("The sky does not grow dark this night at this station.")};
    lines << Text::tr("Polaris: dusk %1, dawn %2 (the sun at −6°)")
                 .arg(Clock(*p.plan.dusk), Clock(*p.plan.dawn));
  } else if (!p.plan.rise) {
    return {Text::tr("The sun does not rise on this day at this station.")};
  } else {
    lines << Text::tr("Sunrise %1, sunset %2").arg(Clock(*p.plan.rise), Clock(*p.plan.set));
  }
  QStringList windows;
  for (const PlanWindow& w : RecommendedWindows(p.plan)) {
    windows << QStringLiteral("%1–%2").arg(Clock(w.first), Clock(w.last));
  }
  lines << Text::tr("Recommended (h ≥ 10°, σ_pair ≤ %1): %2")
               .arg(Arcseconds(p.request.threshold, 0),
                    windows.isEmpty() ? Text::tr("none") : windows.join(QStringLiteral(", ")));
  if (const PlanRow* best = BestRow(p.plan)) {
    lines << Text::tr("Best σ_pair %1 at %2")
                 .arg(Arcseconds(best->budget.pair), Clock(best->clockSeconds));
  }
  return lines;
}

}  // namespace

BookPlan MakeBookPlan(const FieldBook& book, const Reduction& reduction,
                      std::optional<double> approximateBearing, double stepSeconds,
                      PlanTarget target) {
  BookPlan p;
  p.request = PlanRequestFor(book, stepSeconds, target);
  try {
    p.plan = PlanObservations(p.request);
  } catch (const RefusedInput& refusal) {
    p.error = RefusalText(refusal.quantity(), false);
    return p;
  } catch (const std::exception&) {
    p.error = RefusalText(std::nullopt, false);
    return p;
  }
  p.orientation = CircleOrientation(book, reduction, std::nullopt);
  p.fromPointings = p.orientation.has_value();
  if (!p.orientation) p.orientation = CircleOrientation(book, reduction, approximateBearing);
  return p;
}

std::optional<double> PresentTimeOnBook(const FieldBook& book, const QDateTime& now,
                                        PlanTarget target) {
  const qint64 offset = std::llround(book.station.utcOffsetHours * 3600);
  const QDateTime local = now.toUTC().addSecs(offset);
  const double seconds = local.time().msecsSinceStartOfDay() / 1000.0;
  const QDate date = local.date();
  const QDate booked(book.date.year, book.date.month, book.date.day);
  if (date == booked) return seconds;
  if (target == PlanTarget::kPolaris && date == booked.addDays(1) && seconds < kDay / 2) {
    return seconds + kDay;
  }
  return std::nullopt;
}

void PaintPlanPlot(QPainter& painter, const QRectF& area, const BookPlan& p,
                   std::optional<double> now) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(area, Qt::white);
  const double unit = std::max(1.0, area.height() / 180.0);  // a line's width
  QFont font = PageFont(7);
  font.setPixelSize(std::max(8, static_cast<int>(area.height() / 22)));
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double margin = metrics.height() * 0.6;
  const QRectF plot = area.adjusted(
      metrics.horizontalAdvance(QStringLiteral("90°")) + margin, metrics.height() * 1.6,
      -(metrics.horizontalAdvance(QStringLiteral("30″")) + margin), -(metrics.height() * 1.4));
  // The span shown: whole hours around the rows.
  double first = ForPolaris(p) ? 16 * 3600 : 4 * 3600;
  double last = first + 16 * 3600;
  if (!p.plan.rows.empty()) {
    first = std::floor(p.plan.rows.front().clockSeconds / 3600) * 3600;
    last = std::ceil(p.plan.rows.back().clockSeconds / 3600) * 3600;
    if (last <= first) last = first + 3600;
  }
  const double sigmaTop = std::max(30.0, std::ceil(p.request.threshold * 3 / 10) * 10);
  const auto x = [&](double t) {
    return plot.left() + (t - first) / (last - first) * plot.width();
  };
  const auto yAltitude = [&](double h) {
    return plot.bottom() - std::clamp(h, 0.0, 90.0) / 90.0 * plot.height();
  };
  const auto ySigma = [&](double s) {
    return plot.bottom() - std::clamp(s, 0.0, sigmaTop) / sigmaTop * plot.height();
  };
  // The recommended rows, each shaded to halfway to its neighbours.
  const std::vector<PlanRow>& rows = p.plan.rows;
  const double halfStep = p.request.stepSeconds / 2;
  for (const PlanRow& row : rows) {
    if (!row.recommended) continue;
    const double left = x(std::max(first, row.clockSeconds - halfStep));
    const double right = x(std::min(last, row.clockSeconds + halfStep));
    painter.fillRect(QRectF(left, plot.top(), right - left, plot.height()), kRecommendedColour);
  }
  // The grid, the hours and both axes' scales.
  painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), unit * 0.5));
  const int hourStep = (last - first) / 3600 > 12 ? 2 : 1;
  for (double t = first; t <= last + 1; t += 3600 * hourStep) {
    painter.drawLine(QPointF(x(t), plot.top()), QPointF(x(t), plot.bottom()));
  }
  for (int h = 0; h <= 90; h += 30) {
    painter.drawLine(QPointF(plot.left(), yAltitude(h)), QPointF(plot.right(), yAltitude(h)));
  }
  painter.setPen(Qt::black);
  for (double t = first; t <= last + 1; t += 3600 * hourStep) {
    painter.drawText(QRectF(x(t) - 30, plot.bottom() + 2, 60, metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(std::lround(t / 3600) % 24));
  }
  for (int h = 0; h <= 90; h += 30) {
    painter.setPen(kAltitudeColour);
    painter.drawText(QRectF(area.left(), yAltitude(h) - metrics.height() / 2,
                            plot.left() - area.left() - 3, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1°").arg(h));
    painter.setPen(kSigmaColour);
    painter.drawText(QRectF(plot.right() + 3, ySigma(sigmaTop * h / 90) - metrics.height() / 2,
                            area.right() - plot.right() - 3, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1″").arg(std::lround(sigmaTop * h / 90)));
  }
  // The threshold, dashed on σ's scale.
  painter.setPen(QPen(kSigmaColour, unit, Qt::DashLine));
  painter.drawLine(QPointF(plot.left(), ySigma(p.request.threshold)),
                   QPointF(plot.right(), ySigma(p.request.threshold)));
  // The two curves; σ is cut at the top of its scale.
  QPainterPath altitude, sigma;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QPointF a(x(rows[i].clockSeconds), yAltitude(rows[i].altitude));
    const QPointF s(x(rows[i].clockSeconds), ySigma(rows[i].budget.pair));
    if (i == 0) {
      altitude.moveTo(a);
      sigma.moveTo(s);
    } else {
      altitude.lineTo(a);
      sigma.lineTo(s);
    }
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kAltitudeColour, unit * 1.6));
  painter.drawPath(altitude);
  painter.setPen(QPen(kSigmaColour, unit * 1.6));
  painter.drawPath(sigma);
  if (now && *now >= first && *now <= last) {
    painter.setPen(QPen(kNowColour, unit * 1.2));
    painter.drawLine(QPointF(x(*now), plot.top()), QPointF(x(*now), plot.bottom()));
    const QString label = Text::tr("now %1").arg(Clock(*now));
    painter.drawText(QRectF(x(*now) + 3, plot.top(), metrics.horizontalAdvance(label) + unit * 4,
                            metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, label);
  }
  painter.setPen(QPen(Qt::black, unit * 0.8));
  painter.drawRect(plot);
  // The legend above the plot.
  double at = plot.left();
  const double legendY = area.top() + metrics.height() * 0.2;
  const auto key = [&](const QColor& colour, const QString& label, bool band) {
    const QRectF mark(at, legendY + metrics.height() * 0.25, metrics.height() * 1.4,
                      metrics.height() * 0.5);
    if (band) {
      painter.fillRect(mark, colour);
    } else {
      painter.setPen(QPen(colour, unit * 1.6));
      painter.drawLine(QPointF(mark.left(), mark.center().y()),
                       QPointF(mark.right(), mark.center().y()));
    }
    at = mark.right() + 4;
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(at, legendY, metrics.horizontalAdvance(label) + unit * 4, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, label);
    at += metrics.horizontalAdvance(label) + metrics.height();
  };
  key(kAltitudeColour, Text::tr("altitude (left)"), false);
  key(kSigmaColour, Text::tr("σ_pair (right)"), false);
  key(kRecommendedColour, Text::tr("recommended"), true);
  painter.restore();
}

QStringList PlanColumnTitles(const BookPlan& p) {
  QStringList titles = {Text::tr("Time"),        Text::tr("Azimuth"), Text::tr("Altitude"),
                        Text::tr("dA/dt (″/s)"), Text::tr("σ_pair"),  Text::tr("Recommended")};
  if (p.orientation) {
    titles << Text::tr("H face left") << Text::tr("H face right") << Text::tr("V face left")
           << Text::tr("V face right");
  }
  return titles;
}

QStringList PlanRowTexts(const BookPlan& p, const PlanRow& row) {
  QStringList cells = {Clock(row.clockSeconds),      DegreesMinutes(row.azimuth),
                       DegreesMinutes(row.altitude), FixedNumberText(row.azimuthRate, 1),
                       Arcseconds(row.budget.pair),  row.recommended ? Text::tr("yes") : QString()};
  if (p.orientation) {
    const CircleReadings r = PredictReadings(*p.orientation, row.azimuth, row.altitude);
    cells << DegreesMinutes(r.horizontalLeft) << DegreesMinutes(r.horizontalRight)
          << DegreesMinutes(r.zenithLeft) << DegreesMinutes(r.zenithRight);
  }
  return cells;
}

void PlanTableModel::setPlan(const BookPlan& plan) {
  beginResetModel();
  plan_ = plan;
  endResetModel();
}

int PlanTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(plan_.plan.rows.size());
}

int PlanTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(PlanColumnTitles(plan_).size());
}

QVariant PlanTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const PlanRow& row = plan_.plan.rows[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return PlanRowTexts(plan_, row).value(index.column());
  if (role == Qt::TextAlignmentRole) {
    return index.column() == 0 || index.column() == 5 ? int(Qt::AlignCenter)
                                                      : int(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::BackgroundRole && row.recommended) return kRecommendedColour;
  return {};
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return PlanColumnTitles(plan_).value(section);
}

// --- The page -----------------------------------------------------------------------------

bool PaintPlanPage(QPagedPaintDevice& device, const FieldBook& book, const BookPlan& p,
                   std::optional<double> now) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const double dpi = device.logicalDpiX();
  const auto mm = [dpi](double v) { return v * dpi / 25.4; };
  const double width = device.width() * 25.4 / dpi;
  const double height = device.height() * 25.4 / dpi;
  const auto text = [&](double x, double y, double w, double h, const QString& s, int flags,
                        double points, bool bold = false) {
    // A text wider than its box is set smaller, down to 4.5 points, then cut.
    painter.setFont(PageFont(points, bold));
    const QRectF r(mm(x), mm(y), mm(w), mm(h));
    while (points > 4.5 && QFontMetricsF(painter.font()).horizontalAdvance(s) > r.width()) {
      points -= 0.25;
      painter.setFont(PageFont(points, bold));
    }
    painter.drawText(r, flags | Qt::TextSingleLine,
                     QFontMetricsF(painter.font()).elidedText(s, Qt::ElideRight, r.width()));
  };
  painter.setPen(Qt::black);
  text(0, 0, width, 9,
       ForPolaris(p) ? Text::tr("Observation plan (Polaris)") : Text::tr("Observation plan"),
       Qt::AlignHCenter | Qt::AlignVCenter, 16, true);
  const Station& s = book.station;
  double y = 11;
  const QString site = QString::fromStdString(s.siteName);
  text(0, y, width, 5,
       Text::tr("%1  %2  latitude %3  longitude %4  height %5 m  UTC%6 h")
           .arg(site.isEmpty() ? Text::tr("(no site name)") : site,
                QString::fromStdString(FormatDate(book.date)),
                QString::fromStdString(TypographicMinus(FormatDmsEntry(s.latitude))),
                QString::fromStdString(TypographicMinus(FormatDmsEntry(s.longitude))),
                QString::fromStdString(FormatEntry(s.height)),
                (s.utcOffsetHours >= 0 ? QStringLiteral("+") : QString()) +
                    QString::fromStdString(FormatEntry(s.utcOffsetHours))),
       Qt::AlignLeft | Qt::AlignVCenter, 9);
  y += 5;
  const PairSigmas& sg = p.request.sigmas;
  text(0, y, width, 4.5,
       (ForPolaris(p)
            ? Text::tr("One face pair from: timing %1 s, pointing %2 on Polaris and %3 on the "
                       "target point, level %4, position %5; the star as seen, standard "
                       "refraction; times after midnight are of the next day")
            : Text::tr("One face pair from: timing %1 s, pointing %2 on the sun and %3 on the "
                       "target point, level %4, position %5; the sun as seen, standard "
                       "refraction"))
           .arg(QString::number(sg.time), Arcseconds(sg.pointing, 0), Arcseconds(sg.reference, 0),
                Arcseconds(sg.level, 0), Arcseconds(sg.latitude)),
       Qt::AlignLeft | Qt::AlignVCenter, 7.5);
  y += 4.5;
  for (const QString& line : SummaryLines(p)) {
    text(0, y, width, 4.8, line, Qt::AlignLeft | Qt::AlignVCenter, 9, true);
    y += 4.8;
  }
  y += 1;
  const double plotHeight = 62;
  PaintPlanPlot(painter, QRectF(mm(0), mm(y), mm(width), mm(plotHeight)), p, now);
  y += plotHeight + 3;
  if (p.orientation) {
    text(0, y, width, 4.5,
         p.fromPointings ? Text::tr("Circle readings from the reduced pointings (to the minute)")
                         : Text::tr("Circle readings from the approximate bearing of the target "
                                    "point (to the minute)"),
         Qt::AlignLeft | Qt::AlignVCenter, 7.5);
    y += 4.5;
  }
  // The table, in two blocks side by side when the rows are many; a long plan shows every
  // second (third...) row, so that the page holds the day.
  const QStringList titles = PlanColumnTitles(p);
  const double footer = 6;
  const double rowHeight = 3.6;
  const int perBlock = std::max(1, static_cast<int>((height - y - footer - rowHeight) / rowHeight));
  const std::vector<PlanRow>& rows = p.plan.rows;
  const int blocks = static_cast<int>(rows.size()) > perBlock ? 2 : 1;
  const std::size_t every =
      std::max<std::size_t>(1, (rows.size() + blocks * perBlock - 1) / (blocks * perBlock));
  std::vector<const PlanRow*> shown;
  for (std::size_t i = 0; i < rows.size(); i += every) shown.push_back(&rows[i]);
  const double gap = 4;
  const double blockWidth = (width - gap * (blocks - 1)) / blocks;
  const double columnWidth = blockWidth / titles.size();
  const double points = blocks == 2 && titles.size() > 6 ? 6 : 7;
  for (int b = 0; b < blocks; ++b) {
    const double left = b * (blockWidth + gap);
    double rowY = y;
    painter.setPen(QPen(Qt::black, mm(0.25)));
    for (int c = 0; c < titles.size(); ++c) {
      text(left + c * columnWidth, rowY, columnWidth, rowHeight, titles[c], Qt::AlignCenter, points,
           true);
    }
    rowY += rowHeight;
    painter.drawLine(QPointF(mm(left), mm(rowY)), QPointF(mm(left + blockWidth), mm(rowY)));
    const std::size_t begin = static_cast<std::size_t>(b) * static_cast<std::size_t>(perBlock);
    for (std::size_t i = begin; i < shown.size() && i < begin + perBlock; ++i) {
      if (shown[i]->recommended) {
        painter.fillRect(QRectF(mm(left), mm(rowY), mm(blockWidth), mm(rowHeight)),
                         kRecommendedColour);
      }
      const QStringList cells = PlanRowTexts(p, *shown[i]);
      painter.setPen(Qt::black);
      for (int c = 0; c < cells.size(); ++c) {
        text(left + c * columnWidth, rowY, columnWidth - 0.5, rowHeight, cells[c],
             c == 0 || c == 5 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter, points);
      }
      rowY += rowHeight;
    }
  }
  painter.setPen(Qt::black);
  text(0, height - 4.5, width, 4.5,
       Text::tr("azimira-fieldbook %1, printed %2")
               .arg(QString::fromLatin1(kProgramVersion),
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
           (every > 1 ? Text::tr("; every %1th row shown").arg(every) : QString()),
       Qt::AlignLeft | Qt::AlignVCenter, 7);
  painter.end();
  return true;
}

QString WritePlanPdf(const QString& path, const FieldBook& book, const BookPlan& plan,
                     std::optional<double> now) {
  return WriteA4Pdf(
      path, Text::tr("Observation plan"),
      [&](QPagedPaintDevice& writer) { return PaintPlanPage(writer, book, plan, now); },
      Text::tr("The observation plan could not be drawn."));
}

// --- The view -----------------------------------------------------------------------------

namespace {

class PlanPlot : public QWidget {
 public:
  PlanPlot(const PlanView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setMinimumHeight(220);
  }
  std::optional<double> now;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintPlanPlot(painter, QRectF(rect()), view_->plan(), now);
  }

 private:
  const PlanView* view_;
};

}  // namespace

PlanView::PlanView(BookModel* model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      clock_([] { return QDateTime::currentDateTime(); }) {
  setObjectName(QStringLiteral("planView"));
  setWindowTitle(tr("Observation plan - azimira-fieldbook"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("planSummary"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary_);
  plot_ = new PlanPlot(this, this);
  plot_->setObjectName(QStringLiteral("planPlot"));
  layout->addWidget(plot_, 2);
  auto* form = new QFormLayout;
  bearingEdit_ = new QLineEdit(this);
  bearingEdit_->setObjectName(QStringLiteral("approximateBearing"));
  bearingEdit_->setToolTip(
      tr("d m s or decimal degrees, clockwise from true north; used until "
         "the book holds a reduced pointing"));
  form->addRow(tr("Approximate bearing of the target point"), bearingEdit_);
  target_ = new QComboBox(this);
  target_->setObjectName(QStringLiteral("planTarget"));
  target_->addItem(tr("Sun (the day)"), static_cast<int>(PlanTarget::kSun));
  target_->addItem(tr("Polaris (the night from the date's evening)"),
                   static_cast<int>(PlanTarget::kPolaris));
  target_->setCurrentIndex(PlanTargetOf(model_->book()) == PlanTarget::kPolaris ? 1 : 0);
  form->addRow(tr("Target"), target_);
  step_ = new QComboBox(this);
  step_->setObjectName(QStringLiteral("planStep"));
  for (int minutes : {5, 10, 15, 20, 30}) step_->addItem(tr("%1 min").arg(minutes), minutes);
  step_->setCurrentIndex(1);
  form->addRow(tr("Step"), step_);
  layout->addLayout(form);
  tableModel_ = new PlanTableModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("planTable"));
  table_->setModel(tableModel_);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  layout->addWidget(table_, 3);
  connect(bearingEdit_, &QLineEdit::editingFinished, this, &PlanView::readBearing);
  connect(step_, &QComboBox::currentIndexChanged, this, &PlanView::refresh);
  connect(target_, &QComboBox::currentIndexChanged, this, &PlanView::refresh);
  // A new or opened book is planned for what it was observed on.
  connect(model_, &QAbstractItemModel::modelReset, this,
          [this] { setTarget(PlanTargetOf(model_->book())); });
  connect(model_, &BookModel::recomputed, this, &PlanView::refresh);
  resize(760, 720);
  refresh();
}

PlanTarget PlanView::target() const {
  return static_cast<PlanTarget>(target_->currentData().toInt());
}

void PlanView::setTarget(PlanTarget target) {
  target_->setCurrentIndex(target == PlanTarget::kPolaris ? 1 : 0);
}

void PlanView::setClock(std::function<QDateTime()> clock) {
  clock_ = std::move(clock);
  refresh();
}

void PlanView::readBearing() {
  const QString typed = bearingEdit_->text().trimmed();
  if (typed.isEmpty()) {
    bearing_.reset();
  } else if (const auto v = ParseAngle(NarrowEntry(typed.toStdString()))) {
    bearing_ = *v;
  } else {
    summary_->setText(tr("\"%1\" cannot be read as a bearing.").arg(typed));
    return;
  }
  refresh();
}

void PlanView::refresh() {
  plan_ = MakeBookPlan(model_->book(), model_->reduction(), bearing_,
                       step_->currentData().toInt() * 60.0, target());
  static_cast<PlanPlot*>(plot_)->now = PresentTimeOnBook(model_->book(), clock_(), target());
  tableModel_->setPlan(plan_);
  QStringList lines = SummaryLines(plan_);
  if (!plan_.orientation) {
    lines << tr(
        "Type an approximate bearing of the target point, or reduce a pointing, for the "
        "circle readings.");
  }
  summary_->setText(lines.join(QLatin1Char('\n')));
  plot_->update();
}

}  // namespace azimira::fieldbook
