#include "batch.h"

#include <csv.h>

#include <array>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculation_core.h"
#include "date_time_text.h"

namespace azimira {

namespace {

constexpr std::size_t kColumns = 12;
constexpr std::size_t kHeaderColumns = kColumns;
constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::size_t kFlushAt = 1 << 16;

// Input column positions.
enum Column : std::size_t { kDate = 0, kTime = 1, kFirstEdit = 2, kDeclinationFlag = 11 };

// Fields are kept as written: no blank is trimmed, since blanks belong to a field's text.
int NoSpace(unsigned char) {
  return 0;
}
int IsLineEnd(unsigned char c) {
  return c == CSV_CR || c == CSV_LF;
}

class BatchRunner {
 public:
  BatchRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    fields_.resize(kColumns + 1);
    output_.reserve(kFlushAt + 4096);
  }

  int Run(std::istream& in) {
    csv_parser parser;
    // Every unquoted line end is reported, so lines can be counted and blank lines seen.
    if (csv_init(&parser, CSV_REPALL_NL) != 0) {
      err_ << "azimira-cli: out of memory\n";
      return 2;
    }
    csv_set_space_func(&parser, NoSpace);
    csv_set_term_func(&parser, IsLineEnd);

    std::vector<char> chunk(kReadChunk);
    bool first = true;
    while (!stop_) {
      in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      std::size_t size = static_cast<std::size_t>(in.gcount());
      if (in.bad()) {
        csv_free(&parser);
        err_ << "azimira-cli: the input could not be read\n";
        return 2;
      }
      if (size == 0) break;
      const char* data = chunk.data();
      if (first) {
        first = false;
        if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF &&
            static_cast<unsigned char>(data[1]) == 0xBB &&
            static_cast<unsigned char>(data[2]) == 0xBF) {
          data += 3;
          size -= 3;
        }
      }
      if (csv_parse(&parser, data, size, OnField, OnRow, this) != size) {
        // Only memory exhaustion stops the lenient parser.
        err_ << "azimira-cli: " << csv_strerror(csv_error(&parser)) << "\n";
        csv_free(&parser);
        return 2;
      }
    }
    if (!stop_) csv_fini(&parser, OnField, OnRow, this);
    csv_free(&parser);

    if (usageError_) {
      err_ << "azimira-cli: " << *usageError_ << "\n";
      return 2;
    }
    if (!headerSeen_) {
      err_ << "azimira-cli: the input is empty; expected the header line " << kBatchInputHeader
           << "\n";
      return 2;
    }
    Flush();
    out_.flush();
    if (!out_) {
      err_ << "azimira-cli: the output could not be written\n";
      return 2;
    }
    return anyFailed_ ? 1 : 0;
  }

 private:
  static void OnField(void* data, std::size_t size, void* self) {
    static_cast<BatchRunner*>(self)->Field(static_cast<const char*>(data), size);
  }
  static void OnRow(int terminator, void* self) {
    static_cast<BatchRunner*>(self)->Row(terminator);
  }

