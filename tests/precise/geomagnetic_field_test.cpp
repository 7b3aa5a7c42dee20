// SPDX-License-Identifier: MIT
#include "geomagnetic_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "magnetic_declination.h"
#include "reference_table.h"
#include "station_quantities.h"

namespace azimira {
namespace {

// Japanese cities at epochs, mid-interval dates and the predicted years, and sites around
// the world, against a separate synthesis of the coefficients file: within 0.01°.
TEST(ComputeIgrfDeclination, AgreesWithAnIndependentSynthesis) {
  const testing::ReferenceTable table("igrf14_reference.csv");
  ASSERT_GT(table.size(), 100u);
  for (std::size_t row = 0; row < table.size(); ++row) {
    const IgrfDeclination d = ComputeIgrfDeclination(
        table.Number(row, "latitude"), table.Number(row, "longitude"), table.Number(row, "year"));
    EXPECT_NEAR(d.declination, table.Number(row, "declination_west"), 0.01)
        << table.Text(row, "place") << " " << table.Text(row, "year");
  }
}

// West positive like the estimate, and grown since the estimate's year (about 2000): the
// measured amounts by which the estimate falls short in 2025, and agreement at 2000.0.
TEST(ComputeIgrfDeclination, IsWestPositiveInTheSenseOfTheEstimate) {
  struct Case {
    const char* place;
    double latitude, longitude, shortfall2025Minutes;
  };
  const Case cases[] = {
      {"Tokyo", 35.681, 139.767, 57},
      {"Osaka", 34.694, 135.502, 62},
      {"Sapporo", 43.062, 141.354, 29},
      {"Ishigaki", 24.340, 124.156, 132},
  };
  for (const Case& c : cases) {
    const double estimate = ComputeMagneticDeclination(c.latitude, c.longitude);
    const IgrfDeclination d2025 = ComputeIgrfDeclination(c.latitude, c.longitude, 2025.0);
    EXPECT_GT(d2025.declination, 0) << c.place;
    EXPECT_NEAR((d2025.declination - estimate) * 60, c.shortfall2025Minutes, 4) << c.place;
    EXPECT_GT(ComputeIgrfDeclination(c.latitude, c.longitude, 2029.0).declination,
              d2025.declination)
        << c.place;
  }
  EXPECT_NEAR(ComputeIgrfDeclination(35.681, 139.767, 2000.0).declination,
              ComputeMagneticDeclination(35.681, 139.767), 0.2);
}

TEST(ComputeIgrfDeclination, FlagsDatesOutsideTheDefinitiveModel) {
  struct Case {
    const char* name;
    double year;
    bool outside, predicted;
  };
  const Case cases[] = {
      {"before 1900", 1899.9, true, false},
      {"1900.0", 1900.0, false, false},
      {"last definitive epoch", 2020.0, false, false},
      {"past it", 2020.01, false, true},
      {"2030.0", 2030.0, false, true},
      {"after 2030", 2030.1, true, true},
  };
  for (const Case& c : cases) {
    const IgrfDeclination d = ComputeIgrfDeclination(35, 139, c.year);
    EXPECT_EQ(d.outsideModelYears, c.outside) << c.name;
    EXPECT_EQ(d.predicted, c.predicted) << c.name;
    EXPECT_TRUE(std::isfinite(d.declination)) << c.name;
  }
}

TEST(ComputeIgrfDeclination, RejectsWhatItCannotTakeNamingTheQuantity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double latitude, longitude, year;
    Quantity quantity;
  } rows[] = {{91, 139, 2025, Quantity::kLatitude},
              {nan, 139, 2025, Quantity::kLatitude},
              {35, nan, 2025, Quantity::kLongitude},
              {35, 139, nan, Quantity::kDate}};
  for (const auto& row : rows) {
    try {
      ComputeIgrfDeclination(row.latitude, row.longitude, row.year);
      ADD_FAILURE() << "accepted " << row.latitude << ", " << row.longitude << ", " << row.year;
    } catch (const RefusedInput& refusal) {
      EXPECT_EQ(refusal.quantity(), row.quantity) << refusal.what();
    }
  }
}

}  // namespace
}  // namespace azimira
