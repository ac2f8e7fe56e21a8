/*
 * Brackets the formatted number; zero takes the plus sign, as positive values do.
 */
#include "contest/ScoreDeltaText.h"

#include "player/UITextHelper.h"

namespace contest {

std::string ScoreDeltaText(std::int64_t value) {
  const std::string text = player::UITextHelper::GetFight(value);
  return value < 0 ? "(" + text + ")" : "(+" + text + ")";
}

}  // namespace contest
