// SPDX-License-Identifier: MIT
// The field book's window offscreen: undo and redo of every kind of edit, drafts and the other
// face's proposal, the entries it keeps for correction, typing through the table, the verdict's
// action, the unsaved-changes question, the files, the recovery copy, the remembered station,
// a long book on a small screen and the help page. A recording fake stands in for every
// dialog, so nothing modal ever opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <deque>
#include <functional>
#include <optional>

#include "angle_range.h"
#include "book_file.h"
#include "book_io.h"
#include "calculation_book.h"
#include "fieldbook_window.h"

namespace azimira::fieldbook {
namespace {

class FakeServices : public FieldBookServices {
 public:
  explicit FakeServices(QString recoveryFolder) : recoveryFolder(std::move(recoveryFolder)) {}
  std::deque<UnsavedAnswer> unsavedAnswers;
  QString savePath, openPath;
  std::optional<QString> reason = QStringLiteral("cloud");
  int unsavedAsked = 0;
  int reasonsAsked = 0;
  QStringList errors;
  QList<QUrl> opened;
  QString programDirectory = QStringLiteral(AZIMIRA_FIELDBOOK_PROGRAM_DIR);
  QString recoveryFolder;
  RecoveryAnswer recoveryAnswer = RecoveryAnswer::Restore;
  QStringList recoveryQuestions;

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
  std::optional<QString> AskReason(QWidget*, const QString&) override {
    ++reasonsAsked;
    return reason;
  }
  RecoveryAnswer AskRecovery(QWidget*, const QString& description) override {
    recoveryQuestions << description;
    return recoveryAnswer;
  }
  // The printer, when a test names a file, prints into that PDF file.
  QString printTo;
  bool SetUpPrinter(QWidget*, QPrinter& printer) override {
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }
  // The preview's pages are painted into a PDF file.
  QString previewTo;
  void ShowPrintPreview(QWidget*, QPrinter& printer,
                        const std::function<void(QPrinter*)>& paint) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewTo);
    paint(&printer);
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
  QString RecoveryFolder() override { return recoveryFolder; }
  QList<QUrl> viewed;
  bool desktopOpens = true;  // false: the desktop has no viewer for the page
};

class FieldBookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    window = MakeWindow();
    model = window->model();
  }

  // A window on this test's settings and recovery folder; `services` is its fake.
  std::unique_ptr<FieldBookWindow> MakeWindow() {
    auto fake = std::make_unique<FakeServices>(recoveryDir.path());
    services = fake.get();
    return std::make_unique<FieldBookWindow>(std::move(fake));
  }

  // Three pointings to edit, typed as decimal degrees.
  void Fill() {
    for (int i = 0; i < 3; ++i) {
      Pointing p;
      p.clock = ClockEntryOf(36000 + 60 * i);
      p.face = i % 2 ? Face::Right : Face::Left;
      p.reference = ReadingEntryOf(i % 2 ? 190 : 10);
      p.sun = ReadingEntryOf(i % 2 ? 280 : 100);
      model->insertPointing(i, p);
    }
  }

  QLineEdit* Field(const char* name) const {
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  void Type(const char* field, const QString& text) const {
    QLineEdit* e = Field(field);
    e->setText(text);
    emit e->editingFinished();
  }
  QString Cell(int row, int column, int role = Qt::DisplayRole) const {
    return model->data(model->index(row, column), role).toString();
  }
  QString Results() const { return window->findChild<QLabel*>(QStringLiteral("results"))->text(); }

  QTemporaryDir settingsDir;
  QTemporaryDir recoveryDir;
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
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("recentMenu"))->title(),
            QStringLiteral("最近使ったファイル(&R)"));
  EXPECT_EQ(window->action("editExcludeMarked")->text(), QStringLiteral("外れた観測を除外(&M)"));
}

struct EditCase {
  const char* name;
  std::function<void(FieldBookWindow&, BookModel&)> edit;
};

