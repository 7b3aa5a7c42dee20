// SPDX-License-Identifier: MIT
// What the window programs answer on the console, without a display: help and the version.
#pragma once

#include <QString>
#include <cstring>

#include "console_text.h"

namespace azimira {

// Whether the command line asks for help or the version (Qt's option names), which a window
// program answers on the console it was started from, without opening a window.
inline bool AsksForHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

// A text on standard output (1) or standard error (2): UTF-8 into a file or a pipe, the
// console's own characters on a Windows console.
inline void PrintText(int descriptor, const QString& text) {
  WriteUtf8Text(descriptor, text.toStdString());
}

}  // namespace azimira
