// SPDX-License-Identifier: MIT
// The program without a display: the calculation book as a PDF (its text read back with
// pdftotext), the CSV, the language of the system, and the exit status for bad files.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "book_csv.h"
#include "book_file.h"
#include "book_io.h"
#include "calculation_book.h"
#include "entry_text.h"
#include "pdf_text.h"

namespace azimira::fieldbook {
namespace {

struct ProgramRun {
  int exitCode = -1;
  QString errors;
  QByteArray output;
};

// The settings and data folders of this test process's program runs.
QString PrivateHome() {
  static QTemporaryDir home;
  return home.path();
}

ProgramRun RunProgram(const QStringList& arguments, const QString& language,
                      const QString& folder = {}) {
  QProcess process;
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // No display at all: the program picks the offscreen platform by itself.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("LANGUAGE"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.insert(QStringLiteral("LC_ALL"), language);
  // Settings and data folder of the run's own, never the user's.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), PrivateHome() + QStringLiteral("/config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), PrivateHome() + QStringLiteral("/data"));
  environment.insert(QStringLiteral("LANG"), language);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(AZIMIRA_FIELDBOOK_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  run.output = process.readAllStandardOutput();
  return run;
}

using azimira::testing::PdfText;

// With its drive on Windows, so that a program run in a folder on another drive finds it too.
const QString kExample = QFileInfo(QStringLiteral(AZIMIRA_FIELDBOOK_EXAMPLE)).absoluteFilePath();

TEST(Export, CalculationBookPdfHoldsTheStationTableAndResults) {
  SKIP_WITHOUT_PDFTOTEXT();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  const ProgramRun run =
      RunProgram({QStringLiteral("--export-pdf"), pdf, kExample}, QStringLiteral("C"));
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";

  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  const Reduction r = Reduce(opened.book);
  const QString mean = QString::fromStdString(FormatDms(r.meanBearing, 1));
  const QStringList expected = {
      QStringLiteral("真北測定計算簿"),
      QString::fromStdString(opened.book.station.workName),
      QString::fromStdString(opened.book.station.siteName),
      QStringLiteral("観測者"),
      QString::fromStdString(opened.book.station.observer),
      QStringLiteral("計算者"),
      QString::fromStdString(opened.book.station.calculator),
      QStringLiteral("点検者"),
      QString::fromStdString(opened.book.station.checker),
      QStringLiteral("X = 11562.48 m、Y = 22904.236 m"),
      QStringLiteral("2025-11-12"),
      QStringLiteral("度.分秒"),
      // The first and the last pointing as typed, with their true times.
      QStringLiteral("9 31 12.4"),
      QStringLiteral("09:31:13.20"),
      QStringLiteral("263.1015"),
      QStringLiteral("9 45 06.1"),
      QStringLiteral("09:45:06.90"),
      QStringLiteral("目標点"),
      QStringLiteral("視半径"),
      QStringLiteral("16′09.0″"),
      mean,
      QStringLiteral("較差（全観測）"),
      QStringLiteral("対回較差"),
      // One pointing astray: observe again, and the mean is not the accepted bearing.
      QStringLiteral("要再観測"),
      QStringLiteral("✕ No. 6"),
      QStringLiteral("平均（採用しない）"),
      QStringLiteral("真北方向角"),
      QStringLiteral("−0°08′59.6″"),
      QStringLiteral("磁気偏角"),
      QStringLiteral("1 / 1 ページ"),
      QStringLiteral("azimira-fieldbook"),
  };
  for (const QString& part : expected) {
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
  }
  // One A4 page, and one minus sign throughout.
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("-0°"))) << text.toStdString();
}

// The night's book on Polaris: the star by name in every row and in the columns' titles, no
// semi-diameter or limb, each true time with its month and day, the night's dates, the body
// sighted beside the verdict and the star's catalogue among the models.
TEST(Export, CalculationBookOfANightOnPolaris) {
  SKIP_WITHOUT_PDFTOTEXT();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("night.pdf"));
  const ProgramRun run =
      RunProgram({QStringLiteral("--export-pdf"), pdf,
                  QFileInfo(QStringLiteral(AZIMIRA_POLARIS_EXAMPLE)).absoluteFilePath()},
                 QStringLiteral("C"));
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
  for (const char* part :
       {"2025-12-03（2025-12-04 にかけての夜）", "北極星読定", "北極星方位角", "北極星→",
        "23 28 14.6", "12-03 23:28:14.90", "0 01 06.8", "12-04 00:01:07.10", "150.5450",
        "視準した天体", "許容範囲内", "目標点の真方位角", "118°42′35.2″", "正午より前の時刻は翌日",
        "HIP 11767", "2級基準点 K-3 (目標灯)"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
  // Each row names its target.
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.contains(QStringLiteral(" 12-0"))) {
      EXPECT_TRUE(line.contains(QStringLiteral("北極星"))) << line.toStdString();
    }
  }
  for (const char* absent : {"視半径", "周縁補正", "太陽"}) {
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << "\n" << text.toStdString();
  }
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

TEST(Export, CalculationBookPrintsTheStationAsEntered) {
  SKIP_WITHOUT_PDFTOTEXT();
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  FieldBook book = opened.book;
  Station& s = book.station;
  s.latitude = *ParseAngle("36°06′14.1234″");
  s.longitude = 140.1;
  s.height = 31.375;
  s.temperature = 14.25;
  s.pressure = 1012.35;
  s.clockCorrection = -0.125;
  s.dut1 = 0.0312;
  s.utcOffsetHours = 5.75;
  book.toleranceSeconds = 12.5;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  ASSERT_EQ(WriteCalculationBookPdf(pdf, book, Reduce(book)), QString());
  const QString text = PdfText(pdf);
  // In the catalogue's language, Japanese here: 時間 and 秒 for h and s.
  for (const char* part : {"36°06′14.123″", "140°06′00″", "31.375 m", "14.25 °C", "1012.35 hPa",
                           "UTC+5.75 時間", "補正 −0.125 秒", "DUT1 0.0312 秒", "12.5″",
                           "IERS finals2000A 2026-08-13（観測値）：DUT1 0.0312 秒（入力値）"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
}

// Without a DUT1 the calculation book says it came from the table, with the table, its date
// and the DUT1 and pole taken.
TEST(Export, CalculationBookPrintsTheEarthOrientationTaken) {
  SKIP_WITHOUT_PDFTOTEXT();
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  FieldBook book = opened.book;
  book.station.dut1.reset();
  const Reduction r = Reduce(book);
  ASSERT_TRUE(r.orientation);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  ASSERT_EQ(WriteCalculationBookPdf(pdf, book, r), QString());
  const QString text = PdfText(pdf);
  const QString expected =
      QStringLiteral("IERS finals2000A 2026-08-13（観測値）：DUT1 %1 秒、極運動 x %2″ y %3″")
          .arg(r.orientation->dut1, 0, 'f', 4)
          .arg(r.orientation->x, 0, 'f', 4)
          .arg(r.orientation->y, 0, 'f', 4);
  for (const QString& part :
       {QStringLiteral("DUT1 は表から"), QStringLiteral("地球回転"), expected}) {
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
  }
}

// A newer table left in the program's data folder is taken by the exports; a damaged one is
// said so on standard error and passed over.
TEST(Export, TakesANewerTableFromTheDataFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt asks the shell for the application data folder there, not the environment";
#endif
  QFile fixture(QStringLiteral(AZIMIRA_EARTH_ORIENTATION_FIXTURES "/finals2000A-2026.all"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  QByteArray newer = fixture.readAll();
  for (int line : {3, 4}) newer[line * 188 + 16] = newer[line * 188 + 57] = 'I';
  const QString folder = PrivateHome() + QStringLiteral("/data/Azimira/azimira-fieldbook");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const auto& [name, text] : {std::pair{QStringLiteral("finals2000A.all"), newer},
                                   std::pair{QStringLiteral("finals.all"), newer.left(250)}}) {
    QFile out(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  const ProgramRun run = RunProgram({QStringLiteral("--export-csv"), QStringLiteral("-"), kExample},
                                    QStringLiteral("C"));
  QDir(folder).removeRecursively();
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.output.contains("earth_orientation,IERS finals2000A 2026-08-15\r\n"))
      << run.output.toStdString();
  // In Japanese, the program's language on a system of none.
  EXPECT_EQ(run.errors.toStdString(),
            QStringLiteral("azimira-fieldbook: 警告：%1、2 行目：値の途中で行が終わっています"
                           "（このファイルは使いません）\n")
                .arg(QDir::toNativeSeparators(folder + QStringLiteral("/finals.all")))
                .toStdString());
}

// A book of any length continues on new pages with nothing cut: every pointing and every
// result is there, and every page has its footer.
TEST(Export, AnyLengthContinuesOnNewPagesWithNothingCut) {
  SKIP_WITHOUT_PDFTOTEXT();
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  QTemporaryDir dir;
  for (const int count : {8, 60, 80, 1000}) {
    FieldBook book = opened.book;
    book.pointings.clear();
    // Rounds of the sample one after the other, a minute and a half apart.
    for (int i = 0; i < count; ++i) {
      Pointing p = opened.book.pointings[static_cast<size_t>(i % 8)];
      p.clock = ClockEntryOf(9 * 3600 + 30 * 60 + i * 90.0);
      book.pointings.push_back(p);
    }
    const Reduction r = Reduce(book);
    const QString pdf = dir.filePath(QString::number(count) + QStringLiteral(".pdf"));
    ASSERT_EQ(WriteCalculationBookPdf(pdf, book, r), QString());
    const QString text = PdfText(pdf);
    const int pages = static_cast<int>(text.count(QLatin1Char('\f')));
    ASSERT_GE(pages, 1) << count;
    for (int page = 0; page < pages; ++page) {
      const QString footer = QStringLiteral("%1 / %2 ページ").arg(page + 1).arg(pages);
      EXPECT_TRUE(text.section(QLatin1Char('\f'), page, page).contains(footer))
          << count << ": " << footer.toStdString();
    }
    // Every pointing, by its true time; every face pair by its pointings.
    for (int i = 0; i < count; ++i) {
      const QString time = QString::fromStdString(
          FormatDatedTime(book.date, r.pointings[static_cast<size_t>(i)].trueSeconds, 2).time);
      ASSERT_TRUE(text.contains(time)) << count << ": pointing " << i + 1;
    }
    for (const FacePair& pair : r.pairs) {
      ASSERT_TRUE(text.contains(QStringLiteral("%1・%2").arg(pair.first + 1).arg(pair.second + 1)))
          << count << ": pair of " << pair.first + 1;
    }
    for (const char* result : {"採用観測数", "判定", "中央値", "標準偏差", "対回較差", "真北方向角",
                               "方向角", "磁気偏角", "磁方位角", "暦: 精密暦"}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(result))) << count << ": " << result;
    }
    EXPECT_EQ(count <= 8, pages == 1) << count << " pointings on " << pages << " pages";
    EXPECT_FALSE(text.contains(QStringLiteral("…"))) << count << ": a text was cut";
  }
}

TEST(Export, LanguageFollowsTheSystem) {
  SKIP_WITHOUT_PDFTOTEXT();
  QTemporaryDir dir;
  const struct {
    const char* locale;
    const char* title;
  } cases[] = {
      {"C", "真北測定計算簿"},
      {"ja_JP.UTF-8", "真北測定計算簿"},
      {"de_DE.UTF-8", "真北測定計算簿"},
      {"en_US.UTF-8", "Calculation book of true north determination"},
      {"en_GB.UTF-8", "Calculation book of true north determination"},
  };
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromLatin1(c.locale) + QStringLiteral(".pdf"));
    const ProgramRun run =
        RunProgram({QStringLiteral("--export-pdf"), pdf, kExample}, QString::fromLatin1(c.locale));
    ASSERT_EQ(run.exitCode, 0) << c.locale << run.errors.toStdString();
    EXPECT_TRUE(PdfText(pdf).contains(QString::fromUtf8(c.title))) << c.locale;
  }
}

TEST(Export, CsvHasARowForEveryPointing) {
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("book.csv"));
  const ProgramRun run =
      RunProgram({QStringLiteral("--export-csv"), csv, kExample}, QStringLiteral("C"));
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFno,clock_time,true_time,true_date,"));
  EXPECT_TRUE(lines[8].startsWith("8,09:45:06.100,09:45:06.900,2025-11-12,right,centre,"));
  EXPECT_EQ(lines[9], "\r");
  EXPECT_EQ(lines[10], "accepted,8\r");
}

