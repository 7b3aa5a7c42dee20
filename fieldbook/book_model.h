// SPDX-License-Identifier: MIT
// The open field book as a table of pointings: the book, its reduction recomputed after every
// change, and the undo stack every edit goes through.
#pragma once

#include <QAbstractTableModel>
#include <QUndoStack>

#include "book.h"
#include "book_texts.h"
#include "entry_text.h"
#include "reduction.h"

namespace azimira::fieldbook {

// The book without its pointings: station, date, ephemeris and tolerance.
struct BookHeader {
  Station station;
  Date date;
  EphemerisChoice ephemeris = EphemerisChoice::Precise;
  double toleranceSeconds = 30;
  bool operator==(const BookHeader&) const = default;
};

class BookModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kClockColumn,
    kFaceColumn,
    kTargetColumn,
    kReferenceColumn,
    kSunColumn,
    kTiltColumn,
    kTrueTimeColumn,
    kAzimuthColumn,
    kAltitudeColumn,
    kLimbColumn,
    kTiltCorrectionColumn,
    kAngleColumn,
    kBearingColumn,
    kDeviationColumn,
    kPairColumn,
    kExcludedColumn,  // checked when excluded; the text is the reason
    kColumnCount
  };
  // The columns typed in, in the order Tab and Enter go through them.
  static bool isEntryColumn(int column) { return column <= kTiltColumn; }

  explicit BookModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Takes the typed text of an entry column. A time, a reading or a tilt is kept as typed,
  // read or not (an unreadable one is marked and leaves the pointing out); a face or a
  // target that is not one of the names changes nothing and returns false. Checking the
  // exclusion box asks for a reason (exclusionAsked) instead of excluding.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const FieldBook& book() const { return book_; }
  const Reduction& reduction() const { return reduction_; }
  BookHeader header() const;
  QUndoStack* undoStack() { return &undo_; }

  // Edits, each one undoable step. Rows outside the table are ignored.
  // A new reading convention reads every typed reading again under it, in the same step.
  void setHeader(const BookHeader& header);
  void setPointing(int row, const Pointing& pointing);
  void insertPointing(int row, const Pointing& pointing);
  void removePointing(int row);
  void movePointing(int from, int to);
  void setExcluded(int row, bool excluded, const QString& reason);
  // Excludes every pointing marked ✕ with the reason; returns how many.
  int excludeMarked(const QString& reason);

  // A new or opened book: replaces everything and forgets the undo history.
  void resetBook(const FieldBook& book);
  // Reduces the book again, as after another Earth orientation table; no edit.
  void reduceAgain() { recompute(); }

  // The row a new pointing starts as after `row` (the last row when none): a draft on the
  // other face with the same target, the target reading proposed 180° on, no time and no sun
  // reading. In an empty book: a draft face left on the centre.
  Pointing nextPointing(int row) const;

  // What the table shows for a face and a target, and what it reads back.
  static QString faceText(Face face);
  static QString targetText(Target target);

  // Used by the undo commands only.
  void applyHeader(const BookHeader& header);
  void applyPointing(int row, const Pointing& pointing);
  void applyInsert(int row, const Pointing& pointing);
  void applyRemove(int row);
  void applyMove(int from, int to);
  void applyBook(const FieldBook& book);

 signals:
  // After every change and recomputation.
  void recomputed();
  void headerChanged();
  // The station changed by an edit, its undo or its redo (not by a new or opened book).
  void stationEdited();
  // A typed face or target that could not be read, and so changed nothing.
  void entryRefused(int row, int column, const QString& text);
  // The exclusion box of the row was checked: a reason is wanted.
  void exclusionAsked(int row);

 private:
  void recompute();
  bool readEntry(int column, const QString& text, Pointing& pointing) const;
  QString editText(const Pointing& pointing, int column) const;

  FieldBook book_;
  Reduction reduction_;
  BookBodies bodies_ = BookBodies::Sun;  // as the column titles name them
  QUndoStack undo_;
};

}  // namespace azimira::fieldbook
