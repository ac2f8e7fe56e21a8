// The score change of a combat record, as the arena's and the championship's record rows show
// it: the power-style number text wrapped in brackets, with a plus sign unless it is negative
// (a negative number's text carries its minus).
//
//   contest::ScoreDeltaText(-12);   // "(-12)"
#pragma once

#include <cstdint>
#include <string>

namespace contest {

std::string ScoreDeltaText(std::int64_t value);

}  // namespace contest
