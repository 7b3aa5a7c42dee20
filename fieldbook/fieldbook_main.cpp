// SPDX-License-Identifier: MIT
// Program start of the field book, azimira-fieldbook.
//   azimira-fieldbook [FILE]                      the window, with FILE opened
//   azimira-fieldbook --export-pdf OUT.pdf FILE   the calculation book, without a window
//   azimira-fieldbook --export-csv OUT.csv FILE   the pointings and results as CSV
// An output named "-" is standard output.
// The exports, --help and --version need no display: they run on the offscreen platform
// unless one is named. On Windows the program is built for the window subsystem; for
// these it writes to the console it was started from, when there is one.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "azimira_version.h"
#include "book_io.h"
#include "calculation_book.h"
#include "fieldbook_window.h"
#include "parent_console.h"
#include "translations.h"

namespace {

using namespace azimira::fieldbook;

bool AsksForExport(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--export-", 9) == 0) return true;
  }
  return false;
}

// Whether the program runs without a window and answers on standard output or error: an
// export, or the options that print help or the version.
bool AnswersOnTheConsole(int argc, char** argv) {
  if (AsksForExport(argc, argv)) return true;
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

void Complain(const QString& message) {
  std::fprintf(stderr, "azimira-fieldbook: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is printed, so that the toolkit's own messages (which it sends to the
  // debugger instead when there is no console) and the parser's help find the console too.
  // A normal start opens no console and keeps none.
  if (AnswersOnTheConsole(argc, argv)) {
    azimira::UseParentConsole();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's warnings go to standard error even when it leads to a file or a pipe.
    if (qEnvironmentVariableIsEmpty("QT_FORCE_STDERR_LOGGING")) {
      qputenv("QT_FORCE_STDERR_LOGGING", "1");
    }
  }
  QApplication application(argc, argv);
  // Qt takes the C library's locale from the system's; the book's numbers (printf) keep the
  // point in every language, as its files and the CSV have it.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setOrganizationName(QStringLiteral("Azimira"));
  QCoreApplication::setApplicationName(QStringLiteral("azimira-fieldbook"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(azimira::kProgramVersion));
  InstallTranslations(application, QLocale::system());

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "The field book: sun observations reduced to the "
                                  "true bearing of a reference point."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption pdf(
      QStringLiteral("export-pdf"),
      QCoreApplication::translate("main",
                                  "Write the calculation book of FILE as a PDF (\"-\": to "
                                  "standard output)."),
      QStringLiteral("OUT.pdf"));
  const QCommandLineOption csv(
      QStringLiteral("export-csv"),
      QCoreApplication::translate("main",
                                  "Write the pointings and results of FILE as CSV (\"-\": to "
                                  "standard output)."),
      QStringLiteral("OUT.csv"));
  parser.addOption(pdf);
  parser.addOption(csv);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QCoreApplication::translate("main", "A field book (.azfb.json)."));
  parser.process(application);
  const QStringList files = parser.positionalArguments();
  // The Earth orientation table before any book is reduced; a table refused is said so.
  const QStringList refused = FieldBookWindow::UseEarthOrientationSetting();

  if (parser.isSet(pdf) || parser.isSet(csv)) {
    if (files.size() != 1) {
      Complain(QCoreApplication::translate("main", "an export needs exactly one field book"));
      return 1;
    }
    if (parser.isSet(pdf) && parser.isSet(csv) && parser.value(pdf) == kStandardOutputName &&
        parser.value(csv) == kStandardOutputName) {
      Complain(
          QCoreApplication::translate("main", "only one export can go to standard output (\"-\")"));
      return 1;
    }
    // An output named as the book itself would write over it.
    const QString book = QFileInfo(files.front()).canonicalFilePath();
    for (const QCommandLineOption* option : {&pdf, &csv}) {
      if (!parser.isSet(*option) || book.isEmpty()) continue;
      if (parser.value(*option) == kStandardOutputName) continue;
      if (QFileInfo(parser.value(*option)).canonicalFilePath() == book) {
        Complain(QCoreApplication::translate("main",
                                             "%1 is the field book itself; write the export "
                                             "to another file")
                     .arg(QDir::toNativeSeparators(parser.value(*option))));
        return 1;
      }
    }
    for (const QString& message : refused) {
      Complain(
          QCoreApplication::translate("main", "warning: %1 (the file is not used)").arg(message));
    }
    const OpenedBook opened = OpenBookFile(files.front());
    if (!opened.error.isEmpty()) {
      Complain(opened.error);
      return 1;
    }
    const Reduction reduction = Reduce(opened.book);
    QString error;
    if (parser.isSet(csv)) error = ExportBookCsv(parser.value(csv), opened.book, reduction);
    if (error.isEmpty() && parser.isSet(pdf)) {
      error = WriteCalculationBookPdf(parser.value(pdf), opened.book, reduction);
    }
    if (!error.isEmpty()) {
      Complain(error);
      return 1;
    }
    return 0;
  }

  FieldBookWindow window;
  if (files.size() > 1) {
    Complain(QCoreApplication::translate("main", "give at most one field book"));
    return 1;
  }
  window.show();
  if (!refused.isEmpty()) {
    window.statusBar()->showMessage(
        QCoreApplication::translate("main", "Earth orientation table not used: %1")
            .arg(refused.join(QStringLiteral("; "))),
        20000);
  }
  if (!files.isEmpty()) window.openBook(files.front());
  return application.exec();
}
