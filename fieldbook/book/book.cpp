// SPDX-License-Identifier: MIT
#include "book.h"

namespace azimira::fieldbook {

std::string_view FaceName(Face face) {
  return face == Face::Left ? "left" : "right";
}

std::string_view TargetName(Target target) {
  switch (target) {
    case Target::Centre:
      return "centre";
    case Target::LeftLimb:
      return "left-limb";
    case Target::RightLimb:
      return "right-limb";
  }
  return "centre";
}

std::string_view ConventionName(ReadingConvention convention) {
  return convention == ReadingConvention::DddMmSs ? "ddd.mmss" : "decimal-degrees";
}

bool IsComplete(const Pointing& p) {
  return IsRead(p.clock) && IsRead(p.reference) && IsRead(p.sun) && !IsUnreadable(p.tilt);
}

bool HasUnreadableEntry(const Pointing& p) {
  return IsUnreadable(p.clock) || IsUnreadable(p.reference) || IsUnreadable(p.sun) ||
         IsUnreadable(p.tilt);
}

}  // namespace azimira::fieldbook
