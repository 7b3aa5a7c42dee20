// SPDX-License-Identifier: MIT
#include "reduction.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "angle_range.h"
#include "calendar.h"

namespace azimira::fieldbook {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The circular mean of directions, [0, 360).
template <typename Get>
double CircularMean(const std::vector<int>& indices, Get get) {
  double s = 0, c = 0;
  for (int i : indices) {
    s += std::sin(get(i) * kDegree);
    c += std::cos(get(i) * kDegree);
  }
  return Wrap360(std::atan2(s, c) / kDegree);
}

// The sun asked for at a true time on the station's clock of the book's date.
SunQuery QueryAt(const FieldBook& book, double trueSeconds) {
  const Station& st = book.station;
  SunQuery q;
  q.year = book.date.year;
  q.month = book.date.month;
  q.day = book.date.day;
  q.seconds = trueSeconds;
  q.utcOffsetHours = st.utcOffsetHours;
  q.latitude = st.latitude;
  q.longitude = st.longitude;
  q.height = st.height;
  q.dut1 = st.dut1;
  q.pressure = st.pressure;
  q.temperature = st.temperature;
  return q;
}

// One pointing: the sun at its true time, the limb brought to the centre, the angle from the
// sun to the reference and the reference's bearing. Not computed, with the error, when the
// ephemeris refuses the time or the sun is too high for a limb correction.
PointingReduction ReducePointing(const FieldBook& book, const Pointing& p,
                                 const SunEphemeris& ephemeris) {
  PointingReduction r;
  r.trueSeconds = p.clockSeconds + book.station.clockCorrection;
  try {
    const SunPlace sun = ephemeris.Sun(QueryAt(book, r.trueSeconds));
    r.sunAzimuth = Wrap360(sun.azimuth);
    r.sunAltitude = sun.altitude;
    r.semiDiameter = sun.semiDiameter;
    r.orientation = sun.orientation;
  } catch (const std::exception& failure) {
    r.error = failure.what();
    return r;
  }
  if (p.target != Target::Centre) {
    const double cosh = std::cos(r.sunAltitude * kDegree);
    if (cosh < 1e-3) {
      r.error = "the sun is too near the zenith for a limb correction";
      return r;
    }
    // The left limb lies SD/cos h counter-clockwise of the centre, the right limb clockwise.
    const double correction = r.semiDiameter / cosh;
    r.limbCorrection = p.target == Target::LeftLimb ? correction : -correction;
  }
  r.angle = Wrap360(p.referenceReading - (p.sunReading + r.limbCorrection));
  r.bearing = Wrap360(r.sunAzimuth + r.angle);
  r.computed = true;
  return r;
}

// The set of accepted pointings: its circular mean, each one's deviation from it and mark
// against the tolerance, the spread and the sample standard deviation.
void SummariseSet(const std::vector<int>& accepted, double toleranceSeconds, Reduction& out) {
  out.meanBearing = CircularMean(accepted, [&](int i) { return out.pointings[i].bearing; });
  double low = 0, high = 0, squares = 0;
  bool first = true;
  for (int i : accepted) {
    PointingReduction& r = out.pointings[i];
    r.deviationSeconds = Wrap180(r.bearing - out.meanBearing) * 3600;
    squares += r.deviationSeconds * r.deviationSeconds;
    low = first ? r.deviationSeconds : std::min(low, r.deviationSeconds);
    high = first ? r.deviationSeconds : std::max(high, r.deviationSeconds);
    first = false;
    // A hair of slack so that a deviation equal to the tolerance on paper is inside.
    r.outsideTolerance = std::abs(r.deviationSeconds) > toleranceSeconds + 1e-6;
    if (r.outsideTolerance) ++out.outsideTolerance;
  }
  out.spreadSeconds = high - low;
  if (accepted.size() > 1) {
    out.standardDeviationSeconds = std::sqrt(squares / static_cast<double>(accepted.size() - 1));
  }
  out.withinTolerance = out.outsideTolerance == 0;
}

// Face pairs: an accepted pointing followed by an accepted one on the other face.
void PairFaces(const FieldBook& book, const std::vector<int>& accepted, Reduction& out) {
  auto bearing = [&](int i) { return out.pointings[i].bearing; };
  int pending = -1;
  for (int i : accepted) {
    if (pending >= 0 && book.pointings[pending].face != book.pointings[i].face) {
      FacePair pair{pending, i, CircularMean({pending, i}, bearing)};
      out.pointings[pending].pair = out.pointings[i].pair = static_cast<int>(out.pairs.size());
      out.pairs.push_back(pair);
      pending = -1;
    } else {
      pending = i;
    }
  }
}

// The Earth orientation of the set: the precise sun's at the first accepted pointing, with its
// table, and the pointings past the observed days, outside the table or in a dubious year.
void AddEarthOrientation(const std::vector<int>& accepted, Reduction& out) {
  for (int i : accepted) {
    const std::optional<OrientationTaken>& o = out.pointings[i].orientation;
    if (!o) continue;
    if (o->part == OrientationTaken::Part::Predicted) ++out.predictedOrientation;
    if (o->part == OrientationTaken::Part::Outside) ++out.outsideOrientation;
    if (o->dubiousYear) ++out.dubiousYears;
  }
  out.orientation = out.pointings[accepted.front()].orientation;
  if (!out.orientation) return;
  if (const std::optional<EarthOrientationInUse> table = CurrentEarthOrientation()) {
    out.earthOrientationTable = table->name + " " + table->date;
  }
}

// The grid bearing of the mean, with the station's zone; the model's refusal in gridError.
void AddGridBearing(const Station& st, const Models& models, Reduction& out) {
  if (st.zone == 0) return;
  try {
    out.trueNorthDirection = models.TrueNorthDirection(st.zone, st.latitude, st.longitude);
    out.gridBearing = Wrap360(out.meanBearing + out.trueNorthDirection);
    out.hasGrid = true;
  } catch (const std::exception& failure) {
    out.gridError = failure.what();
  }
}

// The declination and the magnetic bearing of the mean, at the true time `trueSeconds` on the
// station's clock of the book's date; none when the model refuses.
void AddMagneticBearing(const FieldBook& book, double trueSeconds, const Models& models,
                        Reduction& out) {
  const Station& st = book.station;
  const double utcSeconds = trueSeconds - st.utcOffsetHours * 3600;
  try {
    const DeclinationValue d =
        models.Declination(st.latitude, st.longitude,
                           DecimalYear(book.date.year, book.date.month, book.date.day, utcSeconds));
    out.declination = d.declination;
    out.declinationOutsideModel = d.outsideModelYears;
    out.declinationPredicted = d.predicted;
    // West declination: magnetic north lies west of true north, so bearings from it are larger.
    out.magneticBearing = Wrap360(out.meanBearing + out.declination);
    out.hasDeclination = true;
  } catch (const std::exception&) {
    out.hasDeclination = false;
  }
}

}  // namespace

Reduction Reduce(const FieldBook& book, const SunEphemeris& ephemeris, const Models& models) {
  Reduction out;
  out.ephemerisName = ephemeris.Name();
  out.declinationModel = models.DeclinationName();
  out.pointings.reserve(book.pointings.size());
  std::vector<int> accepted;
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    out.pointings.push_back(ReducePointing(book, book.pointings[i], ephemeris));
    if (out.pointings[i].computed && !book.pointings[i].excluded) {
      accepted.push_back(static_cast<int>(i));
    }
  }
  out.accepted = static_cast<int>(accepted.size());
  if (accepted.empty()) return out;
  SummariseSet(accepted, book.toleranceSeconds, out);
  PairFaces(book, accepted, out);
  AddEarthOrientation(accepted, out);
  AddGridBearing(book.station, models, out);
  // The declination changes by far less than a second of arc over a set: it is taken at the
  // first accepted pointing.
  AddMagneticBearing(book, out.pointings[accepted.front()].trueSeconds, models, out);
  return out;
}

Reduction Reduce(const FieldBook& book) {
  return Reduce(book, ChooseEphemeris(book.ephemeris), BuildModels());
}

}  // namespace azimira::fieldbook
