// SPDX-License-Identifier: MIT
// The field book's window offscreen: undo and redo of every kind of edit, the entries it
// refuses, the unsaved-changes question, the files, the remembered station and the help page.
// A recording fake stands in for every dialog, so nothing modal ever opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <deque>
#include <functional>
#include <optional>

#include "book_file.h"
#include "book_io.h"
#include "fieldbook_window.h"

namespace azimira::fieldbook {
namespace {

class FakeServices : public FieldBookServices {
 public:
  std::deque<UnsavedAnswer> unsavedAnswers;
  QString savePath, openPath;
  std::optional<QString> reason = QStringLiteral("cloud");
  int unsavedAsked = 0;
  QStringList errors;
  QList<QUrl> opened;
  QString programDirectory = QStringLiteral(AZIMIRA_FIELDBOOK_PROGRAM_DIR);

  UnsavedAnswer AskUnsaved(QWidget*, const QString&) override {
    ++unsavedAsked;
    if (unsavedAnswers.empty()) return UnsavedAnswer::Cancel;
    const UnsavedAnswer a = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return a;
  }
  QString AskOpenPath(QWidget*) override { return openPath; }
  QString earthOrientationPath;
  QString AskEarthOrientationPath(QWidget*) override { return earthOrientationPath; }
  QString suggestedPath;  // what the last save dialog was opened with
  QString AskSavePath(QWidget*, const QString& suggested, const QString&) override {
    suggestedPath = suggested;
    return savePath;
  }
  std::optional<QString> AskReason(QWidget*, const QString&) override { return reason; }
  // The printer, when a test names a file, prints into that PDF file.
  QString printTo;
  bool SetUpPrinter(QWidget*, QPrinter& printer) override {
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }
  void ShowError(QWidget*, const QString&, const QString& message) override { errors << message; }
  void ShowAbout(QWidget*, const QString&) override {}
  bool OpenLocalPage(QWidget*, const QUrl& page) override {
    opened << page;
    return desktopOpens;
  }
  void ShowPageViewer(QWidget*, const QUrl& page) override { viewed << page; }
  std::optional<OsVersion> WindowsVersion() override { return std::nullopt; }
  QString ProgramDirectory() override { return programDirectory; }
  QList<QUrl> viewed;
  bool desktopOpens = true;  // false: the desktop has no viewer for the page
};

class FieldBookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    auto fake = std::make_unique<FakeServices>();
    services = fake.get();
    window = std::make_unique<FieldBookWindow>(std::move(fake));
    model = window->model();
  }

  // Three pointings to edit.
  void Fill() {
    for (int i = 0; i < 3; ++i) {
      Pointing p;
      p.clockSeconds = 36000 + 60 * i;
      p.face = i % 2 ? Face::Right : Face::Left;
      p.referenceReading = (i % 2 ? 190 : 10);
      p.sunReading = (i % 2 ? 280 : 100);
      model->insertPointing(i, p);
    }
  }

  QTemporaryDir settingsDir;
  QTemporaryDir files;
  FakeServices* services = nullptr;
  std::unique_ptr<FieldBookWindow> window;
  BookModel* model = nullptr;
};

TEST_F(FieldBookWindowTest, MenusAreJapanese) {
  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"),
                                 QStringLiteral("表示(&V)"), QStringLiteral("ヘルプ(&H)")}));
  EXPECT_EQ(model->headerData(BookModel::kFaceColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("正反"));
}

struct EditCase {
  const char* name;
  std::function<void(FieldBookWindow&, BookModel&)> edit;
};

