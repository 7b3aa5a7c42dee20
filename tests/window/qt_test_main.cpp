// SPDX-License-Identifier: MIT
// Runs the window tests inside a QApplication: on the offscreen platform unless one is named,
// and on Windows on the windows platform, the one a Windows build of Qt always has.
#include <gtest/gtest.h>

#include <QApplication>

#include "headless_runtime.h"

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  const auto runtime = azimira::test_support::UsePrivateRuntimeFolder();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
