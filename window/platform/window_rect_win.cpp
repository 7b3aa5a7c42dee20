// SPDX-License-Identifier: MIT
// The Windows half of the outer window rectangle.
#include <windows.h>

#include "window_rect.h"

namespace azimira {

std::optional<WindowOuterSize> NativeWindowOuterSize(void* window) {
  RECT rect{};
  if (!GetWindowRect(static_cast<HWND>(window), &rect)) return std::nullopt;
  return WindowOuterSize{static_cast<int>(rect.right - rect.left),
                         static_cast<int>(rect.bottom - rect.top)};
}

std::optional<WindowOuterSize> NativeClientSizeForOuterSize(void* window, WindowOuterSize outer) {
  RECT rect{};
  RECT client{};
  if (!GetWindowRect(static_cast<HWND>(window), &rect) ||
      !GetClientRect(static_cast<HWND>(window), &client))
    return std::nullopt;
  const int frameWidth = (rect.right - rect.left) - (client.right - client.left);
  const int frameHeight = (rect.bottom - rect.top) - (client.bottom - client.top);
  return WindowOuterSize{outer.width - frameWidth, outer.height - frameHeight};
}

bool SetNativeWindowOuterSize(void* window, WindowOuterSize size) {
  return SetWindowPos(static_cast<HWND>(window), nullptr, 0, 0, size.width, size.height,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != 0;
}

}  // namespace azimira
