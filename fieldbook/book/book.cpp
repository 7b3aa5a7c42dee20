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

}  // namespace azimira::fieldbook
