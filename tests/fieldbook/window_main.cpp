// SPDX-License-Identifier: MIT
// Runs the field book's window tests in a QApplication, in Japanese: on the offscreen platform
// unless one is named, and on Windows on the windows platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "headless_runtime.h"
#include "translations.h"

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  const auto runtime = azimira::test_support::UsePrivateRuntimeFolder();
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("AzimiraTest"));
  QCoreApplication::setApplicationName(QStringLiteral("fieldbook-window-test"));
  azimira::fieldbook::InstallTranslations(application, QLocale(QLocale::Japanese));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
