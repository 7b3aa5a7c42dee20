// SPDX-License-Identifier: MIT
#include "book.h"

#include <algorithm>

namespace azimira::fieldbook {

namespace {

constexpr double kDay = 86400;
constexpr double kNoon = kDay / 2;

}  // namespace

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
    case Target::Polaris:
      return "polaris";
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

bool RunsIntoNextDay(const FieldBook& book) {
  const auto polaris = [](const Pointing& p) { return p.target == Target::Polaris; };
  if (std::none_of(book.pointings.begin(), book.pointings.end(), polaris)) return false;
  const auto timed = std::find_if(book.pointings.begin(), book.pointings.end(),
                                  [](const Pointing& p) { return IsRead(p.clock); });
  return timed == book.pointings.end() || polaris(*timed) || *timed->clock.value >= kNoon;
}

double ClockOnBookDate(double clockSeconds, bool intoNextDay) {
  return intoNextDay && clockSeconds < kNoon ? clockSeconds + kDay : clockSeconds;
}

}  // namespace azimira::fieldbook
