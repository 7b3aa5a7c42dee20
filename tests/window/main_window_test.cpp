// SPDX-License-Identifier: MIT
// The main window driven through its controls: layout, reset, Calculate, Copy, Help, the
// declination box, the card's double click and the error box.
#include "main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimeEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "application_setup.h"
#include "compass.h"
#include "window_services.h"
#include "worked_cases.h"
#ifdef Q_OS_WIN
#include "platform/window_rect.h"
#endif

namespace azimira {
namespace {

using test_support::WorkedCase;
using test_support::WorkedCaseNamed;
using test_support::WorkedCases;

// Records what the window asks of the desktop instead of showing or opening anything.
class RecordingServices : public WindowServices {
 public:
  struct Error {
    QString title;
    QString message;
  };
  void ShowError(QWidget*, const QString& title, const QString& message) override {
    errors.push_back({title, message});
  }
  bool OpenLocalPage(QWidget*, const QUrl& page) override {
    opened.push_back(page.toLocalFile());
    return desktopOpens;
  }
  void ShowPageViewer(QWidget*, const QUrl& page) override { viewed.push_back(page.toLocalFile()); }
  std::optional<OsVersion> WindowsVersion() override { return version; }
  QString ProgramDirectory() override { return programDirectory; }

  std::vector<Error> errors;
  std::vector<QString> opened;
  std::vector<QString> viewed;
  bool desktopOpens = true;  // false: the desktop has no viewer for the page
  std::optional<OsVersion> version;
  QString programDirectory = QStringLiteral("/nonexistent-program-folder");
};

class Form : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TForm1>(&services); }

