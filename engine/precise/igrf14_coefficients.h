// SPDX-License-Identifier: MIT
// The IGRF-14 coefficients as published (data/IGRF14.shc), built into the program.
#pragma once

#include <cstddef>

namespace azimira {

extern const char kIgrf14Text[];
extern const std::size_t kIgrf14TextSize;

}  // namespace azimira
