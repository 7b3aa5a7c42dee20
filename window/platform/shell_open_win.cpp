// The Windows half of opening a file with the desktop's default viewer.
#include <windows.h>
// windows.h first: shellapi.h depends on its types.
#include <shellapi.h>

#include "shell_open.h"

namespace azimira {

void ShellOpenFile(void* ownerWindow, const std::wstring& path) {
  // The shell's answer is deliberately ignored: when no viewer is registered the shell shows
  // its own message, and the program has nothing to add.
  static_cast<void>(ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", path.c_str(), nullptr,
                                  nullptr, SW_SHOW));
}

}  // namespace azimira