  template <typename T>
  T* Control(const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* Edit(int n) { return Control<QLineEdit>(QByteArray("Edit" + QByteArray::number(n))); }
  QLabel* Panel(int n) { return Control<QLabel>(QByteArray("Panel" + QByteArray::number(n))); }
  QString PanelText(int n) { return Panel(n)->text(); }
  QPushButton* Button(int n) {
    return Control<QPushButton>(QByteArray("Button" + QByteArray::number(n)));
  }
  QCheckBox* Box() { return Control<QCheckBox>("CheckBox1"); }
  QDateEdit* DatePickerControl() { return Control<QDateEdit>("DateTimePicker1"); }
  QTimeEdit* TimePickerControl() { return Control<QTimeEdit>("DateTimePicker2"); }

  // Types the nine fields as a user would (an empty text leaves the field empty).
  void TypeFields(const std::array<std::string, 9>& texts) {
    for (int i = 0; i < 9; ++i) {
      QLineEdit* edit = Edit(i + 1);
      edit->clear();
      QTest::keyClicks(edit, QString::fromStdString(texts[i]));
    }
  }
  void SetObservation(QDate date, QTime time, bool box) {
    DatePickerControl()->setDate(date);
    TimePickerControl()->setTime(time);
    if (Box()->isChecked() != box) QTest::mouseClick(Box(), Qt::LeftButton);
  }
  void Click(int button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  void ShowActive() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  RecordingServices services;
  std::unique_ptr<TForm1> form;
};

QString Title() {
  return ErrorBoxTitle(QCoreApplication::applicationFilePath());
}

// --- layout -------------------------------------------------------------------------------------

TEST(ApplicationSetUp, GivesTheProjectsVersionAndKeepsTheCaption) {
  SetUpApplication();
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(AZIMIRA_PROJECT_VERSION));
  // The caption is the program's name as users know it, whatever the version.
  EXPECT_EQ(TForm1(nullptr).windowTitle(), QStringLiteral("Azimira v0.6"));
}

TEST_F(Form, ControlsSitWhereDesignedWithTheirCaptions) {
  EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Azimira v0.6"));
  EXPECT_EQ(form->size(), QSize(474, 255));
  struct Row {
    const char* name;
    QRect geometry;
    const char* caption;  // null: not checked
  };
  const QString units = QStringLiteral("°          ′           ″");
  const Row rows[] = {
      {"Image1", {265, 10, 200, 200}, nullptr},
      {"Shape1", {6, 33, 250, 56}, nullptr},
      {"Shape2", {6, 132, 250, 80}, nullptr},
      {"Button1", {375, 222, 45, 25}, "クリア"},
      {"Button2", {420, 222, 45, 25}, "計　算"},
      {"Button3", {265, 222, 45, 25}, "ヘルプ"},
      {"Button4", {310, 222, 45, 25}, "コピー"},
      {"Panel1", {88, 138, 160, 20}, ""},
      {"Panel2", {88, 162, 160, 20}, ""},
      {"Panel3", {88, 224, 160, 20}, ""},
      {"Panel4", {88, 186, 160, 20}, ""},
      {"CheckBox1", {9, 227, 80, 16}, "磁気偏角"},
      {"DateTimePicker1", {77, 7, 80, 20}, nullptr},
      {"DateTimePicker2", {165, 7, 70, 20}, nullptr},
      {"Edit1", {96, 38, 36, 21}, ""},
      {"Edit2", {152, 38, 27, 21}, ""},
      {"Edit3", {200, 38, 27, 21}, ""},
      {"Edit4", {97, 63, 36, 21}, ""},
      {"Edit5", {152, 63, 27, 21}, ""},
      {"Edit6", {200, 63, 27, 21}, ""},
      {"Edit7", {97, 96, 36, 21}, ""},
      {"Edit8", {152, 96, 27, 21}, ""},
      {"Edit9", {201, 96, 27, 21}, ""},
      {"ListBox1", {244, 113, 12, 12}, nullptr},
      {"Memo1", {240, 91, 20, 18}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* control = Control<QWidget>(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), row.geometry);
    if (!row.caption) continue;
    const QString caption = QString::fromUtf8(row.caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_EQ(button->text(), caption);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_EQ(label->text(), caption);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      EXPECT_EQ(edit->text(), caption);
    }
  }
  // Captions keep their designed place and are never narrower than designed.
  const struct {
    const char* name;
    QRect designed;
    QString caption;
  } labels[] = {
      {"Label1", {18, 10, 48, 13}, QStringLiteral("測定日時")},
      {"Label2", {27, 40, 208, 14}, QStringLiteral("緯　度") + QString(19, u' ') + units},
      {"Label3", {27, 65, 208, 14}, QStringLiteral("経　度") + QString(19, u' ') + units},
      {"Label4", {131, 98, 104, 14}, QStringLiteral(" ") + units},
      {"Label5", {10, 134, 68, 14}, QStringLiteral("基準点と真北")},
      {"Label6", {20, 147, 46, 14}, QStringLiteral("間の角度")},
      {"Label7", {10, 163, 70, 14}, QStringLiteral("太陽の方位角")},
      {"Label8", {9, 92, 68, 14}, QStringLiteral("基準点と太陽")},
      {"Label9", {19, 105, 46, 14}, QStringLiteral("間の角度")},
      {"Label10", {6, 119, 78, 13}, QStringLiteral("（時計回りが＋）")},
      {"Label11", {13, 187, 58, 14}, QStringLiteral("太陽の高度")},
  };
  for (const auto& label : labels) {
    SCOPED_TRACE(label.name);
    QLabel* control = Control<QLabel>(label.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(), label.caption);
    EXPECT_EQ(control->textFormat(), Qt::PlainText);
    EXPECT_EQ(control->pos(), label.designed.topLeft());
    EXPECT_GE(control->width(), label.designed.width());
    EXPECT_GE(control->width(), control->sizeHint().width()) << "caption cut off";
  }
  EXPECT_EQ(Control<QLabel>("Label2")->font().pixelSize(), 12);
  EXPECT_EQ(Control<QLabel>("Label10")->font().pixelSize(), 11);
}

// Every caption is drawn whole in the window's face. What a caption draws over the shapes
// behind it is there unchanged in the whole window (no control covers any of it), the label
// lies inside the window, and a label made wider draws nothing more (its own edge cuts
// nothing). A button's and the box's caption fits the room the style gives it.
TEST_F(Form, CaptionsAreDrawnWhole) {
  ShowActive();
  const QImage whole = form->grab().toImage();
  std::vector<QLabel*> captions;
  for (int n = 1; n <= 11; ++n)
    captions.push_back(Control<QLabel>(QByteArray("Label" + QByteArray::number(n))));
  std::vector<QWidget*> hidden;
  for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool keep = qobject_cast<ShapeBox*>(child) != nullptr ||
                      std::find(captions.begin(), captions.end(), child) != captions.end();
    if (!keep && child->isVisible()) {
      child->hide();
      hidden.push_back(child);
    }
  }
  for (QLabel* caption : captions) caption->hide();
  const QImage shapes = form->grab().toImage();
  const qreal ratio = whole.devicePixelRatio();
  // The pixels of an area that a caption drew over the shapes, its faint edges left out.
  auto differs = [](QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) >= 40;
  };
  auto drawn = [&shapes, &differs, ratio](const QImage& picture, const QRect& area) {
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    std::vector<std::pair<QPoint, QRgb>> found;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x)
        if (picture.valid(x, y) && differs(picture.pixel(x, y), shapes.pixel(x, y)))
          found.emplace_back(QPoint(x, y), picture.pixel(x, y));
    return found;
  };
  for (QLabel* caption : captions) {
    const QString face = QFontInfo(caption->font()).family();
    SCOPED_TRACE(caption->objectName().toStdString() + " in " + face.toStdString());
    const QRect area = caption->geometry();
    EXPECT_TRUE(form->rect().contains(area)) << "inside the window";
    caption->show();
    const auto own = drawn(form->grab().toImage(), area);
    EXPECT_FALSE(own.empty());
    int covered = 0;
    for (const auto& [point, colour] : own)
      if (whole.pixel(point) != colour) ++covered;
    EXPECT_EQ(covered, 0) << "pixels of the caption covered by another control";
    const QRect wider(area.topLeft(), QSize(area.width() + 100, area.height()));
    caption->setGeometry(wider);
    EXPECT_EQ(drawn(form->grab().toImage(), wider).size(), own.size())
        << "caption cut off at the label's edge";
    caption->setGeometry(area);
    caption->hide();
  }
  for (QLabel* caption : captions) caption->show();
  for (QWidget* child : hidden) child->show();

  for (int n = 1; n <= 4; ++n) {
    QPushButton* button = Button(n);
    SCOPED_TRACE(button->text().toStdString());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
        << "in " << QFontInfo(button->font()).family().toStdString();
    EXPECT_LE(button->fontMetrics().height(), room.height());
  }
  QStyleOptionButton option;
  option.initFrom(Box());
  option.text = Box()->text();
  const QRect room = Box()->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, Box());
  EXPECT_LE(Box()->fontMetrics().horizontalAdvance(Box()->text()), room.width());
}

