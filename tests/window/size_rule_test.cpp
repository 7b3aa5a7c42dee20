// SPDX-License-Identifier: MIT
// The outer window size chosen from the reported Windows version.
#include <gtest/gtest.h>

#include "os_version.h"

namespace azimira {
namespace {

struct SizeRow {
  const char* name;
  std::optional<OsVersion> version;
  std::optional<WindowOuterSize> size;
};

TEST(WindowSizeForVersion, EveryRuleAndItsOverrides) {
  const SizeRow rows[] = {
      {"xp 5.1", OsVersion{5, 1}, WindowOuterSize{481, 289}},
      {"vista 6.0: 6.x overrides nothing earlier", OsVersion{6, 0}, WindowOuterSize{490, 292}},
      {"7 6.1", OsVersion{6, 1}, WindowOuterSize{490, 292}},
      {"8 6.2", OsVersion{6, 2}, WindowOuterSize{490, 292}},
      {"8.1 6.3", OsVersion{6, 3}, WindowOuterSize{490, 292}},
      {"2000 5.0", OsVersion{5, 0}, WindowOuterSize{480, 281}},
      {"95/nt 4.0", OsVersion{4, 0}, WindowOuterSize{480, 281}},
      {"98 4.10", OsVersion{4, 10}, WindowOuterSize{480, 281}},
      {"me 4.90", OsVersion{4, 90}, WindowOuterSize{480, 281}},
      {"server 2003 5.2 keeps", OsVersion{5, 2}, std::nullopt},
      {"10.0 matches no rule", OsVersion{10, 0}, std::nullopt},
      {"no version keeps", std::nullopt, std::nullopt},
  };
  for (const SizeRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto size = WindowSizeForVersion(row.version);
    ASSERT_EQ(size.has_value(), row.size.has_value());
    if (size) {
      EXPECT_EQ(size->width, row.size->width);
      EXPECT_EQ(size->height, row.size->height);
    }
  }
}

#ifndef _WIN32
TEST(QueryWindowsVersion, IsAbsentOffWindows) {
  EXPECT_FALSE(QueryWindowsVersion().has_value());
}
#endif

}  // namespace
}  // namespace azimira
