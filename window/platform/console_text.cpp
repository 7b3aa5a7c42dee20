// SPDX-License-Identifier: MIT
#include "console_text.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace azimira {

// A lead byte at most three bytes from the end whose sequence is longer than what follows it
// starts the cut sequence.
std::size_t WholeUtf8Length(std::string_view text) {
  const std::size_t size = text.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t length = 1;
    if ((byte & 0xE0) == 0xC0)
      length = 2;
    else if ((byte & 0xF0) == 0xE0)
      length = 3;
    else if ((byte & 0xF8) == 0xF0)
      length = 4;
    return length > back ? size - back : size;
  }
  return size;
}

namespace {

#ifdef _WIN32
HANDLE StandardHandle(int descriptor) {
  return GetStdHandle(descriptor == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}
#endif

}  // namespace

bool StreamIsConsole(int descriptor) {
#ifdef _WIN32
  const HANDLE handle = StandardHandle(descriptor);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0;
#else
  static_cast<void>(descriptor);
  return false;
#endif
}

bool WriteToConsole(int descriptor, std::string_view text, std::string& pending) {
#ifdef _WIN32
  std::string bytes = pending + std::string(text);
  const std::size_t whole = WholeUtf8Length(bytes);
  pending = bytes.substr(whole);
  bytes.resize(whole);
  if (bytes.empty()) return true;
  // What the C stream holds goes out first, in its order.
  std::fflush(descriptor == 1 ? stdout : stderr);
  const int count =
      MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (count <= 0) return false;
  std::wstring characters(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), characters.data(),
                      count);
  const HANDLE console = StandardHandle(descriptor);
  const wchar_t* next = characters.data();
  DWORD left = static_cast<DWORD>(characters.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(console, next, left, &written, nullptr) || written == 0) return false;
    next += written;
    left -= written;
  }
  return true;
#else
  static_cast<void>(descriptor);
  static_cast<void>(text);
  static_cast<void>(pending);
  return false;
#endif
}

bool WriteUtf8Text(int descriptor, std::string_view text) {
  if (StreamIsConsole(descriptor)) {
    std::string pending;
    return WriteToConsole(descriptor, text, pending) && pending.empty();
  }
  std::FILE* stream = descriptor == 1 ? stdout : stderr;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace azimira