#ifdef Q_OS_WIN
// Fonts on Windows: the window's Latin text in Tahoma, the Japanese characters in a Japanese
// interface face of the window's list (IPAGothic under Wine). Prints the faces found.
TEST_F(Form, OnWindowsLatinTextIsInTahomaAndJapaneseInAJapaneseFace) {
  const QStringList japanese = {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                                QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic")};
  // The faces a text is drawn in, each run's in turn.
  auto faces = [](const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList found;
    for (const QGlyphRun& run : layout.glyphRuns()) found << run.rawFont().familyName();
    return found;
  };
  QStringList japaneseFaces;
  const QList<QWidget*> widgets = {form.get(),
                                   Control<QWidget>("Label1"),
                                   Control<QWidget>("Label2"),
                                   Control<QWidget>("Label10"),
                                   Button(2),
                                   Box()};
  for (QWidget* widget : widgets) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), "Tahoma");
    EXPECT_EQ(faces(QStringLiteral("0123456789 Azimira"), widget->font()).join(u',').toStdString(),
              "Tahoma");
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (text.isEmpty()) text = QStringLiteral("測定日時");
    // The Japanese characters alone (the blanks and unit marks are Tahoma's).
    QString ideographs;
    for (const QChar c : text)
      if (c.unicode() >= 0x3000) ideographs += c;
    const QStringList found = faces(ideographs, widget->font());
    ASSERT_FALSE(found.isEmpty());
    for (const QString& face : found) {
      EXPECT_TRUE(japanese.contains(face)) << face.toStdString();
      if (!japaneseFaces.contains(face)) japaneseFaces << face;
    }
  }
  std::printf("window face: %s; Japanese text in %s\n",
              qPrintable(QFontInfo(form->font()).family()), qPrintable(japaneseFaces.join(", ")));
}
#endif

TEST_F(Form, PanelsShowPlainCentredTextAndHiddenControlsStayHidden) {
  form->show();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Panel(n)->textFormat(), Qt::PlainText);
    EXPECT_EQ(Panel(n)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Panel(n)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Panel(n)->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_FALSE(Control<QListWidget>("ListBox1")->isVisible());
  EXPECT_FALSE(Control<QPlainTextEdit>("Memo1")->isVisible());
  EXPECT_EQ(Control<QWidget>("Image1")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(DatePickerControl()->calendarPopup());
  // Only the dates the day count holds for can be picked.
  EXPECT_EQ(DatePickerControl()->minimumDate(), QDate(1900, 3, 1));
  EXPECT_EQ(DatePickerControl()->maximumDate(), QDate(2100, 2, 28));
  DatePickerControl()->setDate(QDate(2100, 3, 1));
  EXPECT_EQ(DatePickerControl()->date(), QDate(2100, 2, 28));
  EXPECT_EQ(TimePickerControl()->displayFormat(), QStringLiteral("HH:mm:ss"));
}

TEST_F(Form, TabCyclesButtonsBoxPickersAndFieldsStartingAtClear) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), Button(1));
  const std::vector<QString> expected = {
      "Button2", "Button3", "Button4", "CheckBox1", "DateTimePicker1", "DateTimePicker2",
      "Edit1",   "Edit2",   "Edit3",   "Edit4",     "Edit5",           "Edit6",
      "Edit7",   "Edit8",   "Edit9",   "Button1"};
  auto focusedControl = [this]() -> QString {
    QWidget* w = QApplication::focusWidget();
    // A picker's inner text field stands for the picker.
    while (w && w != form.get() && w->parentWidget() != form.get()) w = w->parentWidget();
    return w ? w->objectName() : QString();
  };
  for (const QString& name : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), name);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(focusedControl(), QStringLiteral("Edit9"));
}

// --- reset --------------------------------------------------------------------------------------

TEST_F(Form, ClearUndoesEveryChangeButKeepsTheRememberedDecimalEntries) {
  SetObservation(QDate(2015, 6, 21), QTime(9, 30, 0), true);
  TypeFields({"*35.5", "1", "2", "139", "45", "0", "10", "30", "0"});
  Click(2);
  ASSERT_TRUE(services.errors.empty());
  ASSERT_FALSE(PanelText(3).isEmpty());
  ASSERT_NE(form->CompassCard(), BareCompassCard());

  Click(1);
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(Edit(n)->text().isEmpty()) << "Edit" << n;
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(PanelText(n).isEmpty()) << "Panel" << n;
  EXPECT_FALSE(Box()->isChecked());
  EXPECT_EQ(DatePickerControl()->date(), QDate::currentDate());
  EXPECT_EQ(TimePickerControl()->time(), QTime(12, 0, 0));
  EXPECT_EQ(form->CompassCard(), BareCompassCard());
  EXPECT_EQ(Control<QListWidget>("ListBox1")->count(), 29);
  EXPECT_TRUE(services.errors.empty());

  // The latitude was last read in the "*" form: the report still says so after Clear.
  Click(4);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("緯　度：35.5°\r\n")));
}

TEST_F(Form, ListBoxHoldsTheDeltaTTableOnceAfterEveryReset) {
  Click(1);
  Click(1);
  auto* list = Control<QListWidget>("ListBox1");
  ASSERT_EQ(list->count(), 29);
  bool ok = false;
  list->item(0)->text().toDouble(&ok);
  EXPECT_TRUE(ok);
}

// The outer size the rule acts on: on Windows the Win32 window rectangle, elsewhere the
// toolkit's frame.
QSize OuterSize(QWidget& form) {
#ifdef Q_OS_WIN
  const std::optional<WindowOuterSize> rect =
      NativeWindowOuterSize(reinterpret_cast<void*>(form.winId()));
  if (!rect) return QSize();
  return QSize(rect->width, rect->height);
#else
  return form.frameGeometry().size();
#endif
}