TEST_F(FieldBookWindowTest, EveryEditIsUndoneAndRedone) {
  auto cell = [](int row, int column, const char* text) {
    return [=](FieldBookWindow&, BookModel& m) {
      EXPECT_TRUE(m.setData(m.index(row, column), QString::fromUtf8(text), Qt::EditRole));
    };
  };
  const EditCase cases[] = {
      {"clock time", cell(1, BookModel::kClockColumn, "10:01:30.5")},
      {"face", cell(0, BookModel::kFaceColumn, "反")},
      {"target", cell(2, BookModel::kTargetColumn, "左縁")},
      {"target reading", cell(0, BookModel::kReferenceColumn, "10-00-30")},
      {"sun reading", cell(1, BookModel::kSunColumn, "280°00′15.5″")},
      {"tilt", cell(1, BookModel::kTiltColumn, "+12")},
      {"an unreadable reading, kept", cell(2, BookModel::kSunColumn, "100 61")},
      {"exclusion check box, with its reason",
       [](FieldBookWindow&, BookModel& m) {
         m.setData(m.index(1, BookModel::kExcludedColumn), Qt::Checked, Qt::CheckStateRole);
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
      {"reading convention, with every reading read again",
       [](FieldBookWindow& w, auto&) {
         auto* box = w.findChild<QComboBox*>(QStringLiteral("convention"));
         box->setCurrentIndex(1 - box->currentIndex());
         emit box->activated(box->currentIndex());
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
  Type("latitude", QStringLiteral("36 06 14.2"));
  EXPECT_EQ(Field("latitude")->text(), QStringLiteral("36°06′14.200″"));
}

// A new row counts for nothing until its readings are typed; the other face's row proposes the
// target reading 180° on, which Enter takes.
TEST_F(FieldBookWindowTest, NewRowsAreDraftsAndTheOtherFaceIsProposed) {
  window->action("editAdd")->trigger();  // Ctrl+Enter on an empty book
  ASSERT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->reduction().pointings[0].status, PointingStatus::Draft);
  EXPECT_EQ(model->reduction().accepted, 0);
  EXPECT_TRUE(Results().contains(QStringLiteral("採用観測数: 1 中 0（下書き 1 行は計算しません）")))
      << Results().toStdString();
  EXPECT_FALSE(Results().contains(QStringLiteral("許容範囲内")));
  EXPECT_EQ(Cell(0, BookModel::kClockColumn), QString());
  EXPECT_EQ(Cell(0, BookModel::kReferenceColumn), QString());

  ASSERT_TRUE(model->setData(model->index(0, BookModel::kClockColumn), "10:00:00", Qt::EditRole));
  ASSERT_TRUE(model->setData(model->index(0, BookModel::kReferenceColumn), "0.0021", Qt::EditRole));
  ASSERT_TRUE(model->setData(model->index(0, BookModel::kSunColumn), "263.1015", Qt::EditRole));
  EXPECT_EQ(model->reduction().pointings[0].status, PointingStatus::Reduced);

  window->table()->setCurrentIndex(model->index(0, 0));
  window->action("editAdd")->trigger();
  ASSERT_EQ(model->rowCount(), 2);
  const Pointing& next = model->book().pointings[1];
  EXPECT_EQ(next.face, Face::Right);
  EXPECT_FALSE(next.clock.value || next.sun.value || next.reference.value);
  EXPECT_EQ(model->reduction().accepted, 1);
  // The proposal is shown, set apart, and not read.
  EXPECT_EQ(Cell(1, BookModel::kReferenceColumn), QStringLiteral("180°00′21.0″"));
  EXPECT_TRUE(model->data(model->index(1, BookModel::kReferenceColumn), Qt::FontRole)
                  .value<QFont>()
                  .italic());
  // Entered as offered, it is typed.
  const QModelIndex reference = model->index(1, BookModel::kReferenceColumn);
  ASSERT_TRUE(model->setData(reference, model->data(reference, Qt::EditRole), Qt::EditRole));
  ASSERT_TRUE(model->book().pointings[1].reference.value);
  EXPECT_NEAR(*model->book().pointings[1].reference.value, 180 + 21 / 3600.0, 1e-12);
  EXPECT_EQ(model->reduction().pointings[1].status, PointingStatus::Draft);  // no sun, no time
}

// Tab and Enter take what was typed and go on to the next entry, past the computed columns.
TEST_F(FieldBookWindowTest, TabAndEnterGoThroughTheEntryCells) {
  Fill();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTableView* table = window->table();
  table->setFocus();
  // The editor open on a cell: the one shown (one closed before goes later).
  auto edit = [&](int row, int column) -> QLineEdit* {
    table->setCurrentIndex(model->index(row, column));
    table->edit(table->currentIndex());
    for (auto* e : table->viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) return e;
    }
    return nullptr;
  };
  QLineEdit* editor = edit(0, BookModel::kSunColumn);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("100 00 30"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(*model->book().pointings[0].sun.value, 100 + 30 / 3600.0);
  EXPECT_EQ(table->currentIndex(), model->index(0, BookModel::kTiltColumn));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(table->currentIndex(), model->index(1, BookModel::kClockColumn));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(table->currentIndex(), model->index(0, BookModel::kTiltColumn));

  // A face that cannot be read keeps its editor, with the text, for correction.
  editor = edit(2, BookModel::kFaceColumn);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("X"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(table->currentIndex(), model->index(2, BookModel::kFaceColumn));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), QStringLiteral("X"));
  EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("正 か 反")))
      << window->statusBar()->currentMessage().toStdString();
  editor->setText(QStringLiteral("反"));
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(model->book().pointings[2].face, Face::Right);
  EXPECT_EQ(table->currentIndex(), model->index(2, BookModel::kTargetColumn));
}

// What cannot be read is kept as it was typed and marked, never dropped.
TEST_F(FieldBookWindowTest, BadEntriesAreKeptAndMarked) {
  Fill();
  const struct {
    int column;
    const char* typed;
    TypedValue Pointing::*entry;
  } kept[] = {
      {BookModel::kClockColumn, "25:00:00", &Pointing::clock},
      {BookModel::kSunColumn, "360 00 00", &Pointing::sun},
      {BookModel::kTiltColumn, "700", &Pointing::tilt},  // beyond a compensator's range
      {BookModel::kReferenceColumn, "10 60 00", &Pointing::reference},
  };
  for (const auto& k : kept) {
    ASSERT_TRUE(model->setData(model->index(0, k.column), k.typed, Qt::EditRole)) << k.typed;
    EXPECT_EQ(model->book().pointings[0].*k.entry, (TypedValue{k.typed, std::nullopt}));
    EXPECT_EQ(Cell(0, k.column), QString::fromUtf8(k.typed));
    if (k.column != BookModel::kReferenceColumn) window->action("editUndo")->trigger();
  }
  const Pointing& p = model->book().pointings[0];
  EXPECT_EQ(p.reference.typed, "10 60 00");
  EXPECT_FALSE(p.reference.value);
  EXPECT_EQ(Cell(0, BookModel::kReferenceColumn), QStringLiteral("10 60 00"));
  EXPECT_EQ(Cell(0, BookModel::kReferenceColumn, Qt::EditRole), QStringLiteral("10 60 00"));
  EXPECT_TRUE(
      model->data(model->index(0, BookModel::kReferenceColumn), Qt::BackgroundRole).isValid());
  EXPECT_EQ(model->reduction().pointings[0].status, PointingStatus::Unreadable);
  EXPECT_TRUE(Cell(0, BookModel::kReferenceColumn, Qt::ToolTipRole)
                  .contains(QStringLiteral("目標点読定「10 60 00」")));
  EXPECT_TRUE(Results().contains(QStringLiteral("計算できない観測: No. 1")))
      << Results().toStdString();

  // A face or a target not among the names changes nothing.
  const FieldBook before = model->book();
  EXPECT_FALSE(model->setData(model->index(1, BookModel::kFaceColumn), "X", Qt::EditRole));
  EXPECT_FALSE(model->setData(model->index(1, BookModel::kTargetColumn), "moon", Qt::EditRole));
  EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("観測 2")));
  window->statusBar()->clearMessage();
  EXPECT_FALSE(model->setData(model->index(1, BookModel::kBearingColumn), "1 2 3", Qt::EditRole));
  EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());  // computed: nothing to say
  EXPECT_EQ(model->book(), before);

  // A station value beyond its limits stays in its field, marked, with the range said.
  const struct {
    const char* field;
    const char* typed;
    const char* said;
  } station[] = {
      {"pressure", "10085", "気圧: 10085 は 0〜1200 hPa の範囲外です。"},
      {"temperature", "high", "気温:「high」は数値として読めません。−90〜70 °C の範囲で"},
      {"latitude", "95 00", "緯度: 95 00 は −90°〜90° の範囲外です。"},
      {"date", "2026-02-30", "観測日:「2026-02-30」は日付として読めません。"},
  };
  for (const auto& s : station) {
    Type(s.field, QString::fromUtf8(s.typed));
    EXPECT_EQ(Field(s.field)->text(), QString::fromUtf8(s.typed)) << s.field;
    EXPECT_TRUE(Field(s.field)->property("refused").toBool()) << s.field;
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(QString::fromUtf8(s.said)))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(model->book(), before) << s.field;
    // Another change to the book leaves the text for correction.
    model->setData(model->index(2, BookModel::kClockColumn), "10:02:01", Qt::EditRole);
    EXPECT_EQ(Field(s.field)->text(), QString::fromUtf8(s.typed)) << s.field;
    window->action("editUndo")->trigger();
  }
  Type("pressure", QStringLiteral("1008"));
  EXPECT_FALSE(Field("pressure")->property("refused").toBool());
  EXPECT_EQ(model->book().station.pressure, 1008);
}

