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

// Before anything is printed, so that the toolkit's own messages (which it sends to the
// debugger instead when there is no console) and the parser's help find the console too.
// A normal start opens no console and keeps none.
void PrepareConsole(int argc, char** argv) {
  if (!AnswersOnTheConsole(argc, argv)) return;
  azimira::UseParentConsole();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The toolkit's warnings go to standard error even when it leads to a file or a pipe.
  if (qEnvironmentVariableIsEmpty("QT_FORCE_STDERR_LOGGING")) {
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
  }
}

// The program's names, its version and the texts in the system's language.
void Identify(QApplication& application) {
  QCoreApplication::setOrganizationName(QStringLiteral("Azimira"));
  QCoreApplication::setApplicationName(QStringLiteral("azimira-fieldbook"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(azimira::kProgramVersion));
  InstallTranslations(application, QLocale::system());
}

// The command line: the two exports and at most one field book.
struct Options {
  QCommandLineOption pdf{
      QStringLiteral("export-pdf"),
      QCoreApplication::translate("main",
                                  "Write the calculation book of FILE as a PDF (\"-\": to "
                                  "standard output)."),
      QStringLiteral("OUT.pdf")};
  QCommandLineOption csv{
      QStringLiteral("export-csv"),
      QCoreApplication::translate("main",
                                  "Write the pointings and results of FILE as CSV (\"-\": to "
                                  "standard output)."),
      QStringLiteral("OUT.csv")};
  QStringList files;
};

// Reads the command line; --help and --version answer and end the program here.
void ReadCommandLine(QCommandLineParser& parser, Options& options,
                     const QApplication& application) {
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "The field book: sun observations reduced to the "
                                  "true bearing of a reference point."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(options.pdf);
  parser.addOption(options.csv);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QCoreApplication::translate("main", "A field book (.azfb.json)."));
  parser.process(application);
  options.files = parser.positionalArguments();
}

// Why the exports asked for cannot be written, or an empty text: one book, at most one
// export to standard output, no export over the book itself.
QString RefuseExports(const QCommandLineParser& parser, const Options& options) {
  if (options.files.size() != 1) {
    return QCoreApplication::translate("main", "an export needs exactly one field book");
  }
  if (parser.isSet(options.pdf) && parser.isSet(options.csv) &&
      parser.value(options.pdf) == kStandardOutputName &&
      parser.value(options.csv) == kStandardOutputName) {
    return QCoreApplication::translate("main", "only one export can go to standard output (\"-\")");
  }
  // An output named as the book itself would write over it.
  const QString book = QFileInfo(options.files.front()).canonicalFilePath();
  for (const QCommandLineOption* option : {&options.pdf, &options.csv}) {
    if (!parser.isSet(*option) || book.isEmpty()) continue;
    if (parser.value(*option) == kStandardOutputName) continue;
    if (QFileInfo(parser.value(*option)).canonicalFilePath() == book) {
      return QCoreApplication::translate("main",
                                         "%1 is the field book itself; write the export "
                                         "to another file")
          .arg(QDir::toNativeSeparators(parser.value(*option)));
    }
  }
  return {};
}

// Writes the exports asked for, the CSV first, with the Earth orientation table of the
// setting or the data folder (a table refused is said so). Returns the exit status.
int Export(const QCommandLineParser& parser, const Options& options) {
  if (const QString refused = RefuseExports(parser, options); !refused.isEmpty()) {
    Complain(refused);
    return 1;
  }
  for (const QString& message : FieldBookWindow::UseEarthOrientationSetting()) {
    Complain(
        QCoreApplication::translate("main", "warning: %1 (the file is not used)").arg(message));
  }
  const OpenedBook opened = OpenBookFile(options.files.front());
  if (!opened.error.isEmpty()) {
    Complain(opened.error);
    return 1;
  }
  const Reduction reduction = Reduce(opened.book);
  QString error;
  if (parser.isSet(options.csv)) {
    error = ExportBookCsv(parser.value(options.csv), opened.book, reduction);
  }
  if (error.isEmpty() && parser.isSet(options.pdf)) {
    error = WriteCalculationBookPdf(parser.value(options.pdf), opened.book, reduction);
  }
  if (!error.isEmpty()) {
    Complain(error);
    return 1;
  }
  return 0;
}

// The window, with the book given opened, reduced with the Earth orientation table of the
// setting or the data folder (a table refused is said so in the status bar). Returns the
// exit status.
int ShowWindow(QApplication& application, const QStringList& files) {
  const QStringList refused = FieldBookWindow::UseEarthOrientationSetting();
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

}  // namespace

int main(int argc, char** argv) {
  PrepareConsole(argc, argv);
  QApplication application(argc, argv);
  Identify(application);
  QCommandLineParser parser;
  Options options;
  ReadCommandLine(parser, options, application);
  if (parser.isSet(options.pdf) || parser.isSet(options.csv)) return Export(parser, options);
  return ShowWindow(application, options.files);
}