TEST_F(FieldBookWindowTest, EveryEditIsUndoneAndRedone) {
  const EditCase cases[] = {
      {"clock time",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(m.setData(m.index(1, BookModel::kClockColumn), "10:01:30.5", Qt::EditRole));
       }},
      {"face",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(m.setData(m.index(0, BookModel::kFaceColumn), "反", Qt::EditRole));
       }},
      {"target",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(m.setData(m.index(2, BookModel::kTargetColumn), "左縁", Qt::EditRole));
       }},
      {"reference reading",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(m.setData(m.index(0, BookModel::kReferenceColumn), "10-00-30", Qt::EditRole));
       }},
      {"sun reading",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(m.setData(m.index(1, BookModel::kSunColumn), "280°00′15.5″", Qt::EditRole));
       }},
      {"exclusion check box",
       [](auto&, BookModel& m) {
         EXPECT_TRUE(
             m.setData(m.index(1, BookModel::kExcludedColumn), Qt::Checked, Qt::CheckStateRole));
       }},
      {"exclude with a reason",
       [](FieldBookWindow& w, BookModel& m) {
         w.table()->setCurrentIndex(m.index(2, 0));
         w.toggleExcluded();
       }},
      {"add a row",
       [](FieldBookWindow& w, BookModel& m) {
         w.table()->setCurrentIndex(m.index(0, 0));
         w.addPointing();
       }},
      {"remove a row",
       [](FieldBookWindow& w, BookModel& m) {
         w.table()->setCurrentIndex(m.index(1, 0));
         w.removePointing();
       }},
      {"move a row up",
       [](FieldBookWindow& w, BookModel& m) {
         w.table()->setCurrentIndex(m.index(2, 0));
         w.moveUp();
       }},
      {"move a row down",
       [](FieldBookWindow& w, BookModel& m) {
         w.table()->setCurrentIndex(m.index(0, 0));
         w.moveDown();
       }},
      {"station field",
       [](FieldBookWindow& w, auto&) {
         auto* site = w.findChild<QLineEdit*>(QStringLiteral("site"));
         site->setText(QStringLiteral("北郷"));
         emit site->editingFinished();
       }},
      {"latitude",
       [](FieldBookWindow& w, auto&) {
         auto* e = w.findChild<QLineEdit*>(QStringLiteral("latitude"));
         e->setText(QStringLiteral("36 06 14.2"));
         emit e->editingFinished();
       }},
  };
  Fill();
  for (const auto& c : cases) {
    const FieldBook before = model->book();
    const int steps = model->undoStack()->index();
    c.edit(*window, *model);
    const FieldBook after = model->book();
    EXPECT_NE(after, before) << c.name;
    EXPECT_EQ(model->undoStack()->index(), steps + 1) << c.name << ": one step";
    window->action("editUndo")->trigger();
    EXPECT_EQ(model->book(), before) << c.name;
    EXPECT_EQ(model->rowCount(), static_cast<int>(before.pointings.size())) << c.name;
    window->action("editRedo")->trigger();
    EXPECT_EQ(model->book(), after) << c.name;
    window->action("editUndo")->trigger();
  }
  // The latitude field shows what it read, as d°m′s″.
  auto* latitude = window->findChild<QLineEdit*>(QStringLiteral("latitude"));
  latitude->setText(QStringLiteral("36 06 14.2"));
  emit latitude->editingFinished();
  EXPECT_EQ(latitude->text(), QStringLiteral("36°06′14.200″"));
}

TEST_F(FieldBookWindowTest, UnreadableEntriesChangeNothing) {
  Fill();
  const FieldBook before = model->book();
  const struct {
    int column;
    const char* text;
  } cases[] = {
      {BookModel::kClockColumn, "25:00:00"}, {BookModel::kFaceColumn, "X"},
      {BookModel::kTargetColumn, "moon"},    {BookModel::kReferenceColumn, "10 60 00"},
      {BookModel::kSunColumn, "360 00 00"},  {BookModel::kBearingColumn, "1 2 3"},
  };
  for (const auto& c : cases) {
    window->statusBar()->clearMessage();
    EXPECT_FALSE(model->setData(model->index(0, c.column), c.text, Qt::EditRole)) << c.text;
    // Said so, naming the pointing and what was typed.
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("観測 1")) && said.contains(QString::fromUtf8(c.text)))
        << c.text << ": " << said.toStdString();
  }
  auto* pressure = window->findChild<QLineEdit*>(QStringLiteral("pressure"));
  pressure->setText(QStringLiteral("high"));
  emit pressure->editingFinished();
  EXPECT_EQ(pressure->text(), QStringLiteral("1013.25"));  // the stored value is shown again
  EXPECT_EQ(model->book(), before);
  EXPECT_EQ(model->undoStack()->count(), 3);  // the three insertions only
}

