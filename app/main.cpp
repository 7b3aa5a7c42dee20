// Program start: the application, Qt's Japanese texts for the standard dialogs and pickers,
// the main window Form1 (whose creation runs the reset), and the event loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "compass.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Azimira"));
  QApplication::setApplicationVersion(QStringLiteral("0.6"));

  QTranslator translator;
  if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);

  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(azimira::BareCompassCard())));

  azimira::TForm1 form;
  form.show();
  return application.exec();
}
