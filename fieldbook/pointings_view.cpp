// SPDX-License-Identifier: MIT
#include "pointings_view.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "book_model.h"

namespace azimira::fieldbook {

void EntryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line == nullptr) {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  refused_ = !model->setData(index, line->text(), Qt::EditRole);
}

bool EntryDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(object);
  if (editor == nullptr || event->type() != QEvent::KeyPress) {
    return QStyledItemDelegate::eventFilter(object, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool back = key->key() == Qt::Key_Backtab ||
                    (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
  const bool on =
      key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if ((!back && !on) || key->modifiers() & Qt::ControlModifier) {
    return QStyledItemDelegate::eventFilter(object, event);
  }
  refused_ = false;
  emit commitData(editor);
  if (refused_) {
    // Kept for correction: the text stays, marked, and the editor open.
    editor->setStyleSheet(QStringLiteral("QLineEdit { background: #ffb0b0; }"));
    editor->selectAll();
    return true;
  }
  emit closeEditor(editor, back ? EditPreviousItem : EditNextItem);
  return true;
}

PointingsView::PointingsView(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new EntryDelegate(this));
}

QModelIndex PointingsView::nextEntry(const QModelIndex& index, bool forward) const {
  if (!index.isValid() || model() == nullptr) return index;
  int row = index.row();
  int column = index.column();
  const int last = BookModel::kTiltColumn;
  if (forward) {
    if (column >= last) {
      if (row + 1 >= model()->rowCount()) return index;
      ++row;
      column = 0;
    } else {
      ++column;
    }
  } else {
    if (column == 0) {
      if (row == 0) return index;
      --row;
      column = last;
    } else {
      column = std::min(column - 1, last);
    }
  }
  return model()->index(row, column);
}

QModelIndex PointingsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext) return nextEntry(currentIndex(), true);
  if (action == MovePrevious) return nextEntry(currentIndex(), false);
  return QTableView::moveCursor(action, modifiers);
}

void PointingsView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState) {
    // Enter on an entry cell opens it; on a computed one it goes on to the next entry.
    const QModelIndex current = currentIndex();
    if (current.isValid() && BookModel::isEntryColumn(current.column())) {
      edit(current);
    } else if (current.isValid()) {
      QModelIndex next = current;
      if (current.column() > BookModel::kTiltColumn && current.row() + 1 < model()->rowCount()) {
        next = model()->index(current.row() + 1, BookModel::kClockColumn);
      }
      setCurrentIndex(next);
    }
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace azimira::fieldbook