TEST_F(FieldBookWindowTest, FullWidthDigitsAreRead) {
  Fill();
  const struct {
    int column;
    const char* typed;
    double Pointing::*value;
    double read;
  } cells[] = {
      {BookModel::kClockColumn, "１０：０５：１２．５", &Pointing::clockSeconds, 36312.5},
      {BookModel::kReferenceColumn, "１２３　４５　３０", &Pointing::referenceReading,
       123 + 45 / 60.0 + 30 / 3600.0},
      {BookModel::kSunColumn, "２０°３０′", &Pointing::sunReading, 20.5},
  };
  for (const auto& c : cells) {
    EXPECT_TRUE(model->setData(model->index(1, c.column), c.typed, Qt::EditRole)) << c.typed;
    EXPECT_DOUBLE_EQ(model->book().pointings[1].*c.value, c.read) << c.typed;
  }
  EXPECT_TRUE(model->setData(model->index(1, BookModel::kFaceColumn), "１", Qt::EditRole));
  EXPECT_EQ(model->book().pointings[1].face, Face::Left);
  const struct {
    const char* field;
    const char* typed;
    double Station::*value;
    double read;
  } fields[] = {
      {"clockCorrection", "－０．１２５", &Station::clockCorrection, -0.125},
      {"height", "３１．４", &Station::height, 31.4},
      {"utcOffset", "＋９", &Station::utcOffsetHours, 9},
      {"latitude", "３６　０６　１４．２", &Station::latitude, 36 + 6 / 60.0 + 14.2 / 3600},
      {"longitude", "−１４０．５", &Station::longitude, -140.5},
  };
  for (const auto& f : fields) {
    auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(f.field));
    ASSERT_NE(e, nullptr) << f.field;
    e->setText(QString::fromUtf8(f.typed));
    emit e->editingFinished();
    EXPECT_DOUBLE_EQ(model->book().station.*f.value, f.read) << f.field;
  }
}

TEST_F(FieldBookWindowTest, TableShowsWhatWasReadAndMarksTheStrayPointing) {
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)));
  ASSERT_EQ(model->rowCount(), 8);
  EXPECT_EQ(model->data(model->index(0, BookModel::kReferenceColumn), Qt::DisplayRole),
            QStringLiteral("0°00′21.0″"));
  int marked = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->reduction().pointings[static_cast<size_t>(row)].outsideTolerance) {
      ++marked;
      EXPECT_TRUE(model->data(model->index(row, BookModel::kDeviationColumn), Qt::DisplayRole)
                      .toString()
                      .endsWith(QStringLiteral("✕")));
      EXPECT_TRUE(model->data(model->index(row, 0), Qt::BackgroundRole).isValid());
    }
  }
  EXPECT_EQ(marked, 1);
  EXPECT_FALSE(window->isModified());
}

TEST_F(FieldBookWindowTest, ATrueTimeOffTheBooksDateShowsWithItsDate) {
  Fill();  // 10:00:00, 10:01:00 and 10:02:00
  BookHeader header = model->header();
  header.date = {2025, 11, 12};
  header.station.clockCorrection = -(10 * 3600 + 30);  // a clock far off: into the night
  model->setHeader(header);
  auto trueTime = [&](int row) {
    return model->data(model->index(row, BookModel::kTrueTimeColumn), Qt::DisplayRole)
        .toString()
        .toStdString();
  };
  EXPECT_EQ(trueTime(0), "2025-11-11 23:59:30.00");
  EXPECT_EQ(trueTime(2), "00:01:30.00");
  EXPECT_TRUE(model->reduction().pointings[0].computed);
}