TEST(FormSize, ResetAppliesTheSizeRuleToTheOuterFrame) {
  struct Row {
    const char* name;
    std::optional<OsVersion> version;
    QSize outer;
  };
  const Row rows[] = {{"xp", OsVersion{5, 1}, {481, 289}},
                      {"6.x", OsVersion{6, 1}, {490, 292}},
                      {"5.0", OsVersion{5, 0}, {480, 281}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingServices services;
    services.version = row.version;
    TForm1 form(&services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Under a window manager the frame may come a moment after the window is shown.
    static_cast<void>(QTest::qWaitFor([&] { return OuterSize(form) == row.outer; }, 2000));
    EXPECT_EQ(OuterSize(form), row.outer);
    form.resize(600, 400);
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(OuterSize(form), row.outer) << "Clear undoes the user's resize";
  }
  RecordingServices keeps;
  keeps.version = OsVersion{5, 2};
  TForm1 form(&keeps);
  form.show();
  EXPECT_EQ(form.size(), QSize(474, 255));
}

#ifdef Q_OS_WIN
// The program's own desktop services on the running Windows: the version it reports sizes the
// Win32 window rectangle. AZIMIRA_EXPECTED_WINDOW_SIZE ("WIDTHxHEIGHT") names the size the
// system under test must give (scripts/windows-gui sets Wine to several versions).
TEST(FormSize, RunningWindowsSizesTheWin32Rectangle) {
  const QString expected = qEnvironmentVariable("AZIMIRA_EXPECTED_WINDOW_SIZE");
  if (expected.isEmpty()) GTEST_SKIP() << "no expected size named";
  const QStringList parts = expected.split(QLatin1Char('x'));
  ASSERT_EQ(parts.size(), 2) << expected.toStdString();
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(OuterSize(form), QSize(parts[0].toInt(), parts[1].toInt()));
}
#endif

// --- Calculate ----------------------------------------------------------------------------------

QDate DateOf(const WorkedCase& c) {
  return QDate(c.year, c.month, c.day);
}
QTime TimeOf(const WorkedCase& c) {
  return QTime(c.hour, c.minute, c.second);
}

TEST_F(Form, CalculateFillsThePanelsAndDrawsTheNeedles) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    Click(1);
    SetObservation(DateOf(c), TimeOf(c), c.declinationBox);
    TypeFields(c.edits);
    Click(2);
    EXPECT_TRUE(services.errors.empty());
    EXPECT_EQ(PanelText(1), QString::fromStdString(c.trueNorth));
    EXPECT_EQ(PanelText(2), QString::fromStdString(c.azimuth));
    EXPECT_EQ(PanelText(3), QString::fromStdString(c.declination));
    EXPECT_EQ(PanelText(4), QString::fromStdString(c.altitude));
    for (int n = 1; n <= 9; ++n)
      if (c.edits[n - 1].empty()) {
        EXPECT_EQ(Edit(n)->text(), QStringLiteral("0"));
      }
    EXPECT_NE(form->CompassCard(), BareCompassCard());
  }
}

TEST_F(Form, NeedlesOfTheMorningExampleEndWhereExpected) {
  SetObservation(QDate(2015, 6, 21), QTime(9, 30, 0), false);
  TypeFields({"35", "40", "0", "139", "45", "0", "10", "30", "0"});
  Click(2);
  const QImage& card = form->CompassCard();
  EXPECT_EQ(card.pixel(167, 117) & 0xFFFFFF, 0xFF0000u) << "red needle at A";
  EXPECT_EQ(card.pixel(163, 129) & 0xFFFFFF, 0x0000FFu) << "blue needle at N";
  QImage expected = BareCompassCard();
  DrawCompass(expected, CompassNeedles{114.4642, 103.9642});
  EXPECT_EQ(card, expected);
}

TEST_F(Form, ConversionFailureStopsAfterTheFieldsWereFilled) {
  SetObservation(QDate(2015, 6, 21), QTime(12, 0, 0), true);
  TypeFields({"35", "40", "0", "139", "45", "0", "0", "0", "0"});
  Click(2);
  const QString previousNorth = PanelText(1);
  const QImage previousCard = form->CompassCard();
  ASSERT_FALSE(PanelText(3).isEmpty());

  TypeFields({"35", "abc", "", "139", "", "0", "0", "0", ""});
  Click(2);
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(services.errors[0].title, Title());
  EXPECT_EQ(Title(), QStringLiteral("window_tests"));
  EXPECT_EQ(services.errors[0].message, QStringLiteral("'abc' は浮動小数点数ではありません."));
  EXPECT_TRUE(PanelText(3).isEmpty()) << "emptied before reading";
  EXPECT_EQ(PanelText(1), previousNorth);
  EXPECT_EQ(form->CompassCard(), previousCard);
  EXPECT_EQ(Edit(3)->text(), QStringLiteral("0"));
  EXPECT_EQ(Edit(5)->text(), QStringLiteral("0"));
  EXPECT_EQ(Edit(9)->text(), QStringLiteral("0"));
}

TEST_F(Form, StarAloneFailsNamingTheEmptyText) {
  TypeFields({"*", "", "", "", "", "", "", "", ""});
  Click(2);
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(services.errors[0].message, QStringLiteral("'' は浮動小数点数ではありません."));
  EXPECT_TRUE(PanelText(1).isEmpty());
  EXPECT_EQ(form->CompassCard(), BareCompassCard());
}

TEST_F(Form, MarkupInAMessageReachesTheBoxAsTyped) {
  TypeFields({"<b>x</b>", "", "", "", "", "", "", "", ""});
  Click(2);
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(services.errors[0].message, QStringLiteral("'<b>x</b>' は浮動小数点数ではありません."));
}

// --- pickers, entry fields and the keyboard -----------------------------------------------------

