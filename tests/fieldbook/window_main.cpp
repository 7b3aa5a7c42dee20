// Runs the field book's window tests in a QApplication on the offscreen platform, in Japanese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("AzimiraTest"));
  QCoreApplication::setApplicationName(QStringLiteral("fieldbook-window-test"));
  azimira::fieldbook::InstallTranslations(application, QLocale(QLocale::Japanese));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