TEST_F(FieldBookWindowTest, TheReductionsRefusalIsInTheWindowsLanguage) {
  Fill();
  BookHeader header = model->header();
  header.ephemeris = EphemerisChoice::BuiltIn;
  header.date = {1899, 12, 31};
  model->setHeader(header);
  ASSERT_FALSE(model->reduction().pointings[0].computed);
  const QString tip =
      model->data(model->index(0, BookModel::kAzimuthColumn), Qt::ToolTipRole).toString();
  EXPECT_EQ(
      tip.toStdString(),
      "太陽の位置を計算できません: 内蔵の暦で扱える日付は 1900-03-01 から 2100-02-28（日本標準時）"
      "までです");
  // A message without a translation is shown as it is.
  EXPECT_EQ(BookModel::reductionErrorText("year 0 is outside the calendar"),
            QStringLiteral("year 0 is outside the calendar"));
}

// The station fields take the table's limits, as the file does: each edge is taken, a value
// just beyond it is refused and leaves the station as it was (DUT1's below, with its empty
// field).
TEST_F(FieldBookWindowTest, StationFieldsTakeTheTablesLimits) {
  const struct {
    const char* field;
    const char* typed;
    double Station::*value;
    std::optional<double> read;  // nothing: refused
  } rows[] = {
      {"longitude", "180", &Station::longitude, 180},
      {"longitude", "-180", &Station::longitude, -180},
      {"longitude", "180.5", &Station::longitude, std::nullopt},
      {"latitude", "-90", &Station::latitude, -90},
      {"latitude", "90.5", &Station::latitude, std::nullopt},
      {"height", "10000", &Station::height, 10000},
      {"height", "-1000.5", &Station::height, std::nullopt},
      {"temperature", "70.5", &Station::temperature, std::nullopt},
      {"pressure", "1200", &Station::pressure, 1200},
  };
  for (const auto& row : rows) {
    const double before = model->book().station.*row.value;
    auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(row.field));
    ASSERT_NE(e, nullptr) << row.field;
    e->setText(QString::fromLatin1(row.typed));
    emit e->editingFinished();
    EXPECT_EQ(model->book().station.*row.value, row.read.value_or(before))
        << row.field << " " << row.typed;
  }
}

// A day the built-in Earth orientation table has observed.
void OnAnObservedDay(BookModel& model) {
  BookHeader header = model.header();
  header.date = {2025, 11, 12};
  header.ephemeris = EphemerisChoice::Precise;
  model.setHeader(header);
}

QString ResultsText(FieldBookWindow& window) {
  return window.findChild<QLabel*>(QStringLiteral("results"))->text();
}

// The DUT1 field left empty takes DUT1 from the Earth orientation table and shows the value
// taken; a value typed is used instead, and emptying the field goes back to the table.
TEST_F(FieldBookWindowTest, AnEmptyDut1IsTakenFromTheTableAndShown) {
  OnAnObservedDay(*model);
  Fill();
  auto* dut1 = window->findChild<QLineEdit*>(QStringLiteral("dut1"));
  ASSERT_FALSE(model->book().station.dut1);
  EXPECT_EQ(dut1->text(), QString());
  ASSERT_TRUE(model->reduction().orientation);
  const double taken = model->reduction().orientation->dut1;
  EXPECT_EQ(dut1->placeholderText(), QStringLiteral("表から %1").arg(taken, 0, 'f', 4));
  EXPECT_TRUE(ResultsText(*window).contains(
      QStringLiteral("地球回転：IERS finals2000A 2026-08-13、観測値")))
      << ResultsText(*window).toStdString();
  EXPECT_TRUE(
      ResultsText(*window).contains(QStringLiteral("DUT1 %1 秒、極運動 x ").arg(taken, 0, 'f', 4)));

  dut1->setText(QStringLiteral("-1.5"));  // beyond the table's limits: refused
  emit dut1->editingFinished();
  EXPECT_FALSE(model->book().station.dut1);
  dut1->setText(QStringLiteral("0.2"));
  emit dut1->editingFinished();
  EXPECT_EQ(model->book().station.dut1, 0.2);
  EXPECT_EQ(dut1->placeholderText(), QString());
  EXPECT_TRUE(ResultsText(*window).contains(QStringLiteral("DUT1 0.2 秒（入力値）")));

  dut1->setText(QString());
  emit dut1->editingFinished();
  EXPECT_FALSE(model->book().station.dut1);
  EXPECT_EQ(model->reduction().orientation->dut1, taken);
  model->undoStack()->undo();
  EXPECT_EQ(model->book().station.dut1, 0.2);
  EXPECT_EQ(dut1->text(), QStringLiteral("0.2"));
}