// The point of a picker's text field over the character at `index` of its text.
QPoint OverCharacter(QLineEdit* text, int index) {
  for (int x = 0; x < text->width(); ++x) {
    const QPoint p(x, text->height() / 2);
    if (text->cursorPositionAt(p) == index + 1) return QPoint(x - 2, p.y());
  }
  ADD_FAILURE() << "no place for character " << index << " in " << text->text().toStdString();
  return {};
}

TEST_F(Form, AClickSelectsThePickerSectionAndDigitsFillItAndMoveOn) {
  ShowActive();
  const QDate today = QDate::currentDate();
  struct Row {
    const char* name;
    bool datePicker;
    int character;  // clicked character of the shown text (yyyy/MM/dd or HH:mm:ss)
    const char* typed;
    QDate date;
    QTime time;
  };
  const Row rows[] = {
      {"hour, then the whole time", false, 1, "093000", today, {9, 30, 0}},
      {"first digit of the hour", false, 0, "07", today, {7, 0, 0}},
      {"minute, then on to the second", false, 4, "4512", today, {12, 45, 12}},
      {"second", false, 7, "30", today, {12, 0, 30}},
      {"year, then the whole date", true, 2, "20150621", {2015, 6, 21}, {12, 0, 0}},
      {"month, then the day", true, 6, "0228", {today.year(), 2, 28}, {12, 0, 0}},
      {"day", true, 9, "05", {today.year(), today.month(), 5}, {12, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Click(1);
    QAbstractSpinBox* picker =
        row.datePicker ? static_cast<QAbstractSpinBox*>(DatePickerControl()) : TimePickerControl();
    QLineEdit* text = picker->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton, {}, OverCharacter(text, row.character));
    EXPECT_TRUE(picker->hasFocus());
    QTest::keyClicks(picker, QString::fromLatin1(row.typed));
    EXPECT_EQ(DatePickerControl()->date(), row.date);
    EXPECT_EQ(TimePickerControl()->time(), row.time);
  }
}

TEST_F(Form, TheWheelTurnsAPickerOnlyWhenItHasTheFocus) {
  ShowActive();
  for (QAbstractSpinBox* picker : {static_cast<QAbstractSpinBox*>(DatePickerControl()),
                                   static_cast<QAbstractSpinBox*>(TimePickerControl())}) {
    SCOPED_TRACE(picker->objectName().toStdString());
    // A wheel over the picker does not give it the focus, as the mouse wheel would otherwise.
    EXPECT_EQ(picker->focusPolicy(), Qt::StrongFocus);
  }
  QTimeEdit* picker = TimePickerControl();
  QLineEdit* text = picker->findChild<QLineEdit*>();
  // The text field passes the wheel on to the picker, where it arrives as sent here.
  auto wheelUp = [picker, text] {
    const QPointF at = text->mapTo(picker, QPointF(OverCharacter(text, 1)));
    QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picker, &wheel);
  };
  wheelUp();
  EXPECT_EQ(picker->time(), QTime(12, 0, 0));
  EXPECT_EQ(QApplication::focusWidget(), Button(1));

  QTest::mouseClick(text, Qt::LeftButton, {}, OverCharacter(text, 1));
  wheelUp();
  EXPECT_EQ(picker->time(), QTime(13, 0, 0));
}

