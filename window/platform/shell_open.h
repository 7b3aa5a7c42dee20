// SPDX-License-Identifier: MIT
// Opening a local file with the desktop's default viewer, the Windows half. Plain C++.
#pragma once

#include <string>

namespace azimira {

// Asks the Windows shell to "open" a file (ShellExecuteW, SW_SHOW, no parameters and no
// working directory), owned by the given window handle (may be null). Returns whether the
// shell took the request (false: no viewer, or the file could not be opened). Defined only
// in Windows builds.
bool ShellOpenFile(void* ownerWindow, const std::wstring& path);

}  // namespace azimira
