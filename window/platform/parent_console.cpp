// SPDX-License-Identifier: MIT
// Standard output and error on the starting process's console, for a window-subsystem
// program on Windows; on other systems the streams are left as they are.
#include "parent_console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#endif

namespace azimira {

#ifdef _WIN32
namespace {

// Whether a standard handle (as the program was given it) already leads somewhere of its own:
// a file, a pipe, or a character device that is not a console (NUL, a serial port). Asked
// once attached, so that a console handle the program was handed is seen as one.
bool LeadsElsewhere(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
    case FILE_TYPE_PIPE:
      return true;
    case FILE_TYPE_CHAR: {
      DWORD mode = 0;
      return GetConsoleMode(handle, &mode) == 0;
    }
    default:
      return false;
  }
}

// Points the C stream (and so the C++ stream that writes through it), its descriptor (1 or 2)
// and the standard handle at the console.
void ReopenOnConsole(std::FILE* stream, int descriptor, DWORD which, std::ostream& cppStream) {
#ifdef _UCRT
  // The universal C runtime reopens a stream that has no descriptor yet.
  if (std::freopen("CONOUT$", "w", stream) == nullptr) return;
  static_cast<void>(descriptor);
#else
  // msvcrt leaves a stream without a descriptor when the program got no handle for it, and
  // not every msvcrt reopens such a stream (Wine's refuses). The console, opened as the
  // existing device it is, becomes the stream's descriptor instead; msvcrt's FILE is a public
  // structure, so a stream without one is given it.
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_TEXT);
  if (opened < 0) {
    CloseHandle(console);
    return;
  }
  const bool moved = opened == descriptor || _dup2(opened, descriptor) == 0;
  if (opened != descriptor) _close(opened);
  if (!moved) return;
  if (_fileno(stream) != descriptor) stream->_file = descriptor;
  std::clearerr(stream);
#endif
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  if (handle != -1) SetStdHandle(which, reinterpret_cast<HANDLE>(handle));
  // Earlier writes into nowhere may have left the C++ stream failed.
  cppStream.clear();
}

}  // namespace
#endif

bool UseParentConsole() {
#ifdef _WIN32
  // The handles as given, before attaching fills in missing ones.
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  // Access denied: the process is on a console already (Wine hands a window program its
  // parent's); its streams may still lead nowhere.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
    return false;
  }
  if (!LeadsElsewhere(output)) ReopenOnConsole(stdout, 1, STD_OUTPUT_HANDLE, std::cout);
  if (!LeadsElsewhere(error)) {
    ReopenOnConsole(stderr, 2, STD_ERROR_HANDLE, std::cerr);
    // Messages appear as they are written, as on a console stream from the start.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
  }
  return true;
#else
  return false;
#endif
}

}  // namespace azimira