// ファイル → 地球回転パラメータの表: a newer table is taken and kept as the setting; a damaged one
// is refused with its line and changes nothing; the default brings back the built-in table.
TEST_F(FieldBookWindowTest, TheEarthOrientationTableIsChosenFromTheMenu) {
  OnAnObservedDay(*model);
  Fill();
  QFile fixture(QStringLiteral(AZIMIRA_EARTH_ORIENTATION_FIXTURES "/finals2000A-2026.all"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  QByteArray newer = fixture.readAll();
  for (int line : {3, 4}) newer[line * 188 + 16] = newer[line * 188 + 57] = 'I';
  const QString newerPath = files.filePath(QStringLiteral("finals2000A.all"));
  const QString damagedPath = files.filePath(QStringLiteral("finals.all"));
  for (const auto& [path, text] :
       {std::pair{newerPath, newer}, std::pair{damagedPath, newer.left(250)}}) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  const Reduction before = model->reduction();

  services->earthOrientationPath = damagedPath;
  window->action("fileEarthOrientation")->trigger();
  ASSERT_EQ(services->errors.size(), 1);
  EXPECT_TRUE(
      services->errors[0].contains(QDir::toNativeSeparators(damagedPath) +
                                   QStringLiteral("、2 行目：値の途中で行が終わっています")))
      << services->errors[0].toStdString();
  EXPECT_EQ(model->reduction().orientation->dut1, before.orientation->dut1);
  EXPECT_EQ(FieldBookWindow::EarthOrientationSetting(), QString());

  services->earthOrientationPath = newerPath;
  window->action("fileEarthOrientation")->trigger();
  EXPECT_EQ(services->errors.size(), 1);
  EXPECT_TRUE(ResultsText(*window).contains(QStringLiteral("IERS finals2000A 2026-08-15")));
  EXPECT_EQ(FieldBookWindow::EarthOrientationSetting(), newerPath);

  window->action("fileEarthOrientationDefault")->trigger();
  EXPECT_TRUE(ResultsText(*window).contains(QStringLiteral("IERS finals2000A 2026-08-13")));
  EXPECT_EQ(FieldBookWindow::EarthOrientationSetting(), QString());
}

TEST_F(FieldBookWindowTest, LeavingAStationFieldUntouchedChangesNothing) {
  BookHeader header = model->header();
  header.station.latitude = 36.1039;      // typed as decimal degrees, shown in d m s
  header.station.longitude = -140.08771;  // west
  header.station.height = 31.4;
  header.station.pressure = 1012.3456789012;  // more digits than are shown
  header.station.clockCorrection = 0.8;
  header.toleranceSeconds = 30;
  model->setHeader(header);
  model->undoStack()->setClean();
  const FieldBook before = model->book();
  for (const char* name :
       {"site", "latitude", "longitude", "height", "observer", "instrument", "reference",
        "temperature", "pressure", "clockCorrection", "dut1", "utcOffset", "tolerance"}) {
    auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    emit field->editingFinished();  // the focus passes through without typing
    EXPECT_EQ(model->book(), before) << name << ": " << field->text().toStdString();
  }
  EXPECT_FALSE(window->isModified());
}

TEST_F(FieldBookWindowTest, WhatIsBeingTypedIsTakenBeforeSavingOrExporting) {
  Fill();
  const QString path = files.filePath(QStringLiteral("book.azfb.json"));
  ASSERT_TRUE(window->saveAs(path));
  // A station field typed in and a cell being edited, neither left yet: Ctrl+S then.
  auto* correction = window->findChild<QLineEdit*>(QStringLiteral("clockCorrection"));
  correction->setText(QStringLiteral("-2.5"));
  auto* table = window->findChild<QTableView*>(QStringLiteral("pointings"));
  table->setCurrentIndex(model->index(1, BookModel::kClockColumn));
  table->edit(model->index(1, BookModel::kClockColumn));
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("10:01:30"));
  window->findChild<QAction*>(QStringLiteral("fileSave"))->trigger();
  const OpenedBook saved = OpenBookFile(path);
  EXPECT_EQ(saved.book.station.clockCorrection, -2.5);
  EXPECT_EQ(saved.book.pointings[1].clockSeconds, 36090);
  EXPECT_EQ(saved.book, model->book());
  EXPECT_FALSE(window->isModified());

  // The same for an export.
  correction->setText(QStringLiteral("1.5"));
  const QString csv = files.filePath(QStringLiteral("book.csv"));
  ASSERT_TRUE(window->exportCsv(csv));
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("\r\n1,10:00:00.000,10:00:01.500,"));

  // And on closing: what was typed is a change to ask about.
  ASSERT_TRUE(window->save());
  correction->setText(QStringLiteral("3"));
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(services->unsavedAsked, 1);
  EXPECT_EQ(model->book().station.clockCorrection, 3);
}

