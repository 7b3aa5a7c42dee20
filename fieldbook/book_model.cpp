// SPDX-License-Identifier: MIT
#include "book_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QUndoCommand>
#include <cmath>

namespace azimira::fieldbook {

namespace {

QString Dms(double degrees, int decimals = 2) {
  // Readings to two places of seconds, the second one only when it is not zero.
  QString text = QString::fromStdString(FormatDms(degrees, decimals));
  if (decimals < 2) return text;
  if (text.endsWith(QStringLiteral("0″"))) text.remove(text.size() - 2, 1);
  return text;
}

QString SignedSeconds(double seconds) {
  return (seconds >= 0 ? QStringLiteral("+") : QStringLiteral("−")) +
         QString::number(std::abs(seconds), 'f', 1) + QStringLiteral("″");
}

class HeaderCommand : public QUndoCommand {
 public:
  HeaderCommand(BookModel* model, BookHeader before, BookHeader after)
      : model_(model), before_(std::move(before)), after_(std::move(after)) {
    setText(BookModel::tr("Edit station"));
  }
  void redo() override { model_->applyHeader(after_); }
  void undo() override { model_->applyHeader(before_); }

 private:
  BookModel* model_;
  BookHeader before_, after_;
};

class PointingCommand : public QUndoCommand {
 public:
  PointingCommand(BookModel* model, int row, Pointing before, Pointing after, QString text)
      : model_(model), row_(row), before_(std::move(before)), after_(std::move(after)) {
    setText(text);
  }
  void redo() override { model_->applyPointing(row_, after_); }
  void undo() override { model_->applyPointing(row_, before_); }

 private:
  BookModel* model_;
  int row_;
  Pointing before_, after_;
};

class InsertCommand : public QUndoCommand {
 public:
  InsertCommand(BookModel* model, int row, Pointing pointing, bool remove)
      : model_(model), row_(row), pointing_(std::move(pointing)), remove_(remove) {
    setText(remove ? BookModel::tr("Remove pointing") : BookModel::tr("Add pointing"));
  }
  void redo() override {
    remove_ ? model_->applyRemove(row_) : model_->applyInsert(row_, pointing_);
  }
  void undo() override {
    remove_ ? model_->applyInsert(row_, pointing_) : model_->applyRemove(row_);
  }

 private:
  BookModel* model_;
  int row_;
  Pointing pointing_;
  bool remove_;
};

class MoveCommand : public QUndoCommand {
 public:
  MoveCommand(BookModel* model, int from, int to) : model_(model), from_(from), to_(to) {
    setText(BookModel::tr("Move pointing"));
  }
  void redo() override { model_->applyMove(from_, to_); }
  void undo() override { model_->applyMove(to_, from_); }

 private:
  BookModel* model_;
  int from_, to_;
};

// The messages the reduction gives for a pointing, from the ephemerides and the precise sun,
// for lupdate; reductionErrorText looks them up.
constexpr const char* kReductionErrorContext = "azimira::fieldbook::ReductionError";
[[maybe_unused]] constexpr const char* kReductionErrors[] = {
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "the built-in series takes dates from 1900-03-01 to 2100-02-28 (JST) only"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "the sun is too near the zenith for a limb correction"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "a value of the pointing is not finite"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError", "latitude beyond 90 degrees"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError", "latitude is not -90 to 90 degrees"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError", "height is not -1000 to 10000 metres"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "DUT1 (UT1 - UTC) is not -1 to 1 seconds"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError", "pressure is not 0 to 1200 hPa"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "temperature is not -90 to 70 degrees Celsius"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError", "the date is outside the time scales"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "the clock time is not a valid UTC time"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "second 60 is only valid in a UTC leap second"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::ReductionError",
                      "the sun's place could not be computed for these values"),
};

}  // namespace

BookModel::BookModel(QObject* parent) : QAbstractTableModel(parent) {
  recompute();
}

int BookModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(book_.pointings.size());
}

int BookModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString BookModel::faceText(Face face) {
  return face == Face::Left ? tr("FL") : tr("FR");
}

QString BookModel::targetText(Target target) {
  switch (target) {
    case Target::Centre:
      return tr("Centre");
    case Target::LeftLimb:
      return tr("Left limb");
    case Target::RightLimb:
      return tr("Right limb");
  }
  return {};
}

QVariant BookModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Pointing& p = book_.pointings[static_cast<size_t>(index.row())];
  const PointingReduction& r = reduction_.pointings[static_cast<size_t>(index.row())];
  const int column = index.column();
  if (role == Qt::CheckStateRole && column == kExcludedColumn) {
    return p.excluded ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::BackgroundRole) {
    if (p.excluded) return QBrush(QColor(0xe4, 0xe4, 0xe4));
    if (!r.computed) return QBrush(QColor(0xff, 0xe0, 0xb0));
    if (r.outsideTolerance) return QBrush(QColor(0xff, 0xc8, 0xc8));
    return {};
  }
  if (role == Qt::ForegroundRole && p.excluded) return QBrush(QColor(0x70, 0x70, 0x70));
  if (role == Qt::ToolTipRole) {
    if (!r.computed)
      return tr("The sun could not be computed: %1").arg(reductionErrorText(r.error));
    if (!p.excluded && r.outsideTolerance) {
      return tr("%1″ from the mean: outside the tolerance of %2″")
          .arg(r.deviationSeconds, 0, 'f', 1)
          .arg(book_.toleranceSeconds, 0, 'g', 6);
    }
    return {};
  }
  if (role == Qt::TextAlignmentRole) {
    return column == kExcludedColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  switch (column) {
    case kClockColumn:
      return QString::fromStdString(FormatClockTime(p.clockSeconds, 2));
    case kFaceColumn:
      return faceText(p.face);
    case kTargetColumn:
      return targetText(p.target);
    case kReferenceColumn:
      return Dms(p.referenceReading);
    case kSunColumn:
      return Dms(p.sunReading);
    case kExcludedColumn:
      return QString::fromStdString(p.reason);
    default:
      break;
  }
  if (role == Qt::EditRole) return {};
  if (column == kTrueTimeColumn) {
    // The time of day, with its date when the clock correction moves it off the book's date.
    const DatedTime t = FormatDatedTime(book_.date, r.trueSeconds, 2);
    if (t.date == book_.date) return QString::fromStdString(t.time);
    return QString::fromStdString(FormatDate(t.date) + " " + t.time);
  }
  if (!r.computed) return column == kAzimuthColumn ? tr("error") : QString();
  switch (column) {
    case kAzimuthColumn:
      return Dms(r.sunAzimuth, 1);
    case kAltitudeColumn:
      return Dms(r.sunAltitude, 1);
    case kLimbColumn:
      if (p.target == Target::Centre) return QString();
      return (r.limbCorrection >= 0 ? QStringLiteral("+") : QStringLiteral("−")) +
             Dms(std::abs(r.limbCorrection), 1);
    case kAngleColumn:
      return Dms(r.angle, 1);
    case kBearingColumn:
      return Dms(r.bearing, 1);
    case kDeviationColumn:
      if (p.excluded) return {};
      return SignedSeconds(r.deviationSeconds) +
             (r.outsideTolerance ? QStringLiteral(" ✕") : QString());
    case kPairColumn:
      return r.pair >= 0 ? QString::number(r.pair + 1) : QString();
    default:
      return {};
  }
}

QVariant BookModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case kClockColumn:
      return tr("Clock time");
    case kFaceColumn:
      return tr("Face");
    case kTargetColumn:
      return tr("Target");
    case kReferenceColumn:
      return tr("Reference reading");
    case kSunColumn:
      return tr("Sun reading");
    case kExcludedColumn:
      return tr("Excluded (reason)");
    case kTrueTimeColumn:
      return tr("True time");
    case kAzimuthColumn:
      return tr("Sun azimuth");
    case kAltitudeColumn:
      return tr("Altitude");
    case kLimbColumn:
      return tr("Limb corr.");
    case kAngleColumn:
      return tr("Sun→ref. angle");
    case kBearingColumn:
      return tr("True bearing");
    case kDeviationColumn:
      return tr("From mean");
    case kPairColumn:
      return tr("Pair");
    default:
      return {};
  }
}

