// SPDX-License-Identifier: MIT
#include "precise_star.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <stdexcept>

#include "angle_range.h"
#include "earth_and_pole.h"
#include "observed_place.h"

namespace azimira {

const CatalogueStar* FindCatalogueStar(std::string_view name) {
  for (std::size_t i = 0; i < kCatalogueStarCount; ++i) {
    if (name == kCatalogueStars[i].name) return &kCatalogueStars[i];
  }
  return nullptr;
}

const CatalogueStar& Polaris() {
  static const CatalogueStar* const star = [] {
    const CatalogueStar* found = FindCatalogueStar("polaris");
    if (found == nullptr) throw std::logic_error("the star catalogue holds no Polaris");
    return found;
  }();
  return *star;
}

std::string_view PreciseTargetName(PreciseTarget target) {
  switch (target) {
    case PreciseTarget::kSun:
      break;
    case PreciseTarget::kPolaris:
      return "polaris";
  }
  return "sun";
}

std::optional<PreciseTarget> PreciseTargetNamed(std::string_view name) {
  for (const PreciseTarget target : {PreciseTarget::kSun, PreciseTarget::kPolaris}) {
    if (name == PreciseTargetName(target)) return target;
  }
  return std::nullopt;
}

namespace {

constexpr double kRadiansPerMas = ERFA_DAS2R / 1000.0;

// The star's catalogue place and space motion as ERFA takes them, and its epoch.
struct StarAtEpoch {
  double ra, dec;         // radians
  double pmRa;            // d(ra)/dt, radians per Julian year (not times cos dec)
  double pmDec;           // radians per Julian year
  double parallax;        // arcseconds
  double radialVelocity;  // km/s
  double epoch1, epoch2;  // TT (for TDB: the difference is some milliseconds), Julian date
};

StarAtEpoch Catalogued(const CatalogueStar& s) {
  StarAtEpoch e;
  e.ra = s.rightAscension * kRadiansPerDegree;
  e.dec = s.declination * kRadiansPerDegree;
  e.pmRa = s.properMotionRa * kRadiansPerMas / std::cos(e.dec);
  e.pmDec = s.properMotionDec * kRadiansPerMas;
  e.parallax = s.parallax / 1000.0;
  e.radialVelocity = s.radialVelocity;
  eraEpj2jd(s.epoch, &e.epoch1, &e.epoch2);
  return e;
}

}  // namespace

PreciseSky ComputePreciseStar(const PreciseObservation& o, const CatalogueStar& star) {
  using namespace observed;
  SiteAtMoment site = ObserveFrom(o, false);
  const Moment& moment = site.moment;
  const EarthAndPole& earth = site.earth;
  eraASTROM& astrom = site.astrom;

  // The star to the date along its space motion (the light time from it included), then its
  // place seen from the observer: the parallax of the observer's barycentric position, light
  // deflection, aberration and the bias-precession-nutation of the date. The proper motion
  // is all in the place at the date; eraAtciq is given none more.
  const StarAtEpoch e = Catalogued(star);
  double ra = 0, dec = 0, pmRa = 0, pmDec = 0, parallax = 0, radialVelocity = 0;
  const int moved =
      eraPmsafe(e.ra, e.dec, e.pmRa, e.pmDec, e.parallax, e.radialVelocity, e.epoch1, e.epoch2,
                moment.tt1, moment.tt2, &ra, &dec, &pmRa, &pmDec, &parallax, &radialVelocity);
  Require(moved >= 0 && parallax > 0, std::nullopt,
          "the star's place could not be computed for these values");
  double ri = 0;
  double di = 0;
  eraAtciq(ra, dec, 0, 0, parallax, 0, &astrom, &ri, &di);

  PreciseSky sky;
  // The sun first: ToHorizon leaves the site's parameters without refraction.
  eraASTROM sunAstrom = astrom;
  sky.sun = SunPlace(earth, sunAstrom);
  sky.target = ToHorizon(ri, di, astrom, "the star's place");
  sky.target.distance = 1.0 / (parallax * ERFA_DAS2R);
  for (PrecisePosition* p : {&sky.target, &sky.sun}) {
    p->earthOrientation = moment.orientation;
    p->dubiousYear = moment.dubiousYear;
  }
  return sky;
}

PreciseSky ComputePreciseTarget(const PreciseObservation& o, PreciseTarget target) {
  switch (target) {
    case PreciseTarget::kSun:
      break;
    case PreciseTarget::kPolaris:
      return ComputePreciseStar(o, Polaris());
  }
  PreciseSky sky;
  sky.sun = ComputePreciseSun(o);
  sky.target = sky.sun;
  return sky;
}

}  // namespace azimira
