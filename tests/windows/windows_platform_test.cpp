// SPDX-License-Identifier: MIT
// The Windows half of the platform layer, run on Windows (or Wine): the version query, the size
// rule for the version found, and the size of a native window's rectangle.
//
// Without settings the tests check that the version query answers and that the size rule gives
// the known answer for the version found. scripts/windows-test sets Wine to several Windows
// versions in turn and names the expected results:
//   AZIMIRA_EXPECTED_WINDOWS_VERSION  "major.minor" the query must report
//   AZIMIRA_EXPECTED_WINDOW_SIZE      "WIDTHxHEIGHT", or "keep" when no rule matches
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "os_version.h"
#include "shell_open.h"
#include "window_rect.h"

namespace azimira {
namespace {

// Kept so that the shell opener is linked (and its import from shell32 resolved) in this
// program; it is never called: it would open a viewer.
[[maybe_unused]] bool (*volatile const linkedShellOpen)(void*,
                                                        const std::wstring&) = &ShellOpenFile;

std::string Text(std::optional<WindowOuterSize> size) {
  if (!size) return "keep";
  return std::to_string(size->width) + "x" + std::to_string(size->height);
}

// The outer sizes of the Windows versions there have been (and that Wine can pretend to be).
struct KnownVersion {
  unsigned major;
  unsigned minor;
  const char* size;
};
constexpr KnownVersion kKnownVersions[] = {
    {4, 0, "480x281"}, {4, 10, "480x281"}, {4, 90, "480x281"},  // 95, 98, Me
    {5, 0, "480x281"},                                          // 2000
    {5, 1, "481x289"},                                          // XP
    {5, 2, "keep"},                                             // XP x64, Server 2003
    {6, 0, "490x292"}, {6, 1, "490x292"},  {6, 2, "490x292"},  {6, 3, "490x292"},  // Vista .. 8.1
    {10, 0, "keep"},                                                               // 10 and 11
};

TEST(WindowsVersionQuery, ReportsTheSystemsVersion) {
  const std::optional<OsVersion> version = QueryWindowsVersion();
  ASSERT_TRUE(version.has_value()) << "GetVersionExW gave no version";
  if (const char* expected = std::getenv("AZIMIRA_EXPECTED_WINDOWS_VERSION")) {
    EXPECT_EQ(std::to_string(version->major) + "." + std::to_string(version->minor), expected);
  } else {
    EXPECT_GE(version->major, 4u);
  }
}

TEST(WindowsVersionQuery, SizeRuleGetsTheQueriedVersion) {
  const std::optional<OsVersion> version = QueryWindowsVersion();
  ASSERT_TRUE(version.has_value());
  const std::string size = Text(WindowSizeForVersion(version));
  if (const char* expected = std::getenv("AZIMIRA_EXPECTED_WINDOW_SIZE")) {
    EXPECT_EQ(size, expected);
    return;
  }
  for (const KnownVersion& known : kKnownVersions) {
    if (known.major == version->major && known.minor == version->minor) {
      EXPECT_EQ(size, known.size) << "Windows " << known.major << "." << known.minor;
      return;
    }
  }
  ADD_FAILURE() << "Windows " << version->major << "." << version->minor
                << " is not a known version; add its row";
}

// A framed top-level window (title bar, sizing border) takes the rule's sizes as its Win32
// rectangle, kept where it stands; a window that is no window gives no size.
TEST(NativeWindowRect, SizeSetIsTheRectanglesSize) {
  HWND window = CreateWindowExW(0, L"STATIC", L"size", WS_OVERLAPPEDWINDOW, 30, 40, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  const WindowOuterSize rows[] = {{490, 292}, {481, 289}, {480, 281}};
  for (const WindowOuterSize& size : rows) {
    SCOPED_TRACE(Text(size));
    ASSERT_TRUE(SetNativeWindowOuterSize(window, size));
    EXPECT_EQ(Text(NativeWindowOuterSize(window)), Text(size));
    // The client size for the size the window has is the one it has.
    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(
        Text(NativeClientSizeForOuterSize(window, size)),
        Text(WindowOuterSize{static_cast<int>(client.right), static_cast<int>(client.bottom)}));
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
  }
  DestroyWindow(window);
  EXPECT_FALSE(NativeWindowOuterSize(nullptr).has_value());
  EXPECT_FALSE(SetNativeWindowOuterSize(nullptr, {490, 292}));
  EXPECT_FALSE(NativeClientSizeForOuterSize(nullptr, {490, 292}).has_value());
}

}  // namespace
}  // namespace azimira
