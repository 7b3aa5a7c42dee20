// SPDX-License-Identifier: MIT
// The program's single window, Form1: the entry fields, the date and time pickers, the four
// reading panels, the compass card and the four buttons. The window only moves texts between
// its controls and the calculation core.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calculation_core.h"
#include "compass.h"
#include "controls.h"
#include "window_services.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace azimira {

// The window's caption. It is the program's name as users know it, fixed apart from the
// program's version (azimira_version.h).
inline constexpr char kWindowCaption[] = "Azimira v0.6";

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
  // The controls, built in their designed order by the functions after this one.
  void BuildControls();
  void BuildCard();
  void BuildCaptionsAndShapes();
  // Caption `index` (Label1 is 0) in a face of `pixels`, its colour unless invalid, at its place.
  void AddCaption(int index, const QString& caption, int pixels, QColor colour, QRect place);
  void BuildButtons();
  void BuildPanels();
  void BuildBoxAndPickers();
  void BuildEntryFields();
  void BuildHiddenLists();
  void OrderTabStops();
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