TEST_F(FieldBookWindowTest, ACellEnteredAsItIsShownChangesNothing) {
  // Values with more digits than the table shows, as a file or a decimal entry gives them.
  Pointing p;
  p.clockSeconds = 9 * 3600 + 31 * 60 + 12.345;
  p.referenceReading = 123.7583;
  p.sunReading = 263.170833333;
  p.reason = "雲";
  model->insertPointing(0, p);
  model->undoStack()->setClean();
  const FieldBook before = model->book();
  for (int column :
       {BookModel::kClockColumn, BookModel::kFaceColumn, BookModel::kTargetColumn,
        BookModel::kReferenceColumn, BookModel::kSunColumn, BookModel::kExcludedColumn}) {
    const QModelIndex cell = model->index(0, column);
    EXPECT_TRUE(model->setData(cell, model->data(cell, Qt::EditRole), Qt::EditRole)) << column;
    EXPECT_EQ(model->book(), before) << column;
  }
  EXPECT_FALSE(window->isModified());
}

TEST_F(FieldBookWindowTest, UnsavedChangesAreAskedAboutOnClose) {
  Fill();
  ASSERT_TRUE(window->isModified());
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(services->unsavedAsked, 1);

  // Save asks for a name when the book has none, and writes it before closing.
  services->savePath = files.filePath(QStringLiteral("kept.azfb.json"));
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Save};
  EXPECT_TRUE(window->close());
  const OpenedBook saved = OpenBookFile(services->savePath);
  ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
  EXPECT_EQ(saved.book, model->book());

  // A new book after a change: discarding drops it without saving.
  model->removePointing(0);
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Discard};
  EXPECT_TRUE(window->newBook());
  EXPECT_EQ(model->rowCount(), 0);
  EXPECT_EQ(services->unsavedAsked, 3);
  EXPECT_EQ(OpenBookFile(services->savePath).book.pointings.size(), 3u);
  EXPECT_TRUE(window->close());  // nothing changed since: no question
  EXPECT_EQ(services->unsavedAsked, 3);
}

