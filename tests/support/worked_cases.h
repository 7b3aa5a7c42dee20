// SPDX-License-Identifier: MIT
// The worked cases of tests/data/worked_cases.tsv: the entries of one observation, the four
// panel texts after Calculate and the lines of the report. The core, command-line and window
// tests check against them, so the expected texts are written once.
#pragma once

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef AZIMIRA_WORKED_CASES
#error "AZIMIRA_WORKED_CASES must name the table of worked cases (azimira_test_support)"
#endif

namespace azimira::test_support {

struct WorkedCase {
  std::string name;
  std::string date;  // YYYY-MM-DD
  std::string time;  // HH:MM:SS, JST
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::array<std::string, 9> edits;  // Edit1 .. Edit9 as typed
  bool declinationBox = false;
  std::string trueNorth, azimuth, declination, altitude;  // Panel1, Panel2, Panel3, Panel4
  std::vector<std::string> report;                        // without line ends

  // The report joined as the program writes it, each line followed by lineEnd.
  std::string Report(std::string_view lineEnd) const {
    std::string text;
    for (const std::string& line : report) {
      text += line;
      text += lineEnd;
    }
    return text;
  }
};

namespace detail {

inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

inline int Number(const std::string& text, std::size_t at, std::size_t length) {
  return std::atoi(text.substr(at, length).c_str());
}

inline std::vector<WorkedCase> ReadWorkedCases() {
  std::ifstream in(AZIMIRA_WORKED_CASES, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " AZIMIRA_WORKED_CASES);
  std::vector<WorkedCase> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.starts_with("name\t")) continue;
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() < 18 || f[1].size() != 10 || f[2].size() != 8)
      throw std::runtime_error("malformed worked case: " + line);
    WorkedCase c;
    c.name = f[0];
    c.date = f[1];
    c.time = f[2];
    c.year = Number(c.date, 0, 4);
    c.month = Number(c.date, 5, 2);
    c.day = Number(c.date, 8, 2);
    c.hour = Number(c.time, 0, 2);
    c.minute = Number(c.time, 3, 2);
    c.second = Number(c.time, 6, 2);
    for (std::size_t i = 0; i < 9; ++i) c.edits[i] = f[3 + i];
    c.declinationBox = f[12] == "1";
    c.trueNorth = f[13];
    c.azimuth = f[14];
    c.declination = f[15];
    c.altitude = f[16];
    c.report.assign(f.begin() + 17, f.end());
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace detail

inline const std::vector<WorkedCase>& WorkedCases() {
  static const std::vector<WorkedCase> cases = detail::ReadWorkedCases();
  return cases;
}

// The case of that name; a misspelt name is a fault of the test.
inline const WorkedCase& WorkedCaseNamed(std::string_view name) {
  for (const WorkedCase& c : WorkedCases())
    if (c.name == name) return c;
  throw std::runtime_error("no worked case named " + std::string(name));
}

}  // namespace azimira::test_support
