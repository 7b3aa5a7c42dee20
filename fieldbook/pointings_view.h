// SPDX-License-Identifier: MIT
// The table of pointings as it is typed in: Tab and Enter take what was typed and go on to the
// next entry cell (time, face, target, the readings, the tilt, then the next row's time),
// past the computed columns; Shift+Tab goes back. A face or a target that cannot be read keeps
// its editor open with the text, marked, for correction.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace azimira::fieldbook {

class EntryDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  mutable bool refused_ = false;  // the last text given to the model was not taken
};

class PointingsView : public QTableView {
  Q_OBJECT

 public:
  explicit PointingsView(QWidget* parent = nullptr);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The entry cell after (forward) or before `index`, or `index` itself at either end.
  QModelIndex nextEntry(const QModelIndex& index, bool forward) const;
};

}  // namespace azimira::fieldbook
