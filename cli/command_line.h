// SPDX-License-Identifier: MIT
// The command line of azimira-cli: one observation, or a batch of them from CSV.
#pragma once

#include <chrono>
#include <iosfwd>

#include "byte_io.h"

namespace azimira {

// Runs azimira-cli with its arguments. `in` is read for "--batch -"; `now` is the moment
// --date now and --time now take. Returns the exit status (exit_status.h).
int RunCommandLine(int argc, const char* const* argv, ByteSource& in, ByteSink& out, ByteSink& err,
                   std::chrono::system_clock::time_point now);

// The same on in-memory streams, for tests.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err,
                   std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace azimira
