// SPDX-License-Identifier: MIT
// The writer of text to a Windows console: where a write may stop so that no character is cut
// in two between writes (the console gets whole characters only).
#include "console_text.h"

#include <gtest/gtest.h>

#include <string>

namespace azimira {
namespace {

TEST(ConsoleText, KeepsACutSequenceForTheNextWrite) {
  const std::string degree = "\xC2\xB0";         // °, two bytes
  const std::string north = "\xE5\x8C\x97";      // 北, three bytes
  const std::string emoji = "\xF0\x9F\x8C\x9E";  // a sun, four bytes
  struct Row {
    const char* name;
    std::string text;
    std::size_t whole;
  };
  const Row rows[] = {
      {"ascii", "12:00", 5},
      {"empty", "", 0},
      {"two whole", "1" + degree, 3},
      {"two cut", "1" + degree.substr(0, 1), 1},
      {"three whole", north, 3},
      {"three cut after one", "a" + north.substr(0, 1), 1},
      {"three cut after two", "a" + north.substr(0, 2), 1},
      {"four cut after three", emoji.substr(0, 3), 0},
      {"four whole", emoji + "\n", 5},
      // Bytes that are not UTF-8 are passed on, not held back for ever.
      {"stray continuation bytes", "\x80\x80\x80\x80", 4},
      {"latin-1", "caf\xE9!", 5},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WholeUtf8Length(row.text), row.whole) << row.name;
  }
}

}  // namespace
}  // namespace azimira
