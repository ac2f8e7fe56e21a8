// One skill card of an offer: the skill it gives, at which level, how it
// changes the hero's skills (a new skill, one level more, a replacement) and
// which hero takes it.
//
//   battle::SkillCard card(1201, battle::SkillCardSource::LvUp, 1201, 3, 5, heroId, upCount);
//   battle::SkillBuildHelper::ApplyCard(world, card);
#pragma once

#include <cstdint>

namespace battle {

enum class SkillCardSource : std::int32_t { Add = 0, LvUp = 1, ReplaceUp = 2, Extra = 3 };

struct SkillCard {
  SkillCard() = default;
  SkillCard(std::int32_t id, SkillCardSource source, std::int32_t oldID, std::int32_t level, std::int32_t maxLV,
            std::int32_t heroId, std::int32_t slotStack)
      : ID(id), level(level), maxLevel(maxLV), source(source), OldID(oldID), heroId(heroId), slotUpCount(slotStack) {}

  // The skill the card gives (the SkillBuild row id).
  std::int32_t ID = 0;
  // The skill's level after taking the card, and the row's MaxLevel.
  std::int32_t level = 0;
  std::int32_t maxLevel = 0;
  SkillCardSource source = SkillCardSource::Add;
  // ReplaceUp: the replaced skill; LvUp: the card's own id; Add: 0.
  std::int32_t OldID = 0;
  // The hero (slot id) that takes the card.
  std::int32_t heroId = 0;
  // That hero's up count when the card was built.
  std::int32_t slotUpCount = 0;
};

}  // namespace battle
