/*
 * Puts the wall's record into its battle-start state and later reads or changes it on request.
 * CreatePlayer gives the wall new skill and buff lists, so InitWallSkill can find a turn only
 * among skills added after it. UpdatePlayerAttack recounts from the hero list each time and keeps
 * no running sum, so a change of heroes shows up only after another call. Revive lifts the pause
 * that PlayerHPChangeSystem starts when it offers a revive.
 */
#include "battle/units/PlayerHelper.h"

#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/core/ShieldHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/ModelHelper.h"
#include "config/BattleLevel.h"
#include "config/Hero.h"

namespace battle {

bool PlayerHelper::CreatePlayer(BattleWorld& world, PlayerEntity& player, platform::Vector3 pos, double HPMax, double hp,
                                const std::string& modelRes) {
  player.uid = UID(IDType::Player, 0, 0, 0);
  Actor& actor = player.actor;
  actor.uid = player.uid;
  actor.tags = FlagValue(config::UnitTag::Player);
  if (actor.attribute) {
    actor.attribute->Clear();
  } else {
    actor.attribute = AttributeHelper::Alloc();
  }
  (*actor.attribute)[AttributeType::HPMax] = HPMax;
  // HPMax has to be in the attributes before this call, and hp.val is written after it so that the
  // caller's value stands.
  ActorHelper::ApplyAttributes(world, actor);
  actor.hp.val = hp;
  actor.body.pos = pos;
  actor.body.facing = 0;
  actor.body.rotation = 0;
  if (actor.status.hasValues) actor.status.Reset();
  actor.push.Reset();
  actor.move.SetStop();
  player.level = 1;
  player.exp = 0;
  const config::BattleLevel* level = world.Tables().GetBattleLevel(1);
  // The -1 for a missing row stops levelling, as PlayerLevelUpSystem loops only while upgradeExp
  // is above 0.
  player.upgradeExp = level ? level->UpgradeExp : -1;
  player.skillBuildCount = 0;
  player.skillRefresh = false;
  player.reviveAdNum = 0;
  player.gold = 0;
  actor.skilList = std::make_shared<core::RefStructList<SkillData>>(8, &SkillData::Reset, &SkillData::Reindex);
  actor.buffList = std::make_shared<core::RefStructList<BuffData>>(8, &BuffData::Reset);
  player.collectItems.clear();
  player.collectItems2.clear();
  ModelHelper::Create(world, actor.model, modelRes, actor.body);
  if (actor.model.obj) actor.model.obj->SetTag(0);
  // Share of HP to show at the start: 800 of 1000 gives 0.8, and an HPMax of 0 or less gives 0
  // instead of a division by zero.
  ModelHelper::SetWallInit(world, HPMax > 0 ? static_cast<float>(hp / HPMax) : 0.0f, actor.model);
  return true;
}

void PlayerHelper::InitWallSkill(PlayerEntity& player) {
  player.wallSkillIdx = -1;
  if (!player.actor.skilList) return;
  auto& skills = *player.actor.skilList;
  for (int i = 0; i < skills.Count(); ++i) {
    if (HasFlag(skills.Ref(i).tags, config::SkillTag::Wall)) {
      player.wallSkillIdx = i;
      // Kept as a mark: once castCount rises above it, the skill has cast during its turn.
      player.wallSkillCastCount = skills.Ref(i).castCount;
      return;
    }
  }
}

void PlayerHelper::InitPlayerEnergy(BattleWorld& world) {
  const config::MapParameterTable* table = world.map.mapParameter.get();
  Energy& energy = world.player().actor.energy;
  energy.val = table ? table->WallEnergyInitValue : 0.0f;
  energy.max = table ? table->WallEnergyMaxValue : 0.0f;
  energy.speed = table ? table->WallEnergySpeed : 0.0f;
}

void PlayerHelper::UpdatePlayerAttack(BattleWorld& world) {
  PlayerEntity& wall = world.player();
  if (!wall.actor.attribute) return;
  const int n = world.heroList.Count();
  if (n == 0) {
    // No hero entries: no attack (the formula would divide by zero).
    (*wall.actor.attribute)[AttributeType::Attack] = 0;
    return;
  }
  double attack = 0;
  float levels = 0;
  float stars = 0;
  for (int i = 0; i < n; ++i) {
    const HeroEntity& hero = world.heroList.Ref(i);
    // An entry without a hero adds nothing to the sums but still counts in n, so it lowers all
    // three averages.
    if (hero.heroId <= 0) continue;
    if (hero.actor.attribute) {
      const Attribute& a = *hero.actor.attribute;
      attack += a[AttributeType::Attack] * (1 + a[AttributeType::AttackPct]);
    }
    levels += static_cast<float>(hero.actor.skillLevelUp);
    stars += static_cast<float>(hero.star);
  }
  const float count = static_cast<float>(n);
  // Half the average skill level is the exponent. With levels 8 over 4 entries and a coefficient
  // of 0.1 this is 1.1 to the power 1, so 1.1. The star factor below multiplies the whole, so zero
  // stars in total give zero attack.
  const float power = std::pow(1 + world.Params().WallAtkSkillBuildCoef, levels / count * 0.5f);
  (*wall.actor.attribute)[AttributeType::Attack] = (attack / n) * power * (stars / count * world.Params().WallAtkStarCoef);
}

std::string PlayerHelper::GetWallRes(BattleWorld& world, std::int32_t skinId) {
  const config::WallSkin* skin = world.Tables().GetWallSkin(skinId);
  // A missing skin row and a row with an empty Model both fall back to the map's own wall model.
  if (skin && !skin->Model.empty()) return skin->Model;
  return world.map.wallRes;
}

float PlayerHelper::GetWallY(BattleWorld& world) { return world.player().actor.body.pos.y; }

std::vector<std::string> PlayerHelper::GetWallSkills(BattleWorld& world) {
  const Actor& wall = world.player().actor;
  if (wall.skilList) {
    for (int i = 0; i < wall.skilList->Count(); ++i) {
      const SkillData& skill = wall.skilList->Ref(i);
      // Returns at the first match, so the result holds one id at most, whichever skill has the
      // turn.
      if (HasFlag(skill.tags, config::SkillTag::Wall)) return {std::to_string(skill.id)};
    }
  }
  return {};
}

void PlayerHelper::Revive(BattleWorld& world) {
  PlayerEntity& wall = world.player();
  Actor& actor = wall.actor;
  // Starting from zero makes the amount below the whole new HP and not an addition to what was
  // left: a max of 1000 and hpPct 0.8 give 800.
  actor.hp.val = 0;
  ActorHelper::SetHPChange(actor, actor.hp.max * wall.hpPct);
  actor.status.Remove(config::StatusTag::Dead, 1);
  BuffHelper::ProcessBuffRevive(actor);
  // Held: a process may replace the wall's skill list while the walk runs.
  const std::shared_ptr<SkillHelper::SkillList> skills = actor.skilList;
  SkillHelper::ProcessOnRevive(skills.get(), actor);
  world.Resume();
}

void PlayerHelper::CollectItem(PlayerEntity& player, std::int32_t itemId, std::int32_t count, bool viewOrReal) {
  // Refusing counts below 1 means a call can never lower a total.
  if (itemId < 1 || count < 1) return;
  (viewOrReal ? player.collectItems : player.collectItems2)[itemId] += count;
}

}  // namespace battle
