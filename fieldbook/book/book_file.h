// SPDX-License-Identifier: MIT
// The field book's file (.azfb.json).
//
// The file is a JSON object:
//   "format": "azimira-fieldbook"   what the file is
//   "version": 1 or 2               the layout; a reader refuses a larger number
//   "date": "YYYY-MM-DD"            the civil date on the station's clock
//   "ephemeris": "precise" | "built-in"
//   "toleranceSeconds": number      arc seconds
//   "station": { "siteName", "latitude", "longitude" (degrees), "height" (標高, m),
//                "zone" (0..19), "workName", "observer", "calculator", "checker",
//                "instrument", "referenceName", "readingConvention" ("decimal-degrees" |
//                "ddd.mmss"; without it "decimal-degrees", as books were read before it
//                was recorded), "temperature" (°C), "pressure" (hPa), "clockCorrection" (s),
//                "dut1" (s; none: from the Earth orientation table), "utcOffsetHours" }
//   "pointings": [ { "clockTime": "hh:mm:ss.sss", "clockTyped",
//                    "face": "left" | "right",
//                    "target": "centre" | "left-limb" | "right-limb" | "polaris",
//                    "referenceReading", "referenceTyped", "proposedReference",
//                    "sunReading", "sunTyped" (degrees, and the texts as typed),
//                    "tilt", "tiltTyped" (arc seconds), "excluded", "reason" } ]
// Members a reader does not know are ignored; missing station members take their defaults.
// A member given twice in one object, or a typed text that does not read (under the station's
// convention) as the value beside it, makes the file damaged: the record would say one thing
// and the reduction take another.
// The date of a book with Polaris is the evening's, its times before noon those of the next
// day (RunsIntoNextDay); a "sunReading" of such a pointing is the reading on the star.
//
// Version 1 has neither tilts nor entries without a value: every pointing has its clock time
// and both readings, whose typed texts may be missing (the text of the value is taken then).
// Version 2 adds what a reader of version 1 would take wrongly or refuse as damaged: a
// pointing's tilt, and entries not yet typed (no value and no text) or typed but unreadable
// (the text without a value). A book is written as version 1 when it has none of these, so
// that programs reading version 1 open it. A target "polaris" needs no new layout: a program
// that knows only the sun refuses the name instead of taking it wrongly, and a book without
// Polaris keeps every time on its date as before.
#pragma once

#include <string>
#include <vector>

#include "book.h"

namespace azimira::fieldbook {

inline constexpr int kFileVersion = 2;
inline constexpr char kFileFormat[] = "azimira-fieldbook";

// Why a text is not a field book this program can open.
struct LoadError {
  enum class Kind { None, NotJson, NotFieldBook, NewerVersion, BadValue };
  // What is wrong with a value (BadValue).
  enum class Problem {
    None,
    NotANumber,
    OutOfRange,
    NotWholeNumber,
    NotAText,
    NotTrueOrFalse,
    NotAnObject,
    NotAList,
    NotOneOf,  // a name of `allowed`
    NotADate,  // YYYY-MM-DD
    NotATime,  // hh:mm:ss
    Missing,
    Duplicated,  // given twice in the same object
    Disagrees,   // a typed text that does not read as its value, the member `allowed` names
  };
  Kind kind = Kind::None;
  std::string detail;  // English: where the JSON broke or which value is wrong
  int version = 0;     // the file's version, for NewerVersion
  // For BadValue: the member at fault as the file names it, the pointing it belongs to
  // (from 1; 0 for the book's or the station's own), whether it is the station's, what is
  // wrong, and the names it may take (NotOneOf).
  std::string member;
  int pointing = 0;
  bool inStation = false;
  Problem problem = Problem::None;
  std::vector<std::string> allowed;
  // For NotJson: where the text stops being JSON, line and column from 1 (0 when not known).
  int line = 0;
  int column = 0;
};

struct LoadResult {
  FieldBook book;
  LoadError error;
  bool ok() const { return error.kind == LoadError::Kind::None; }
};

// The layout a book needs: 1 unless it has a tilt or an entry without a value.
int FileVersionOf(const FieldBook& book);

std::string WriteBookJson(const FieldBook& book);
LoadResult ReadBookJson(const std::string& text);

// The recovery copy of an open book: the book's file with the path of the file it belongs to
// ("recoveryOf", empty for a book never saved) and the time of the copy ("recoveryTime", as
// given). The reader takes it as ReadBookJson does.
std::string WriteRecoveryJson(const FieldBook& book, const std::string& path,
                              const std::string& time);
struct RecoveryResult {
  LoadResult load;
  std::string path;
  std::string time;
};
RecoveryResult ReadRecoveryJson(const std::string& text);

}  // namespace azimira::fieldbook
