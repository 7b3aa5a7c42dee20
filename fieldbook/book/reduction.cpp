// SPDX-License-Identifier: MIT
#include "reduction.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "angle_range.h"
#include "calendar.h"

namespace azimira::fieldbook {

namespace {

// The circular mean of directions, [0, 360).
template <typename Get>
double CircularMean(const std::vector<int>& indices, Get get) {
  double s = 0, c = 0;
  for (int i : indices) {
    s += std::sin(get(i) * kRadiansPerDegree);
    c += std::cos(get(i) * kRadiansPerDegree);
  }
  return Wrap360(std::atan2(s, c) / kRadiansPerDegree);
}

// The sun or the star asked for at a true time, seconds from midnight of the book's date on
// the station's clock.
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

// The body of the pointing at its true time into r, or the ephemeris' refusal.
void TakeBody(const FieldBook& book, const SunEphemeris& ephemeris, PointingReduction& r) {
  const SunQuery query = QueryAt(book, r.trueSeconds);
  if (r.body == Body::Polaris) {
    const StarPlace star = ephemeris.Polaris(query);
    r.targetAzimuth = Wrap360(star.azimuth);
    r.targetAltitude = star.altitude;
    r.sunAzimuth = Wrap360(star.sunAzimuth);
    r.sunAltitude = star.sunAltitude;
    r.daylight = star.daylight;
    r.orientation = star.orientation;
    return;
  }
  const SunPlace sun = ephemeris.Sun(query);
  r.targetAzimuth = r.sunAzimuth = Wrap360(sun.azimuth);
  r.targetAltitude = r.sunAltitude = sun.altitude;
  r.semiDiameter = sun.semiDiameter;
  r.orientation = sun.orientation;
}

// One pointing: the sun or Polaris at its true time, the sun's limb and the tilt brought to the
// centre of a level instrument, the angle from the body to the target point and the target
// point's bearing. Not reduced, with its status, while it is a draft or holds an unreadable
// entry, when the ephemeris refuses it or has no Polaris, or when the sun is too high for the
// corrections.
PointingReduction ReducePointing(const FieldBook& book, const Pointing& p,
                                 const SunEphemeris& ephemeris, bool intoNextDay) {
  PointingReduction r;
  r.body = BodyOf(p.target);
  if (HasUnreadableEntry(p)) {
    r.status = PointingStatus::Unreadable;
    return r;
  }
  if (!IsComplete(p)) {
    r.status = PointingStatus::Draft;
    return r;
  }
  r.trueSeconds = ClockOnBookDate(*p.clock.value, intoNextDay) + book.station.clockCorrection;
  if (r.body == Body::Polaris && !ephemeris.HasPolaris()) {
    r.status = PointingStatus::NoPolaris;
    r.error = "Polaris needs the precise ephemeris";
    return r;
  }
  try {
    TakeBody(book, ephemeris, r);
  } catch (const RefusedInput& refusal) {
    r.status = PointingStatus::Refused;
    r.refusedQuantity = refusal.quantity();
    r.error = refusal.what();
    return r;
  } catch (const std::exception& failure) {
    r.status = PointingStatus::Refused;
    r.error = failure.what();
    return r;
  }
  const bool limb = p.target == Target::LeftLimb || p.target == Target::RightLimb;
  const double cosh = std::cos(r.targetAltitude * kRadiansPerDegree);
  const bool tilted = p.tilt.value.has_value() && *p.tilt.value != 0;
  if ((limb || tilted) && cosh < 1e-3) {
    r.status = PointingStatus::NearZenith;
    r.error = "the sun is too near the zenith for a limb or tilt correction";
    return r;
  }
  if (limb) {
    // The left limb lies SD/cos h counter-clockwise of the centre, the right limb clockwise.
    const double correction = r.semiDiameter / cosh;
    r.limbCorrection = p.target == Target::LeftLimb ? correction : -correction;
  }
  if (tilted) {
    // A trunnion axis whose right end stands high by i turns the line of sight, raised to
    // the altitude h, counter-clockwise by i·tan h: the circle reads that much too much.
    r.tiltCorrection = -(*p.tilt.value / 3600) * std::tan(r.targetAltitude * kRadiansPerDegree);
  }
  r.angle = Wrap360(*p.reference.value - (*p.sun.value + r.limbCorrection + r.tiltCorrection));
  r.bearing = Wrap360(r.targetAzimuth + r.angle);
  r.status = PointingStatus::Reduced;
  r.computed = true;
  return r;
}

// The median of the values, which are not empty.
double Median(std::vector<double> values) {
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(middle), values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<long>(middle));
  return (lower + upper) / 2;
}

// The set of accepted pointings: its circular mean and median, where each body stood, each
// one's deviation from both, the mark of those further than the tolerance from the median
// (which one blunder cannot move, where it pulls the mean), the spread and the sample standard
// deviation.
void SummariseSet(const std::vector<int>& accepted, double toleranceSeconds, Reduction& out) {
  out.meanBearing = CircularMean(accepted, [&](int i) { return out.pointings[i].bearing; });
  for (const Body body : {Body::Sun, Body::Polaris}) {
    std::vector<int> on;
    for (int i : accepted) {
      if (out.pointings[i].body == body) on.push_back(i);
    }
    if (on.empty()) continue;
    (body == Body::Sun ? out.sunAzimuth : out.polarisAzimuth) =
        CircularMean(on, [&](int i) { return out.pointings[i].targetAzimuth; });
  }
  std::vector<double> deviations;
  deviations.reserve(accepted.size());
  double squares = 0;
  for (int i : accepted) {
    PointingReduction& r = out.pointings[i];
    r.deviationSeconds = Wrap180(r.bearing - out.meanBearing) * 3600;
    squares += r.deviationSeconds * r.deviationSeconds;
    deviations.push_back(r.deviationSeconds);
  }
  const auto [low, high] = std::minmax_element(deviations.begin(), deviations.end());
  out.spreadSeconds = *high - *low;
  if (accepted.size() > 1) {
    out.standardDeviationSeconds = std::sqrt(squares / static_cast<double>(accepted.size() - 1));
  }
  const double median = Median(deviations);
  out.medianBearing = Wrap360(out.meanBearing + median / 3600);
  for (int i : accepted) {
    PointingReduction& r = out.pointings[i];
    r.medianDeviationSeconds = r.deviationSeconds - median;
    // A hair of slack so that a deviation equal to the tolerance on paper is inside.
    r.outsideTolerance = std::abs(r.medianDeviationSeconds) > toleranceSeconds + 1e-6;
    if (r.outsideTolerance) ++out.outsideTolerance;
  }
}

// Face pairs: an accepted pointing followed by an accepted one on the same body on the other
// face, which shares its altitude and so its collimation error; and the spread of their
// means.
void PairFaces(const FieldBook& book, const std::vector<int>& accepted, Reduction& out) {
  auto bearing = [&](int i) { return out.pointings[i].bearing; };
  int pending = -1;
  for (int i : accepted) {
    if (pending >= 0 && book.pointings[pending].face != book.pointings[i].face &&
        out.pointings[pending].body == out.pointings[i].body) {
      FacePair pair{pending, i, CircularMean({pending, i}, bearing)};
      out.pointings[pending].pair = out.pointings[i].pair = static_cast<int>(out.pairs.size());
      out.pairs.push_back(pair);
      pending = -1;
    } else {
      pending = i;
    }
  }
  if (out.pairs.size() < 2) return;
  double low = 0, high = 0;
  for (size_t k = 0; k < out.pairs.size(); ++k) {
    const double d = Wrap180(out.pairs[k].meanBearing - out.meanBearing) * 3600;
    low = k == 0 ? d : std::min(low, d);
    high = k == 0 ? d : std::max(high, d);
  }
  out.pairSpreadSeconds = high - low;
}

// The checks of the set, in the order they are named; each failing one is recorded.
void CheckSet(const FieldBook& book, const std::vector<int>& accepted, Reduction& out) {
  const double tolerance = book.toleranceSeconds;
  std::vector<int> notReduced, noPolaris;
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    const PointingStatus status = out.pointings[i].status;
    if (book.pointings[i].excluded) continue;
    if (status == PointingStatus::Draft) ++out.drafts;
    if (status == PointingStatus::NoPolaris) {
      noPolaris.push_back(static_cast<int>(i));
    } else if (status != PointingStatus::Reduced && status != PointingStatus::Draft) {
      notReduced.push_back(static_cast<int>(i));
    }
  }
  if (!accepted.empty()) {
    FailedCheck marked;
    marked.pointings = MarkedPointings(out);
    if (!marked.pointings.empty()) out.failedChecks.push_back(marked);
    if (out.pairs.size() >= 2 && out.pairSpreadSeconds > tolerance + 1e-6) {
      FailedCheck spread;
      spread.kind = CheckKind::PairSpread;
      spread.value = out.pairSpreadSeconds;
      spread.limit = tolerance;
      out.failedChecks.push_back(spread);
    }
    // Collimation cancels on each body apart: its altitude scales the error.
    const bool both = out.acceptedSun > 0 && out.acceptedPolaris > 0;
    for (const Body body : {Body::Sun, Body::Polaris}) {
      FailedCheck faces;
      faces.kind = CheckKind::UnequalFaces;
      for (int i : accepted) {
        if (out.pointings[i].body != body) continue;
        ++(book.pointings[i].face == Face::Left ? faces.faceLeft : faces.faceRight);
      }
      if (faces.faceLeft == faces.faceRight) continue;
      if (both) faces.body = body;
      out.failedChecks.push_back(faces);
    }
    if (out.pairs.size() < 2) {
      FailedCheck few;
      few.kind = CheckKind::TooFewPairs;
      few.value = static_cast<double>(out.pairs.size());
      few.limit = 2;
      out.failedChecks.push_back(few);
    }
    FailedCheck order;
    order.kind = CheckKind::TimesOutOfOrder;
    for (size_t k = 1; k < accepted.size(); ++k) {
      if (out.pointings[accepted[k]].trueSeconds <= out.pointings[accepted[k - 1]].trueSeconds) {
        order.pointings.push_back(accepted[k]);
      }
    }
    if (!order.pointings.empty()) out.failedChecks.push_back(order);
    FailedCheck low;
    low.kind = CheckKind::BelowHorizon;
    for (int i : accepted) {
      if (out.pointings[i].targetAltitude < 0) low.pointings.push_back(i);
    }
    if (!low.pointings.empty()) out.failedChecks.push_back(low);
  }
  if (!notReduced.empty()) {
    FailedCheck failed;
    failed.kind = CheckKind::NotReduced;
    failed.pointings = std::move(notReduced);
    out.failedChecks.push_back(failed);
  }
  if (!noPolaris.empty()) {
    FailedCheck failed;
    failed.kind = CheckKind::NoPolaris;
    failed.pointings = std::move(noPolaris);
    out.failedChecks.push_back(failed);
  }
  out.withinTolerance = !accepted.empty() && out.failedChecks.empty();
}

