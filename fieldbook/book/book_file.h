// SPDX-License-Identifier: MIT
// The field book's file (.azfb.json).
//
// The file is a JSON object:
//   "format": "azimira-fieldbook"   what the file is
//   "version": 1                    the layout; a reader refuses a larger number
//   "date": "YYYY-MM-DD"            the civil date on the station's clock
//   "ephemeris": "precise" | "built-in"
//   "toleranceSeconds": number      arc seconds
//   "station": { "siteName", "latitude", "longitude" (degrees), "height" (m), "zone" (0..19),
//                "observer", "instrument", "referenceName", "temperature" (°C),
//                "pressure" (hPa), "clockCorrection" (s), "dut1" (s; none: from the Earth
//                orientation table), "utcOffsetHours" }
//   "pointings": [ { "clockTime": "hh:mm:ss.sss", "face": "left" | "right",
//                    "target": "centre" | "left-limb" | "right-limb",
//                    "referenceReading", "sunReading" (degrees), "excluded", "reason" } ]
// Members a reader does not know are ignored; missing station members take their defaults.
#pragma once

#include <string>

#include "book.h"

namespace azimira::fieldbook {

inline constexpr int kFileVersion = 1;
inline constexpr char kFileFormat[] = "azimira-fieldbook";

// Why a text is not a field book this program can open.
struct LoadError {
  enum class Kind { None, NotJson, NotFieldBook, NewerVersion, BadValue };
  Kind kind = Kind::None;
  std::string detail;  // English: where the JSON broke or which value is wrong
  int version = 0;     // the file's version, for NewerVersion
};

struct LoadResult {
  FieldBook book;
  LoadError error;
  bool ok() const { return error.kind == LoadError::Kind::None; }
};

std::string WriteBookJson(const FieldBook& book);
LoadResult ReadBookJson(const std::string& text);

}  // namespace azimira::fieldbook
