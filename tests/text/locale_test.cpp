// SPDX-License-Identifier: MIT
// The libraries' numbers under a German locale, whose decimal point is a comma: the field
// book's texts, file and CSV, the shared number texts and the command line's sentences come
// out exactly as under the C locale. The locale is made for the test by localedef from the
// system's locale sources (the test fixture, see CMakeLists.txt), or is the system's own.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "book_csv.h"
#include "book_file.h"
#include "calculation_core.h"
#include "entry_text.h"
#include "number_text.h"
#include "observation.h"
#include "reduction.h"
#include "sample_book.h"

namespace azimira {
namespace {

using Printed = std::vector<std::pair<std::string, std::string>>;

// Everything the libraries print that holds a number with decimals.
Printed PrintAll() {
  using namespace fieldbook;
  Printed out = {
      {"FormatDms", FormatDms(123.5125, 2)},
      {"FormatDmsEntry", FormatDmsEntry(-35.50012)},
      {"FormatEntry", FormatEntry(1013.25)},
      {"FormatClockTime", FormatClockTime(37425.25, 2)},
      {"FormatDatedTime", FormatDatedTime({2025, 3, 1}, -11634.15, 3).time},
      {"FixedText", FixedText(148.58466874, 8)},
      {"GeneralText", GeneralText(-0.3, 6)},
  };
  FieldBook book = SampleBook();
  out.push_back({"WriteBookJson", WriteBookJson(book)});
  out.push_back({"ReadBookJson", ReadBookJson(WriteBookJson(book)).book == book ? "same" : "not"});
  out.push_back({"ParseAngle", FormatDms(ParseAngle("36 06 14.25").value_or(0), 3)});
  out.push_back({"WriteBookCsv built-in", WriteBookCsv(book, Reduce(book))});
  book.ephemeris = EphemerisChoice::Precise;
  out.push_back({"WriteBookCsv precise", WriteBookCsv(book, Reduce(book))});

  // The command line before sunrise in Tokyo, with the precise sun, DUT1 and a zone: the
  // report with its model lines (DUT1, metres) and the warning's altitude.
  ObservationTexts texts;
  texts.date = "2025-10-15";
  texts.time = "05:10:00";
  texts.edits = {"35", "40", "0", "139", "45", "0", "10", "30", "0"};
  texts.declination = true;
  ModelSettings settings;
  settings.ephemeris = EphemerisKind::Precise;
  settings.precise.dut1 = -0.25;
  settings.zone = 9;
  settings.named = true;
  CoreState state;
  const ObservationResult result = Observe(texts, {}, state, settings);
  for (const std::string& line : ReportLines(state, result, settings)) {
    out.push_back({"ReportLines", line});
  }
  for (const Warning& warning : result.warnings) out.push_back({"warning", warning.text});
  return out;
}

// A decimal comma for the C++ streams, as a German locale has it. Made here and not loaded by
// name: the C++ library's named locales are not on every platform (MinGW-w64 has "C" alone).
class CommaPoint : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Switches the C locale to German for the test's life, and the C++ streams to a decimal comma.
class ScopedGermanLocale {
 public:
  ScopedGermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252"}) {
      if (std::setlocale(LC_ALL, name) == nullptr) continue;
      active_ = true;
      // A locale without a name leaves the C locale as it is.
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
      return;
    }
  }
  ~ScopedGermanLocale() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, saved_.c_str());
  }
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

TEST(GermanLocale, LibrariesPrintTheSameTextsAsUnderC) {
  const Printed underC = PrintAll();
  const ScopedGermanLocale german;
  if (!german.active()) {
#ifdef _WIN32
    GTEST_SKIP() << "no German locale here";
#else
    FAIL() << "no German locale: the test's fixture makes de_DE.UTF-8 with localedef from the "
              "locale sources of the Debian package locales (installed by scripts/setup)";
#endif
  }
  // The locale does write a comma: printf and the streams would.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  std::ostringstream stream;
  stream << 1.5;
  ASSERT_EQ(stream.str(), "1,5");
  const Printed underGerman = PrintAll();
  ASSERT_EQ(underGerman.size(), underC.size());
  for (size_t i = 0; i < underC.size(); ++i) {
    EXPECT_EQ(underGerman[i], underC[i]) << underC[i].first;
  }
  // And the texts have points: a few of them spelt out.
  EXPECT_EQ(fieldbook::FormatDms(123.5125, 2), "123°30′45.00″");
  EXPECT_EQ(FixedText(148.58466874, 8), "148.58466874");
  bool metres = false;
  for (const auto& [what, text] : underGerman) {
    if (what == "ReportLines" && text.find(" m　Y ") != std::string::npos) {
      metres = text.find('.') != std::string::npos;
    }
  }
  EXPECT_TRUE(metres);
}

}  // namespace
}  // namespace azimira
