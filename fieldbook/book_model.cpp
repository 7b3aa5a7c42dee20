// SPDX-License-Identifier: MIT
#include "book_model.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QUndoCommand>
#include <cmath>

#include "angle_range.h"
#include "book_texts.h"

namespace azimira::fieldbook {

namespace {

QString Dms(double degrees, int decimals = 2) {
  // Readings to two places of seconds, the second one only when it is not zero.
  QString text = DmsText(degrees, decimals);
  if (decimals < 2) return text;
  if (text.endsWith(QStringLiteral("0″"))) text.remove(text.size() - 2, 1);
  return text;
}

QString Typed(const TypedValue& entry) {
  return QString::fromStdString(entry.typed);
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

// An edit of many pointings at once, or of the station with the pointings it changes.
class BookCommand : public QUndoCommand {
 public:
  BookCommand(BookModel* model, FieldBook before, FieldBook after, QString text)
      : model_(model), before_(std::move(before)), after_(std::move(after)) {
    setText(text);
  }
  void redo() override { model_->applyBook(after_); }
  void undo() override { model_->applyBook(before_); }

 private:
  BookModel* model_;
  FieldBook before_, after_;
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
    case Target::Polaris:
      return tr("Polaris");
  }
  return {};
}

QString BookModel::editText(const Pointing& p, int column) const {
  switch (column) {
    case kClockColumn:
      return Typed(p.clock);
    case kFaceColumn:
      return faceText(p.face);
    case kTargetColumn:
      return targetText(p.target);
    case kReferenceColumn:
      // A proposal is offered for typing: Enter takes it as read.
      if (p.reference.typed.empty() && p.proposedReference) return Dms(*p.proposedReference, 2);
      return Typed(p.reference);
    case kSunColumn:
      return Typed(p.sun);
    case kTiltColumn:
      return Typed(p.tilt);
    case kExcludedColumn:
      return QString::fromStdString(p.reason);
    default:
      return {};
  }
}

QVariant BookModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Pointing& p = book_.pointings[static_cast<size_t>(index.row())];
  const PointingReduction& r = reduction_.pointings[static_cast<size_t>(index.row())];
  const int column = index.column();
  const TypedValue* entry = column == kClockColumn       ? &p.clock
                            : column == kReferenceColumn ? &p.reference
                            : column == kSunColumn       ? &p.sun
                            : column == kTiltColumn      ? &p.tilt
                                                         : nullptr;
  const bool proposal =
      column == kReferenceColumn && p.reference.typed.empty() && p.proposedReference.has_value();
  if (role == Qt::CheckStateRole && column == kExcludedColumn) {
    return p.excluded ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::BackgroundRole) {
    if (entry && IsUnreadable(*entry)) return QBrush(QColor(0xff, 0xa0, 0xa0));
    if (p.excluded) return QBrush(QColor(0xe4, 0xe4, 0xe4));
    if (r.status == PointingStatus::Draft) return QBrush(QColor(0xf4, 0xf4, 0xfa));
    if (!r.computed) return QBrush(QColor(0xff, 0xe0, 0xb0));
    if (r.outsideTolerance) return QBrush(QColor(0xff, 0xc8, 0xc8));
    return {};
  }
  if (role == Qt::ForegroundRole) {
    if (proposal) return QBrush(QColor(0x80, 0x80, 0x90));
    if (p.excluded) return QBrush(QColor(0x70, 0x70, 0x70));
    return {};
  }
  if (role == Qt::FontRole && proposal) {
    QFont font;
    font.setItalic(true);
    return font;
  }
  if (role == Qt::ToolTipRole) {
    if (proposal) {
      return tr(
          "Proposed: the other face's reading + 180°. Type the reading, or Enter to take "
          "this one.");
    }
    if (entry && !entry->typed.empty()) {
      const QString typed = tr("Typed: %1").arg(Typed(*entry));
      if (!IsUnreadable(*entry)) return typed;
      return typed + QLatin1Char('\n') + PointingProblemText(book_, p, r);
    }
    if (!r.computed) return PointingProblemText(book_, p, r);
    if (!p.excluded && r.outsideTolerance) {
      return tr("%1 from the median: outside the tolerance of %2″")
          .arg(SignedSecondsText(r.medianDeviationSeconds), EntryText(book_.toleranceSeconds));
    }
    if (r.daylight) {
      return tr("The sun stood at %1, above −6°: Polaris was hard to see. Computed all the same.")
          .arg(Dms(r.sunAltitude, 0));
    }
    return {};
  }
  if (role == Qt::TextAlignmentRole) {
    return column == kExcludedColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::EditRole) return editText(p, column);
  if (role != Qt::DisplayRole) return {};
  if (entry) {
    // An unreadable entry is shown as typed, for correction; a read one as it was read.
    if (IsUnreadable(*entry)) return Typed(*entry);
    if (proposal) return Dms(*p.proposedReference);
    if (!entry->value) return QString();
    if (column == kClockColumn) return QString::fromStdString(FormatClockTime(*entry->value, 2));
    if (column == kTiltColumn) return SignedSecondsText(*entry->value);
    return Dms(*entry->value);
  }
  switch (column) {
    case kFaceColumn:
      return faceText(p.face);
    case kTargetColumn:
      return targetText(p.target);
    case kExcludedColumn:
      return QString::fromStdString(p.reason);
    default:
      break;
  }
  if (r.status == PointingStatus::Draft || r.status == PointingStatus::Unreadable) return {};
  if (column == kTrueTimeColumn) {
    // The time of day, with its month and day in a book that runs past midnight, and with its
    // whole date when the clock correction moves it off the book's date.
    const DatedTime t = FormatDatedTime(book_.date, r.trueSeconds, 2);
    if (reduction_.intoNextDay)
      return QString::fromStdString(FormatDate(t.date).substr(5) + " " + t.time);
    if (t.date == book_.date) return QString::fromStdString(t.time);
    return QString::fromStdString(FormatDate(t.date) + " " + t.time);
  }
  if (!r.computed) return column == kAzimuthColumn ? tr("error") : QString();
  switch (column) {
    case kAzimuthColumn:
      return Dms(r.targetAzimuth, 1);
    case kAltitudeColumn:
      return Dms(r.targetAltitude, 1);
    case kLimbColumn:
      if (p.target != Target::LeftLimb && p.target != Target::RightLimb) return QString();
      return (r.limbCorrection >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
             Dms(std::abs(r.limbCorrection), 1);
    case kTiltCorrectionColumn:
      if (!p.tilt.value) return QString();
      return SignedSecondsText(r.tiltCorrection * 3600);
    case kAngleColumn:
      return Dms(r.angle, 1);
    case kBearingColumn:
      return Dms(r.bearing, 1);
    case kDeviationColumn:
      if (p.excluded) return {};
      return SignedSecondsText(r.deviationSeconds) +
             (r.outsideTolerance ? QStringLiteral(" ✕") : QString());
    case kPairColumn:
      return r.pair >= 0 ? QString::number(r.pair + 1) : QString();
    default:
      return {};
  }
}

QVariant BookModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole &&
      (section == kReferenceColumn || section == kSunColumn)) {
    return tr("Readings as %1; the convention is a station setting.")
        .arg(ConventionText(book_.station.readings));
  }
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const QString convention =
      book_.station.readings == ReadingConvention::DddMmSs ? tr("ddd.mmss") : tr("d m s / deg");
  const BookBodies bodies = BodiesOf(book_);
  switch (section) {
    case kClockColumn:
      return tr("Clock time");
    case kFaceColumn:
      return tr("Face");
    case kTargetColumn:
      return tr("Target");
    case kReferenceColumn:
      return tr("Target reading\n(%1)").arg(convention);
    case kSunColumn:
      if (bodies == BookBodies::Polaris) return tr("Polaris reading\n(%1)").arg(convention);
      if (bodies == BookBodies::Both) return tr("Sun or star reading\n(%1)").arg(convention);
      return tr("Sun reading\n(%1)").arg(convention);
    case kTiltColumn:
      return tr("Tilt (″)");
    case kExcludedColumn:
      return tr("Excluded (reason)");
    case kTrueTimeColumn:
      return tr("True time");
    case kAzimuthColumn:
      if (bodies == BookBodies::Polaris) return tr("Polaris azimuth");
      if (bodies == BookBodies::Both) return tr("Azimuth");
      return tr("Sun azimuth");
    case kAltitudeColumn:
      return tr("Altitude");
    case kLimbColumn:
      return tr("Limb corr.");
    case kTiltCorrectionColumn:
      return tr("Tilt corr.");
    case kAngleColumn:
      if (bodies == BookBodies::Polaris) return tr("Polaris→target angle");
      if (bodies == BookBodies::Both) return tr("Body→target angle");
      return tr("Sun→target angle");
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

Qt::ItemFlags BookModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (isEntryColumn(index.column()) || index.column() == kExcludedColumn) f |= Qt::ItemIsEditable;
  if (index.column() == kExcludedColumn) f |= Qt::ItemIsUserCheckable;
  return f;
}

bool BookModel::readEntry(int column, const QString& typed, Pointing& p) const {
  // The readings as a Japanese input method types them too; the reason as it is typed.
  const QString text = typed.trimmed();
  const std::string utf8 = text.toStdString();
  const QString key = QString::fromStdString(NarrowEntry(utf8)).toCaseFolded();
  const ReadingConvention convention = book_.station.readings;
  switch (column) {
    case kClockColumn:
      p.clock = ReadClockEntry(utf8);
      return true;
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
      for (Target t : {Target::Centre, Target::LeftLimb, Target::RightLimb, Target::Polaris}) {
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
      } else if (key == QStringLiteral("p") || key == QStringLiteral("polaris") ||
                 key == QStringLiteral("北") || key == QStringLiteral("北極星") ||
                 key == QStringLiteral("星")) {
        p.target = Target::Polaris;
      } else {
        return false;
      }
      return true;
    case kReferenceColumn:
      p.reference = ReadReadingEntry(utf8, convention);
      if (IsRead(p.reference)) p.proposedReference.reset();
      return true;
    case kSunColumn:
      p.sun = ReadReadingEntry(utf8, convention);
      return true;
    case kTiltColumn:
      p.tilt = ReadTiltEntry(utf8);
      return true;
    case kExcludedColumn:
      p.reason = utf8;
      return true;
    default:
      return false;
  }
}

bool BookModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  if (!(flags(index) & Qt::ItemIsEditable)) return false;  // a computed column
  const int row = index.row();
  const Pointing& before = book_.pointings[static_cast<size_t>(row)];
  Pointing after = before;
  if (role == Qt::CheckStateRole && index.column() == kExcludedColumn) {
    if (value.toInt() == Qt::Checked && !before.excluded) {
      emit exclusionAsked(row);
      return false;
    }
    after.excluded = value.toInt() == Qt::Checked;
  } else if (role == Qt::EditRole) {
    // A cell left as it was is no edit; a proposal entered as it is offered is taken as read.
    const bool proposal = index.column() == kReferenceColumn && before.reference.typed.empty() &&
                          before.proposedReference.has_value();
    if (value.toString().trimmed() == editText(before, index.column()) && !proposal) return true;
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
  if (h.station.readings == book_.station.readings) {
    undo_.push(new HeaderCommand(this, header(), h));
    return;
  }
  // The typed readings read again under the new convention.
  FieldBook after = book_;
  after.station = h.station;
  after.date = h.date;
  after.ephemeris = h.ephemeris;
  after.toleranceSeconds = h.toleranceSeconds;
  for (Pointing& p : after.pointings) {
    if (!p.reference.typed.empty())
      p.reference = ReadReadingEntry(p.reference.typed, h.station.readings);
    if (!p.sun.typed.empty()) p.sun = ReadReadingEntry(p.sun.typed, h.station.readings);
  }
  undo_.push(new BookCommand(this, book_, after, tr("Change the reading convention")));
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

int BookModel::excludeMarked(const QString& reason) {
  const std::vector<int> marked = MarkedPointings(reduction_);
  if (marked.empty()) return 0;
  FieldBook after = book_;
  for (int i : marked) {
    after.pointings[static_cast<size_t>(i)].excluded = true;
    after.pointings[static_cast<size_t>(i)].reason = reason.toStdString();
  }
  undo_.push(new BookCommand(
      this, book_, after,
      tr("Exclude %n marked pointing(s)", nullptr, static_cast<int>(marked.size()))));
  return static_cast<int>(marked.size());
}

void BookModel::resetBook(const FieldBook& book) {
  beginResetModel();
  book_ = book;
  reduction_ = Reduce(book_);
  bodies_ = BodiesOf(book_);
  endResetModel();
  undo_.clear();
  emit headerChanged();
  emit recomputed();
}

Pointing BookModel::nextPointing(int row) const {
  Pointing next;
  if (book_.pointings.empty()) return next;
  if (row < 0 || row >= rowCount()) row = rowCount() - 1;
  const Pointing& p = book_.pointings[static_cast<size_t>(row)];
  next.face = p.face == Face::Left ? Face::Right : Face::Left;
  next.target = p.target;
  if (p.reference.value) next.proposedReference = Wrap360(*p.reference.value + 180);
  return next;
}

void BookModel::applyHeader(const BookHeader& h) {
  const bool stationChanged = h.station != book_.station;
  book_.station = h.station;
  book_.date = h.date;
  book_.ephemeris = h.ephemeris;
  book_.toleranceSeconds = h.toleranceSeconds;
  emit headerChanged();
  if (stationChanged) emit stationEdited();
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

void BookModel::applyBook(const FieldBook& book) {
  // The same rows: only values change.
  const bool stationChanged = book.station != book_.station;
  const bool headerChanged =
      BookHeader{book.station, book.date, book.ephemeris, book.toleranceSeconds} != header();
  book_ = book;
  if (headerChanged) emit this->headerChanged();
  if (stationChanged) emit stationEdited();
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  recompute();
}

void BookModel::recompute() {
  reduction_ = Reduce(book_);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  // The titles name the bodies the pointings are on.
  const BookBodies bodies = BodiesOf(book_);
  if (bodies != bodies_) {
    bodies_ = bodies;
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  }
  emit recomputed();
}

}  // namespace azimira::fieldbook