TEST_F(FieldBookWindowTest, FullWidthDigitsAreRead) {
  Fill();
  const struct {
    int column;
    const char* typed;
    TypedValue Pointing::*entry;
    double read;
  } cells[] = {
      {BookModel::kClockColumn, "１０：０５：１２．５", &Pointing::clock, 36312.5},
      {BookModel::kReferenceColumn, "１２３　４５　３０", &Pointing::reference,
       123 + 45 / 60.0 + 30 / 3600.0},
      {BookModel::kSunColumn, "２０°３０′", &Pointing::sun, 20.5},
      {BookModel::kSunColumn, "２０８．２１４０", &Pointing::sun, 208 + 21 / 60.0 + 40 / 3600.0},
      {BookModel::kTiltColumn, "－８．５", &Pointing::tilt, -8.5},
  };
  for (const auto& c : cells) {
    EXPECT_TRUE(model->setData(model->index(1, c.column), c.typed, Qt::EditRole)) << c.typed;
    const TypedValue& entry = model->book().pointings[1].*c.entry;
    ASSERT_TRUE(entry.value) << c.typed;
    EXPECT_NEAR(*entry.value, c.read, 1e-12) << c.typed;
    EXPECT_EQ(entry.typed, c.typed);  // the record as typed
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
    Type(f.field, QString::fromUtf8(f.typed));
    EXPECT_DOUBLE_EQ(model->book().station.*f.value, f.read) << f.field;
  }
  // Shown with the minus sign.
  EXPECT_EQ(Field("clockCorrection")->text(), QStringLiteral("−0.125"));
}