// A system whose language writes a decimal comma: the CSV's numbers keep the point. The
// locale is made for the test with localedef, where the system has its sources.
TEST(Export, NumbersKeepThePointInALanguageWithADecimalComma) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows does not read LC_ALL";
#else
  QTemporaryDir locales;
  QProcess make;
  make.start(QStringLiteral("localedef"),
             {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
              QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("de_DE.UTF-8"))});
  if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit ||
      make.exitCode() != 0) {
    GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
  }
  qputenv("LOCPATH", QFile::encodeName(locales.path()));
  const ProgramRun run = RunProgram({QStringLiteral("--export-csv"), QStringLiteral("-"), kExample},
                                    QStringLiteral("de_DE.UTF-8"));
  qunsetenv("LOCPATH");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  EXPECT_EQ(run.output.toStdString(), WriteBookCsv(opened.book, Reduce(opened.book)));
#endif
}

TEST(Export, ADashIsStandardOutput) {
  QTemporaryDir dir;
  // Run in a folder of the book alone, to see that no file "-" is made there.
  const QString example = QStringLiteral("book.azfb.json");
  ASSERT_TRUE(QFile::copy(kExample, dir.filePath(example)));
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  const ProgramRun csv = RunProgram({QStringLiteral("--export-csv"), QStringLiteral("-"), example},
                                    QStringLiteral("C"), dir.path());
  ASSERT_EQ(csv.exitCode, 0) << csv.errors.toStdString();
  EXPECT_EQ(csv.output.toStdString(), WriteBookCsv(opened.book, Reduce(opened.book)));
  const ProgramRun pdf = RunProgram({QStringLiteral("--export-pdf"), QStringLiteral("-"), example},
                                    QStringLiteral("C"), dir.path());
  ASSERT_EQ(pdf.exitCode, 0) << pdf.errors.toStdString();
  EXPECT_TRUE(pdf.output.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.output.trimmed().endsWith("%%EOF"));
  // Both exports cannot share it.
  const ProgramRun both = RunProgram({QStringLiteral("--export-csv"), QStringLiteral("-"),
                                      QStringLiteral("--export-pdf"), QStringLiteral("-"), example},
                                     QStringLiteral("en_US.UTF-8"), dir.path());
  EXPECT_EQ(both.exitCode, 1);
  EXPECT_TRUE(both.output.isEmpty());
  // "-" in the message in either language (Windows takes the language from its own setting).
  EXPECT_TRUE(both.errors.contains(QStringLiteral("(\"-\")")) ||
              both.errors.contains(QStringLiteral("（\"-\"）")))
      << both.errors.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("-"))));
}

