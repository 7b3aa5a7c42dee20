// SPDX-License-Identifier: MIT
// The observation plan (観測計画) of the open book: the altitude of the sun over the day, or of
// Polaris over the night, and one face pair's σ as a plot with the recommended windows shaded
// and the present time marked,
// the table of the rows with the circle readings to set the telescope to, and the same on
// one A4 page. Drawn with QPainter, as the card is.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "book.h"
#include "book_plan.h"
#include "reduction.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPagedPaintDevice;
class QPainter;
class QTableView;

namespace azimira::fieldbook {

class BookModel;

// The plan of a book as shown and printed: the rows, and the circle's orientation when known.
struct BookPlan {
  PlanRequest request;
  ObservationPlan plan;
  std::optional<double> orientation;  // CircleOrientation
  bool fromPointings = false;         // the orientation comes from a reduced pointing
  QString error;                      // why there is no plan (the station cannot be planned)
};

// Plans the book's day for the sun, or for Polaris the night that begins on its date, every
// `stepSeconds`, with the approximate bearing of the target point typed, if any.
BookPlan MakeBookPlan(const FieldBook& book, const Reduction& reduction,
                      std::optional<double> approximateBearing, double stepSeconds = 600,
                      PlanTarget target = PlanTarget::kSun);

// The seconds after midnight of the book's date on its clock at `now`, when `now` falls on
// that date, or for Polaris's night on the next day before noon (a day more); nothing
// otherwise.
std::optional<double> PresentTimeOnBook(const FieldBook& book, const QDateTime& now,
                                        PlanTarget target = PlanTarget::kSun);

// Paints the plot into `area`: altitude (left axis) and σ_pair (right axis) against the
// time of day, the recommended rows shaded, the threshold dashed and `now` marked.
void PaintPlanPlot(QPainter& painter, const QRectF& area, const BookPlan& plan,
                   std::optional<double> now);

// The rows as a table: time, azimuth, altitude, rate, σ_pair, recommended, then with an
// orientation the horizontal circle on face left and right and the zenith angle on both.
class PlanTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setPlan(const BookPlan& plan);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  BookPlan plan_;
};

// The texts of the table's cells, for the view and the page alike.
QStringList PlanRowTexts(const BookPlan& plan, const PlanRow& row);
QStringList PlanColumnTitles(const BookPlan& plan);

// One A4 page titled 観測計画: the station, the uncertainties, the plot and the table.
// Returns false when the device cannot be painted on.
bool PaintPlanPage(QPagedPaintDevice& device, const FieldBook& book, const BookPlan& plan,
                   std::optional<double> now);

// Writes the page as a PDF ("-" is standard output). Returns an empty text or the message.
QString WritePlanPdf(const QString& path, const FieldBook& book, const BookPlan& plan,
                     std::optional<double> now);

// The view: a window of its own beside the book's, following the book as it changes.
class PlanView : public QWidget {
  Q_OBJECT

 public:
  explicit PlanView(BookModel* model, QWidget* parent = nullptr);
  const BookPlan& plan() const { return plan_; }
  // What is planned; a new or opened book sets it (PlanTargetOf).
  PlanTarget target() const;
  void setTarget(PlanTarget target);
  // The moment the present time is taken from; tests set it.
  void setClock(std::function<QDateTime()> clock);
  std::optional<double> approximateBearing() const { return bearing_; }
  void refresh();

 private:
  void readBearing();

  BookModel* model_;
  BookPlan plan_;
  std::optional<double> bearing_;
  std::function<QDateTime()> clock_;
  QWidget* plot_ = nullptr;
  QLabel* summary_ = nullptr;
  QLineEdit* bearingEdit_ = nullptr;
  QComboBox* target_ = nullptr;  // the sun or Polaris; the book's own when it is opened
  QComboBox* step_ = nullptr;
  QTableView* table_ = nullptr;
  PlanTableModel* tableModel_ = nullptr;
};

}  // namespace azimira::fieldbook