// The convention decides how one decimal number reads, and changing it reads every typed
// reading again, as one step.
TEST_F(FieldBookWindowTest, TheReadingConventionIsAStationSetting) {
  Fill();
  auto* box = window->findChild<QComboBox*>(QStringLiteral("convention"));
  ASSERT_EQ(model->book().station.readings, ReadingConvention::DddMmSs);  // a new book's
  EXPECT_TRUE(model->headerData(BookModel::kSunColumn, Qt::Horizontal, Qt::DisplayRole)
                  .toString()
                  .contains(QStringLiteral("度.分秒")));
  ASSERT_TRUE(model->setData(model->index(0, BookModel::kSunColumn), "208.2140", Qt::EditRole));
  EXPECT_EQ(Cell(0, BookModel::kSunColumn), QStringLiteral("208°21′40.0″"));
  const int steps = model->undoStack()->index();
  box->setCurrentIndex(1);
  emit box->activated(1);
  EXPECT_EQ(model->book().station.readings, ReadingConvention::DecimalDegrees);
  EXPECT_EQ(Cell(0, BookModel::kSunColumn), QStringLiteral("208°12′50.4″"));
  EXPECT_EQ(model->book().pointings[0].sun.typed, "208.2140");
  EXPECT_TRUE(model->headerData(BookModel::kSunColumn, Qt::Horizontal, Qt::DisplayRole)
                  .toString()
                  .contains(QStringLiteral("度 分 秒")));
  EXPECT_EQ(model->undoStack()->index(), steps + 1);
  window->action("editUndo")->trigger();
  EXPECT_EQ(Cell(0, BookModel::kSunColumn), QStringLiteral("208°21′40.0″"));
  EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(FieldBookWindowTest, TheExclusionBoxAsksForAReason) {
  Fill();
  const QModelIndex box = model->index(1, BookModel::kExcludedColumn);
  services->reason.reset();  // the question cancelled
  EXPECT_FALSE(model->setData(box, Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(services->reasonsAsked, 1);
  EXPECT_FALSE(model->book().pointings[1].excluded);
  services->reason = QStringLiteral("雲");
  model->setData(box, Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(model->book().pointings[1].excluded);
  EXPECT_EQ(model->book().pointings[1].reason, "雲");
  EXPECT_TRUE(model->setData(box, Qt::Unchecked, Qt::CheckStateRole));  // accepting asks nothing
  EXPECT_FALSE(model->book().pointings[1].excluded);
  EXPECT_EQ(services->reasonsAsked, 2);
}

TEST_F(FieldBookWindowTest, TheSampleIsJudgedAsAReviewerWould) {
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)));
  ASSERT_EQ(model->rowCount(), 8);
  // Read as typed, in ddd.mmss, and shown as read.
  EXPECT_EQ(Cell(0, BookModel::kReferenceColumn), QStringLiteral("0°00′21.0″"));
  EXPECT_EQ(Cell(0, BookModel::kReferenceColumn, Qt::EditRole), QStringLiteral("0.0021"));
  int marked = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->reduction().pointings[static_cast<size_t>(row)].outsideTolerance) {
      ++marked;
      EXPECT_TRUE(Cell(row, BookModel::kDeviationColumn).endsWith(QStringLiteral("✕")));
      EXPECT_TRUE(model->data(model->index(row, 0), Qt::BackgroundRole).isValid());
    }
  }
  EXPECT_EQ(marked, 1);
  // The one astray: observe again, and the mean is not given as the result.
  EXPECT_TRUE(Results().contains(QStringLiteral("判定: 要再観測"))) << Results().toStdString();
  EXPECT_TRUE(Results().contains(QStringLiteral("✕ No. 6")));
  EXPECT_TRUE(Results().contains(QStringLiteral("平均（採用しない）")));
  EXPECT_TRUE(Results().contains(QStringLiteral("X = 11562.48 m")));
  EXPECT_FALSE(window->isModified());

  // Excluding the marked one is one step, with its reason; the rest pass.
  const int steps = model->undoStack()->index();
  window->action("editExcludeMarked")->trigger();
  EXPECT_EQ(model->undoStack()->index(), steps + 1);
  EXPECT_TRUE(model->book().pointings[5].excluded);
  EXPECT_EQ(model->book().pointings[5].reason, "許容範囲外");
  EXPECT_EQ(model->reduction().outsideTolerance, 0);
  // Seven pointings left, four on the left face: still not accepted.
  EXPECT_TRUE(Results().contains(QStringLiteral("正 4・反 3"))) << Results().toStdString();
  window->action("editUndo")->trigger();
  EXPECT_FALSE(model->book().pointings[5].excluded);
  EXPECT_FALSE(window->isModified());
}

