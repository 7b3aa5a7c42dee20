// SPDX-License-Identifier: MIT
// The Windows version query and the outer window size chosen from it. Plain C++: the
// Windows half is compiled by MinGW without the toolkit.
#include "os_version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace azimira {

std::optional<OsVersion> QueryWindowsVersion() {
#ifdef _WIN32
  OSVERSIONINFOW info{};
  // 276 is sizeof(OSVERSIONINFOW): 5 DWORDs and 128 WCHARs of service-pack text.
  info.dwOSVersionInfoSize = 276;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
  const BOOL ok = GetVersionExW(&info);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  if (!ok) return std::nullopt;
  return OsVersion{static_cast<unsigned>(info.dwMajorVersion),
                   static_cast<unsigned>(info.dwMinorVersion)};
#else
  return std::nullopt;
#endif
}

std::optional<WindowOuterSize> WindowSizeForVersion(std::optional<OsVersion> version) {
  if (!version) return std::nullopt;
  const unsigned major = version->major;
  const unsigned minor = version->minor;
  std::optional<WindowOuterSize> size;
  // The rules are applied in this order; a later match overrides an earlier one.
  if (major == 5 && minor == 1) size = WindowOuterSize{481, 289};
  if (major == 6) size = WindowOuterSize{490, 292};
  if ((major <= 5 && minor == 0) || minor == 90 || minor == 10) size = WindowOuterSize{480, 281};
  return size;
}

}  // namespace azimira
