// SPDX-License-Identifier: MIT
#include "ephemeris.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "horizontal_position.h"
#include "magnetic_declination.h"
#include "records.h"
#include "solar_coordinates.h"
#include "time_argument.h"

#ifdef AZIMIRA_HAVE_PRECISE_SUN
#include "precise_sun.h"
#endif
#ifdef AZIMIRA_HAVE_IGRF
#include "geomagnetic_field.h"
#endif
#ifdef AZIMIRA_HAVE_GRID_NORTH
#include "grid_north.h"
#endif

namespace azimira::fieldbook {

long long DaysFromCivil(int year, int month, int day) {
  const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (month + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

namespace {

constexpr double kDegree = std::numbers::pi / 180;

void CheckFinite(const SunQuery& q) {
  for (double v : {q.seconds, q.utcOffsetHours, q.latitude, q.longitude, q.height,
                   q.dut1.value_or(0), q.pressure, q.temperature}) {
    if (!std::isfinite(v)) throw std::invalid_argument("a value of the pointing is not finite");
  }
  if (std::abs(q.latitude) > 90) throw std::invalid_argument("latitude beyond 90 degrees");
}

// The query's date and place with a clock time of clockSeconds after midnight of that date;
// whole days beyond it move the date. No reference angle.
SolarObservation OnClock(const SunQuery& q, double clockSeconds) {
  double dayShift = std::floor(clockSeconds / 86400);
  double inDay = clockSeconds - dayShift * 86400;
  // A hair before midnight the difference rounds to a whole day: that is midnight of the next.
  if (inDay >= 86400) {
    inDay -= 86400;
    dayShift += 1;
  }
  int year = 0, month = 0, day = 0;
  CivilFromDays(DaysFromCivil(q.year, q.month, q.day) + static_cast<long long>(dayShift), year,
                month, day);
  SolarObservation o;
  o.year = year;
  o.month = month;
  o.day = day;
  o.hour = std::floor(inDay / 3600);
  o.minute = std::floor((inDay - o.hour * 3600) / 60);
  o.second = inDay - o.hour * 3600 - o.minute * 60;
  o.latitude = q.latitude;
  o.longitude = q.longitude;
  o.referenceAngle = 0;
  return o;
}

class BuiltIn final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    CheckFinite(q);
    // The series takes Japan Standard Time: move the instant onto that clock.
    const SolarObservation o = OnClock(q, q.seconds + (9 - q.utcOffsetHours) * 3600);
    // Its day count adds a leap day every fourth year: the calendar's count only from
    // 1900-03-01 to 2100-02-28 (JST), as in the main window. Beyond, every place is a day off.
    if (!DayCountHolds(static_cast<int>(o.year), static_cast<int>(o.month),
                       static_cast<int>(o.day))) {
      throw std::invalid_argument(
          "the built-in series takes dates from 1900-03-01 to 2100-02-28 (JST) only");
    }
    const TimeArgument time = ComputeTimeArgument(o);
    const SolarCoordinates c = ComputeSolarCoordinates(time.T);
    const SolarSolution a = ComputeAzimuth(o, time, c);
    const SolarSolution h = ComputeAltitude(o, c, a.hourAngle);
    SunPlace place;
    place.azimuth = std::fmod(a.azimuth, 360.0);
    if (place.azimuth < 0) place.azimuth += 360;
    place.altitude = h.altitude;
    // The distance from the mean anomaly, days from J2000.0.
    const double d = time.T * 365.25;
    const double g = (357.529 + 0.98560028 * d) * kDegree;
    const double r = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);
    place.semiDiameter = 959.63 / 3600 / r;
    return place;
  }
  std::string Name() const override {
    return "built-in series (the main window's), semi-diameter 959.63\"/r";
  }
};

#ifdef AZIMIRA_HAVE_PRECISE_SUN
// The table the precise ephemeris takes; set by UseEarthOrientation from the program's thread.
std::shared_ptr<const EarthOrientationTable>& TableInUse() {
  static std::shared_ptr<const EarthOrientationTable> table = EarthOrientationTable::BuiltIn();
  return table;
}

OrientationTaken::Part PartOf(EarthOrientationPart part) {
  switch (part) {
    case EarthOrientationPart::kObserved:
      return OrientationTaken::Part::Observed;
    case EarthOrientationPart::kPredicted:
      return OrientationTaken::Part::Predicted;
    case EarthOrientationPart::kBefore:
    case EarthOrientationPart::kPast:
      break;
  }
  return OrientationTaken::Part::Outside;
}

class Precise final : public SunEphemeris {
 public:
  SunPlace Sun(const SunQuery& q) const override {
    CheckFinite(q);
    // On the query's own clock: the computation takes its UTC offset.
    PreciseConditions conditions;
    conditions.height = q.height;
    conditions.dut1 = q.dut1;
    conditions.earthOrientation = TableInUse();
    conditions.refraction = Refraction::Standard;
    conditions.pressure = q.pressure;
    conditions.temperature = q.temperature;
    const PrecisePosition p = ComputePreciseSun(
        MakePreciseObservation(OnClock(q, q.seconds), q.utcOffsetHours, conditions));
    OrientationTaken taken;
    taken.dut1 = p.earthOrientation.dut1;
    taken.dut1Given = q.dut1.has_value();
    taken.x = p.earthOrientation.x;
    taken.y = p.earthOrientation.y;
    taken.part = PartOf(p.earthOrientation.part);
    taken.dubiousYear = p.dubiousYear;
    return {p.azimuth, p.altitude, p.semiDiameter, taken};
  }
  std::string Name() const override {
    return "precise (ERFA: IAU 2006/2000B, topocentric, standard refraction)";
  }
};
#endif

class BuildModelSet final : public Models {
 public:
  DeclinationValue Declination(double latitude, double longitude,
                               double decimalYear) const override {
#ifdef AZIMIRA_HAVE_IGRF
    const IgrfDeclination d = ComputeIgrfDeclination(latitude, longitude, decimalYear);
    return {d.declination, d.outsideModelYears, d.predicted};
#else
    (void)decimalYear;
    return {ComputeMagneticDeclination(latitude, longitude), false, false};
#endif
  }
  std::string DeclinationName() const override {
#ifdef AZIMIRA_HAVE_IGRF
    return "IGRF-14";
#else
    return "estimate for Japan (about 2000)";
#endif
  }
  bool HasGrid() const override {
#ifdef AZIMIRA_HAVE_GRID_NORTH
    return true;
#else
    return false;
#endif
  }
  double TrueNorthDirection(int zone, double latitude, double longitude) const override {
    if (zone < 1 || zone > 19) throw std::invalid_argument("zone must be 1 to 19");
#ifdef AZIMIRA_HAVE_GRID_NORTH
    return ComputeGridPosition(zone, latitude, longitude).trueNorthDirection;
#else
    (void)latitude;
    (void)longitude;
    throw std::invalid_argument("grid north is not available in this build");
#endif
  }
};

}  // namespace