TEST_F(FieldBookWindowTest, ATrueTimeOffTheBooksDateShowsWithItsDate) {
  Fill();  // 10:00:00, 10:01:00 and 10:02:00
  BookHeader header = model->header();
  header.date = {2025, 11, 12};
  header.station.clockCorrection = -(10 * 3600 + 30);  // a clock far off: into the night
  model->setHeader(header);
  EXPECT_EQ(Cell(0, BookModel::kTrueTimeColumn).toStdString(), "2025-11-11 23:59:30.00");
  EXPECT_EQ(Cell(2, BookModel::kTrueTimeColumn).toStdString(), "00:01:30.00");
  EXPECT_TRUE(model->reduction().pointings[0].computed);
}

// A night on Polaris: the star by name, the columns titled for it, each true time with its
// month and day, the star refused by name on the built-in series, and a sun row among the
// star's retitling the columns for both.
TEST_F(FieldBookWindowTest, ANightOnPolarisShowsTheStarAndEachDate) {
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_POLARIS_EXAMPLE)));
  ASSERT_EQ(model->rowCount(), 8);
  const auto title = [&](int column) {
    return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
  };
  EXPECT_EQ(Cell(0, BookModel::kTargetColumn).toStdString(), "北極星");
  EXPECT_EQ(title(BookModel::kSunColumn), "北極星読定\n（度.分秒）");
  EXPECT_EQ(title(BookModel::kAzimuthColumn), "北極星方位角");
  EXPECT_EQ(Cell(0, BookModel::kTrueTimeColumn).toStdString(), "12-03 23:28:14.90");
  EXPECT_EQ(Cell(5, BookModel::kTrueTimeColumn).toStdString(), "12-04 00:01:07.10");
  EXPECT_EQ(Cell(5, BookModel::kLimbColumn).toStdString(), "");
  EXPECT_TRUE(Results().contains(QStringLiteral("視準した天体: 北極星")))
      << Results().toStdString();
  EXPECT_TRUE(Results().contains(QStringLiteral("判定: 許容範囲内")));
  // The dated times fit their column.
  const QTableView* table = window->table();
  EXPECT_GE(table->columnWidth(BookModel::kTrueTimeColumn),
            table->fontMetrics().horizontalAdvance(Cell(5, BookModel::kTrueTimeColumn)));

  // A sun row typed among them: the titles name both; a target not known says what is taken.
  ASSERT_TRUE(model->setData(model->index(0, BookModel::kTargetColumn), QStringLiteral("中心"),
                             Qt::EditRole));
  EXPECT_EQ(title(BookModel::kSunColumn), "太陽・北極星読定\n（度.分秒）");
  EXPECT_FALSE(model->setData(model->index(1, BookModel::kTargetColumn), QStringLiteral("月"),
                              Qt::EditRole));
  EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("北極星")))
      << window->statusBar()->currentMessage().toStdString();
  window->action("editUndo")->trigger();
  EXPECT_EQ(title(BookModel::kSunColumn), "北極星読定\n（度.分秒）");

  // On the built-in series the star is refused, said so on the row and in the verdict.
  BookHeader header = model->header();
  header.ephemeris = EphemerisChoice::BuiltIn;
  model->setHeader(header);
  EXPECT_EQ(model->reduction().accepted, 0);
  EXPECT_EQ(Cell(0, BookModel::kAzimuthColumn, Qt::ToolTipRole).toStdString(),
            "北極星の計算には精密暦が必要です（内蔵の暦は太陽だけを計算します）。この観測簿の暦を"
            "精密暦にしてください。");
  EXPECT_TRUE(Results().contains(QStringLiteral("判定: 要再観測")));
  EXPECT_TRUE(Results().contains(QStringLiteral("北極星は精密暦でのみ計算: No. 1、2、3")))
      << Results().toStdString();
}