  void Field(const char* data, std::size_t size) {
    if (stop_) return;
    if (fieldCount_ == 0) rowLine_ = line_;
    afterCr_ = false;
    // Line ends inside quoted fields still count as lines of the file: LF, CR LF or CR alone.
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'))) ++line_;
    }
    // Only the columns of a well-formed row are kept; the rest are counted.
    if (fieldCount_ < fields_.size()) {
      if (size == 0) {
        fields_[fieldCount_].clear();
      } else {
        fields_[fieldCount_].assign(data, size);
      }
    }
    ++fieldCount_;
  }

  void Row(int terminator) {
    if (!stop_ && fieldCount_ > 0) {
      if (headerSeen_) {
        DataRow();
      } else {
        Header();
      }
    }
    fieldCount_ = 0;
    // Each line end is reported on its own; CR LF counts as one line, CR or LF alone as one.
    if (terminator == '\r') {
      ++line_;
      afterCr_ = true;
    } else {
      if (terminator == '\n' && !afterCr_) ++line_;
      afterCr_ = false;
    }
  }

  void Header() {
    headerSeen_ = true;
    std::string joined;
    const std::size_t kept = fieldCount_ < fields_.size() ? fieldCount_ : fields_.size();
    for (std::size_t i = 0; i < kept; ++i) {
      if (i > 0) joined += ',';
      joined += fields_[i];
    }
    if (fieldCount_ != kHeaderColumns || joined != kBatchInputHeader) {
      usageError_ = "wrong header line; expected " + std::string(kBatchInputHeader);
      stop_ = true;
      return;
    }
    output_ += kBatchOutputHeader;
    output_ += '\n';
  }

  void DataRow() {
    if (fieldCount_ != kColumns) {
      MalformedRow("expected " + std::to_string(kColumns) + " fields, found " +
                   std::to_string(fieldCount_));
      return;
    }
    const std::optional<CalendarDate> date = ParseDate(fields_[kDate]);
    if (!date) {
      MalformedRow(BadDateMessage(fields_[kDate]));
      return;
    }
    const std::optional<ClockTime> time = ParseTime(fields_[kTime]);
    if (!time) {
      MalformedRow(BadTimeMessage(fields_[kTime]));
      return;
    }
    const std::string& flag = fields_[kDeclinationFlag];
    if (flag != "0" && flag != "1") {
      MalformedRow("invalid declination flag '" + flag + "': expected 1 or 0");
      return;
    }

    ResetEntries(state_);
    state_.date = *date;
    state_.time = *time;
    for (std::size_t i = 0; i < state_.edits.size(); ++i) state_.edits[i] = fields_[kFirstEdit + i];
    state_.declinationBox = flag == "1";

    const CalculationOutcome outcome = Calculate(state_, ".");
    if (outcome.error) anyFailed_ = true;
    WriteField(outcome.error ? "error" : "ok");
    output_ += ',';
    WriteField(outcome.error ? *outcome.error : std::string_view());
    for (PanelIndex panel : {kTrueNorthPanel, kAzimuthPanel, kAltitudePanel, kDeclinationPanel}) {
      output_ += ',';
      WriteField(state_.panels[panel]);
    }
    for (const std::optional<double>& value :
         {outcome.trueNorthAngle, outcome.azimuth, outcome.altitude, outcome.magneticDeclination}) {
      output_ += ',';
      if (value) WriteNumber(*value);
    }
    EndRow();
  }

  void MalformedRow(const std::string& reason) {
    anyFailed_ = true;
    output_ += "error,";
    WriteField("line " + std::to_string(rowLine_) + ": " + reason);
    output_ += ",,,,,,,,";
    EndRow();
  }

  // Writes a field, quoted only when it holds a comma, a quote or a line end.
  void WriteField(std::string_view text) {
    // A plain loop: find_first_of looks each character up in the set with a library call.
    bool plain = true;
    for (const char c : text) {
      if (c == ',' || c == '"' || c == '\r' || c == '\n') {
        plain = false;
        break;
      }
    }
    if (plain) {
      output_ += text;
      return;
    }
    const std::size_t at = output_.size();
    output_.resize(at + 2 * text.size() + 2);
    const std::size_t written =
        csv_write(output_.data() + at, output_.size() - at, text.data(), text.size());
    output_.resize(at + written);
  }

  void WriteNumber(double value) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    output_.append(buffer.data(), result.ptr);
  }

  void EndRow() {
    output_ += '\n';
    if (output_.size() >= kFlushAt) Flush();
  }

  void Flush() {
    out_.write(output_.data(), static_cast<std::streamsize>(output_.size()));
    output_.clear();
  }

  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> fields_;
  std::size_t fieldCount_ = 0;
  long long line_ = 1;     // the line the parser has reached
  long long rowLine_ = 1;  // the line the current row began on
  bool afterCr_ = false;   // the last line end reported was a CR
  bool headerSeen_ = false;
  bool stop_ = false;
  bool anyFailed_ = false;
  std::optional<std::string> usageError_;
  std::string output_;
  CoreState state_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err) {
  BatchRunner runner(out, err);
  return runner.Run(in);
}

}  // namespace azimira