TEST_F(FieldBookWindowTest, SavingReplacesTheFileWholeAndOpeningADamagedOneChangesNothing) {
  Fill();
  const QString path = files.filePath(QStringLiteral("book.azfb.json"));
  ASSERT_TRUE(window->saveAs(path));
  model->removePointing(0);
  ASSERT_TRUE(window->save());
  EXPECT_EQ(OpenBookFile(path).book.pointings.size(), 2u);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files),
            QStringList{QStringLiteral("book.azfb.json")});

  // A save that cannot be written reports it and keeps the changes unsaved.
  model->removePointing(0);
  EXPECT_FALSE(window->saveAs(files.filePath(QStringLiteral("no/such/folder/book.azfb.json"))));
  ASSERT_EQ(services->errors.size(), 1);
  EXPECT_TRUE(window->isModified());
  EXPECT_EQ(window->filePath(), path);

  const struct {
    const char* name;
    QByteArray contents;
    const char* message;
  } damaged[] = {
      {"cut.azfb.json", QByteArray("{\"format\": \"azimira-fieldbook\", \"version\": 1, \"da"),
       "壊れています"},
      {"newer.azfb.json", QByteArray("{\"format\": \"azimira-fieldbook\", \"version\": 2}"),
       "新しい版"},
  };
  for (const auto& d : damaged) {
    QFile file(files.filePath(QString::fromLatin1(d.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(d.contents);
    file.close();
    services->errors.clear();
    const FieldBook before = model->book();
    services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Discard};
    EXPECT_FALSE(window->openBook(file.fileName())) << d.name;
    ASSERT_EQ(services->errors.size(), 1) << d.name;
    EXPECT_TRUE(services->errors[0].contains(QString::fromUtf8(d.message)))
        << services->errors[0].toStdString();
    EXPECT_TRUE(services->errors[0].contains(QString::fromLatin1(d.name)));
    EXPECT_EQ(model->book(), before) << d.name;
    EXPECT_EQ(window->filePath(), path) << d.name;
  }
}

TEST_F(FieldBookWindowTest, ExportsAreSuggestedBesideTheBookUnderItsName) {
  ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("survey.2025")));
  const QString folder = files.filePath(QStringLiteral("survey.2025"));
  const struct {
    const char* book;
    const char* csv;
  } cases[] = {
      {"T-12.north.azfb.json", "T-12.north.csv"},
      {"tsukuba.json", "tsukuba.csv"},
      {"tsukuba", "tsukuba.csv"},
  };
  for (const auto& c : cases) {
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(c.book);
    ASSERT_TRUE(window->saveAs(path)) << c.book;
    services->savePath.clear();  // the dialogs are cancelled
    window->findChild<QAction*>(QStringLiteral("fileExportCsv"))->trigger();
    EXPECT_EQ(services->suggestedPath.toStdString(),
              (folder + QLatin1Char('/') + QString::fromLatin1(c.csv)).toStdString());
    window->findChild<QAction*>(QStringLiteral("fileExportPdf"))->trigger();
    EXPECT_TRUE(services->suggestedPath.endsWith(
        QStringLiteral("/survey.2025/") +
        QString::fromLatin1(c.csv).replace(QStringLiteral(".csv"), QStringLiteral(".pdf"))))
        << services->suggestedPath.toStdString();
  }
}

TEST_F(FieldBookWindowTest, PrintingGoesToThePrinterTheUserSetUp) {
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)));
  EXPECT_FALSE(window->print());  // the printer dialog cancelled
  services->printTo = files.filePath(QStringLiteral("printed.pdf"));
  EXPECT_TRUE(window->print());
  QFile printed(services->printTo);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5) == "%PDF-");
}