// The reasons a pointing or grid north is not computed are in the window's language,
// translated by the quantity refused.
TEST_F(FieldBookWindowTest, RefusalsAreInTheWindowsLanguage) {
  Fill();
  BookHeader header = model->header();
  header.ephemeris = EphemerisChoice::BuiltIn;
  header.date = {1899, 12, 31};
  model->setHeader(header);
  ASSERT_FALSE(model->reduction().pointings[0].computed);
  EXPECT_EQ(Cell(0, BookModel::kAzimuthColumn, Qt::ToolTipRole).toStdString(),
            "内蔵の暦で扱える日付は 1900-03-01 から 2100-02-28（日本標準時）までです。");
  if (!BuildModels().HasGrid()) GTEST_SKIP() << "no grid north in this build";
  // Zone I's central meridian is at 129.5° E: a station at 175° E lies far outside its domain.
  header.date = {2025, 11, 12};
  header.station.latitude = 35;
  header.station.longitude = 175;
  header.station.zone = 1;
  model->setHeader(header);
  ASSERT_GT(model->reduction().accepted, 0);
  EXPECT_TRUE(Results().contains(QStringLiteral("座標北: 観測点は第I系の中央子午線から")))
      << Results().toStdString();
  EXPECT_TRUE(Results().contains(QStringLiteral("35° 以内")));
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
    Type(row.field, QString::fromLatin1(row.typed));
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
  header.station.clockCorrection = -0.8;
  header.toleranceSeconds = 30;
  model->setHeader(header);
  model->undoStack()->setClean();
  const FieldBook before = model->book();
  for (const char* name :
       {"site", "workName", "latitude", "longitude", "height", "observer", "calculator", "checker",
        "instrument", "reference", "temperature", "pressure", "clockCorrection", "dut1",
        "utcOffset", "date", "tolerance"}) {
    QLineEdit* field = Field(name);
    ASSERT_NE(field, nullptr) << name;
    emit field->editingFinished();  // the focus passes through without typing
    EXPECT_EQ(model->book(), before) << name << ": " << field->text().toStdString();
  }
  EXPECT_FALSE(window->isModified());
}

// Typing the date as it is written gives that date: no field jumps on by itself.
TEST_F(FieldBookWindowTest, TheDateIsTypedAsWritten) {
  for (const char* typed : {"2026-03-10", "2026/3/10", "2026 03 10", "２０２６．０３．１０"}) {
    Type("date", QStringLiteral("2025-01-01"));
    Type("date", QString::fromUtf8(typed));
    EXPECT_EQ(model->book().date, (Date{2026, 3, 10})) << typed;
    EXPECT_EQ(Field("date")->text(), QStringLiteral("2026-03-10")) << typed;
  }
}

TEST_F(FieldBookWindowTest, WhatIsBeingTypedIsTakenBeforeSavingOrExporting) {
  Fill();
  const QString path = files.filePath(QStringLiteral("book.azfb.json"));
  ASSERT_TRUE(window->saveAs(path));
  // A station field typed in and a cell being edited, neither left yet: Ctrl+S then.
  QLineEdit* correction = Field("clockCorrection");
  correction->setText(QStringLiteral("-2.5"));
  QTableView* table = window->table();
  table->setCurrentIndex(model->index(1, BookModel::kClockColumn));
  table->edit(model->index(1, BookModel::kClockColumn));
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("10:01:30"));
  window->action("fileSave")->trigger();
  const OpenedBook saved = OpenBookFile(path);
  EXPECT_EQ(saved.book.station.clockCorrection, -2.5);
  EXPECT_EQ(saved.book.pointings[1].clock.value, 36090);
  EXPECT_EQ(saved.book.pointings[1].clock.typed, "10:01:30");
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
  // Values with more digits than the table shows, as a file gives them.
  Pointing p;
  p.clock = ClockEntryOf(9 * 3600 + 31 * 60 + 12.345);
  p.reference = ReadingEntryOf(123.7583);
  p.sun = ReadingEntryOf(263.170833333);
  p.tilt = ReadTiltEntry("+3");
  p.reason = "雲";
  model->insertPointing(0, p);
  model->undoStack()->setClean();
  const FieldBook before = model->book();
  for (int column : {BookModel::kClockColumn, BookModel::kFaceColumn, BookModel::kTargetColumn,
                     BookModel::kReferenceColumn, BookModel::kSunColumn, BookModel::kTiltColumn,
                     BookModel::kExcludedColumn}) {
    const QModelIndex cell = model->index(0, column);
    EXPECT_TRUE(model->setData(cell, model->data(cell, Qt::EditRole), Qt::EditRole)) << column;
    EXPECT_EQ(model->book(), before) << column;
  }
  EXPECT_FALSE(window->isModified());
}

