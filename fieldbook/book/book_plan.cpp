// SPDX-License-Identifier: MIT
#include "book_plan.h"

#include <algorithm>

#include "angle_range.h"

namespace azimira::fieldbook {

PlanRequest PlanRequestFor(const FieldBook& book, double stepSeconds, PlanTarget target) {
  PlanRequest r;
  r.year = book.date.year;
  r.month = book.date.month;
  r.day = book.date.day;
  r.utcOffsetHours = book.station.utcOffsetHours;
  r.latitude = book.station.latitude;
  r.longitude = book.station.longitude;
  r.conditions.height = book.station.height;
  // DUT1 as the book gives it, or else from the built-in Earth orientation table: a newer
  // table would move the plan by far less than it shows.
  r.conditions.dut1 = book.station.dut1;
  r.conditions.refraction = Refraction::Standard;
  r.conditions.pressure = book.station.pressure;
  r.conditions.temperature = book.station.temperature;
  r.target = target;
  r.sigmas.pointing = DefaultPointingSigma(r.target);
  r.stepSeconds = stepSeconds;
  return r;
}

PlanTarget PlanTargetOf(const FieldBook& book) {
  if (!book.pointings.empty() && book.pointings.back().target == Target::Polaris) {
    return PlanTarget::kPolaris;
  }
  return PlanTarget::kSun;
}

namespace {

// A reading brought to face left: a face-right reading lies half a turn from it.
double FaceLeft(const Pointing& p, double reading) {
  return p.face == Face::Left ? reading : reading - 180;
}

}  // namespace

std::optional<double> CircleOrientation(const FieldBook& book, const Reduction& reduction,
                                        std::optional<double> approximateBearing) {
  const std::size_t count = std::min(book.pointings.size(), reduction.pointings.size());
  // An accepted pointing against the set's mean, else any computed one against its own.
  for (const bool accepted : {true, false}) {
    for (std::size_t k = count; k-- > 0;) {
      const Pointing& p = book.pointings[k];
      const PointingReduction& q = reduction.pointings[k];
      if (!q.computed || (accepted && (p.excluded || reduction.accepted == 0))) continue;
      const double bearing = accepted ? reduction.meanBearing : q.bearing;
      return Wrap360(FaceLeft(p, *p.reference.value) - bearing);
    }
  }
  if (!approximateBearing) return std::nullopt;
  // The last target reading typed, or proposed for a row not yet read.
  double reference = 0;
  for (std::size_t k = book.pointings.size(); k-- > 0;) {
    const Pointing& p = book.pointings[k];
    const std::optional<double> reading =
        p.reference.value ? p.reference.value : p.proposedReference;
    if (reading) {
      reference = FaceLeft(p, *reading);
      break;
    }
  }
  return Wrap360(reference - *approximateBearing);
}

CircleReadings PredictReadings(double orientation, double azimuth, double altitude) {
  CircleReadings r;
  r.horizontalLeft = Wrap360(orientation + azimuth);
  r.horizontalRight = Wrap360(r.horizontalLeft + 180);
  r.zenithLeft = 90 - altitude;
  r.zenithRight = 270 + altitude;
  return r;
}

}  // namespace azimira::fieldbook