TEST_F(FieldBookWindowTest, TheLastStationIsRememberedForTheNextBook) {
  auto* site = window->findChild<QLineEdit*>(QStringLiteral("site"));
  site->setText(QStringLiteral("北郷 T-12"));
  emit site->editingFinished();
  auto* correction = window->findChild<QLineEdit*>(QStringLiteral("clockCorrection"));
  correction->setText(QStringLiteral("-1.5"));
  emit correction->editingFinished();
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Discard};
  window->close();

  FieldBookWindow next(std::make_unique<FakeServices>());
  EXPECT_EQ(next.model()->book().station.siteName, "北郷 T-12");
  EXPECT_EQ(next.model()->book().station.clockCorrection, -1.5);
  EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("site"))->text(),
            QStringLiteral("北郷 T-12"));
  EXPECT_FALSE(next.isModified());
}

// A remembered DUT1 starts the next book; the 0 every station had before the Earth
// orientation table came starts it from the table.
TEST_F(FieldBookWindowTest, ARememberedDut1OfZeroIsTakenFromTheTable) {
  for (const auto& [stored, expected] :
       {std::pair{0.0, std::optional<double>()}, std::pair{0.125, std::optional<double>(0.125)}}) {
    BookHeader header;
    header.station.dut1 = stored;
    FieldBookWindow::RememberStation(header);
    EXPECT_EQ(FieldBookWindow::LastStation().station.dut1, expected) << stored;
  }
}

TEST_F(FieldBookWindowTest, HelpOpensTheFieldBookSectionOfTheHelpPage) {
  window->action("helpContents")->trigger();
  ASSERT_EQ(services->opened.size(), 1);
  EXPECT_EQ(services->opened[0].fragment(), QStringLiteral("fieldbook"));
  EXPECT_TRUE(QFile::exists(services->opened[0].toLocalFile()));
  QFile page(services->opened[0].toLocalFile());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("id=\"fieldbook\""));
}

// Installed, the program is in <prefix>/bin and the page in <prefix>/share/azimira/help.
TEST_F(FieldBookWindowTest, HelpFindsTheInstalledPage) {
  QTemporaryDir prefix;
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/azimira/help")));
  const QString page = prefix.filePath(QStringLiteral("share/azimira/help/help.htm"));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<h2 id=\"fieldbook\"></h2>");
  file.close();
  services->programDirectory = prefix.filePath(QStringLiteral("bin"));
  const QString working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(prefix.path()));  // no help/ in the working directory
  window->action("helpContents")->trigger();
  QDir::setCurrent(working);
  EXPECT_TRUE(services->errors.isEmpty()) << services->errors.join('\n').toStdString();
  ASSERT_EQ(services->opened.size(), 1);
  EXPECT_EQ(QFileInfo(services->opened[0].toLocalFile()).canonicalFilePath(),
            QFileInfo(page).canonicalFilePath());
  EXPECT_EQ(services->opened[0].fragment(), QStringLiteral("fieldbook"));
}

// When the desktop cannot show the page, the program's own viewer shows it, at the section.
TEST_F(FieldBookWindowTest, HelpFallsBackToTheProgramsOwnViewer) {
  services->desktopOpens = false;
  window->action("helpContents")->trigger();
  ASSERT_EQ(services->opened.size(), 1);
  EXPECT_EQ(services->viewed, services->opened);
  EXPECT_EQ(services->viewed[0].fragment(), QStringLiteral("fieldbook"));
  EXPECT_TRUE(services->errors.isEmpty());
}

TEST_F(FieldBookWindowTest, HelpSaysSoWhenThereIsNoPage) {
  QTemporaryDir empty;
  services->programDirectory = empty.filePath(QStringLiteral("bin"));
  const QString working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(empty.path()));
  window->action("helpContents")->trigger();
  QDir::setCurrent(working);
  EXPECT_TRUE(services->opened.isEmpty());
  ASSERT_EQ(services->errors.size(), 1);
  EXPECT_TRUE(services->errors[0].contains(QStringLiteral("help/help.htm")));
}

}  // namespace
}  // namespace azimira::fieldbook
