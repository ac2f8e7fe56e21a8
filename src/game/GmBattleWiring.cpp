/*
 * Adapts the battle library to the console's IGmBattle, so the console needs only plain ids,
 * numbers and copied rows. GmBattleWiring::Install puts a function in the services slot that looks
 * up a battle manager on each call and attaches it to one shared view. The view's queries start
 * from World(), which goes through the attached manager each time, and card-state queries go on
 * through CardState. Without a world they return an empty or neutral value. Most cheats instead
 * hand the manager itself to PlayerCheatHelper.
 */
#include "game/GmBattleWiring.h"

#include <algorithm>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/result/PlayerCheatHelper.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/skill/SkillCard.h"
#include "config/SkillBuild.h"
#include "platform/engine/Object.h"

namespace game {

namespace detail_GmBattleWiring {
// Copies the row field by field, so the result stays usable after the battle's tables are gone.
// Cond leaves as a plain number, and CheckOtherCondition casts it back to the enum.
GmSkillBuild ToGm(const config::SkillBuild& row) {
  GmSkillBuild b;
  b.ID = row.ID;
  b.MaxLevel = row.MaxLevel;
  b.SlotID = row.SlotID;
  b.ReplaceID = row.ReplaceID;
  b.HeroLevel = row.HeroLevel;
  b.Src1 = row.Src1;
  b.Lv1 = row.Lv1;
  b.Src2 = row.Src2;
  b.Lv2 = row.Lv2;
  b.Cond = static_cast<std::int32_t>(row.Cond);
  b.CondValue = row.CondValue;
  b.OutsideOnly = row.OutsideOnly;
  return b;
}

// The world keeps ownership, so the pointer is for use within one call. Null means either no world
// or a world without card state, and callers treat both alike.
battle::SkillBuildDataBase* CardState(battle::BattleWorld* world) { return world ? world->skillBuildData.get() : nullptr; }
}  // namespace detail_GmBattleWiring

battle::BattleWorld* RunningGmBattle::World() const { return manager_ ? manager_->World() : nullptr; }

bool RunningGmBattle::HasWorld() { return World() != nullptr; }

// This and the other cheats taking manager_ pass it on unchecked, so a null manager or one without
// a world is left to PlayerCheatHelper.
void RunningGmBattle::Win() { battle::PlayerCheatHelper::SetVictory(manager_); }

void RunningGmBattle::Die() { battle::PlayerCheatHelper::Suicide(manager_); }

void RunningGmBattle::LevelUp() { battle::PlayerCheatHelper::Upgrade(manager_); }

void RunningGmBattle::ClearCD(float cd) { battle::PlayerCheatHelper::ClearCD(manager_, cd); }

void RunningGmBattle::SpecialCheat() { battle::PlayerCheatHelper::SpecialCheat(manager_); }

void RunningGmBattle::EnableSkillModel(bool enable) {
  // The helper takes a world reference here, so the null check has to come before the call.
  if (battle::BattleWorld* world = World()) battle::PlayerCheatHelper::EnableSkillModel(*world, enable);
}

std::vector<IGmBattle::Hero> RunningGmBattle::Heroes() {
  std::vector<Hero> heroes;
  battle::BattleWorld* world = World();
  if (!world) return heroes;
  // Heroes come out in the order of the world's list, with their names copied.
  for (int i = 0; i < world->heroList.Count(); ++i) {
    const battle::HeroEntity& hero = world->heroList.Ref(i);
    heroes.push_back({hero.heroId, hero.name});
  }
  return heroes;
}

std::vector<GmSkillBuild> RunningGmBattle::SkillBuildsOf(std::int32_t heroId) {
  std::vector<GmSkillBuild> builds;
  battle::BattleWorld* world = World();
  if (!world) return builds;
  // Each row pointer is dereferenced unchecked, so the helper's list must hold no null entries.
  for (const config::SkillBuild* row : battle::SkillBuildHelper::GetSkillBuildConfigList(*world, heroId)) {
    builds.push_back(detail_GmBattleWiring::ToGm(*row));
  }
  return builds;
}

std::optional<GmSkillBuild> RunningGmBattle::SkillBuild(std::int32_t id) {
  battle::BattleWorld* world = World();
  if (!world) return std::nullopt;
  const config::SkillBuild* row = battle::SkillBuildHelper::GetSkillBuildConfig(*world, id);
  // An unknown id and a missing world both give an empty optional.
  if (!row) return std::nullopt;
  return detail_GmBattleWiring::ToGm(*row);
}

std::string RunningGmBattle::SkillName(std::int32_t id) {
  battle::BattleWorld* world = World();
  // A missing world is folded into a missing row, so both end as the empty name below.
  const config::Skill* row = world ? world->Tables().GetSkill(id) : nullptr;
  return row ? row->Name : std::string();
}

bool RunningGmBattle::IsObsolete(std::int32_t id) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  return data && std::find(data->obsoletes.begin(), data->obsoletes.end(), id) != data->obsoletes.end();
}

std::int32_t RunningGmBattle::GetSlotIndex(std::int32_t heroId) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  // The fallback is -1 because 0 can be a real slot index.
  return data ? data->GetSlotIndex(heroId) : -1;
}

std::int32_t RunningGmBattle::GetSlotUpCount(std::int32_t slot) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  // Without card state the answer is 0, which a caller can't tell from a slot that really has no
  // upgrades.
  return data ? data->GetSlotUpCount(slot) : 0;
}

std::int32_t RunningGmBattle::GetSkillLevel(std::int32_t slot, std::int32_t id) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  return data ? data->GetSkillLevel(slot, id) : 0;
}

bool RunningGmBattle::CheckSlotFull(std::int32_t slot) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  return data && data->CheckSlotFull(slot);
}

bool RunningGmBattle::CheckCondition(std::int32_t slot, std::int32_t skillId, std::int32_t level) {
  battle::SkillBuildDataBase* data = detail_GmBattleWiring::CardState(World());
  return data && data->CheckCondition(slot, skillId, level);
}

bool RunningGmBattle::CheckOtherCondition(std::int32_t slot, std::int32_t cond, std::int32_t value) {
  // The other conditions belong to the full card rules; the base card state has none.
  auto* data = dynamic_cast<battle::SkillBuildData*>(detail_GmBattleWiring::CardState(World()));
  return data && data->CheckOtherCondition(slot, static_cast<config::BuildCondition>(cond), value);
}

void RunningGmBattle::ApplyCard(const GmSkillCard& card) {
  battle::BattleWorld* world = World();
  if (!world) return;
  // The source is cast by number, so GmSkillCardSource and battle::SkillCardSource must keep
  // matching values: LvUp travels as 1. The remaining arguments are 32-bit integers passed by
  // position, so swapping two of them would still compile.
  battle::SkillBuildHelper::ApplyCard(*world, battle::SkillCard(card.id, static_cast<battle::SkillCardSource>(card.source),
                                                                card.oldID, card.level, card.maxLV, card.heroId, card.slotStack));
}

void GmBattleWiring::Install() {
  // The lookup runs when the slot is called, not at installation, so Install can run before any
  // battle exists.
  GmServices::Get().battle = []() -> IGmBattle* {
    // One view for the process, pointed at the manager of the moment at every call.
    static RunningGmBattle running;
    const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
    if (managers.empty()) return nullptr;
    // Attaching again redirects every pointer handed out earlier, since all of them name the same
    // view. The empty case above returns without detaching, so callers should ask the slot again
    // instead of keeping a pointer across battles.
    running.Attach(managers.front());
    return &running;
  };
}

}  // namespace game