QString BookModel::reductionErrorText(const std::string& error) {
  return QCoreApplication::translate(kReductionErrorContext, error.c_str());
}

Qt::ItemFlags BookModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() <= kSunColumn || index.column() == kExcludedColumn) f |= Qt::ItemIsEditable;
  if (index.column() == kExcludedColumn) f |= Qt::ItemIsUserCheckable;
  return f;
}

bool BookModel::readEntry(int column, const QString& typed, Pointing& p) const {
  // The readings as a Japanese input method types them too; the reason as it is typed.
  const QString text = typed.trimmed();
  const std::string utf8 =
      column == kExcludedColumn ? text.toStdString() : NarrowEntry(text.toStdString());
  const QString key = QString::fromStdString(utf8).toCaseFolded();
  switch (column) {
    case kClockColumn: {
      const auto seconds = ParseClockTime(utf8);
      if (!seconds) return false;
      p.clockSeconds = *seconds;
      return true;
    }
    case kFaceColumn:
      if (key == faceText(Face::Left).toCaseFolded() || key == QStringLiteral("正") ||
          key == QStringLiteral("l") || key == QStringLiteral("fl") || key == QStringLiteral("1")) {
        p.face = Face::Left;
        return true;
      }
      if (key == faceText(Face::Right).toCaseFolded() || key == QStringLiteral("反") ||
          key == QStringLiteral("r") || key == QStringLiteral("fr") || key == QStringLiteral("2")) {
        p.face = Face::Right;
        return true;
      }
      return false;
    case kTargetColumn:
      for (Target t : {Target::Centre, Target::LeftLimb, Target::RightLimb}) {
        if (key == targetText(t).toCaseFolded()) {
          p.target = t;
          return true;
        }
      }
      if (key == QStringLiteral("c") || key == QStringLiteral("中") ||
          key == QStringLiteral("中心")) {
        p.target = Target::Centre;
      } else if (key == QStringLiteral("l") || key == QStringLiteral("左") ||
                 key == QStringLiteral("左縁")) {
        p.target = Target::LeftLimb;
      } else if (key == QStringLiteral("r") || key == QStringLiteral("右") ||
                 key == QStringLiteral("右縁")) {
        p.target = Target::RightLimb;
      } else {
        return false;
      }
      return true;
    case kReferenceColumn:
    case kSunColumn: {
      const auto degrees = ParseAngle(utf8);
      if (!degrees || *degrees < 0 || *degrees >= 360) return false;
      (column == kReferenceColumn ? p.referenceReading : p.sunReading) = *degrees;
      return true;
    }
    case kExcludedColumn:
      p.reason = utf8;
      return true;
    default:
      return false;
  }
}

bool BookModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  const int row = index.row();
  const Pointing& before = book_.pointings[static_cast<size_t>(row)];
  Pointing after = before;
  if (role == Qt::CheckStateRole && index.column() == kExcludedColumn) {
    after.excluded = value.toInt() == Qt::Checked;
  } else if (role == Qt::EditRole) {
    // A cell left as it was shown is no edit: its text is a rounding of the value.
    if (value.toString() == data(index, Qt::EditRole).toString()) return true;
    if (!readEntry(index.column(), value.toString(), after)) {
      emit entryRefused(row, index.column(), value.toString());
      return false;
    }
  } else {
    return false;
  }
  setPointing(row, after);
  return true;
}

BookHeader BookModel::header() const {
  return {book_.station, book_.date, book_.ephemeris, book_.toleranceSeconds};
}