TEST_F(FieldBookWindowTest, UnsavedChangesAreAskedAboutOnClose) {
  Fill();
  Type("site", QStringLiteral("北郷 T-12/屋上"));
  ASSERT_TRUE(window->isModified());
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(services->unsavedAsked, 1);

  // Save asks for a name when the book has none, proposing the site and the date, and
  // writes it before closing.
  services->savePath = files.filePath(QStringLiteral("kept.azfb.json"));
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Save};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(services->suggestedPath,
            QStringLiteral("北郷 T-12_屋上 %1.azfb.json")
                .arg(QString::fromStdString(FormatDate(model->book().date))));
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
  // The next save is proposed in the folder of the last book.
  EXPECT_TRUE(window->suggestedSavePath().startsWith(files.path() + QLatin1Char('/')));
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

  // A save that cannot be written reports it, in Japanese, and keeps the changes unsaved.
  model->removePointing(0);
  EXPECT_FALSE(window->saveAs(files.filePath(QStringLiteral("no/such/folder/book.azfb.json"))));
  ASSERT_EQ(services->errors.size(), 1);
  EXPECT_TRUE(services->errors[0].contains(QStringLiteral("がありません")))
      << services->errors[0].toStdString();
  EXPECT_TRUE(window->isModified());
  EXPECT_EQ(window->filePath(), path);

  const QByteArray good = QByteArray::fromStdString(WriteBookJson(model->book()));
  const struct {
    const char* name;
    QByteArray contents;
    const char* message;
  } damaged[] = {
      {"cut.azfb.json", QByteArray("{\"format\": \"azimira-fieldbook\",\n \"version\": 1, \"da"),
       "JSON として完全ではありません（2 行"},
      {"newer.azfb.json", QByteArray("{\"format\": \"azimira-fieldbook\", \"version\": 3}"),
       "新しい版"},
      {"face.azfb.json", QByteArray(good).replace("\"face\": \"left\"", "\"face\": \"up\""),
       "観測 1: face が \"left\"、\"right\" のどれでもありません"},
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
    window->action("fileExportCsv")->trigger();
    EXPECT_EQ(services->suggestedPath.toStdString(),
              (folder + QLatin1Char('/') + QString::fromLatin1(c.csv)).toStdString());
    window->action("fileExportPdf")->trigger();
    EXPECT_TRUE(services->suggestedPath.endsWith(
        QStringLiteral("/survey.2025/") +
        QString::fromLatin1(c.csv).replace(QStringLiteral(".csv"), QStringLiteral(".pdf"))))
        << services->suggestedPath.toStdString();
  }
}

TEST_F(FieldBookWindowTest, PrintingAndItsPreviewGoWhereTheUserSaid) {
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)));
  EXPECT_FALSE(window->print());  // the printer dialog cancelled
  services->printTo = files.filePath(QStringLiteral("printed.pdf"));
  EXPECT_TRUE(window->print());
  services->previewTo = files.filePath(QStringLiteral("preview.pdf"));
  window->action("filePrintPreview")->trigger();
  for (const QString& path : {services->printTo, services->previewTo}) {
    QFile printed(path);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(printed.read(5) == "%PDF-");
  }
}

TEST_F(FieldBookWindowTest, TheStationTypedIsRememberedAndAnOpenedBooksIsNot) {
  Type("site", QStringLiteral("北郷 T-12"));
  Type("clockCorrection", QStringLiteral("-1.5"));
  // Opening a book shows its station, and the remembered one stays.
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Discard};
  ASSERT_TRUE(window->openBook(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)));
  EXPECT_EQ(model->book().station.siteName, "つくば市北郷 4級基準点 T-12");
  services->unsavedAnswers = {FieldBookServices::UnsavedAnswer::Discard};
  window->close();

  FieldBookWindow next(std::make_unique<FakeServices>(recoveryDir.path()));
  EXPECT_EQ(next.model()->book().station.siteName, "北郷 T-12");
  EXPECT_EQ(next.model()->book().station.clockCorrection, -1.5);
  EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("site"))->text(),
            QStringLiteral("北郷 T-12"));
  EXPECT_FALSE(next.isModified());
}

TEST_F(FieldBookWindowTest, RecentFilesListTheBooksOpenedAndSaved) {
  Fill();
  const QString a = files.filePath(QStringLiteral("a.azfb.json"));
  const QString b = files.filePath(QStringLiteral("b.azfb.json"));
  ASSERT_TRUE(window->saveAs(a));
  ASSERT_TRUE(window->saveAs(b));
  ASSERT_TRUE(window->openBook(a));
  EXPECT_EQ(FieldBookWindow::RecentFiles(), (QStringList{a, b}));
  QMenu* recent = window->findChild<QMenu*>(QStringLiteral("recentMenu"));
  emit recent->aboutToShow();
  QAction* second = recent->findChild<QAction*>(QStringLiteral("recentFile2"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), QStringLiteral("&2 b.azfb.json"));
  second->trigger();
  EXPECT_EQ(window->filePath(), b);
  EXPECT_EQ(FieldBookWindow::RecentFiles(), (QStringList{b, a}));
  // A file that is gone says so and leaves the list.
  ASSERT_TRUE(QFile::remove(a));
  emit recent->aboutToShow();
  recent->findChild<QAction*>(QStringLiteral("recentFile2"))->trigger();
  EXPECT_EQ(services->errors.size(), 1);
  EXPECT_EQ(FieldBookWindow::RecentFiles(), QStringList{b});
}

