// SPDX-License-Identifier: MIT
// The main window's own controls: the compass card, the captions with blank-spaced unit
// marks, the coloured shapes, the date and time pickers and the entry fields.
#pragma once

#include <QColor>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QWidget>
#include <optional>

#include "compass.h"

namespace azimira {

// The compass card control, Image1: shows the card's 200 x 200 bitmap pixel for pixel, with a
// hand cursor, and reports double clicks. On a screen with more device pixels per pixel it
// shows the same card drawn at the screen's resolution instead of an enlarged bitmap.
class CompassView : public QWidget {
  Q_OBJECT
 public:
  explicit CompassView(QWidget* parent);
  const QImage& Card() const { return card_; }
  QImage& Card() { return card_; }
  // The needles the card now shows (none for the bare card), for drawing it at other ratios.
  void SetNeedles(std::optional<CompassNeedles> needles);
  // The picture shown on a screen of this device pixel ratio.
  QImage CardAt(double ratio) const;

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage card_;
  std::optional<CompassNeedles> needles_;
  mutable QImage deviceCard_;  // the last picture drawn for a ratio other than 1
};

// A caption that places unit marks after the entry fields with runs of blanks. The layout
// was made with blanks 4 pixels wide, so each blank takes exactly that, whatever the face.
class BlankSpacedCaption : public QLabel {
  Q_OBJECT
 public:
  static constexpr qreal kBlankWidth = 4;
  using QLabel::QLabel;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A filled rectangle with a one-pixel outline (Shape1, Shape2).
class ShapeBox : public QWidget {
  Q_OBJECT
 public:
  ShapeBox(QWidget* parent, QColor fill, QColor outline);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor outline_;
};

// Date and time pickers whose Tab key leaves the control, as a picker's does, instead of
// walking through its sections (typing still moves from section to section).
bool LeaveOnTab(QWidget* picker, QEvent* event);

// How the two pickers take the mouse and the keys, as a picker control does: a click selects
// the whole section (year, month, day; hour, minute, second) under the pointer, so typed
// digits replace it and move on to the next section; the wheel turns a value only while the
// picker has the focus; Tab leaves the control; Enter takes what was typed and is reported.
class PickerInput : public QObject {
  Q_OBJECT
 public:
  // picker: the date or time picker; text: its text field. Installs itself on both.
  PickerInput(QDateTimeEdit* picker, QLineEdit* text);

 signals:
  void enterPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectSectionAt(QPoint position);

  QDateTimeEdit* picker_;
  QLineEdit* text_;
};

// Fits a picker's text as the designed picker's and gives it the system picker's mouse and
// keys (PickerInput), which it returns. text is the picker's text field.
PickerInput* EquipPicker(QDateTimeEdit* picker, QLineEdit* text);

// A date picker (Edit = QDateEdit) or a time picker (Edit = QTimeEdit), equipped as above.
template <typename Edit>
class Picker : public Edit {
 public:
  explicit Picker(QWidget* parent) : Edit(parent), input_(EquipPicker(this, this->lineEdit())) {}
  PickerInput* Input() const { return input_; }

 private:
  PickerInput* input_;
};
using DatePicker = Picker<QDateEdit>;
using TimePicker = Picker<QTimeEdit>;

// An entry field (Edit1 to Edit9) with the narrow inner margins of the system's edit control,
// so that five characters fit the narrow fields. When it is not being edited it shows the
// start of its text, and a text too long for it is shown whole as the field's tooltip.
class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EntryField(QWidget* parent);
  // Whether the whole text fits the field's text area.
  bool TextFits() const;
  // Replaces the text as the program does (not the user's typing).
  void SetText(const QString& text);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TextChanged();
};

}  // namespace azimira
