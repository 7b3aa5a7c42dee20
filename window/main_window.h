// The program's single window, Form1: the entry fields, the date and time pickers, the four
// reading panels, the compass card and the four buttons. The window only moves texts between
// its controls and the calculation core.
#pragma once

#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QTimeEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calculation_core.h"
#include "compass.h"
#include "window_services.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace azimira {

// The window's caption. It is the program's name as users know it, fixed apart from the
// program's version (azimira_version.h).
inline constexpr char kWindowCaption[] = "Azimira v0.6";

// The compass card control, Image1: shows the card's bitmap pixel for pixel (no smoothing
// when the screen is scaled), with a hand cursor, and reports double clicks.
class CompassView : public QWidget {
  Q_OBJECT
 public:
  explicit CompassView(QWidget* parent);
  const QImage& Card() const { return card_; }
  QImage& Card() { return card_; }

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage card_;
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

class DatePicker : public QDateEdit {
  Q_OBJECT
 public:
  using QDateEdit::QDateEdit;

 protected:
  bool event(QEvent* event) override { return LeaveOnTab(this, event) || QDateEdit::event(event); }
};

class TimePicker : public QTimeEdit {
  Q_OBJECT
 public:
  using QTimeEdit::QTimeEdit;

 protected:
  bool event(QEvent* event) override { return LeaveOnTab(this, event) || QTimeEdit::event(event); }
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

  CompassView* Image1 = nullptr;
  std::array<QLabel*, 11> labels_{};
  std::array<QPushButton*, 4> buttons_{};
  std::array<QLabel*, 4> panels_{};
  std::array<QLineEdit*, 9> edits_{};
  QCheckBox* CheckBox1 = nullptr;
  DatePicker* DateTimePicker1 = nullptr;
  TimePicker* DateTimePicker2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace azimira
