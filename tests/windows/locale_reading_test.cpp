// SPDX-License-Identifier: MIT
// Number reading under a Windows locale whose decimal separator is a comma. The Windows C
// library has no reader with a locale of its own, so the reader hands the process locale's
// separator to strtold: a value must come out the same, to the last bit, whatever the
// process locale is.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "entry_reading.h"

namespace azimira {
namespace {

class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "German_Germany.1252") == nullptr) {
      GTEST_SKIP() << "no German locale here";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  std::string saved_;
};

TEST_F(CommaLocale, ReadsTheSameValuesAsUnderC) {
  struct Row {
    const char* text;
    const char* separator;
    long double expected;
  };
  const Row rows[] = {
      {"1.5", ".", 1.5L},             // full stop written, comma in the process locale
      {"1,5", ",", 1.5L},             // the user's comma
      {"0.1", ".", 0.1L},             // correctly rounded to the extended format
      {"-139.75e-1", ".", -13.975L},  // sign and exponent around the separator
      {"35.", ".", 35.0L},            // no fraction digits
      {".5", ".", 0.5L},              // no integer digits
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReadNumber(row.text, row.separator), row.expected) << row.text;
  }
  EXPECT_THROW(ReadNumber("1,5", "."), EntryError);
}

TEST_F(CommaLocale, AngleEntriesAddUpAsUnderC) {
  EXPECT_EQ(ReadAngleEntry("35", "40", "0.5"),
            static_cast<double>(35.0L + 40.0L / 60.0L + 0.5L / 3600.0L));
  EXPECT_EQ(ReadAngleEntry("*35.5", "", ""), 35.5);
}

}  // namespace
}  // namespace azimira
