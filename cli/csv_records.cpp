// SPDX-License-Identifier: MIT
#include "csv_records.h"

#include <cstring>

namespace azimira {

bool CsvRecordReader::Feed(std::string_view bytes) {
  if (stopped_) return false;
  while (!bytes.empty()) {
    if (afterCr_) {
      afterCr_ = false;
      if (bytes.front() == '\n') {
        bytes.remove_prefix(1);
        continue;
      }
    }
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    if (line_.size() <= kMaxRecordBytes) {
      const std::size_t room = kMaxRecordBytes + 1 - line_.size();
      line_.append(bytes.data(), end < room ? end : room);
    }
    length_ += end;
    if (end == bytes.size()) break;
    afterCr_ = bytes[end] == '\r';
    bytes.remove_prefix(end + 1);
    if (!EndLine()) return false;
  }
  return true;
}

bool CsvRecordReader::Finish() {
  if (stopped_) return false;
  afterCr_ = false;
  return EndLine();
}

bool CsvRecordReader::EndLine() {
  if (startOfInput_) {
    startOfInput_ = false;
    if (line_.starts_with("\xEF\xBB\xBF")) {
      line_.erase(0, 3);
      length_ -= 3;
    }
  }
  if (length_ > 0) {
    record_.line = lineNumber_;
    record_.length = length_;
    Parse();
    if (!callback_(record_)) stopped_ = true;
  }
  ++lineNumber_;
  line_.clear();
  length_ = 0;
  return !stopped_;
}

void CsvRecordReader::Parse() {
  record_.fault = RecordFault::kNone;
  record_.faultField = 0;
  record_.text = std::string_view(line_).substr(0, kMaxRecordBytes);
  std::size_t count = 0;
  const auto nextField = [&]() -> std::string& {
    if (count == record_.fields.size()) record_.fields.emplace_back();
    std::string& field = record_.fields[count++];
    field.clear();
    return field;
  };
  if (length_ > kMaxRecordBytes) {
    record_.fault = RecordFault::kTooLong;
    record_.fields.clear();
    return;
  }
  const std::string_view line(line_);
  std::size_t i = 0;
  for (;;) {
    std::string& field = nextField();
    if (i < line.size() && line[i] == '"') {
      ++i;
      for (;;) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
          record_.fault = RecordFault::kUnclosedQuote;
          break;
        }
        field.append(line, i, quote - i);
        i = quote + 1;
        if (i < line.size() && line[i] == '"') {
          field += '"';
          ++i;
          continue;
        }
        break;
      }
      if (record_.fault == RecordFault::kNone && i < line.size() && line[i] != ',') {
        record_.fault = RecordFault::kTextAfterQuote;
      }
      if (record_.fault != RecordFault::kNone) {
        record_.faultField = count;
        record_.fields.clear();
        return;
      }
    } else {
      std::size_t comma = line.find(',', i);
      if (comma == std::string_view::npos) comma = line.size();
      field.append(line, i, comma - i);
      i = comma;
    }
    if (i == line.size()) break;
    ++i;  // the comma; a comma at the very end leaves one more, empty field
  }
  record_.fields.resize(count);
}

}  // namespace azimira
