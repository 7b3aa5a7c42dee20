// SPDX-License-Identifier: MIT
// Program start: the application, Qt's Japanese texts for the standard dialogs and pickers,
// the main window Form1 (whose creation runs the reset), and the event loop.
//   azimira              the window
//   azimira --help       what the program is and its options, on standard output
//   azimira --version    the program's name and version
// The two options answer without a display (on Windows, on the console the program was
// started from, when there is one), in UTF-8 or as a console's characters.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "application_setup.h"
#include "azimira_version.h"
#include "console_answers.h"
#include "main_window.h"
#include "parent_console.h"

namespace {

// Answers --help or --version without the window, or refuses the command line (exit 1).
int Answer(int argc, char** argv) {
  azimira::UseParentConsole();
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("azimira"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(azimira::kProgramVersion));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Azimira's window (in Japanese): the bearing of a reference point from true north by one "
      "observation of the sun. Enter the date and clock time (JST) of the observation, the "
      "site's latitude and longitude and the horizontal angle turned clockwise from the sun to "
      "the reference point; 計　算 shows the sun's azimuth and altitude, the reference point's "
      "bearing and, with the box ticked, an estimate of the magnetic declination for Japan. "
      "ヘルプ or F1 opens the help page."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(QCoreApplication::arguments())) {
    azimira::PrintText(2, QStringLiteral("azimira: %1\n").arg(parser.errorText()));
    return 1;
  }
  if (parser.isSet(version) && !parser.isSet(help)) {
    azimira::PrintText(1,
                       QStringLiteral("azimira %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
  }
  azimira::PrintText(1, parser.helpText());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (azimira::AsksForHelpOrVersion(argc, argv)) return Answer(argc, argv);
  QApplication application(argc, argv);
  azimira::SetUpApplication();

  azimira::TForm1 form;
  form.show();
  return application.exec();
}
