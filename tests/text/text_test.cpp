// SPDX-License-Identifier: MIT
// The shared texts: numbers as printf writes them in the C locale (the oracle), CSV fields as
// RFC 4180 quotes them, the zones' numerals.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "csv_field.h"
#include "number_text.h"
#include "zone_numerals.h"

namespace azimira {
namespace {

std::string Printed(const char* format, int precision, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}

TEST(NumberText, FixedAndGeneralAsPrintfInTheCLocale) {
  const struct {
    const char* name;
    double value;
    int precision;
  } cases[] = {
      {"a tie rounds to even", 2.5, 0},
      {"a tie of the binary value", 0.125, 2},
      {"a negative value that rounds to zero keeps its minus", -0.001, 2},
      {"eight decimals", 148.58466874, 8},
      {"beyond the double's digits", 0.1, 17},
      {"a large value in full", 1e21, 2},
      {"a small value", 1.5e-7, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.precision), Printed("%.*f", c.precision, c.value)) << c.name;
    const int significant = c.precision == 0 ? 1 : c.precision;
    EXPECT_EQ(GeneralText(c.value, significant), Printed("%.*g", significant, c.value)) << c.name;
  }
  EXPECT_EQ(GeneralText(-0.3, 6), "-0.3");
  EXPECT_EQ(GeneralText(1234567, 6), "1.23457e+06");
  // Never nan or inf.
  EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "-");
  EXPECT_EQ(FixedText(-std::numeric_limits<double>::infinity(), 2), "-");
  EXPECT_EQ(GeneralText(std::numeric_limits<double>::infinity(), 6), "-");
}

TEST(NumberText, PaddedInteger) {
  const struct {
    long long value;
    int width;
    const char* text;
  } cases[] = {
      {7, 2, "07"},      {7, 0, "7"},   {-7, 2, "-07"},
      {2025, 2, "2025"}, {0, 3, "000"}, {LLONG_MIN, 0, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(PaddedInteger(c.value, c.width), c.text) << c.text;
}

// What a user types for a number: strtod in the C locale is the oracle for what is read.
TEST(NumberText, ReadAsTyped) {
  const struct {
    const char* name;
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"plain", "0.1", 0.1},
      {"a minus", "-0.25", -0.25},
      {"a plus", "+0.1", 0.1},
      {"an exponent", "1.5e-3", 1.5e-3},
      {"two signs", "+-1", std::nullopt},
      {"two pluses", "++1", std::nullopt},
      {"a plus alone", "+", std::nullopt},
      {"empty", "", std::nullopt},
      {"a decimal comma", "0,1", std::nullopt},
      {"a space around", " 1", std::nullopt},
      {"text after", "1s", std::nullopt},
      {"beyond the largest double", "1e309", std::nullopt},
      {"an infinity", "inf", std::nullopt},
      {"a NaN", "nan", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> read = ReadNumberText(c.text);
    EXPECT_EQ(read, c.value);
    if (read) {
      EXPECT_EQ(*read, std::strtod(c.text, nullptr));
    }
  }
}

TEST(CsvField, QuotedOnlyWhenItMustBe) {
  const struct {
    const char* name;
    std::string text;
    const char* field;
  } cases[] = {
      {"plain", "abc", "abc"},
      {"empty", "", ""},
      {"a comma", "雲, 太陽", "\"雲, 太陽\""},
      {"a quote is doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
      {"a carriage return", "a\rb", "\"a\rb\""},
      {"a line feed", "a\nb", "\"a\nb\""},
      {"a semicolon is plain", "a;b", "a;b"},
  };
  for (const auto& c : cases) {
    std::string line = "x,";
    AppendCsvField(c.text, line);
    EXPECT_EQ(line, std::string("x,") + c.field) << c.name;
  }
}

TEST(ZoneNumeral, NineteenZones) {
  EXPECT_EQ(ZoneNumeral(1), "I");
  EXPECT_EQ(ZoneNumeral(4), "IV");
  EXPECT_EQ(ZoneNumeral(9), "IX");
  EXPECT_EQ(ZoneNumeral(14), "XIV");
  EXPECT_EQ(ZoneNumeral(18), "XVIII");
  EXPECT_EQ(ZoneNumeral(19), "XIX");
  EXPECT_EQ(ZoneNumeral(0), "");
  EXPECT_EQ(ZoneNumeral(20), "");
  EXPECT_EQ(ZoneNumeral(-9), "");
}

}  // namespace
}  // namespace azimira