void BookModel::setHeader(const BookHeader& h) {
  if (h == header()) return;
  undo_.push(new HeaderCommand(this, header(), h));
}

void BookModel::setPointing(int row, const Pointing& pointing) {
  if (row < 0 || row >= rowCount()) return;
  const Pointing& before = book_.pointings[static_cast<size_t>(row)];
  if (before == pointing) return;
  QString text = tr("Edit pointing %1").arg(row + 1);
  if (before.excluded != pointing.excluded) {
    text = pointing.excluded ? tr("Exclude pointing %1").arg(row + 1)
                             : tr("Accept pointing %1").arg(row + 1);
  }
  undo_.push(new PointingCommand(this, row, before, pointing, text));
}

void BookModel::insertPointing(int row, const Pointing& pointing) {
  if (row < 0 || row > rowCount()) return;
  undo_.push(new InsertCommand(this, row, pointing, false));
}

void BookModel::removePointing(int row) {
  if (row < 0 || row >= rowCount()) return;
  undo_.push(new InsertCommand(this, row, book_.pointings[static_cast<size_t>(row)], true));
}

void BookModel::movePointing(int from, int to) {
  if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to) return;
  undo_.push(new MoveCommand(this, from, to));
}

void BookModel::setExcluded(int row, bool excluded, const QString& reason) {
  if (row < 0 || row >= rowCount()) return;
  Pointing p = book_.pointings[static_cast<size_t>(row)];
  p.excluded = excluded;
  p.reason = reason.toStdString();
  setPointing(row, p);
}

void BookModel::resetBook(const FieldBook& book) {
  beginResetModel();
  book_ = book;
  reduction_ = Reduce(book_);
  endResetModel();
  undo_.clear();
  emit headerChanged();
  emit recomputed();
}

Pointing BookModel::nextPointing(int row) const {
  if (row < 0 || row >= rowCount()) {
    if (book_.pointings.empty()) {
      Pointing p;
      p.clockSeconds = 10 * 3600;
      return p;
    }
    row = rowCount() - 1;
  }
  Pointing p = book_.pointings[static_cast<size_t>(row)];
  p.face = p.face == Face::Left ? Face::Right : Face::Left;
  p.excluded = false;
  p.reason.clear();
  return p;
}

void BookModel::applyHeader(const BookHeader& h) {
  book_.station = h.station;
  book_.date = h.date;
  book_.ephemeris = h.ephemeris;
  book_.toleranceSeconds = h.toleranceSeconds;
  emit headerChanged();
  recompute();
}

void BookModel::applyPointing(int row, const Pointing& pointing) {
  book_.pointings[static_cast<size_t>(row)] = pointing;
  recompute();
}

void BookModel::applyInsert(int row, const Pointing& pointing) {
  beginInsertRows({}, row, row);
  book_.pointings.insert(book_.pointings.begin() + row, pointing);
  reduction_.pointings.insert(reduction_.pointings.begin() + row, PointingReduction());
  endInsertRows();
  recompute();
}

void BookModel::applyRemove(int row) {
  beginRemoveRows({}, row, row);
  book_.pointings.erase(book_.pointings.begin() + row);
  reduction_.pointings.erase(reduction_.pointings.begin() + row);
  endRemoveRows();
  recompute();
}

void BookModel::applyMove(int from, int to) {
  // Qt's destination is the row the moved one lands before.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  const Pointing p = book_.pointings[static_cast<size_t>(from)];
  book_.pointings.erase(book_.pointings.begin() + from);
  book_.pointings.insert(book_.pointings.begin() + to, p);
  const PointingReduction r = reduction_.pointings[static_cast<size_t>(from)];
  reduction_.pointings.erase(reduction_.pointings.begin() + from);
  reduction_.pointings.insert(reduction_.pointings.begin() + to, r);
  endMoveRows();
  recompute();
}

void BookModel::recompute() {
  reduction_ = Reduce(book_);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  emit recomputed();
}

}  // namespace azimira::fieldbook
