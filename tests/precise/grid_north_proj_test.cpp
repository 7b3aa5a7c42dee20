// SPDX-License-Identifier: MIT
// Grid positions against PROJ's definitions of JGD2011 / Japan Plane Rectangular CS I-XIX
// (EPSG:6669-6687), through PROJ's own transformation from JGD2011 (EPSG:6668).
#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <memory>
#include <string>

#include "grid_north.h"

namespace azimira {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct ProjDeleter {
  void operator()(PJ* p) const { proj_destroy(p); }
};
using ProjObject = std::unique_ptr<PJ, ProjDeleter>;

TEST(ComputeGridPosition, AgreesWithProjInEveryZone) {
  PJ_CONTEXT* context = proj_context_create();
  ASSERT_NE(context, nullptr);
  // Points about each zone's origin, out to where the zones are used (up to ~1.5° away).
  const double offsets[][2] = {{0, 0}, {0.7, 0.9}, {-0.8, -1.3}, {1.2, -0.4}, {-0.3, 1.5}};
  for (int zone = 1; zone <= 19; ++zone) {
    const std::string crsName = "EPSG:" + std::to_string(6668 + zone);
    ProjObject transform(proj_create_crs_to_crs(context, "EPSG:6668", crsName.c_str(), nullptr));
    ProjObject crs(proj_create(context, crsName.c_str()));
    ASSERT_TRUE(transform && crs) << crsName;
    // The bare transverse Mercator of the zone (radians in), for its meridian convergence.
    ProjObject conversion(proj_crs_get_coordoperation(context, crs.get()));
    const std::string pipeline = proj_as_proj_string(context, conversion.get(), PJ_PROJ_5, nullptr);
    const auto begin = pipeline.find("+proj=tmerc");
    ASSERT_NE(begin, std::string::npos) << pipeline;
    const std::string tmerc = pipeline.substr(begin, pipeline.find(" +step", begin) - begin);
    ProjObject projection(proj_create(context, tmerc.c_str()));
    ASSERT_TRUE(projection) << tmerc;

    // The zone's origin from the zero of PROJ's coordinates.
    const PJ_COORD zero = proj_trans(transform.get(), PJ_INV, proj_coord(0, 0, 0, 0));
    for (const auto& offset : offsets) {
      const double latitude = zero.v[0] + offset[0];
      const double longitude = zero.v[1] + offset[1];
      const PJ_COORD xy =
          proj_trans(transform.get(), PJ_FWD, proj_coord(latitude, longitude, 0, 0));
      const PJ_FACTORS factors = proj_factors(
          projection.get(), proj_coord(longitude * kPi / 180, latitude * kPi / 180, 0, 0));
      const GridPosition p = ComputeGridPosition(zone, latitude, longitude);
      SCOPED_TRACE(crsName + " at " + std::to_string(latitude) + ", " + std::to_string(longitude));
      EXPECT_NEAR(p.x, xy.v[0], 1e-4);
      EXPECT_NEAR(p.y, xy.v[1], 1e-4);
      EXPECT_NEAR(p.convergence, factors.meridian_convergence * 180 / kPi, 1e-8);
      EXPECT_NEAR(p.scale, factors.meridional_scale, 1e-9);
    }
  }
  proj_context_destroy(context);
}

// The zone's domain, 35° of arc from its central meridian: inside it the grid agrees with
// PROJ out to the edge, over the pole too; outside it is refused, and so is every site
// PROJ refuses ("point outside of projection domain").
TEST(ComputeGridPosition, DomainHoldsWhatProjComputesAndRefusesWhatItRefuses) {
  PJ_CONTEXT* context = proj_context_create();
  ASSERT_NE(context, nullptr);
  ProjObject transform(proj_create_crs_to_crs(context, "EPSG:6668", "EPSG:6669", nullptr));
  ASSERT_TRUE(transform);
  const struct {
    const char* name;
    double latitude;
    double longitude;
    bool inside;
  } sites[] = {
      {"34.9° east on the equator", 0, 129.5 + 34.9, true},
      {"35.1° east on the equator", 0, 129.5 + 35.1, false},
      {"35° of arc at 60° N", 60, 129.5 + 89.9, true},
      {"beyond at 50° N", 50, 129.5 + 89.9, false},
      {"over the pole", 89.9, 129.5 + 179.5, true},
      {"far side, 40° from the pole", 50, 129.5 + 120, false},
      {"the singular point", 0, 39.5, false},
      {"near the singular point", 0, 40, false},
      {"a hair off the equator", 1e-7, 39.5, false},
      {"the zone's own antimeridian", 0, 129.5 - 180, false},
  };
  for (const auto& site : sites) {
    SCOPED_TRACE(site.name);
    const PJ_COORD xy =
        proj_trans(transform.get(), PJ_FWD, proj_coord(site.latitude, site.longitude, 0, 0));
    const bool projComputes = std::isfinite(xy.v[0]) && std::isfinite(xy.v[1]);
    if (!site.inside) {
      EXPECT_THROW(ComputeGridPosition(1, site.latitude, site.longitude), RefusedInput);
      continue;
    }
    ASSERT_TRUE(projComputes);
    const GridPosition p = ComputeGridPosition(1, site.latitude, site.longitude);
    EXPECT_NEAR(p.x, xy.v[0], 1e-4);
    EXPECT_NEAR(p.y, xy.v[1], 1e-4);
  }
  // Every site PROJ refuses on a world grid is refused here.
  int refusedByProj = 0;
  for (double latitude = -88; latitude <= 88; latitude += 8) {
    for (double longitude = -180; longitude < 180; longitude += 7.5) {
      const PJ_COORD xy =
          proj_trans(transform.get(), PJ_FWD, proj_coord(latitude, longitude, 0, 0));
      if (std::isfinite(xy.v[0]) && std::isfinite(xy.v[1])) continue;
      ++refusedByProj;
      EXPECT_THROW(ComputeGridPosition(1, latitude, longitude), RefusedInput)
          << latitude << ", " << longitude;
    }
  }
  EXPECT_GT(refusedByProj, 0);
  proj_context_destroy(context);
}

}  // namespace
}  // namespace azimira
