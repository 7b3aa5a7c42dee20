// SPDX-License-Identifier: MIT
// What both ephemerides do first with a query: its values checked, and its clock time as a
// calendar date and a time of day for the engine.
#pragma once

#include "ephemeris.h"
#include "records.h"

namespace azimira::fieldbook {

// Throws RefusedInput, naming the quantity, for a value of the query beyond the station
// table's limits or not finite; the clock time need only be finite.
void CheckQuery(const SunQuery& query);

// The query's date and place with a clock time of clockSeconds after midnight of that date;
// whole days beyond it move the date. No reference angle.
SolarObservation OnClock(const SunQuery& query, double clockSeconds);

}  // namespace azimira::fieldbook
