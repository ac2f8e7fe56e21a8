/*
 * Asks the shared time service for the round's hour, narrowed to 32 bits.
 */
#include "config/ActivityWealthRound.h"

#include "config/TableServices.h"

namespace config {

std::int32_t ActivityWealthRound::RewardCampValue() const {
  return static_cast<std::int32_t>(TableServices::Get().BJTimeHour(RoundTime));
}

}  // namespace config
