// Fuzz target: the batch reader of azimira-cli.
//
// Any byte string is a CSV input. RunBatch must end with 0, 1 or 2 and never crash or hang:
//  - 2 exactly when the first record is not the input header (or there is none), with a
//    one-line reason on the error stream and nothing on the output;
//  - otherwise the output header and exactly one row of ten fields per input data row, status
//    "ok" (empty message, the three readings and values present) or "error" (a message), and
//    0 exactly when every row is ok.
// Records are counted here by libcsv in its plain mode (blank lines skipped, no blank
// trimming), apart from the reader's own bookkeeping. Rows are checked for order and for
// independence from the rows before them: each of the first rows, run alone after the header,
// must give the same status, and for an ok row the same output row.

#include <csv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch.h"

namespace {

using Record = std::vector<std::string>;

std::string g_input;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n  input (%zu bytes)\n", what.c_str(), g_input.size());
  std::abort();
}

int NoSpace(unsigned char) {
  return 0;
}

struct Collector {
  std::vector<Record> records;
  Record current;
};

void OnField(void* data, size_t size, void* self) {
  auto* c = static_cast<Collector*>(self);
  c->current.emplace_back(static_cast<const char*>(data), size);
}

void OnRow(int, void* self) {
  auto* c = static_cast<Collector*>(self);
  c->records.push_back(std::move(c->current));
  c->current.clear();
}

std::vector<Record> Records(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  csv_parser parser;
  if (csv_init(&parser, 0) != 0) std::abort();
  csv_set_space_func(&parser, NoSpace);
  Collector collector;
  if (csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &collector) != text.size()) {
    Fail("libcsv could not parse the text");
  }
  csv_fini(&parser, OnField, OnRow, &collector);
  csv_free(&parser);
  return collector.records;
}

std::string Join(const Record& r) {
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    if (i > 0) s += ',';
    s += r[i];
  }
  return s;
}

// One record as CSV, every field quoted.
std::string Serialise(const Record& r) {
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    if (i > 0) s += ',';
    s += '"';
    for (char ch : r[i]) {
      if (ch == '"') s += '"';
      s += ch;
    }
    s += '"';
  }
  return s + "\n";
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_input.assign(reinterpret_cast<const char*>(data), size);
  const Result result = Run(g_input);
  const std::vector<Record> input = Records(g_input);
  const bool headerOk =
      !input.empty() && input[0].size() == 12 && Join(input[0]) == azimira::kBatchInputHeader;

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
  if (!headerOk)
    Fail("bad or missing header accepted with status " + std::to_string(result.status));

  const std::vector<Record> output = Records(result.out);
  if (output.empty() || Join(output[0]) != azimira::kBatchOutputHeader) {
    Fail("output does not start with the output header");
  }
  if (output.size() != input.size()) {
    Fail(std::to_string(input.size() - 1) + " data rows in, " + std::to_string(output.size() - 1) +
         " rows out");
  }
  bool allOk = true;
  for (size_t i = 1; i < output.size(); ++i) {
    const Record& row = output[i];
    if (row.size() != 10)
      Fail("row " + std::to_string(i) + " has " + std::to_string(row.size()) + " fields");
    if (row[0] == "ok") {
      if (!row[1].empty()) Fail("ok row with a message");
      for (size_t k : {2, 3, 4, 6, 7, 8}) {
        if (row[k].empty())
          Fail("ok row " + std::to_string(i) + " lacks column " + std::to_string(k));
      }
    } else if (row[0] == "error") {
      allOk = false;
      if (row[1].empty()) Fail("error row without a message");
    } else {
      Fail("row status '" + row[0] + "'");
    }
  }
  if ((result.status == 0) != allOk) Fail("exit status does not match the rows' statuses");

  const std::string header = std::string(azimira::kBatchInputHeader) + "\n";
  for (size_t i = 1; i < input.size() && i <= 8; ++i) {
    const Result alone = Run(header + Serialise(input[i]));
    const std::vector<Record> aloneOut = Records(alone.out);
    if (aloneOut.size() != 2) Fail("a row run alone did not give one row");
    if (aloneOut[1][0] != output[i][0]) {
      Fail("row " + std::to_string(i) + " has status " + output[i][0] + " in the batch but " +
           aloneOut[1][0] + " alone");
    }
    if (output[i][0] == "ok" && aloneOut[1] != output[i]) {
      Fail("row " + std::to_string(i) + " differs from the same row run alone");
    }
  }
  return 0;
}