// The Earth orientation of the set: the precise path's at the first accepted pointing, with its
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
    const GridPlace place = models.Grid(st.zone, st.latitude, st.longitude);
    out.gridX = place.x;
    out.gridY = place.y;
    out.trueNorthDirection = place.trueNorthDirection;
    out.gridBearing = Wrap360(out.meanBearing + out.trueNorthDirection);
    out.hasGrid = true;
  } catch (const RefusedInput& refusal) {
    out.gridRefusedQuantity = refusal.quantity();
    out.gridError = refusal.what();
    if (refusal.quantity() == Quantity::kZone) {
      out.zoneDistance = models.DistanceFromZone(st.zone, st.latitude, st.longitude);
    }
  } catch (const std::exception& failure) {
    out.gridError = failure.what();
  }
}

// The declination and the magnetic bearing of the mean, at the true time `trueSeconds` from
// midnight of the book's date on the station's clock; none when the model refuses.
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
  out.intoNextDay = RunsIntoNextDay(book);
  out.pointings.reserve(book.pointings.size());
  std::vector<int> accepted;
  for (size_t i = 0; i < book.pointings.size(); ++i) {
    const PointingReduction& r = out.pointings.emplace_back(
        ReducePointing(book, book.pointings[i], ephemeris, out.intoNextDay));
    if (!r.computed || book.pointings[i].excluded) continue;
    accepted.push_back(static_cast<int>(i));
    if (r.daylight) out.daylight.push_back(static_cast<int>(i));
  }
  out.accepted = static_cast<int>(accepted.size());
  for (int i : accepted) {
    ++(book.pointings[i].face == Face::Left ? out.faceLeft : out.faceRight);
    ++(out.pointings[i].body == Body::Sun ? out.acceptedSun : out.acceptedPolaris);
  }
  if (accepted.empty()) {
    CheckSet(book, accepted, out);
    return out;
  }
  SummariseSet(accepted, book.toleranceSeconds, out);
  PairFaces(book, accepted, out);
  CheckSet(book, accepted, out);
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

std::vector<int> MarkedPointings(const Reduction& reduction) {
  std::vector<int> marked;
  for (size_t i = 0; i < reduction.pointings.size(); ++i) {
    if (reduction.pointings[i].outsideTolerance) marked.push_back(static_cast<int>(i));
  }
  return marked;
}

}  // namespace azimira::fieldbook
