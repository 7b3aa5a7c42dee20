// SPDX-License-Identifier: MIT
// The error budget of one face pair: how uncertain the bearing of a reference point is when it
// is taken from the mean of a face-left and a face-right pointing on a target (the sun, a
// star), from the target's place and motion and the uncertainties of the observation. Plain
// arithmetic on the astronomical triangle; nothing here computes where the target is.
#pragma once

namespace azimira {

// The target as the observer sees it at one instant, and how it moves on the sky.
struct TargetMotion {
  double azimuth = 0;          // degrees, clockwise from true north
  double altitude = 0;         // degrees, geometric (no refraction), below 90 in size
  double hourAngleRate = 0;    // dH/dt, arc seconds of hour angle per second of time (H west+)
  double declinationRate = 0;  // dδ/dt, arc seconds per second of time
};

// The azimuth's sensitivities at one instant, from the astronomical triangle (pole, zenith,
// target) with the latitude φ, the azimuth A and the altitude h:
//   ∂A/∂H = sin φ − cos φ tan h cos A
//   ∂A/∂δ = −cos φ sin A / (cos h cos δ),  sin δ = sin φ sin h + cos φ cos h cos A
//   ∂A/∂φ = tan h sin A                     (H and δ held)
//   ∂A/∂λ = ∂A/∂H                           (east longitude adds to the hour angle)
//   dA/dt = ∂A/∂H · dH/dt + ∂A/∂δ · dδ/dt
// Every ratio is of angles in the same unit (arc seconds per arc second); dA/dt is in arc
// seconds per second of time.
struct AzimuthPartials {
  double perHourAngle = 0;
  double perDeclination = 0;
  double perLatitude = 0;
  double perLongitude = 0;
  double perSecond = 0;
};

// The sensitivities of the target's azimuth.
//   latitude  the station's geodetic latitude, degrees, strictly between −90 and 90
//   target    the target at the instant
// Returns the partial derivatives above; large near the zenith, where tan h and 1/cos h grow
// without bound, and finite for every altitude below 90 degrees in size.
AzimuthPartials AzimuthPartialsOf(double latitude, const TargetMotion& target);

// The standard uncertainties of one pointing and of the station.
struct PairSigmas {
  double time = 0.2;       // seconds: the time of the pointing (a clock set to a time signal)
  double pointing = 3;     // arc seconds: the crosshair on the target (a limb; 2 on a star)
  double reference = 2;    // arc seconds: the crosshair on the reference (target) point
  double level = 5;        // arc seconds: the vertical axis' tilt across the line of sight
  double latitude = 0.1;   // arc seconds of latitude (about 3 m)
  double longitude = 0.1;  // arc seconds of longitude
};

// One face pair's standard deviation and each source's share of it, arc seconds. The timing
// and the two pointings are independent from one face to the other and average over the pair
// (divided by √2); the tilt of the vertical axis and the station's position are the same for
// both faces and do not. The shares add in quadrature:
//   time²     = (σt · dA/dt)² / 2
//   pointing² = ((σp / cos h)² + σr²) / 2
//   level²    = (σv · tan h)²
//   position² = (σφ · ∂A/∂φ)² + (σλ · ∂A/∂λ)²
//   pair²     = time² + pointing² + level² + position²
// The pointing on the target and the tilt act through the altitude the telescope is set to
// (h, refracted), the reference point being taken as on the horizon.
struct PairBudget {
  double time = 0;
  double pointing = 0;
  double level = 0;
  double position = 0;
  double pair = 0;
};

// The budget of one face pair.
//   partials       the azimuth's sensitivities at the instant (AzimuthPartialsOf)
//   sightAltitude  the altitude the telescope is set to, degrees, below 90 in size
//   sigmas         the uncertainties, each zero or positive
// Returns the shares and σ_pair, arc seconds, zero or positive.
PairBudget FacePairBudget(const AzimuthPartials& partials, double sightAltitude,
                          const PairSigmas& sigmas);

// The lowest altitude, degrees, at which an observation is recommended: below it refraction
// is large and changes with the air.
inline constexpr double kLowestRecommendedAltitude = 10;
// The σ_pair, arc seconds, above which a face pair is not recommended unless asked otherwise.
inline constexpr double kDefaultPairThreshold = 10;

// Whether a face pair at the instant is recommended: the target at least
// kLowestRecommendedAltitude high (as seen) and σ_pair at most the threshold, both included.
//   altitude   degrees, as seen
//   sigmaPair  arc seconds
//   threshold  arc seconds
bool IsRecommended(double altitude, double sigmaPair, double threshold);

}  // namespace azimira
