// SPDX-License-Identifier: MIT
// The runtime folder of a headless test run. Without a desktop session the environment names
// none, and Qt then warns and falls back to a folder shared by every run on the machine; the
// test programs take a private one instead (mode 700, removed at exit), which the programs
// they start inherit.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>

namespace azimira::test_support {

// Names a new private runtime folder in XDG_RUNTIME_DIR when it names none; keep the result
// alive until the application has gone. Nothing on Windows, where Qt does not use one.
inline std::unique_ptr<QTemporaryDir> UsePrivateRuntimeFolder() {
#ifdef Q_OS_WIN
  return nullptr;
#else
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return nullptr;
  auto folder = std::make_unique<QTemporaryDir>();
  if (folder->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
  return folder;
#endif
}

}  // namespace azimira::test_support
