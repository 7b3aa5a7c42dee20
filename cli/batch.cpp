// SPDX-License-Identifier: MIT
#include "batch.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "csv_records.h"
#include "display_text.h"
#include "exit_status.h"
#include "observation.h"
#include "output_columns.h"

namespace azimira {

namespace {

constexpr std::size_t kColumns = std::size(kBatchInputColumns);
constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::size_t kFlushAt = 1 << 16;
// How much of a record too long to read its message shows.
constexpr std::size_t kEchoCharacters = 40;

enum Column : std::size_t { kDate = 0, kTime = 1, kFirstEdit = 2, kDeclinationFlag = 11 };

class BatchRunner {
 public:
  BatchRunner(ByteSink& out, ByteSink& err, BatchFormat format, std::string_view inputName,
              const ModelSettings& settings)
      : out_(out), err_(err), format_(format), inputName_(inputName), settings_(settings) {
    output_.reserve(kFlushAt + 4096);
  }

  int Run(ByteSource& in) {
    CsvRecordReader reader([this](const CsvRecord& record) { return Record(record); });
    const bool interactive = in.Interactive();
    std::vector<char> chunk(kReadChunk);
    for (;;) {
      const std::ptrdiff_t size = in.Read(chunk.data(), chunk.size());
      if (size < 0) {
        if (!Flush()) return WriteFailure();
        return Fail(kExitUsage, "cannot read " + InputName() + ": " + in.failureReason());
      }
      if (size == 0) break;
      if (!reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(size)))) break;
      if ((interactive || output_.size() >= kFlushAt) && !Flush()) return WriteFailure();
    }
    if (!stop_) reader.Finish();
    if (stop_) return stopStatus_;
    if (!headerSeen_) {
      return Fail(kExitUsage,
                  InputName() + " is empty; expected the header line " + BatchInputHeader());
    }
    if (!Flush()) return WriteFailure();
    return anyFailed_ ? kExitBadInput : kExitSuccess;
  }

 private:
  std::string InputName() const {
    return inputName_ == "-" ? "the standard input" : "'" + DisplayText(inputName_) + "'";
  }

  int Fail(int status, const std::string& reason) {
    err_.Write(ProgramMessage("--batch", reason) + "\n");
    return status;
  }

  int WriteFailure() {
    err_.Write(WriteFailureMessage(out_.failureReason()) + "\n");
    return kExitWriteFailure;
  }

  bool Flush() {
    if (output_.empty()) return !out_.failed();
    const bool ok = out_.Write(output_);
    output_.clear();
    return ok;
  }

  // Returns false to stop the reading.
  bool Record(const CsvRecord& record) {
    if (!headerSeen_) return Header(record);
    // A line of commas alone, as a spreadsheet writes for an empty row, is a blank line.
    if (record.fault == RecordFault::kNone &&
        record.text.find_first_not_of(',') == std::string_view::npos) {
      return true;
    }
    Emit(Row(record));
    if (output_.size() >= kFlushAt && !Flush()) {
      stop_ = true;
      stopStatus_ = WriteFailure();
      return false;
    }
    return true;
  }

  bool Header(const CsvRecord& record) {
    headerSeen_ = true;
    bool good = record.fault == RecordFault::kNone && record.fields.size() >= kColumns &&
                record.fields.size() <= kColumns + std::size(kBatchOptionalColumns);
    for (std::size_t i = 0; good && i < kColumns; ++i) {
      good = record.fields[i] == kBatchInputColumns[i];
    }
    // The optional columns, each at most once.
    for (std::size_t i = kColumns; good && i < record.fields.size(); ++i) {
      if (record.fields[i] == "dut1" && !dut1Column_) {
        dut1Column_ = i;
      } else if (record.fields[i] == "zone" && !zoneColumn_) {
        zoneColumn_ = i;
      } else if (record.fields[i] == "target" && !targetColumn_) {
        targetColumn_ = i;
      } else {
        good = false;
      }
    }
    columns_ = good ? record.fields.size() : kColumns;
    if (dut1Column_ || zoneColumn_ || targetColumn_) settings_.named = true;
    columnSet_ = ColumnSetFor(settings_, zoneColumn_.has_value());
    if (!good && (record.text.starts_with("\xFF\xFE") || record.text.starts_with("\xFE\xFF"))) {
      stop_ = true;
      stopStatus_ = Fail(kExitUsage, InputName() +
                                         " is UTF-16 text; save it as UTF-8 (a spreadsheet's "
                                         "\"CSV UTF-8\") with the header line " +
                                         BatchInputHeader());
      return false;
    }
    if (!good) {
      stop_ = true;
      stopStatus_ =
          Fail(kExitUsage, "wrong header line in " + InputName() + "; expected " +
                               BatchInputHeader() + " (then optionally dut1, zone, target)");
      return false;
    }
    if (format_ == BatchFormat::kCsv) {
      output_ += CsvOutputHeader(columnSet_);
      output_ += '\n';
    }
    return true;
  }

