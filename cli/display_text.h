// SPDX-License-Identifier: MIT
// Texts the program writes that hold what a user typed: control characters shown escaped and
// bytes that are not UTF-8 replaced, so the output is always valid UTF-8 and never moves a
// terminal's cursor or colours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace azimira {

// Valid UTF-8 characters are kept, apart from the C0 controls, DEL and the C1 controls
// (U+0080..U+009F), which become \xHH (the code point in two hex digits). Each byte of an
// invalid or cut UTF-8 sequence becomes \xHH too, its own value; overlong forms and the
// surrogates are invalid.
std::string DisplayText(std::string_view text);

// At most `maxCharacters` characters of `text` (UTF-8, cut at a character boundary), then
// "…" when something was left off.
std::string CutText(std::string_view text, std::size_t maxCharacters);

// True when `text` is valid UTF-8 (the check DisplayText applies).
bool IsValidUtf8(std::string_view text);

}  // namespace azimira