// A program killed with unsaved edits leaves its recovery copy, written within seconds of the
// last change; the next start offers it.
TEST_F(FieldBookWindowTest, TheRecoveryCopyIsWrittenAndRestoredAfterACrash) {
  Fill();
  const QString path = files.filePath(QStringLiteral("book.azfb.json"));
  ASSERT_TRUE(window->saveAs(path));
  ASSERT_TRUE(QDir(recoveryDir.path()).entryList({QStringLiteral("*.azfb.json")}).isEmpty());
  model->setData(model->index(1, BookModel::kSunColumn), "280 00 12", Qt::EditRole);
  const FieldBook edited = model->book();
  auto copies = [&] {
    return QDir(recoveryDir.path()).entryList({QStringLiteral("*.azfb.json")}, QDir::Files);
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !copies().isEmpty(); },
                              FieldBookWindow::kRecoveryDelayMs + 3000));
  // While the program runs, another one does not offer its copy.
  {
    std::unique_ptr<FieldBookWindow> other = MakeWindow();
    EXPECT_FALSE(other->offerRecovery());
    EXPECT_TRUE(services->recoveryQuestions.isEmpty());
  }
  // The program ends without closing: its copy stays, and no program holds it.
  window.reset();
  ASSERT_EQ(copies().size(), 1);

  window = MakeWindow();
  model = window->model();
  services->recoveryAnswer = FieldBookServices::RecoveryAnswer::Restore;
  ASSERT_TRUE(window->offerRecovery());
  ASSERT_EQ(services->recoveryQuestions.size(), 1);
  EXPECT_TRUE(services->recoveryQuestions[0].contains(QDir::toNativeSeparators(path)))
      << services->recoveryQuestions[0].toStdString();
  EXPECT_TRUE(services->recoveryQuestions[0].contains(QStringLiteral("観測 3 個")));
  EXPECT_EQ(model->book(), edited);
  EXPECT_EQ(window->filePath(), path);
  EXPECT_TRUE(window->isModified());
  // Saving it removes the copy.
  ASSERT_TRUE(window->save());
  EXPECT_EQ(OpenBookFile(path).book, edited);
  EXPECT_TRUE(copies().isEmpty());

  // A copy discarded is gone, and not offered again.
  model->removePointing(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !copies().isEmpty(); },
                              FieldBookWindow::kRecoveryDelayMs + 3000));
  window.reset();
  window = MakeWindow();
  services->recoveryAnswer = FieldBookServices::RecoveryAnswer::Discard;
  EXPECT_FALSE(window->offerRecovery());
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_FALSE(window->offerRecovery());
  EXPECT_EQ(services->recoveryQuestions.size(), 1);
  model = window->model();
}

// With a thousand pointings the window keeps to a screen of 1366 × 768: the results scroll,
// the table reaches its last row.
TEST_F(FieldBookWindowTest, AThousandPointingsFitTheScreen) {
  FieldBook book;
  book.station.latitude = 36.104;
  book.station.longitude = 140.087;
  book.date = {2025, 10, 14};
  book.ephemeris = EphemerisChoice::BuiltIn;
  for (int i = 0; i < 1000; ++i) {
    Pointing p;
    p.clock = ClockEntryOf(9 * 3600 + i * 25.0);
    p.face = i % 2 ? Face::Right : Face::Left;
    p.reference = ReadingEntryOf(i % 2 ? 180 : 0);
    p.sun = ReadingEntryOf(Wrap360((i % 2 ? 180 : 0) + 90 + i * 0.1));
    book.pointings.push_back(p);
  }
  window->resize(1340, 700);
  window->show();
  QApplication::processEvents();
  const QSize shown = window->size();  // smaller where the screen is
  model->resetBook(book);
  QApplication::processEvents();
  EXPECT_EQ(model->reduction().pairs.size(), 500u);
  const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 700);    // 768 less a title bar and a taskbar
  EXPECT_EQ(window->size(), shown);  // the book does not make it grow
  QTableView* table = window->table();
  table->scrollToBottom();
  QApplication::processEvents();
  const QRect last = table->visualRect(model->index(999, 0));
  EXPECT_TRUE(table->viewport()->rect().contains(last)) << last.y();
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
  EXPECT_EQ(window->action("helpContents")->shortcut(), QKeySequence(Qt::Key_F1));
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