TEST_F(Form, EnterInAFieldOrAPickerPressesCalculate) {
  ShowActive();
  SetObservation(QDate(2015, 6, 21), QTime(12, 0, 0), false);
  TypeFields({"35", "40", "0", "139", "45", "0", "10", "30", "0"});
  Edit(9)->setFocus();
  QTest::keyClick(Edit(9), Qt::Key_Return);
  EXPECT_FALSE(PanelText(1).isEmpty());
  // At noon the sun's azimuth is the noon example's, whatever the reference angle.
  EXPECT_EQ(PanelText(2), QString::fromStdString(WorkedCaseNamed("tokyo-noon").azimuth));

  // What was typed in the picker counts: 09:30:00 gives the morning example.
  QTimeEdit* picker = TimePickerControl();
  QLineEdit* text = picker->findChild<QLineEdit*>();
  QTest::mouseClick(text, Qt::LeftButton, {}, OverCharacter(text, 0));
  QTest::keyClicks(picker, QStringLiteral("0930"));
  QTest::keyClick(picker, Qt::Key_Enter);
  const WorkedCase& morning = WorkedCaseNamed("tokyo-0930");
  EXPECT_EQ(PanelText(1), QString::fromStdString(morning.trueNorth));
  EXPECT_EQ(PanelText(2), QString::fromStdString(morning.azimuth));

  Click(1);
  QTest::mouseClick(DatePickerControl()->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(DatePickerControl(), Qt::Key_Return);
  EXPECT_EQ(Edit(1)->text(), QStringLiteral("0")) << "Enter in the date picker calculates too";
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(Form, AfterAnEntryErrorTheFieldAtFaultHasTheFocusAndItsTextSelected) {
  struct Row {
    const char* name;
    std::array<std::string, 9> fields;
    int field;
    const char* message;
  };
  const Row rows[] = {
      {"minutes of the latitude",
       {"35", "abc", "", "139", "45", "0", "0", "0", "0"},
       2,
       "'abc' は浮動小数点数ではありません."},
      {"star alone in the longitude",
       {"35", "40", "0", "*", "45", "0", "0", "0", "0"},
       4,
       "'' は浮動小数点数ではありません."},
      {"seconds of the reference angle too large",
       {"35", "40", "0", "139", "45", "0", "0", "0", "1E400"},
       9,
       "浮動小数点数のオーバーフロー."},
  };
  ShowActive();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    services.errors.clear();
    TypeFields(row.fields);
    Button(2)->setFocus();
    QTest::keyClick(Button(2), Qt::Key_Space);
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_EQ(services.errors[0].message, QString::fromUtf8(row.message));
    EXPECT_EQ(QApplication::focusWidget(), Edit(row.field));
    EXPECT_EQ(Edit(row.field)->selectedText(), Edit(row.field)->text());
    // Typing replaces the bad text at once.
    QTest::keyClicks(Edit(row.field), QStringLiteral("7"));
    EXPECT_EQ(Edit(row.field)->text(), QStringLiteral("7"));
  }
}

// The columns of a field's picture that hold text ink (dark pixels inside the frame).
std::pair<int, int> InkColumns(const QImage& picture) {
  int first = -1;
  int last = -1;
  for (int x = 1; x < picture.width() - 1; ++x)
    for (int y = 3; y < picture.height() - 3; ++y)
      if (qGray(picture.pixel(x, y)) < 110) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST_F(Form, FieldsShowTheirWholeShortTextsAndTheStartOfLongOnes) {
  ShowActive();
  struct Row {
    const char* name;
    int field;
    const char* text;
    bool fits;
  };
  const Row rows[] = {
      {"seconds with two decimals", 3, "12.34", true},
      {"negative seconds", 6, "-12.5", true},
      {"reference seconds", 9, "10.25", true},
      {"longitude with decimals", 4, "139.75", true},
      {"decimal latitude, longer than the field", 1, "*35.6667", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QLineEdit* edit = Edit(row.field);
    const QString text = QString::fromLatin1(row.text);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);  // editing ends
    ASSERT_FALSE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(edit->toolTip(), row.fits ? QString() : text);

    // The field's picture against the text's own ink drawn wide: nothing is cut off a text
    // that fits, and a longer one shows its first character at the left.
    const QImage picture = edit->grab().toImage();
    QLineEdit wide;
    wide.setFont(edit->font());
    wide.setText(text);
    wide.resize(200, edit->height());
    const auto [wideFirst, wideLast] = InkColumns(wide.grab().toImage());
    const auto [first, last] = InkColumns(picture);
    ASSERT_GE(first, 0);
    EXPECT_LE(first, 4) << "text starts at the left";
    if (row.fits) {
      EXPECT_EQ(last - first, wideLast - wideFirst) << "whole text shown";
    }
    EXPECT_EQ(edit->width(), row.field == 1 || row.field == 4 ? 36 : 27) << "designed size";
  }
  // A text the program puts into a field is shown from its start as well.
  Edit(2)->setText(QString());
  Click(2);
  EXPECT_EQ(Edit(2)->cursorPosition(), 0);
}

TEST_F(Form, PickersShowTheirWholeTextAtTheDesignedSize) {
  ShowActive();
  struct Row {
    const char* name;
    const char* picker;
    QDate date;
    QTime time;
    const char* text;
    QSize size;
  };
  const Row rows[] = {
      {"date of the example", "DateTimePicker1", QDate(2015, 6, 21), {}, "2015/06/21", {80, 20}},
      {"last date", "DateTimePicker1", QDate(2100, 2, 28), {}, "2100/02/28", {80, 20}},
      {"noon", "DateTimePicker2", {}, QTime(12, 0, 0), "12:00:00", {70, 20}},
      {"last second of the day", "DateTimePicker2", {}, QTime(23, 59, 59), "23:59:59", {70, 20}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* picker = Control<QDateTimeEdit>(row.picker);
    if (row.date.isValid()) picker->setDate(row.date);
    if (row.time.isValid()) picker->setTime(row.time);
    auto* text = picker->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text(), QString::fromLatin1(row.text));
    EXPECT_EQ(picker->size(), row.size) << "designed size";

    // The picker's text field against the same text drawn wide: every character's ink shows.
    QLineEdit wide;
    wide.setFrame(false);
    wide.setFont(text->font());
    wide.setTextMargins(text->textMargins());
    wide.setText(text->text());
    wide.resize(200, text->height());
    const auto [wideFirst, wideLast] = InkColumns(wide.grab().toImage());
    const auto [first, last] = InkColumns(text->grab().toImage());
    ASSERT_GE(first, 0);
    EXPECT_EQ(last - first, wideLast - wideFirst) << "whole text shown";
    // The room the field lays its text out in: its rectangle less the text margins and the
    // toolkit's 2 pixels a side, and a pixel for the cursor.
    const QMargins margins = text->textMargins();
    const int room = text->width() - margins.left() - margins.right() - 2 * 2 - 1;
    EXPECT_LE(QFontMetrics(text->font()).horizontalAdvance(text->text()), room)
        << "the text's width fits the field in " << QFontInfo(text->font()).family().toStdString()
        << " at " << QFontInfo(text->font()).pixelSize() << " px";
  }
}

// --- Copy ---------------------------------------------------------------------------------------

TEST_F(Form, CopyPutsTheReportWithCrLfOnTheClipboard) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    Click(1);
    SetObservation(DateOf(c), TimeOf(c), c.declinationBox);
    TypeFields(c.edits);
    Click(2);
    Click(4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(c.Report("\r\n")));
  }

  // Unticking the box after Calculate leaves the eight lines before the declination's.
  const WorkedCase& noon = WorkedCaseNamed("tokyo-noon");
  ASSERT_TRUE(noon.declinationBox);
  Click(1);
  SetObservation(DateOf(noon), TimeOf(noon), true);
  TypeFields(noon.edits);
  Click(2);
  QTest::mouseClick(Box(), Qt::LeftButton);
  Click(4);
  WorkedCase unticked = noon;
  unticked.report.pop_back();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(unticked.Report("\r\n")));
}

