// SPDX-License-Identifier: MIT
// Fuzz target: the batch reader of azimira-cli.
//
// Any byte string is a CSV input. RunBatch must end with 0, 1 or 2 and never crash or hang:
//  - 2 exactly when the first record is not the input header (or there is none), with a
//    one-line reason on the error stream and nothing on the output;
//  - otherwise the output header and exactly one row per input record, in order, each of
//    eleven fields, status "ok" (empty message, the three readings and values present) or
//    "error" (a message), and 0 exactly when every row is ok; the output is valid UTF-8.
// The records are counted by a model written here from the rules alone: one line is one
// record (LF, CR LF or CR ends a line; a byte order mark at the start is skipped; an empty
// line is none); a record is malformed when a field that begins with a quote is not closed
// in the line or is followed by anything but a comma, or when the line is longer than
// 65536 bytes, and every malformed record must give an error row that names its line.
// The header may add the optional columns (dut1, zone, target), each once, in any order; the
// output then has the named columns, and every row as many fields as its header.
// Rows are checked for independence from the rows before them: each of the first rows, run
// alone after the same header, must give the same output row.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch.h"

namespace {

std::string g_input;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n  input (%zu bytes)\n", what.c_str(), g_input.size());
  std::abort();
}

struct ModelRecord {
  long long line = 0;
  std::string text;
  bool malformed = false;
  std::vector<std::string> fields;  // when not malformed
};

// Splits into lines and reads each by the rules above.
std::vector<ModelRecord> ModelRecords(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<ModelRecord> records;
  long long line = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != '\n' && text[i] != '\r') continue;
    if (i > start) {
      ModelRecord r;
      r.line = line;
      r.text = std::string(text.substr(start, i - start));
      if (r.text.size() > 65536) {
        r.malformed = true;
      } else {
        // Field by field: a state machine over the characters.
        enum { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted } state = kFieldStart;
        std::string field;
        for (const char c : r.text) {
          switch (state) {
            case kFieldStart:
              if (c == '"') {
                state = kQuoted;
              } else if (c == ',') {
                r.fields.push_back(field);
              } else {
                field += c;
                state = kUnquoted;
              }
              break;
            case kUnquoted:
              if (c == ',') {
                r.fields.push_back(field);
                field.clear();
                state = kFieldStart;
              } else {
                field += c;
              }
              break;
            case kQuoted:
              if (c == '"') {
                state = kQuoteInQuoted;
              } else {
                field += c;
              }
              break;
            case kQuoteInQuoted:
              if (c == '"') {
                field += '"';
                state = kQuoted;
              } else if (c == ',') {
                r.fields.push_back(field);
                field.clear();
                state = kFieldStart;
              } else {
                r.malformed = true;
              }
              break;
          }
          if (r.malformed) break;
        }
        if (state == kQuoted) r.malformed = true;
        if (!r.malformed) r.fields.push_back(field);
      }
      records.push_back(std::move(r));
    }
    if (end) break;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++line;
    start = i + 1;
  }
  return records;
}

// The rows of the program's output, which quotes a field only when it must; read with the
// same model (the program writes no line end inside a field: messages show them escaped).
std::vector<ModelRecord> OutputRows(const std::string& out) {
  return ModelRecords(out);
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

struct Result {
  int status;
  std::string out, err;
};

Result Run(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = azimira::RunBatch(in, out, err);
  return {status, out.str(), err.str()};
}

// One record as CSV, every field quoted.
std::string Serialise(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) s += ',';
    s += '"';
    for (const char ch : fields[i]) {
      if (ch == '"') s += '"';
      s += ch;
    }
    s += '"';
  }
  return s + "\n";
}

std::string Join(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) s += (i > 0 ? "," : "") + fields[i];
  return s;
}

