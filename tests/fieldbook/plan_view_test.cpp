// SPDX-License-Identifier: MIT
// The field book's observation plan: the circle readings it predicts against the book's own
// pointings, its page read back through pdftotext, and its view in the window.
#include "plan_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "angle_range.h"
#include "book_io.h"
#include "book_model.h"
#include "book_plan.h"
#include "fieldbook_window.h"
#include "pdf_text.h"

namespace azimira::fieldbook {
namespace {

const QString kExample = QFileInfo(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)).absoluteFilePath();

// The circle as the last pointing left it predicts where the last set's face-left pointing
// read the sun: the prediction at its true time is its own sun reading, brought to the
// centre, to within its deviation from the mean and the few seconds the circle's reference
// readings of the set differ by. A wrong sense or a lost half turn would be off by degrees.
TEST(CircleOrientation, PredictsTheBooksOwnReadings) {
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  const FieldBook& book = opened.book;
  const Reduction r = Reduce(book);
  const std::optional<double> orientation = CircleOrientation(book, r, std::nullopt);
  ASSERT_TRUE(orientation);
  const std::size_t last = book.pointings.size() - 1;
  ASSERT_EQ(book.pointings[last - 1].face, Face::Left);
  const Pointing& p = book.pointings[last - 1];
  const PointingReduction& q = r.pointings[last - 1];
  const PlanRow row = PlanRowAt(PlanRequestFor(book), q.trueSeconds);
  const CircleReadings predicted = PredictReadings(*orientation, row.azimuth, row.altitude);
  const double off = Wrap180(predicted.horizontalLeft - (*p.sun.value + q.limbCorrection)) * 3600;
  EXPECT_LT(std::fabs(off), std::fabs(q.deviationSeconds) + 5) << off;
  EXPECT_NEAR(predicted.zenithLeft, 90 - q.sunAltitude, 1.0 / 3600);
  EXPECT_NEAR(Wrap360(predicted.horizontalRight - predicted.horizontalLeft), 180, 1e-9);
}

TEST(CircleOrientation, TakesAnApproximateBearingWithoutReducedPointings) {
  FieldBook empty;
  EXPECT_FALSE(CircleOrientation(empty, Reduce(empty), std::nullopt));
  // A circle set to 0 on the target point (bearing 250°) on face left: the sun at azimuth
  // 130° lies 120° anticlockwise of it.
  const std::optional<double> o = CircleOrientation(empty, Reduce(empty), 250);
  ASSERT_TRUE(o);
  const CircleReadings r = PredictReadings(*o, 130, 30);
  EXPECT_NEAR(r.horizontalLeft, 240, 1e-9);
  EXPECT_NEAR(r.horizontalRight, 60, 1e-9);
  EXPECT_NEAR(r.zenithLeft, 60, 1e-12);
  EXPECT_NEAR(r.zenithRight, 300, 1e-12);
}

TEST(PresentTimeOnBook, IsMarkedOnTheBooksDateOnly) {
  FieldBook book;
  book.date = {2025, 11, 12};
  book.station.utcOffsetHours = 9;
  const QDateTime morning(QDate(2025, 11, 12), QTime(0, 30), Qt::UTC);  // 09:30 JST
  EXPECT_EQ(PresentTimeOnBook(book, morning), 9.5 * 3600);
  EXPECT_FALSE(PresentTimeOnBook(book, morning.addDays(1)));
}

// Polaris's night is the one that begins on the book's date: the next morning is on it too, a
// day on.
TEST(PresentTimeOnBook, RunsIntoTheNextMorningForPolaris) {
  FieldBook book;
  book.date = {2025, 12, 3};
  const QDateTime small(QDate(2025, 12, 3), QTime(16, 10), Qt::UTC);  // 01:10 JST on the 4th
  EXPECT_EQ(PresentTimeOnBook(book, small, PlanTarget::kPolaris), 86400 + 70 * 60);
  EXPECT_FALSE(PresentTimeOnBook(book, small, PlanTarget::kSun));
  EXPECT_FALSE(PresentTimeOnBook(book, small.addSecs(12 * 3600), PlanTarget::kPolaris));
}

using azimira::testing::PdfText;

// The page the program writes for a book, read back.
QString PlanPdfText(const QString& book, const QString& pdf) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
  environment.remove(QStringLiteral("LANGUAGE"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(AZIMIRA_FIELDBOOK_PROGRAM),
                {QStringLiteral("--export-plan-pdf"), pdf, book});
  EXPECT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  return PdfText(pdf);
}

// The page of the sample's day: one A4 page titled 観測計画 with sunrise, sunset, the
// recommended window and the best σ_pair, then every row from the first after sunrise to the
// last before sunset with the circle readings of the reduced pointings.
TEST(PlanPage, HoldsTheDayOnOnePage) {
  SKIP_WITHOUT_PDFTOTEXT();
  QTemporaryDir dir;
  const QString text = PlanPdfText(kExample, dir.filePath(QStringLiteral("plan.pdf")));
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
  for (const char* part : {"観測計画", "日の出 06:13、日の入り 16:34", "07:20–15:30", "最小の",
                           "06:20", "16:30", "水平 正", "鉛直 反", "つくば市北郷"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

// A book observed on Polaris is planned for its night, from dusk on its date to dawn the next
// morning, with the clock's times after midnight and the star's circle readings.
TEST(PlanPage, APolarisBookPlansItsNight) {
  SKIP_WITHOUT_PDFTOTEXT();
  QTemporaryDir dir;
  const QString text =
      PlanPdfText(QFileInfo(QStringLiteral(AZIMIRA_POLARIS_EXAMPLE)).absoluteFilePath(),
                  dir.filePath(QStringLiteral("plan.pdf")));
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
  for (const char* part :
       {"観測計画（北極星）", "薄明の終わり 17:01、薄明の始まり 06:15", "視準 北極星 2″", "23:50",
        "00:00", "00:10", "06:10", "水平 正", "松本市里山辺"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("24:00")));
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

class PlanViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  }
  QTemporaryDir settingsDir;
};

// The view follows the book: an empty book shows the rows without readings until a bearing
// is typed, and a change of station plans again.
TEST_F(PlanViewTest, FollowsTheBookAndTheTypedBearing) {
  FieldBookWindow window;
  FieldBook book;
  book.date = {2025, 6, 21};
  book.station.latitude = 26.2124;
  book.station.longitude = 127.6792;
  window.model()->resetBook(book);
  window.action("viewPlan")->trigger();
  PlanView* view = window.planView();
  ASSERT_TRUE(view->isVisible());
  auto* table = view->findChild<QTableView*>(QStringLiteral("planTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->model()->columnCount(), 6);
  EXPECT_GT(table->model()->rowCount(), 70);  // 05:40 to 19:20 every ten minutes
  // At noon in Naha's summer the sun is too high to be recommended.
  bool noonRecommended = false;
  for (const PlanRow& row : view->plan().plan.rows) {
    if (std::fabs(row.clockSeconds - 12.5 * 3600) < 1) noonRecommended = row.recommended;
  }
  EXPECT_FALSE(noonRecommended);

  auto* bearing = view->findChild<QLineEdit*>(QStringLiteral("approximateBearing"));
  bearing->setText(QStringLiteral("250 30 00"));
  emit bearing->editingFinished();
  EXPECT_EQ(table->model()->columnCount(), 10);
  ASSERT_TRUE(view->plan().orientation);
  EXPECT_NEAR(*view->plan().orientation, 109.5, 1e-9);

  BookHeader moved = window.model()->header();
  moved.station.latitude = 36.1;
  moved.station.longitude = 140.1;
  moved.date = {2025, 11, 12};
  window.model()->setHeader(moved);
  EXPECT_EQ(view->plan().plan.rows.front().clockSeconds, 6 * 3600 + 20 * 60);
}

// Opening a night's book plans its night on Polaris; the target can be changed back to the sun,
// and the circle readings of the star come from its own reduced pointings.
TEST_F(PlanViewTest, ABookOnPolarisIsPlannedForTheStar) {
  FieldBookWindow window;
  PlanView* view = window.planView();
  EXPECT_EQ(view->target(), PlanTarget::kSun);
  ASSERT_TRUE(window.openBook(QStringLiteral(AZIMIRA_POLARIS_EXAMPLE)));
  EXPECT_EQ(view->target(), PlanTarget::kPolaris);
  const BookPlan& plan = view->plan();
  ASSERT_TRUE(plan.plan.dusk);
  ASSERT_FALSE(plan.plan.rows.empty());
  EXPECT_GT(plan.plan.rows.front().clockSeconds, 16 * 3600);
  EXPECT_GT(plan.plan.rows.back().clockSeconds, 86400 + 5 * 3600);
  ASSERT_TRUE(plan.fromPointings);
  auto* table = view->findChild<QTableView*>(QStringLiteral("planTable"));
  ASSERT_EQ(table->model()->columnCount(), 10);
  // The row of 00:10 the next morning: the star near north, its reading on face left the
  // orientation of the circle the last pointing left plus the star's azimuth.
  int row = -1;
  for (int r = 0; r < table->model()->rowCount(); ++r) {
    if (table->model()->index(r, 0).data().toString() == QStringLiteral("00:10")) row = r;
  }
  ASSERT_GE(row, 0);
  const PlanRow& at = plan.plan.rows[static_cast<size_t>(row)];
  EXPECT_EQ(at.clockSeconds, 86400 + 600);
  EXPECT_NEAR(Wrap180(at.azimuth), -0.4, 0.2);
  // The last pair's face left read the star at 15°52′42″ at 00:14:48: ten minutes before, a
  // few tens of seconds off, to the minute.
  EXPECT_NEAR(Wrap180(PredictReadings(*plan.orientation, at.azimuth, at.altitude).horizontalLeft -
                      (15 + 52 / 60.0 + 42 / 3600.0)) *
                  60,
              0, 3);

  view->setTarget(PlanTarget::kSun);
  ASSERT_TRUE(view->plan().plan.rise);
  EXPECT_LT(view->plan().plan.rows.back().clockSeconds, 86400);
}

}  // namespace
}  // namespace azimira::fieldbook
