// The three skill dispatchers through which every hero's skills hear of the
// attribute buffs of the battle starting, gaining layers and ending: each
// walks a skill list first to last (re-reading its length) and calls the
// skills whose process implements ISkillHandleBuffChange.
//
//   for (hero : heroes) battle::SkillBuffDispatch::ProcessOnBuffStart(hero.actor.skilList.get(), hero.actor, buffOwner, buff);
#pragma once

#include <cstdint>

#include "core/RefStructList.h"

namespace battle {

struct Actor;
struct BuffData;
struct SkillData;
class BattleWorld;

class SkillBuffDispatch {
 public:
  using SkillList = core::RefStructList<SkillData>;
  static void ProcessOnBuffStart(SkillList* list, Actor& owner, Actor& target, BuffData& buff);
  static void ProcessOnBuffAddCount(SkillList* list, Actor& owner, Actor& target, BuffData& buff, std::int32_t count);
  static void ProcessOnBuffDestroy(SkillList* list, Actor& owner, Actor& target, BuffData& buff);

  // Every hero of the world in list order, with its own skill list.
  static void HeroesOnBuffStart(BattleWorld& world, Actor& target, BuffData& buff);
  static void HeroesOnBuffAddCount(BattleWorld& world, Actor& target, BuffData& buff, std::int32_t count);
  static void HeroesOnBuffDestroy(BattleWorld& world, Actor& target, BuffData& buff);
};

}  // namespace battle
