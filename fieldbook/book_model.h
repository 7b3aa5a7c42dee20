// SPDX-License-Identifier: MIT
// The open field book as a table of pointings: the book, its reduction recomputed after every
// change, and the undo stack every edit goes through.
#pragma once

#include <QAbstractTableModel>
#include <QUndoStack>

#include "book.h"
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
    kTrueTimeColumn,
    kAzimuthColumn,
    kAltitudeColumn,
    kLimbColumn,
    kAngleColumn,
    kBearingColumn,
    kDeviationColumn,
    kPairColumn,
    kExcludedColumn,  // checked when excluded; the text is the reason
    kColumnCount
  };

  explicit BookModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Reads the typed text of an entry column; false (and no change) when it cannot be read.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const FieldBook& book() const { return book_; }
  const Reduction& reduction() const { return reduction_; }
  BookHeader header() const;
  QUndoStack* undoStack() { return &undo_; }

  // Edits, each one undoable step. Rows outside the table are ignored.
  void setHeader(const BookHeader& header);
  void setPointing(int row, const Pointing& pointing);
  void insertPointing(int row, const Pointing& pointing);
  void removePointing(int row);
  void movePointing(int from, int to);
  void setExcluded(int row, bool excluded, const QString& reason);

  // A new or opened book: replaces everything and forgets the undo history.
  void resetBook(const FieldBook& book);
  // Reduces the book again, as after another Earth orientation table; no edit.
  void reduceAgain() { recompute(); }

  // The pointing a new row starts from after `row`: the same time and target, the other face.
  Pointing nextPointing(int row) const;

  // What the table shows for a face and a target, and what it reads back.
  static QString faceText(Face face);
  static QString targetText(Target target);
  // A message of the reduction (English in the book library) in the catalogue's language; a
  // message without a translation stays as it is.
  static QString reductionErrorText(const std::string& error);

  // Used by the undo commands only.
  void applyHeader(const BookHeader& header);
  void applyPointing(int row, const Pointing& pointing);
  void applyInsert(int row, const Pointing& pointing);
  void applyRemove(int row);
  void applyMove(int from, int to);

 signals:
  // After every change and recomputation.
  void recomputed();
  void headerChanged();
  // A typed entry that could not be read, and so changed nothing.
  void entryRefused(int row, int column, const QString& text);

 private:
  void recompute();
  bool readEntry(int column, const QString& text, Pointing& pointing) const;

  FieldBook book_;
  Reduction reduction_;
  QUndoStack undo_;
};

}  // namespace azimira::fieldbook
