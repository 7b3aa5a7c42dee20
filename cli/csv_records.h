// SPDX-License-Identifier: MIT
// Records of the batch input: one physical line is one record, so a malformed line can never
// take the lines after it with it. Fields follow RFC 4180 quoting within the line: a field
// that begins with a quote runs to the next lone quote ("" stands for one quote) and must be
// followed by a comma or the end of the line; a field that does not begin with a quote is
// taken as written, quotes included. Line ends: LF, CR LF or CR alone. A byte order mark at
// the start of the input is skipped; blank lines are counted but are not records.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace azimira {

// The longest record read, in bytes without its line end; a longer one is a fault.
inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;

enum class RecordFault {
  kNone,
  kUnclosedQuote,   // a quoted field not closed by the end of its line
  kTextAfterQuote,  // something other than a comma after a closing quote
  kTooLong,         // more than kMaxRecordBytes bytes
};

struct CsvRecord {
  long long line = 0;               // the line number, counted from 1 (CR LF is one line end)
  std::vector<std::string> fields;  // without the fault: the field texts
  RecordFault fault = RecordFault::kNone;
  std::size_t faultField = 0;  // with a quote fault: the field's number, from 1
  std::size_t length = 0;      // the record's length in bytes
  std::string_view text;       // the record's text (its first kMaxRecordBytes bytes)
};

// Reads records from bytes given in pieces of any size. The callback gets each record as
// soon as its line end has been read (the record is valid during the call only) and returns
// false to stop the reading.
class CsvRecordReader {
 public:
  using Callback = std::function<bool(const CsvRecord&)>;
  explicit CsvRecordReader(Callback callback) : callback_(std::move(callback)) {}

  // Returns false once the callback asked to stop.
  bool Feed(std::string_view bytes);
  // The end of the input: a last line without a line end is a record too.
  bool Finish();

 private:
  bool EndLine();
  void Parse();

  Callback callback_;
  std::string line_;  // the current line's bytes, up to kMaxRecordBytes + 1
  std::size_t length_ = 0;
  long long lineNumber_ = 1;
  bool afterCr_ = false;
  bool stopped_ = false;
  bool startOfInput_ = true;
  CsvRecord record_;
};

}  // namespace azimira