TEST_F(Form, CopyTakesTheDecimalFormFromTheLastCalculation) {
  SetObservation(QDate(2015, 6, 21), QTime(12, 0, 0), false);
  TypeFields({"*35.5", "", "", "139", "45", "0", "0", "0", "0"});
  Click(2);
  TypeFields({"36", "1", "2", "139", "45", "0", "0", "0", "0"});
  Click(4);
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n緯　度：35.5°\r\n経　度：139°45′0″\r\n")))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 8);
}

// --- declination box, Help, card ----------------------------------------------------------------

TEST_F(Form, UntickingTheBoxEmptiesTheDeclinationOnlyAndTickingDoesNothing) {
  SetObservation(QDate(2015, 6, 21), QTime(12, 0, 0), true);
  TypeFields({"35", "40", "0", "139", "45", "0", "0", "0", "0"});
  Click(2);
  ASSERT_FALSE(PanelText(3).isEmpty());
  QTest::mouseClick(Box(), Qt::LeftButton);
  EXPECT_TRUE(PanelText(3).isEmpty());
  EXPECT_FALSE(PanelText(1).isEmpty());
  QTest::mouseClick(Box(), Qt::LeftButton);
  EXPECT_TRUE(Box()->isChecked());
  EXPECT_TRUE(PanelText(3).isEmpty()) << "shown again only by the next Calculate";
}

class HelpCommand : public Form {
 protected:
  void SetUp() override {
    Form::SetUp();
    previous = QDir::currentPath();
    ASSERT_TRUE(work.isValid() && program.isValid());
    QDir::setCurrent(work.path());
    services.programDirectory = program.path();
  }
  void TearDown() override { QDir::setCurrent(previous); }
  static void WritePage(const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("help"));
    QFile page(folder + QStringLiteral("/help/help.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
  }
  QString previous;
  QTemporaryDir work;
  QTemporaryDir program;
};

TEST_F(HelpCommand, OpensThePageInTheWorkingDirectoryFirst) {
  WritePage(work.path());
  WritePage(program.path());
  Click(3);
  ASSERT_EQ(services.opened.size(), 1u);
  EXPECT_EQ(services.opened[0], QDir(work.path()).absoluteFilePath("help/help.htm"));
}

TEST_F(HelpCommand, FallsBackToThePageBesideTheProgram) {
  WritePage(program.path());
  Click(3);
  ASSERT_EQ(services.opened.size(), 1u);
  EXPECT_EQ(services.opened[0], QDir(program.path()).absoluteFilePath("help/help.htm"));
}

TEST_F(HelpCommand, FindsTheInstalledPageAfterTheOtherTwo) {
  // The program in <prefix>/bin, the page in <prefix>/share/azimira/help.
  const QString prefix = program.path();
  ASSERT_TRUE(QDir(prefix).mkpath(QStringLiteral("bin")));
  services.programDirectory = prefix + QStringLiteral("/bin");
  WritePage(prefix + QStringLiteral("/share/azimira"));
  Click(3);
  ASSERT_EQ(services.opened.size(), 1u);
  EXPECT_EQ(services.opened[0], prefix + QStringLiteral("/share/azimira/help/help.htm"));

  WritePage(services.programDirectory);  // beside the program comes first
  Click(3);
  ASSERT_EQ(services.opened.size(), 2u);
  EXPECT_EQ(services.opened[1], services.programDirectory + QStringLiteral("/help/help.htm"));
}

TEST_F(HelpCommand, ShowsThePageInItsOwnViewerWhenTheDesktopCannot) {
  WritePage(work.path());
  const QString page = QDir(work.path()).absoluteFilePath("help/help.htm");
  services.desktopOpens = false;
  Click(3);
  EXPECT_EQ(services.opened, std::vector<QString>{page});
  EXPECT_EQ(services.viewed, std::vector<QString>{page});
  EXPECT_TRUE(services.errors.empty());

  services.desktopOpens = true;
  Click(3);
  EXPECT_EQ(services.viewed.size(), 1u) << "no viewer when the desktop shows the page";
}

// Whether the viewer has drawn a picture of the page it shows.
bool PictureShown(QTextBrowser* viewer, const QString& picture) {
  const QVariant resource =
      viewer->document()->resource(QTextDocument::ImageResource, QUrl(picture));
  QImage image;
  if (resource.canConvert<QImage>()) image = resource.value<QImage>();
  if (image.isNull()) image = QImage::fromData(resource.toByteArray());
  return !image.isNull();
}

// The page as the build lays it out beside the program: its SVG pictures, and on Windows,
// whose Qt may have no SVG reader, their PNG copies.
TEST(PageViewer, ShowsTheHelpPageWithItsPictures) {
  const QString page = QStringLiteral(AZIMIRA_HELP_BUILD_DIR "/help.htm");
  QWidget owner;
  QTextBrowser* viewer = MakePageViewer(&owner, page);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->parentWidget(), &owner);
  EXPECT_TRUE(viewer->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Azimira v0.6 ヘルプ"));
  EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("太陽から基準点へ、時計回りに")));
  viewer->resize(760, 620);
  static_cast<void>(viewer->grab());  // lays the page out, which loads its pictures
  for (const char* picture : {"compass.svg", "angle-sense.svg"}) {
    SCOPED_TRACE(picture);
    EXPECT_TRUE(PictureShown(viewer, QString::fromLatin1(picture))) << "picture not shown";
  }
}

