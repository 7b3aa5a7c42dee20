// SPDX-License-Identifier: MIT
// The field book's file reader on any bytes: it never crashes, and a book it accepts is
// written back as a text that reads to the same book and is written again unchanged; the
// reduction and the CSV of an accepted book never crash; nor does reading it as a recovery
// copy. The readers of angles, readings in both conventions, tilts, times and dates take the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "book_csv.h"
#include "book_file.h"
#include "entry_text.h"
#include "reduction.h"

using namespace azimira::fieldbook;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)ParseAngle(text);
  (void)ParseReading(text, ReadingConvention::DddMmSs);
  (void)ParseReading(text, ReadingConvention::DecimalDegrees);
  (void)ParseTilt(text);
  (void)ParseClockTime(text);
  (void)ParseDate(text);
  (void)ReadRecoveryJson(text);
  const LoadResult read = ReadBookJson(text);
  if (!read.ok()) return 0;
  const std::string written = WriteBookJson(read.book);
  const LoadResult again = ReadBookJson(written);
  if (!again.ok() || WriteBookJson(again.book) != written) std::abort();
  if (read.book.pointings.size() <= 200) {
    const Reduction reduction = Reduce(read.book);
    (void)WriteBookCsv(read.book, reduction);
  }
  return 0;
}
