// The command line of azimira-cli: one observation, or a batch of them from CSV.
#pragma once

#include <iosfwd>

namespace azimira {

// Runs azimira-cli with its arguments. `in` is read for "--batch -".
// Returns the exit code: 0 success, 1 a bad input or a failed row, 2 a usage error.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace azimira
