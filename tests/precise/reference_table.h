// SPDX-License-Identifier: MIT
// Reads the reference tables of the precise tests: comma-separated, a header line naming the
// columns, no quoting.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace azimira::testing {

class ReferenceTable {
 public:
  explicit ReferenceTable(const std::string& fileName) {
    const std::string path = std::string(AZIMIRA_PRECISE_TEST_DATA) + "/" + fileName;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = Split(line);
    for (std::size_t i = 0; i < names.size(); ++i) columns_[names[i]] = i;
    while (std::getline(in, line)) {
      if (!line.empty()) rows_.push_back(Split(line));
    }
  }

  std::size_t size() const { return rows_.size(); }
  const std::string& Text(std::size_t row, const std::string& column) const {
    return rows_.at(row).at(columns_.at(column));
  }
  double Number(std::size_t row, const std::string& column) const {
    return std::stod(Text(row, column));
  }
  int Integer(std::size_t row, const std::string& column) const {
    return std::stoi(Text(row, column));
  }

 private:
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream text(line);
    std::string field;
    while (std::getline(text, field, ',')) fields.push_back(field);
    return fields;
  }

  std::map<std::string, std::size_t> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace azimira::testing
