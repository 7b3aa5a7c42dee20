// SPDX-License-Identifier: MIT
// The Windows half of opening a file with the desktop's default viewer.
#include <windows.h>
// windows.h first: shellapi.h depends on its types.
#include <shellapi.h>

#include <algorithm>

#include "shell_open.h"

namespace azimira {

bool ShellOpenFile(void* ownerWindow, const std::wstring& path) {
  // Paths from the toolkit use "/"; the shell wants the native "\" (a "/" can never be part of
  // a Windows file name, so the change is safe).
  std::wstring native = path;
  std::replace(native.begin(), native.end(), L'/', L'\\');
  // Values above 32 mean the shell took the request; anything else is a failure.
  const HINSTANCE result = ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", native.c_str(),
                                         nullptr, nullptr, SW_SHOW);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace azimira
