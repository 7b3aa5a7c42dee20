// SPDX-License-Identifier: MIT
// The outer window rectangle of a native window, the Windows half: the size the window's size
// rule names is that of the Win32 window rectangle (frame and title bar included), which is
// not always what the toolkit reports as its frame. Plain C++.
#pragma once

#include <optional>

#include "os_version.h"

namespace azimira {

// The size of the window's rectangle (GetWindowRect); no value when the call fails. Defined only
// in Windows builds.
std::optional<WindowOuterSize> NativeWindowOuterSize(void* window);

// The client-area size that gives the window's rectangle the outer size: the outer size less
// the frame and title bar the window has (GetWindowRect less GetClientRect). No value when
// either call fails. Defined only in Windows builds.
std::optional<WindowOuterSize> NativeClientSizeForOuterSize(void* window, WindowOuterSize outer);

// Gives the window's rectangle the size (SetWindowPos), keeping its place, its stacking order and
// the active window. False when the call fails. Defined only in Windows builds.
bool SetNativeWindowOuterSize(void* window, WindowOuterSize size);

}  // namespace azimira
