// SPDX-License-Identifier: MIT
// The exit statuses of azimira-cli.
#pragma once

namespace azimira {

inline constexpr int kExitSuccess = 0;
// A bad input on the command line, or in a batch any record in error.
inline constexpr int kExitBadInput = 1;
// A usage error, a wrong batch header, or an input that cannot be read.
inline constexpr int kExitUsage = 2;
// The output could not be written (a full disk, a closed pipe): the program stops at once.
inline constexpr int kExitWriteFailure = 3;

}  // namespace azimira