// --help and --version answer without a display too, as the exports do.
TEST(Export, HelpAndVersionNeedNoDisplay) {
#ifdef _WIN32
  GTEST_SKIP() << "the windows platform needs no display";
#else
  const ProgramRun help = RunProgram({QStringLiteral("--help")}, QStringLiteral("C"));
  EXPECT_EQ(help.exitCode, 0) << help.errors.toStdString();
  EXPECT_TRUE(help.output.contains("--export-csv")) << help.output.toStdString();
  const ProgramRun version = RunProgram({QStringLiteral("--version")}, QStringLiteral("C"));
  EXPECT_EQ(version.exitCode, 0) << version.errors.toStdString();
  EXPECT_TRUE(version.output.startsWith("azimira-fieldbook ")) << version.output.toStdString();
#endif
}

TEST(Export, BadFilesExitWithAMessage) {
  QTemporaryDir dir;
  const QString damaged = dir.filePath(QStringLiteral("damaged.azfb.json"));
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"format\": \"azimira-fieldbook\", \"version\": 1, \"pointings\": [");
  file.close();
  const QString book = dir.filePath(QStringLiteral("book.azfb.json"));
  ASSERT_TRUE(QFile::copy(kExample, book));
  const QString out = dir.filePath(QStringLiteral("out.pdf"));
  const struct {
    const char* name;
    QStringList arguments;
    const char* message;
  } cases[] = {
      {"damaged file", {QStringLiteral("--export-pdf"), out, damaged}, "damaged.azfb.json"},
      {"missing file",
       {QStringLiteral("--export-csv"), out, dir.filePath(QStringLiteral("none.azfb.json"))},
       "none.azfb.json"},
      {"no file", {QStringLiteral("--export-pdf"), out}, "field book"},
      {"unwritable output",
       {QStringLiteral("--export-pdf"), dir.filePath(QStringLiteral("no/such/dir/out.pdf")),
        kExample},
       "out.pdf"},
      {"the book as its own CSV", {QStringLiteral("--export-csv"), book, book}, "book itself"},
      {"the book as its own PDF, named otherwise",
       {QStringLiteral("--export-pdf"), dir.filePath(QStringLiteral("./book.azfb.json")), book},
       "book itself"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram(c.arguments, QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.message)))
        << c.name << ": " << run.errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(out));
  QFile original(kExample), kept(book);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), original.readAll());
}

#ifndef _WIN32
TEST(Export, IntoAPipeTheReaderGetsItAndThePipeStays) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QProcess reader;
  reader.start(QStringLiteral("cat"), {pipe});
  ASSERT_TRUE(reader.waitForStarted());
  const OpenedBook opened = OpenBookFile(kExample);
  ASSERT_TRUE(opened.error.isEmpty());
  const Reduction reduction = Reduce(opened.book);
  EXPECT_EQ(ExportBookCsv(pipe, opened.book, reduction), QString());
  ASSERT_TRUE(reader.waitForFinished(10000));  // it saw the end of what was written
  EXPECT_EQ(reader.readAllStandardOutput().toStdString(), WriteBookCsv(opened.book, reduction));
  EXPECT_TRUE(std::filesystem::is_fifo(QFile::encodeName(pipe).toStdString()));
}
#endif

}  // namespace
}  // namespace azimira::fieldbook
