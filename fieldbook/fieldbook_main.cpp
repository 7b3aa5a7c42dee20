// SPDX-License-Identifier: MIT
// Program start of the field book, azimira-fieldbook.
//   azimira-fieldbook [FILE]                      the window, with FILE opened
//   azimira-fieldbook --export-pdf OUT.pdf FILE   the calculation book, without a window
//   azimira-fieldbook --export-csv OUT.csv FILE   the pointings and results as CSV
//   azimira-fieldbook --export-plan-pdf OUT.pdf FILE   the observation plan, one page
// An output named "-" is standard output.
// The exports, --help and --version need no display: elsewhere than on Windows they run on
// the offscreen platform unless one is named. On Windows, where the offscreen platform knows
// none of the system's fonts, they run on the system's own platform, without a window; the
// program is built for the window subsystem, and for these it writes to the console it was
// started from, when there is one. Its messages are UTF-8 in a file or a pipe, and characters
// on a console.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <cstdlib>
#include <cstring>

#include "azimira_version.h"
#include "book_io.h"
#include "calculation_book.h"
#include "console_answers.h"
#include "fieldbook_window.h"
#include "interface_font.h"
#include "parent_console.h"
#include "plan_view.h"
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
  return AsksForExport(argc, argv) || azimira::AsksForHelpOrVersion(argc, argv);
}

void Print(int descriptor, const QString& text) {
  azimira::PrintText(descriptor, text);
}

void Complain(const QString& message) {
  Print(2, QStringLiteral("azimira-fieldbook: %1\n").arg(message));
}

// The toolkit's messages, on standard error in the same encoding as the program's own.
void ToolkitMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  Print(2, message + QLatin1Char('\n'));
}

// Before anything is printed, so that the toolkit's own messages (which it sends to the
// debugger instead when there is no console) and the parser's help find the console too.
// A normal start opens no console and keeps none. Returns whether the program answers on
// the console.
bool PrepareConsole(int argc, char** argv) {
  if (!AnswersOnTheConsole(argc, argv)) return false;
  azimira::UseParentConsole();
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  qInstallMessageHandler(ToolkitMessage);
  return true;
}

// The program's names, its version and the texts in the system's language.
void Identify(QApplication& application) {
  QCoreApplication::setOrganizationName(QStringLiteral("Azimira"));
  QCoreApplication::setApplicationName(QStringLiteral("azimira-fieldbook"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(azimira::kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(azimira::kFieldBookDesktopFileName));
  azimira::UseInterfaceFont(application);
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
  QCommandLineOption plan{
      QStringLiteral("export-plan-pdf"),
      QCoreApplication::translate("main",
                                  "Write the observation plan of FILE's station and date as a "
                                  "one-page PDF (\"-\": to standard output)."),
      QStringLiteral("OUT.pdf")};
  QStringList files;
};

// Reads the command line; --help and --version answer and end the program here. On the
// console they, and a command line refused, are written as the program's other messages;
// a window start leaves them to the toolkit (a message box on Windows).
void ReadCommandLine(QCommandLineParser& parser, Options& options, const QApplication& application,
                     bool console) {
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "The field book: sun observations reduced to the "
                                  "true bearing of a target point."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(options.pdf);
  parser.addOption(options.csv);
  parser.addOption(options.plan);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QCoreApplication::translate("main", "A field book (.azfb.json)."));
  if (!console) {
    parser.process(application);
  } else if (!parser.parse(QCoreApplication::arguments())) {
    Complain(parser.errorText());
    std::exit(1);
  } else if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    Print(1, parser.helpText());
    std::exit(0);
  } else if (parser.isSet(QStringLiteral("version"))) {
    Print(1, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationVersion()));
    std::exit(0);
  }
  options.files = parser.positionalArguments();
}

// Why the exports asked for cannot be written, or an empty text: one book, at most one
// export to standard output, no export over the book itself.
QString RefuseExports(const QCommandLineParser& parser, const Options& options) {
  if (options.files.size() != 1) {
    return QCoreApplication::translate("main", "an export needs exactly one field book");
  }
  int toStandardOutput = 0;
  for (const QCommandLineOption* option : {&options.pdf, &options.csv, &options.plan}) {
    if (parser.isSet(*option) && parser.value(*option) == kStandardOutputName) ++toStandardOutput;
  }
  if (toStandardOutput > 1) {
    return QCoreApplication::translate("main", "only one export can go to standard output (\"-\")");
  }
  // An output named as the book itself would write over it.
  const QString book = QFileInfo(options.files.front()).canonicalFilePath();
  for (const QCommandLineOption* option : {&options.pdf, &options.csv, &options.plan}) {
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
  if (error.isEmpty() && parser.isSet(options.plan)) {
    // The sun's day, or Polaris's night for a book observed on the star.
    const auto target = PlanTargetOf(opened.book);
    error = WritePlanPdf(parser.value(options.plan), opened.book,
                         MakeBookPlan(opened.book, reduction, std::nullopt, 600, target),
                         PresentTimeOnBook(opened.book, QDateTime::currentDateTime(), target));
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
  // A book a killed program left unsaved is offered first; a file named then asks about it.
  window.offerRecovery();
  if (!files.isEmpty()) window.openBook(files.front());
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const bool console = PrepareConsole(argc, argv);
  QApplication application(argc, argv);
  Identify(application);
  QCommandLineParser parser;
  Options options;
  ReadCommandLine(parser, options, application, console);
  if (parser.isSet(options.pdf) || parser.isSet(options.csv) || parser.isSet(options.plan)) {
    return Export(parser, options);
  }
  return ShowWindow(application, options.files);
}
