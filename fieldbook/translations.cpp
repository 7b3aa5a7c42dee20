// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace azimira::fieldbook {

QString ChooseLanguage(const QLocale& locale) {
  return locale.language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("ja");
}

void InstallTranslations(QCoreApplication& application, const QLocale& locale) {
  const QString language = ChooseLanguage(locale);
  // The program's texts are written in English; Japanese comes from the embedded catalogue.
  // The English catalogue only holds the plural forms.
  auto* own = new QTranslator(&application);
  if (own->load(QStringLiteral(":/i18n/azimira_fieldbook_%1.qm").arg(language))) {
    QCoreApplication::installTranslator(own);
  }
  if (language == QStringLiteral("ja")) {
    // Qt's own dialogs and buttons, when the system has Qt's catalogues.
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    }
  }
}

}  // namespace azimira::fieldbook
