// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <exception>

#include "help_page.h"
#include "interface_font.h"
#include "report.h"
#ifdef Q_OS_WIN
#include "platform/window_rect.h"
#endif

namespace azimira {

namespace {

constexpr int kClientWidth = 474;
constexpr int kClientHeight = 255;

// The window's face. On Windows it is the designed face, Tahoma, with the system's Japanese
// interface face for the Japanese text (WindowsJapaneseFaces: Yu Gothic UI, Meiryo UI or MS UI
// Gothic, the first one installed; IPAGothic where none is, under Wine).
// Elsewhere it is a plain sans whose digits are as wide as those of the designed 8-point face,
// with an ideographic face for the Japanese characters.
QFont WindowFont(int pixelHeight) {
  QFont font;
#ifdef Q_OS_WIN
  font.setFamilies(QStringList{QStringLiteral("Tahoma")} + WindowsJapaneseFaces());
#else
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("IPAGothic")});
#endif
  font.setPixelSize(pixelHeight);
  return font;
}

std::string DecimalSeparator() {
  return QLocale::system().decimalPoint().toStdString();
}

// Geometry of a caption: its designed place and at least its designed size, grown to the
// text when the face needs more room so that nothing is cut off.
void PlaceCaption(QLabel* label, int left, int top, int width, int height) {
  const QSize hint = label->sizeHint();
  label->setGeometry(left, top, std::max(width, hint.width()), std::max(height, hint.height()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window

TForm1::TForm1(WindowServices* services, QWidget* parent) : QWidget(parent) {
  if (services == nullptr) {
    ownedServices_ = std::make_unique<DesktopServices>();
    services = ownedServices_.get();
  }
  services_ = services;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kWindowCaption));
  setFont(WindowFont(11));
  resize(kClientWidth, kClientHeight);
  BuildControls();
  FormCreate();
  buttons_[0]->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  // In the designed order of creation, which is the order the controls are stacked in (the
  // captions lie on the shapes) and the start of the focus chain.
  BuildCard();
  BuildCaptionsAndShapes();
  BuildButtons();
  BuildPanels();
  BuildBoxAndPickers();
  BuildEntryFields();
  BuildHiddenLists();
  OrderTabStops();
}

void TForm1::BuildCard() {
  Image1 = new CompassView(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(265, 10, 200, 200);
  connect(Image1, &CompassView::doubleClicked, this, &TForm1::Image1DblClick);
}

void TForm1::AddCaption(int index, const QString& caption, int pixels, QColor colour, QRect place) {
  QLabel* widget = caption.contains(QStringLiteral("  ")) ? new BlankSpacedCaption(caption, this)
                                                          : new QLabel(caption, this);
  widget->setObjectName(QStringLiteral("Label%1").arg(index + 1));
  widget->setTextFormat(Qt::PlainText);
  QFont face = WindowFont(pixels);
#ifndef Q_OS_WIN
  // The unit marks of the designed face were a little wider than the window face's.
  if (caption.contains(QStringLiteral("  ")))
    face.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
#endif
  widget->setFont(face);
  if (colour.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
  }
  PlaceCaption(widget, place.left(), place.top(), place.width(), place.height());
  labels_[index] = widget;
}

void TForm1::BuildCaptionsAndShapes() {
  const QColor plain;
  const QColor blue(0, 0, 255);
  const QColor red(255, 0, 0);
  const QString blanks19(19, QLatin1Char(' '));
  const QString units = QStringLiteral("°") + QString(10, QLatin1Char(' ')) + QStringLiteral("′") +
                        QString(11, QLatin1Char(' ')) + QStringLiteral("″");

  AddCaption(0, QStringLiteral("測定日時"), 11, plain, {18, 10, 48, 13});

  auto* shape1 = new ShapeBox(this, QColor(255, 255, 128), QColor(245, 207, 73));
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setGeometry(6, 33, 250, 56);
  auto* shape2 = new ShapeBox(this, QColor(128, 255, 255), QColor(0, 128, 255));
  shape2->setObjectName(QStringLiteral("Shape2"));
  shape2->setGeometry(6, 132, 250, 80);

  AddCaption(1, QStringLiteral("緯　度") + blanks19 + units, 12, plain, {27, 40, 208, 14});
  AddCaption(2, QStringLiteral("経　度") + blanks19 + units, 12, plain, {27, 65, 208, 14});
  AddCaption(3, QStringLiteral(" ") + units, 12, plain, {131, 98, 104, 14});
  AddCaption(4, QStringLiteral("基準点と真北"), 12, blue, {10, 134, 68, 14});
  AddCaption(5, QStringLiteral("間の角度"), 12, blue, {20, 147, 46, 14});
  AddCaption(6, QStringLiteral("太陽の方位角"), 12, red, {10, 163, 70, 14});
  AddCaption(7, QStringLiteral("基準点と太陽"), 12, plain, {9, 92, 68, 14});
  AddCaption(8, QStringLiteral("間の角度"), 12, plain, {19, 105, 46, 14});
  AddCaption(9, QStringLiteral("（時計回りが＋）"), 11, red, {6, 119, 78, 13});
  AddCaption(10, QStringLiteral("太陽の高度"), 12, plain, {13, 187, 58, 14});
}

void TForm1::BuildButtons() {
  struct ButtonRow {
    const char* caption;
    int left;
  };
  const ButtonRow buttonRows[] = {
      {"クリア", 375}, {"計　算", 420}, {"ヘルプ", 265}, {"コピー", 310}};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(buttonRows[i].caption), this);
    button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    button->setGeometry(buttonRows[i].left, 222, 45, 25);
    button->setAutoDefault(false);
    buttons_[i] = button;
  }
  connect(buttons_[0], &QPushButton::clicked, this, &TForm1::FormCreate);
  connect(buttons_[1], &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(buttons_[2], &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(buttons_[3], &QPushButton::clicked, this, &TForm1::Button4Click);
  // F1, the desktop's key for help, does what ヘルプ does.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TForm1::Button3Click);
}

void TForm1::BuildPanels() {
  const int panelTops[] = {138, 162, 224, 186};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setGeometry(88, panelTops[i], 160, 20);
    panels_[i] = panel;
  }
}

void TForm1::BuildBoxAndPickers() {
  CheckBox1 = new QCheckBox(QStringLiteral("磁気偏角"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(9, 227, 80, 16);
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

  DateTimePicker1 = new DatePicker(this);
  DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
  DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  DateTimePicker1->setCalendarPopup(true);
  // The calendar speaks Japanese, like the rest of the window, whatever the user's locale.
  DateTimePicker1->calendarWidget()->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  // The dates the day count holds for (kFirstValidDate to kLastValidDate).
  DateTimePicker1->setMinimumDate(
      QDate(kFirstValidDate.year, kFirstValidDate.month, kFirstValidDate.day));
  DateTimePicker1->setMaximumDate(
      QDate(kLastValidDate.year, kLastValidDate.month, kLastValidDate.day));
  DateTimePicker1->setGeometry(77, 7, 80, 20);

  DateTimePicker2 = new TimePicker(this);
  DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
  DateTimePicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  DateTimePicker2->setTime(QTime(12, 0, 0));
  DateTimePicker2->setGeometry(165, 7, 70, 20);
}

void TForm1::BuildEntryFields() {
  struct EditRow {
    int left;
    int top;
    int width;
  };
  const EditRow editRows[] = {{96, 38, 36}, {152, 38, 27}, {200, 38, 27},
                              {97, 63, 36}, {152, 63, 27}, {200, 63, 27},
                              {97, 96, 36}, {152, 96, 27}, {201, 96, 27}};
  for (int i = 0; i < 9; ++i) {
    auto* edit = new EntryField(this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    edit->setGeometry(editRows[i].left, editRows[i].top, editRows[i].width, 21);
    // Enter in a field presses 計　算.
    connect(edit, &QLineEdit::returnPressed, buttons_[1], &QPushButton::click);
    edits_[i] = edit;
  }
  connect(DateTimePicker1->Input(), &PickerInput::enterPressed, buttons_[1], &QPushButton::click);
  connect(DateTimePicker2->Input(), &PickerInput::enterPressed, buttons_[1], &QPushButton::click);
}

void TForm1::BuildHiddenLists() {
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(244, 113, 12, 12);
  ListBox1->hide();
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(240, 91, 20, 18);
  Memo1->hide();
}

void TForm1::OrderTabStops() {
  // Tab walks the buttons, the box, the two pickers and then the nine fields.
  QWidget* order[] = {buttons_[0], buttons_[1],     buttons_[2],    buttons_[3],
                      CheckBox1,   DateTimePicker1, DateTimePicker2};
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  for (QLineEdit* edit : edits_) {
    setTabOrder(previous, edit);
    previous = edit;
  }
}

template <typename Body>
void TForm1::Guarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    ShowError(QString::fromUtf8(failure.what()));
  } catch (...) {
    ShowError(QStringLiteral("予期しないエラーが発生しました"));
  }
}

void TForm1::ShowError(const QString& message) {
  try {
    services_->ShowError(this, ErrorBoxTitle(QCoreApplication::applicationFilePath()),
                         ErrorBoxMessage(message));
  } catch (...) {
    // The box itself could not be shown; there is nowhere left to report to.
  }
}

void TForm1::SetOuterSize(WindowOuterSize size) {
  // The frame's thickness is known only once the window is on the screen.
  if (!isVisible()) {
    pendingOuterSize_ = size;
    return;
  }
#ifdef Q_OS_WIN
  // On Windows the size is that of the Win32 window rectangle, which can differ from the
  // toolkit's frame by a few pixels: the client area is sized from the native frame.
  if (const auto client = NativeClientSizeForOuterSize(reinterpret_cast<void*>(winId()), size)) {
    resize(client->width, client->height);
    unframedOuterSize_.reset();
    return;
  }
#endif
  const QSize frame = frameGeometry().size() - geometry().size();
  resize(size.width - frame.width(), size.height - frame.height());
  // A window manager may put its frame round the window only after it is shown; until a
  // frame is seen the size is applied again whenever the window moves (as it does when it
  // is framed).
  if (frame.isEmpty())
    unframedOuterSize_ = size;
  else
    unframedOuterSize_.reset();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (pendingOuterSize_) {
    const WindowOuterSize size = *pendingOuterSize_;
    pendingOuterSize_.reset();
    SetOuterSize(size);
  }
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (unframedOuterSize_ && !(frameGeometry().size() - geometry().size()).isEmpty())
    SetOuterSize(*unframedOuterSize_);
}

void TForm1::ReadControls() {
  for (std::size_t i = 0; i < edits_.size(); ++i) state_.edits[i] = edits_[i]->text().toStdString();
  const QDate date = DateTimePicker1->date();
  state_.date = CalendarDate{date.year(), date.month(), date.day()};
  const QTime time = DateTimePicker2->time();
  state_.time = ClockTime{time.hour(), time.minute(), time.second()};
  state_.declinationBox = CheckBox1->isChecked();
  for (std::size_t i = 0; i < panels_.size(); ++i)
    state_.panels[i] = panels_[i]->text().toStdString();
}

void TForm1::WriteControls() {
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    const QString text = QString::fromStdString(state_.edits[i]);
    if (edits_[i]->text() != text) edits_[i]->SetText(text);
  }
  for (std::size_t i = 0; i < panels_.size(); ++i)
    panels_[i]->setText(QString::fromStdString(state_.panels[i]));
}

void TForm1::DrawCompass(std::optional<CompassNeedles> needles) {
  azimira::DrawCompass(Image1->Card(), needles);
  Image1->SetNeedles(needles);
  Image1->update();
}

void TForm1::FormCreate() {
  Guarded([this] {
    if (const auto size = WindowSizeForVersion(services_->WindowsVersion())) SetOuterSize(*size);
    DateTimePicker1->setDate(QDate::currentDate());
    // Set directly rather than read from a text, so the locale's time format cannot fail it.
    DateTimePicker2->setTime(QTime(12, 0, 0));
    ReadControls();
    ResetEntries(state_);
    WriteControls();
    // Unticking fires CheckBox1Click when the box was ticked.
    CheckBox1->setChecked(state_.declinationBox);
    DrawCompass();
    ListBox1->clear();
    for (const std::string& text : DeltaTTableTexts(DecimalSeparator()))
      ListBox1->addItem(QString::fromStdString(text));
  });
}

void TForm1::Button2Click() {
  Guarded([this] {
    ReadControls();
    // Calculate reports every failure in the outcome; what it wrote before one stays.
    const CalculationOutcome outcome = Calculate(state_, DecimalSeparator());
    WriteControls();
    if (outcome.error) {
      ShowError(QString::fromStdString(*outcome.error));
      // Once the box is acknowledged, the field at fault is ready to be typed over.
      if (outcome.errorField) {
        EntryField* field = edits_[static_cast<std::size_t>(*outcome.errorField)];
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
      }
      return;
    }
    if (outcome.trueNorthNeedle && outcome.azimuthNeedle)
      DrawCompass(CompassNeedles{*outcome.trueNorthNeedle, *outcome.azimuthNeedle});
  });
}

void TForm1::Button3Click() {
  // Without a page the button does nothing and says nothing.
  Guarded([this] { OpenHelpPage(*services_, this); });
}

void TForm1::Button4Click() {
  Guarded([this] {
    ReadControls();
    const std::string report = JoinReport(BuildReport(state_), "\r\n");
    QGuiApplication::clipboard()->setText(QString::fromStdString(report));
  });
}

void TForm1::CheckBox1Click() {
  Guarded([this] {
    if (!CheckBox1->isChecked()) panels_[kDeclinationPanel]->clear();
  });
}

void TForm1::Image1DblClick() {
  Guarded([this] { QGuiApplication::clipboard()->setImage(Image1->Card()); });
}

}  // namespace azimira
