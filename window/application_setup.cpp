// SPDX-License-Identifier: MIT
#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "azimira_version.h"
#include "compass.h"

namespace azimira {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Azimira"));
  QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

  // Owned by the application, so it lives as long as the texts are used.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }

  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(BareCompassCard())));
}

}  // namespace azimira