  ObservationResult Row(const CsvRecord& record) {
    const auto error = [&](std::string_view column, const std::string& reason) {
      return RecordError(record.line, ProgramMessage(RecordPlace(record.line, column), reason));
    };
    switch (record.fault) {
      case RecordFault::kNone:
        break;
      case RecordFault::kUnclosedQuote:
        return error({}, "the quote that opens field " + std::to_string(record.faultField) +
                             " is not closed by the end of the line");
      case RecordFault::kTextAfterQuote:
        return error(
            {}, "text follows the closing quote of field " + std::to_string(record.faultField));
      case RecordFault::kTooLong:
        return error({}, "the record is longer than " + std::to_string(kMaxRecordBytes) +
                             " bytes (" + std::to_string(record.length) + " bytes): '" +
                             DisplayText(CutText(record.text, kEchoCharacters)) + "'");
    }
    const std::vector<std::string>& f = record.fields;
    if (f.size() != columns_) {
      return error({}, "expected " + std::to_string(columns_) + " fields, found " +
                           std::to_string(f.size()));
    }
    const std::string& flag = f[kDeclinationFlag];
    if (flag != "0" && flag != "1") {
      return error("declination", "invalid declination flag '" +
                                      DisplayText(CutText(flag, kEchoCharacters)) +
                                      "': expected 1 or 0");
    }
    texts_.date = f[kDate];
    texts_.time = f[kTime];
    for (std::size_t i = 0; i < texts_.edits.size(); ++i) texts_.edits[i] = f[kFirstEdit + i];
    texts_.declination = flag == "1";
    texts_.dut1 = dut1Column_ ? f[*dut1Column_] : std::string();
    texts_.zone = zoneColumn_ ? f[*zoneColumn_] : std::string();
    texts_.target = targetColumn_ ? f[*targetColumn_] : std::string();
    return Observe(texts_, ObservationSource{record.line}, state_, settings_);
  }

  void Emit(const ObservationResult& result) {
    if (!result.ok) anyFailed_ = true;
    if (format_ == BatchFormat::kCsv) {
      AppendCsvRow(result, output_, columnSet_);
    } else {
      AppendJsonLine(result, true, output_, columnSet_);
    }
  }

  ByteSink& out_;
  ByteSink& err_;
  BatchFormat format_;
  std::string inputName_;
  ModelSettings settings_;
  std::optional<std::size_t> dut1Column_;
  std::optional<std::size_t> zoneColumn_;
  std::optional<std::size_t> targetColumn_;
  std::size_t columns_ = kColumns;
  ColumnSet columnSet_ = ColumnSet::kWindow;
  bool headerSeen_ = false;
  bool stop_ = false;
  int stopStatus_ = 0;
  bool anyFailed_ = false;
  std::string output_;
  ObservationTexts texts_;
  CoreState state_;
};

}  // namespace

std::string BatchInputHeader() {
  std::string header;
  for (const std::string_view column : kBatchInputColumns) {
    if (!header.empty()) header += ',';
    header += column;
  }
  return header;
}

int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, BatchFormat format,
             std::string_view inputName, const ModelSettings& settings) {
  BatchRunner runner(out, err, format, inputName, settings);
  return runner.Run(in);
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchFormat format,
             const ModelSettings& settings) {
  StreamSource source(in);
  StreamSink sink(out);
  StreamSink errors(err);
  return RunBatch(source, sink, errors, format, "-", settings);
}

}  // namespace azimira