const SunEphemeris& BuiltInEphemeris() {
  static const BuiltIn ephemeris;
  return ephemeris;
}

const SunEphemeris* PreciseEphemeris() {
#ifdef AZIMIRA_HAVE_PRECISE_SUN
  static const Precise ephemeris;
  return &ephemeris;
#else
  return nullptr;
#endif
}

const SunEphemeris& ChooseEphemeris(EphemerisChoice choice) {
  if (choice == EphemerisChoice::Precise) {
    if (const SunEphemeris* precise = PreciseEphemeris()) return *precise;
  }
  return BuiltInEphemeris();
}

std::optional<EarthOrientationInUse> CurrentEarthOrientation() {
#ifdef AZIMIRA_HAVE_PRECISE_SUN
  const EarthOrientationTable& table = *TableInUse();
  return EarthOrientationInUse{table.name(), table.Date(), table.FirstDay(), table.LastDay(),
                               table.file()};
#else
  return std::nullopt;
#endif
}

std::vector<EarthOrientationRefusal> UseEarthOrientation(const std::string& file,
                                                         const std::string& dataFolder) {
  std::vector<EarthOrientationRefusal> refused;
#ifdef AZIMIRA_HAVE_PRECISE_SUN
  const auto refusal = [](const EarthOrientationFileError& e) {
    return EarthOrientationRefusal{e.file(), e.line(), e.reason(), e.what()};
  };
  const auto utf8Path = [](const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
  };
  const std::shared_ptr<const EarthOrientationTable> builtIn = EarthOrientationTable::BuiltIn();
  if (!file.empty()) {
    try {
      TableInUse() = EarthOrientationTable::ReadFile(utf8Path(file), builtIn.get());
      return refused;
    } catch (const EarthOrientationFileError& e) {
      refused.push_back(refusal(e));
    }
  }
  EarthOrientationChoice choice;
  if (dataFolder.empty()) {
    choice.table = builtIn;
  } else {
    choice = ChooseEarthOrientation(utf8Path(dataFolder));
  }
  for (const EarthOrientationFileError& e : choice.refused) refused.push_back(refusal(e));
  TableInUse() = choice.table;
#else
  (void)file;
  (void)dataFolder;
#endif
  return refused;
}

const Models& BuildModels() {
  static const BuildModelSet models;
  return models;
}

}  // namespace azimira::fieldbook
