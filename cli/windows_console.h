// SPDX-License-Identifier: MIT
// Windows console set-up for azimira-cli: the program reads and writes UTF-8 everywhere, as
// it does on other systems (its output sinks show it on a console as characters, leaving the
// console's code page as it is). Header only; on other systems UseUtf8Console does nothing.
#pragma once

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h depends on its types.
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>
#endif

namespace azimira {

// On Windows:
//  - replaces argc and argv by the command line in UTF-8: main's own argv is in the ANSI code
//    page, which turns other characters into "?" or look-alikes (a full-width "３" becomes a
//    "3" and would be read as a number);
//  - puts standard input in binary mode: a text-mode reader ends the input at a Ctrl-Z byte
//    and silently drops the rest (the batch reader takes CR LF line ends itself).
// Standard output stays in text mode, so lines end in CR LF there.
inline void UseUtf8Console(int& argc, char**& argv) {
#ifdef _WIN32
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
    texts.assign(static_cast<std::size_t>(count), std::string());
    for (int i = 0; i < count; ++i) {
      const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
      if (size > 0) {
        texts[i].resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, texts[i].data(), size, nullptr, nullptr);
        texts[i].resize(static_cast<std::size_t>(size - 1));
      }
    }
    LocalFree(wide);
    pointers.clear();
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    argc = count;
    argv = pointers.data();
  }
  _setmode(_fileno(stdin), _O_BINARY);
#else
  static_cast<void>(argc);
  static_cast<void>(argv);
#endif
}

}  // namespace azimira
