// SPDX-License-Identifier: MIT
// The Earth's orientation at an instant: UT1 - UTC and the pole's place (polar motion), from
// an IERS Rapid Service table of daily values: the one built into the program (data/), or a
// newer one the user has downloaded, read in the IERS layout (finals2000A.all, finals.all,
// finals2000A.data and their kin). Used by the precise sun, and by any place on the sky
// reduced through ERFA's observed-place chain (eraApco, eraAtco13).
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace azimira {

// Where an instant falls in a table.
enum class EarthOrientationPart {
  kObserved,   // between two observed days
  kPredicted,  // past the last observed day, within the predictions
  kBefore,     // before the first day: no values
  kPast,       // past the last day with values: no values
};

// The orientation taken for an instant.
struct EarthOrientation {
  double dut1 = 0;  // UT1 - UTC, seconds
  double x = 0;     // the pole's x, arcseconds (IERS sense)
  double y = 0;     // the pole's y, arcseconds
  EarthOrientationPart part = EarthOrientationPart::kBefore;

  // x and y in radians, as eraApco and eraAtco13 take them (xp, yp).
  double xp() const;
  double yp() const;
  // The table gave values: neither before nor past it (DUT1 0, no polar motion then).
  bool FromTable() const {
    return part == EarthOrientationPart::kObserved || part == EarthOrientationPart::kPredicted;
  }
};

// A file refused as an Earth orientation table: not in the IERS layout, or damaged.
// what() is "FILE, line N: REASON" (without the line when the fault is the whole file's).
class EarthOrientationFileError : public std::runtime_error {
 public:
  EarthOrientationFileError(std::string file, long line, std::string reason);
  const std::string& file() const noexcept { return file_; }
  long line() const noexcept { return line_; }  // 0: the whole file
  const std::string& reason() const noexcept { return reason_; }

 private:
  std::string file_;
  long line_;
  std::string reason_;
};

// One day of a table.
struct EarthOrientationDay {
  int mjd = 0;           // the day, as a modified Julian date (0h UTC)
  bool observed = true;  // false: predicted
  double x = 0;          // the pole's x, arcseconds
  double y = 0;          // the pole's y, arcseconds
  double dut1 = 0;       // UT1 - UTC at 0h UTC, seconds
};

class EarthOrientationTable {
 public:
  // The table built into the program (IERS finals2000A; data/finals2000A.txt).
  static std::shared_ptr<const EarthOrientationTable> BuiltIn();

  // Reads a table in the IERS layout (the columns of ReadMe.finals2000A): the final values
  // (the Bulletin B columns) where a day has them, else the rapid ones (Bulletin A); the empty
  // days at its end are left out. `name` names the file in messages and its own name decides
  // the table's: "IERS finals2000A" for finals2000A.*, else "IERS finals". The days before
  // its first come from `earlier` when given (a short table such as finals2000A.data then
  // still covers the built-in one's years). Throws EarthOrientationFileError.
  static std::shared_ptr<const EarthOrientationTable> Read(std::string_view text,
                                                           const std::string& name,
                                                           const EarthOrientationTable* earlier);
  // The same for a file, named in messages by its path in UTF-8; a file that cannot be read is
  // refused too.
  static std::shared_ptr<const EarthOrientationTable> ReadFile(
      const std::filesystem::path& path, const EarthOrientationTable* earlier);

  const std::string& name() const { return name_; }  // "IERS finals2000A"
  // The file it was read from; empty for the built-in table.
  const std::string& file() const { return file_; }
  // The table's date: its last observed day, YYYY-MM-DD.
  std::string Date() const;
  // Its first and last days with values, YYYY-MM-DD.
  std::string FirstDay() const;
  std::string LastDay() const;
  const std::vector<EarthOrientationDay>& days() const { return days_; }
  int lastObservedMjd() const { return lastObservedMjd_; }

  // Later than `other`: a later last observed day, or the same with predictions further on.
  bool NewerThan(const EarthOrientationTable& other) const;

  // The orientation at an instant of UTC as ERFA's two-part quasi Julian date (utc1 + utc2,
  // the day's fraction counted in its own length across a leap second). Linear between the
  // days; UT1 - UTC with the day's leap second removed and put back, so that it runs on
  // smoothly across the step. Outside the days: DUT1 0 and no polar motion.
  EarthOrientation At(double utc1, double utc2) const;

 private:
  EarthOrientationTable() = default;
  std::string name_;
  std::string file_;
  std::vector<EarthOrientationDay> days_;
  std::vector<double> ut1MinusTai_;  // per day: UT1 - TAI at 0h UTC, seconds
  int lastObservedMjd_ = 0;
  void Complete();
};

// Names of the tables a user may leave in the data folder, in order of preference.
inline constexpr std::string_view kEarthOrientationFileNames[] = {"finals2000A.all", "finals.all",
                                                                  "finals2000A.data"};

// The table to use: the built-in one, or the newest of the files of those names in `folder`
// when newer. A file that is there but refused is left out with its message in `refused`.
struct EarthOrientationChoice {
  std::shared_ptr<const EarthOrientationTable> table;
  std::vector<EarthOrientationFileError> refused;
};
EarthOrientationChoice ChooseEarthOrientation(const std::filesystem::path& folder);

// How the orientation was taken, for the results: "IERS finals2000A 2026-08-13 observed" or
// "... predicted"; "none: before the table, DUT1 0, no polar motion" and "none: past the
// table, DUT1 0, no polar motion" outside it.
std::string EarthOrientationText(const EarthOrientationTable& table, EarthOrientationPart part);

}  // namespace azimira
