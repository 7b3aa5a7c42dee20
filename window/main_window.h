// SPDX-License-Identifier: MIT
// The program's single window, Form1: the entry fields, the date and time pickers, the four
// reading panels, the compass card and the four buttons. The window only moves texts between
// its controls and the calculation core.
#pragma once

#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calculation_core.h"
#include "compass.h"
#include "window_services.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace azimira {

// The window's caption. It is the program's name as users know it, fixed apart from the
// program's version (azimira_version.h).
inline constexpr char kWindowCaption[] = "Azimira v0.6";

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

class DatePicker : public QDateEdit {
  Q_OBJECT
 public:
  explicit DatePicker(QWidget* parent);
  PickerInput* Input() const { return input_; }

 private:
  PickerInput* input_;
};

class TimePicker : public QTimeEdit {
  Q_OBJECT
 public:
  explicit TimePicker(QWidget* parent);
  PickerInput* Input() const { return input_; }

 private:
  PickerInput* input_;
};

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

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // services: the desktop the window talks to; null means the real desktop. Not owned.
  explicit TForm1(WindowServices* services = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // The reset: window size by system version, today and 12:00:00 in the pickers, fields and
  // panels emptied, the box unticked, the bare card drawn, the ΔT table reloaded.
  void FormCreate();
  void Button2Click();    // Calculate
  void Button3Click();    // Help
  void Button4Click();    // Copy the report
  void CheckBox1Click();  // the declination box changed state
  void Image1DblClick();  // copy the card

  // Paints the card, bare or with needles, and shows it.
  void DrawCompass(std::optional<CompassNeedles> needles = std::nullopt);

  const QImage& CompassCard() const { return Image1->Card(); }
  const CoreState& State() const { return state_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildControls();
  void SetOuterSize(WindowOuterSize size);
  // Copies the controls' current contents into the core state (the memo is left alone).
  void ReadControls();
  void WriteControls();
  // Runs a handler body; any failure is shown in the error box and goes no further.
  template <typename Body>
  void Guarded(Body&& body);
  void ShowError(const QString& message);

  std::unique_ptr<WindowServices> ownedServices_;
  WindowServices* services_;
  CoreState state_;
  std::optional<WindowOuterSize> pendingOuterSize_;
  std::optional<WindowOuterSize> unframedOuterSize_;  // applied before a frame was known

  CompassView* Image1 = nullptr;
  std::array<QLabel*, 11> labels_{};
  std::array<QPushButton*, 4> buttons_{};
  std::array<QLabel*, 4> panels_{};
  std::array<EntryField*, 9> edits_{};
  QCheckBox* CheckBox1 = nullptr;
  DatePicker* DateTimePicker1 = nullptr;
  TimePicker* DateTimePicker2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace azimira