// Whether the fields are the input header: its columns, then optional ones, each at most once.
bool IsInputHeader(const std::vector<std::string>& fields, bool& withOptional) {
  std::vector<std::string> base;
  std::stringstream columns(azimira::BatchInputHeader());
  for (std::string c; std::getline(columns, c, ',');) base.push_back(c);
  if (fields.size() < base.size()) return false;
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (fields[i] != base[i]) return false;
  }
  std::vector<std::string_view> seen;
  for (std::size_t i = base.size(); i < fields.size(); ++i) {
    bool known = false;
    for (std::string_view o : azimira::kBatchOptionalColumns) known = known || fields[i] == o;
    for (std::string_view o : seen) known = known && fields[i] != o;
    if (!known) return false;
    seen.push_back(fields[i]);
  }
  withOptional = !seen.empty();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_input.assign(reinterpret_cast<const char*>(data), size);
  const Result result = Run(g_input);
  std::vector<ModelRecord> input = ModelRecords(g_input);
  // After the header a line of commas alone (a spreadsheet's empty row) is a blank line.
  if (input.size() > 1) {
    input.erase(std::remove_if(input.begin() + 1, input.end(),
                               [](const ModelRecord& r) {
                                 return r.text.find_first_not_of(',') == std::string::npos;
                               }),
                input.end());
  }
  bool withOptional = false;
  const bool headerOk =
      !input.empty() && !input[0].malformed && IsInputHeader(input[0].fields, withOptional);

  if (result.status < 0 || result.status > 2) {
    Fail("exit status " + std::to_string(result.status));
  }
  if (result.status == 2) {
    if (headerOk) Fail("usage error on input with a good header: " + result.err);
    if (result.err.empty() || result.err.find('\n') != result.err.size() - 1) {
      Fail("usage error without a one-line reason: '" + result.err + "'");
    }
    if (!result.out.empty()) Fail("usage error, yet output was written");
    return 0;
  }
  if (!headerOk) {
    Fail("bad or missing header accepted with status " + std::to_string(result.status));
  }
  if (!ValidUtf8(result.out)) Fail("the output is not valid UTF-8");

  const std::vector<ModelRecord> output = OutputRows(result.out);
  const std::string plainHeader =
      "status,message,true_north_angle,sun_azimuth,sun_altitude,magnetic_declination,"
      "true_north_deg,sun_azimuth_deg,sun_altitude_deg,magnetic_declination_deg,notes";
  if (output.empty() || output[0].malformed ||
      (withOptional ? output[0].text.rfind(plainHeader, 0) != 0 || output[0].text == plainHeader
                    : output[0].text != plainHeader)) {
    Fail("output does not start with the output header");
  }
  const std::size_t columns = output[0].fields.size();
  if (output.size() != input.size()) {
    Fail(std::to_string(input.size() - 1) + " records in, " + std::to_string(output.size() - 1) +
         " rows out");
  }
  bool allOk = true;
  for (std::size_t i = 1; i < output.size(); ++i) {
    const ModelRecord& row = output[i];
    if (row.malformed || row.fields.size() != columns) {
      Fail("row " + std::to_string(i) + " has not the header's " + std::to_string(columns) +
           " fields");
    }
    const std::vector<std::string>& f = row.fields;
    if (f[0] == "ok") {
      if (input[i].malformed)
        Fail("malformed record on line " + std::to_string(input[i].line) + " gave an ok row");
      if (!f[1].empty()) Fail("ok row with a message");
      for (std::size_t k : {2, 3, 4, 6, 7, 8}) {
        if (f[k].empty())
          Fail("ok row " + std::to_string(i) + " lacks column " + std::to_string(k));
      }
    } else if (f[0] == "error") {
      allOk = false;
      if (f[1].empty()) Fail("error row without a message");
      // Every message names the record's input line, a malformed record's as its place.
      const std::string line = "azimira-cli: line " + std::to_string(input[i].line);
      const char after = f[1].size() > line.size() ? f[1][line.size()] : '\0';
      if (f[1].rfind(line, 0) != 0 || !(after == ':' || (after == ',' && !input[i].malformed))) {
        Fail("the error row does not name line " + std::to_string(input[i].line) + ": " + f[1]);
      }
    } else {
      Fail("row status '" + f[0] + "'");
    }
  }
  if ((result.status == 0) != allOk) Fail("exit status does not match the rows' statuses");

  const std::string header = Join(input[0].fields) + "\n";
  for (std::size_t i = 1; i < input.size() && i <= 8; ++i) {
    if (input[i].malformed) continue;
    const Result alone = Run(header + Serialise(input[i].fields));
    const std::vector<ModelRecord> aloneOut = OutputRows(alone.out);
    if (aloneOut.size() != 2) Fail("a row run alone did not give one row");
    // Messages name the line, which differs when run alone.
    if (aloneOut[1].fields.at(0) != output[i].fields[0]) {
      Fail("row " + std::to_string(i) + " has status " + output[i].fields[0] +
           " in the batch but " + aloneOut[1].fields.at(0) + " alone");
    }
    if (output[i].fields[0] == "ok" && aloneOut[1].fields != output[i].fields) {
      Fail("row " + std::to_string(i) + " differs from the same row run alone");
    }
  }
  return 0;
}
