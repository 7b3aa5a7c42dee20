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

bool SetNativeWindowOuterSize(void* window, WindowOuterSize size) {
  return SetWindowPos(static_cast<HWND>(window), nullptr, 0, 0, size.width, size.height,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER) != 0;
}

}  // namespace azimira
