// The Windows half of opening a file with the desktop's default viewer.
#include <windows.h>
// windows.h first: shellapi.h depends on its types.
#include <shellapi.h>

#include <algorithm>

#include "shell_open.h"

namespace azimira {

void ShellOpenFile(void* ownerWindow, const std::wstring& path) {
  // Paths from the toolkit use "/"; the shell wants the native "\" (a "/" can never be part of
  // a Windows file name, so the change is safe).
  std::wstring native = path;
  std::replace(native.begin(), native.end(), L'/', L'\\');
  // The shell's answer is deliberately ignored: when no viewer is registered the shell shows
  // its own message, and the program has nothing to add.
  static_cast<void>(ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", native.c_str(), nullptr,
                                  nullptr, SW_SHOW));
}

}  // namespace azimira
