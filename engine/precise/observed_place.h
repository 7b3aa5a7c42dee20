// SPDX-License-Identifier: MIT
// The observed-place chain that the precise sun and the stars share: the observation's checks,
// its moment in TT and UT1 with the Earth's orientation, the site's astrometry parameters
// (ERFA's eraASTROM) and the step from CIRS to the horizon. Inside the library only: it
// takes ERFA's own types.
#pragma once

#include <erfa.h>

#include <optional>
#include <string>

#include "earth_and_pole.h"
#include "precise_sun.h"

namespace azimira::observed {

// Refuses the observation for its quantity (none: the computation itself). The messages are
// written only for a refusal: an observation taken costs no text.
[[noreturn]] void Refuse(std::optional<Quantity> quantity, const std::string& message);
void Require(bool condition, std::optional<Quantity> quantity, const char* message);

// The site's quantities: a place on the ground, DUT1 within its limits.
void CheckSite(const PreciseObservation& o);

// ERFA's refraction constants A and B (radians) for the observation's air; zero without
// refraction, when the air is not looked at.
void RefractionConstants(const PreciseObservation& o, double& refa, double& refb);

// The observation's moment in TT and UT1, each as ERFA's two-part Julian date, with the
// Earth's orientation taken for it and whether ERFA is sure of its UTC.
struct Moment {
  double tt1 = 0, tt2 = 0;
  double ut11 = 0, ut12 = 0;
  EarthOrientation orientation;
  bool dubiousYear = false;
};
Moment MomentOf(const PreciseObservation& o);

// The star-independent parameters for the site (WGS84) at the moment, with the Earth's place,
// the pole and the pole's place (polar motion) of the moment's Earth orientation.
eraASTROM SiteAstrometry(const PreciseObservation& o, const Moment& m, EarthAndPole& e, double refa,
                         double refb);

// The observation checked and carried to its site at its moment: CheckSite, the refraction
// constants, MomentOf, the Earth's place and pole (from the series, or computed in full) and
// SiteAstrometry, in that order, so a refusal names the first quantity at fault.
struct SiteAtMoment {
  Moment moment;
  EarthAndPole earth;
  eraASTROM astrom;
};
SiteAtMoment ObserveFrom(const PreciseObservation& o, bool earthInFull);

// The sun's apparent CIRS right ascension and declination (radians) for the site, and its
// topocentric distance (au).
void ApparentSun(const EarthAndPole& e, eraASTROM& astrom, double& ri, double& di,
                 double& distance);

// CIRS to the horizon: Earth rotation, the site and, when asked for, refraction.
//   ri, di   CIRS right ascension and declination, radians
//   astrom   the site's parameters, with the refraction constants (zero for none); left
//            without them
//   what     the place computed, for the message of a failure ("the sun's place")
// Returns the azimuth in [0, 360) and the altitude, degrees, and the refraction added.
PrecisePosition ToHorizon(double ri, double di, eraASTROM& astrom, const char* what);

// The sun's place for the site at the moment, with its semi-diameter and distance.
PrecisePosition SunPlace(const EarthAndPole& e, eraASTROM& astrom);

}  // namespace azimira::observed
