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

}  // namespace
}  // namespace azimira