// The viewer the desktop services show opens the page at the anchor of its address.
TEST(PageViewer, OpensAtTheAnchorAskedFor) {
  QUrl page = QUrl::fromLocalFile(QStringLiteral(AZIMIRA_HELP_BUILD_DIR "/help.htm"));
  QWidget owner;
  DesktopServices desktop;
  desktop.ShowPageViewer(&owner, page);
  auto* viewer = owner.findChild<QTextBrowser*>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->verticalScrollBar()->value(), 0);
  page.setFragment(QStringLiteral("fieldbook"));
  desktop.ShowPageViewer(&owner, page);
  EXPECT_EQ(owner.findChildren<QTextBrowser*>().size(), 1);
  EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
  viewer->close();
}

// A picture the viewer cannot draw from its SVG file is drawn from the PNG copy beside it.
TEST(PageViewer, ShowsThePngCopyOfAPictureItCannotDrawAsSvg) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile page(folder.filePath(QStringLiteral("page.htm")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body><img src=\"copied.svg\"><img src=\"lost.svg\"></body></html>");
  page.close();
  QImage copy(8, 6, QImage::Format_RGB32);
  copy.fill(Qt::red);
  ASSERT_TRUE(copy.save(folder.filePath(QStringLiteral("copied.png"))));
  QWidget owner;
  QTextBrowser* viewer = MakePageViewer(&owner, page.fileName());
  static_cast<void>(viewer->grab());
  EXPECT_TRUE(PictureShown(viewer, QStringLiteral("copied.svg")));
  EXPECT_FALSE(PictureShown(viewer, QStringLiteral("lost.svg"))) << "no file, no copy";
}

// F1 opens the page as ヘルプ does, wherever the focus is in the window.
TEST_F(HelpCommand, F1OpensThePageAsHelpDoes) {
  WritePage(work.path());
  ShowActive();
  for (QWidget* focus : {static_cast<QWidget*>(Edit(1)), static_cast<QWidget*>(Box())}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
  }
  const QString page = QDir(work.path()).absoluteFilePath("help/help.htm");
  EXPECT_EQ(services.opened, (std::vector<QString>{page, page}));
}

TEST(ApplicationSetUp, NamesTheDesktopEntry) {
  SetUpApplication();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("local.azimira.azimira"));
}

TEST_F(HelpCommand, DoesNothingWithoutAPage) {
  QDir(work.path()).mkpath(QStringLiteral("help/help.htm/"));  // a folder is not the page
  Click(3);
  EXPECT_TRUE(services.opened.empty());
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(Form, OnADenserScreenTheCardIsDrawnAtItsResolutionAndCopiedAsDesigned) {
  SetObservation(QDate(2015, 6, 21), QTime(9, 30, 0), false);
  TypeFields({"35", "40", "0", "139", "45", "0", "10", "30", "0"});
  Click(2);
  QWidget* image = Control<QWidget>("Image1");
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const int side = static_cast<int>(200 * ratio);
    QImage shown(side, side, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::gray);
    image->render(&shown);
    EXPECT_EQ(shown, CompassCardAt(ratio, CompassNeedles{114.4642, 103.9642}));
  }
  QTest::mouseDClick(image, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(200, 200));
}

TEST_F(Form, DoubleClickCopiesTheCardAsItStands) {
  QWidget* image = Control<QWidget>("Image1");
  QTest::mouseDClick(image, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            BareCompassCard());

  SetObservation(QDate(2015, 6, 21), QTime(9, 30, 0), false);
  TypeFields({"35", "40", "0", "139", "45", "0", "10", "30", "0"});
  Click(2);
  QTest::mouseDClick(image, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            form->CompassCard());
}

// --- the error box ------------------------------------------------------------------------------

TEST(ErrorBox, ShowsThePlainMessageWithErrorIconAndOk) {
  const auto box = MakeErrorBox(nullptr, QStringLiteral("Azimira"), QStringLiteral("<b>x</b>."));
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), QStringLiteral("<b>x</b>."));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Azimira"));
}

TEST(ErrorBox, TitleFromTheExecutableName) {
  const std::pair<const char*, const char*> rows[] = {
      {"/usr/bin/azimira", "azimira"},     {"C:/Tools/AZIMIRA.EXE", "Azimira"},
      {"C:/Tools/Azimira.exe", "Azimira"}, {"/opt/x/my.tool.exe", "my"},
      {"/opt/x/aZIMIRA", "azimira"},
  };
  for (const auto& [path, title] : rows)
    EXPECT_EQ(ErrorBoxTitle(QString::fromLatin1(path)), QString::fromLatin1(title)) << path;
}

TEST(ErrorBox, FullStopAppendedAfterCharactersBeyondIt) {
  const std::pair<QString, QString> rows[] = {
      {QStringLiteral("浮動小数点数のオーバーフロー"),
       QStringLiteral("浮動小数点数のオーバーフロー.")},
      {QStringLiteral("ends in a letter"), QStringLiteral("ends in a letter.")},
      {QStringLiteral("ends in a stop."), QStringLiteral("ends in a stop.")},
      {QStringLiteral("ends in a comma,"), QStringLiteral("ends in a comma,")},
      {QStringLiteral("digit 0"), QStringLiteral("digit 0.")},
      {QStringLiteral("slash /"), QStringLiteral("slash /.")},
      {QStringLiteral("emoji \U0001F600"), QStringLiteral("emoji \U0001F600.")},
      {QString(), QString()},
  };
  for (const auto& [message, shown] : rows)
    EXPECT_EQ(ErrorBoxMessage(message), shown) << message.toStdString();
}

}  // namespace
}  // namespace azimira
