// SPDX-License-Identifier: MIT
// The field book's language: English when the system's language is English, Japanese
// otherwise (the C locale included).
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace azimira::fieldbook {

// "en" or "ja".
QString ChooseLanguage(const QLocale& locale);

// Installs the field book's and Qt's own translations for the language on the application.
void InstallTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace azimira::fieldbook
