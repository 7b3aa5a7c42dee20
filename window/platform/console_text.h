// SPDX-License-Identifier: MIT
// Text on standard output and error in one encoding: UTF-8 bytes into a file or a pipe, and
// the characters themselves on a Windows console, whatever its code page. Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace azimira {

// The length of the longest prefix of `text` that does not end inside a UTF-8 sequence, so
// that a sequence cut at the end of one write can be completed by the next.
std::size_t WholeUtf8Length(std::string_view text);

// Whether the standard stream `descriptor` (1 output, 2 error) is a Windows console. Always
// false on other systems.
bool StreamIsConsole(int descriptor);

// Writes UTF-8 `text` to the Windows console of the standard stream `descriptor` as its
// characters (WriteConsoleW), leaving the console's code page as it is. A UTF-8 sequence cut
// at the end of `text` is kept in `pending` and written before the next call's text; bytes
// that are not UTF-8 show as U+FFFD. Returns false when the console refuses the text, and on
// other systems, where there is no such console.
bool WriteToConsole(int descriptor, std::string_view text, std::string& pending);

// Writes UTF-8 `text` to the standard stream `descriptor` whole: on a Windows console as
// WriteToConsole does, anywhere else as the bytes they are. Returns whether all was written.
bool WriteUtf8Text(int descriptor, std::string_view text);

}  // namespace azimira
