// SPDX-License-Identifier: MIT
#include "report.h"

namespace azimira {

namespace {

bool IsDecimalForm(const DecimalEntryMemoEntry& entry) {
  return entry.firstCharacter == "*";
}

std::string AngleLine(std::string_view caption, const DecimalEntryMemoEntry& memo,
                      const std::string& degrees, const std::string& minutes,
                      const std::string& seconds) {
  std::string line(caption);
  if (IsDecimalForm(memo)) {
    line += memo.remainder;
    line += "°";
  } else {
    line += degrees;
    line += "°";
    line += minutes;
    line += "′";
    line += seconds;
    line += "″";
  }
  return line;
}

}  // namespace

std::vector<std::string> BuildReport(const CoreState& state) {
  const auto& p = state.panels;
  return BuildReport(
      state, {p[kTrueNorthPanel], p[kAzimuthPanel], p[kAltitudePanel], p[kDeclinationPanel]});
}

std::vector<std::string> BuildReport(const CoreState& state, const ReportReadings& readings) {
  const auto& e = state.edits;
  std::vector<std::string> lines;
  lines.reserve(9);
  lines.push_back("測定年月日：" + std::to_string(state.date.year) + "年" +
                  std::to_string(state.date.month) + "月" + std::to_string(state.date.day) + "日");
  lines.push_back("測定時刻：" + std::to_string(state.time.hour) + "時" +
                  std::to_string(state.time.minute) + "分" + std::to_string(state.time.second) +
                  (state.time.secondFraction.empty() ? "" : "." + state.time.secondFraction) +
                  "秒");
  lines.push_back(AngleLine("緯　度：", state.memo.latitude, e[kLatDeg], e[kLatMin], e[kLatSec]));
  lines.push_back(AngleLine("経　度：", state.memo.longitude, e[kLonDeg], e[kLonMin], e[kLonSec]));
  const std::string target(readings.target);
  lines.push_back(AngleLine("基準点と" + target + "間の角度：", state.memo.referenceAngle,
                            e[kRefDeg], e[kRefMin], e[kRefSec]));
  lines.push_back("基準点と真北間の角度：" + std::string(readings.trueNorth));
  lines.push_back(target + "の方位角：" + std::string(readings.azimuth));
  lines.push_back(target + "の高度：" + std::string(readings.altitude));
  if (state.declinationBox) lines.push_back("磁気偏角：" + std::string(readings.declination));
  return lines;
}

std::string JoinReport(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + lineEnd.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += lineEnd;
  }
  return text;
}

}  // namespace azimira
