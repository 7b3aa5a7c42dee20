// SPDX-License-Identifier: MIT
// The operating-system version question behind the window's size rule. Plain C++ so that the
// rule and the Windows query build and run without the toolkit.
#pragma once

#include <optional>

namespace azimira {

struct OsVersion {
  unsigned major = 0;
  unsigned minor = 0;
};

struct WindowOuterSize {
  int width = 0;
  int height = 0;
};

// The Windows version (major, minor) as GetVersionExW reports it with an OSVERSIONINFOW whose
// size field is 276. On other systems, and when the call fails, there is no version.
std::optional<OsVersion> QueryWindowsVersion();

// The outer window size for a version: 5.1 gives 481 x 289, any 6.x gives 490 x 292, and
// (major <= 5 and minor 0) or minor 90 or minor 10 gives 480 x 281, a later rule overriding an
// earlier one. No version, or no matching rule, keeps the current size (no value).
std::optional<WindowOuterSize> WindowSizeForVersion(std::optional<OsVersion> version);

}  // namespace azimira
