// The battle's damage formula and its bookkeeping: one hit with its hit and
// critical rolls, caps, HP change, buff hooks, per-skill accounts and HUD
// numbers (DoDamage); the same amount without effects (CalcDamage); heal,
// shield, control and negative-effect formulas; and the world's damage record
// (DamageData) with its delayed-hit queue and per-frame number lists.
//
//   battle::LastDamage& ctx = battle::BulletProcessHelper::PrepareDamage(caster, 1.0f, atkType, 0);
//   battle::DamageHelper::DoDamage(world, battle::BulletProcessHelper::CacheAttribute(), target, atkType, skillId,
//                                  battle::DamageFlag::None, battle::DamageDisplay::Damage0);
//   battle::LastDamage::Dispose(ctx);
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {

class BattleWorld;
class IRandomSource;
struct Actor;

enum class DamageFlag : std::int32_t {
  None = 0,
  // Also feed the statistics of the intermediate caster (a bullet).
  StatMidCaster = 1,
};

// What the shooters pass with a hit.
struct HitParam {
  std::int32_t atkType = 0;
  std::int32_t skillId = 0;
  std::int32_t damageDisplay = 0;
  DamageFlag flag = DamageFlag::None;
};

// A hit queued by a behaviour graph, dealt by DamageSystem's next update.
struct SubmitDamage {
  std::int32_t inAttrUID = 0;
  double inAttack = 0;
  float inDamageRatio = 0;
  std::int32_t inTarget = 0;
  std::int32_t inAttackType = 0;
  std::int32_t inBelongSkillID = 0;
  DamageDisplay inDamageDisplay = DamageDisplay::Damage0;
};

// The world's damage record (`world.damage`).
class DamageData {
 public:
  // Fixed arrays made once per battle; the counts go back to 0 every late update.
  std::vector<ShowDamageInfo> showDamageList;
  std::int32_t showDamageCount = 0;
  std::vector<ShowDamageInfo> showHealList;
  std::int32_t showHealCount = 0;
  // Skill id -> accumulated damage, in ascending id.
  std::map<std::int32_t, SkillDamageItem> skillDamages;
  // Damage dealt to enemies, and the part of killing blows past 0 HP.
  double totalDamage = 0;
  double overflowDamage = 0;
  // Delayed hits, oldest first.
  std::deque<SubmitDamage> submitDamages;
};

// A sliding-window sum of damage (graph tasks set `time`, the window in seconds).
class DamageCollection {
 public:
  struct Cell {
    float time = 0;
    double damage = 0;
  };
  float time = 0;
  std::vector<Cell> datas;

  void Push(float atTime, double damage) { datas.push_back({atTime, damage}); }
  // The sum of the cells at most `time` seconds old; older cells are forgotten.
  double Eval(float gameTime);
};

class DamageHelper {
 public:
  // The world's damage record, made with its lists on first use.
  static DamageData& Data(BattleWorld& world);

  // One hit with every effect; `caster` is not read.
  static void DoDamage(BattleWorld& world, Actor& caster, Attribute& casterAttribute, Actor& target, const HitParam& param);
  static void DoDamage(BattleWorld& world, Attribute& casterAttribute, Actor& target, std::int32_t atkType, std::int32_t skillId,
                       DamageFlag flag, DamageDisplay damageDisplay);
  // The damage one hit would deal; resultType: 0 miss, 1 hit, 2 critical.
  static double CalcDamage(BattleWorld& world, const Attribute& a, Actor& target, std::int32_t damageType,
                           std::int32_t& resultType, bool hitAlways);
  static double GetUnitTagDamagePct(std::int32_t unitTag, const Attribute& a);
  static double CalcHeal(BattleWorld& world, const Attribute* a, Actor& target, double value);

  // Accounts and number of a damage computed elsewhere (step 10 of a hit).
  static void AddDamage(BattleWorld& world, std::int32_t skillId, double value, bool crit, Actor& target, DamageDisplay display);
  static void AddHeal(DamageData& data, double value, Actor& target);
  static void AddShow(std::vector<ShowDamageInfo>* list, std::int32_t& count, double value, bool crit, Actor& target,
                      DamageDisplay display);

  // The per-skill totals in ascending skill id (the units' SkillDamages slot).
  static std::vector<SkillDamageItem> SkillDamages(BattleWorld& world);
  static void AddOverflowDamage(BattleWorld& world, double value);
  // The frame's numbers (the HUD's HudFrameOf slot).
  static HudFrame FrameOf(BattleWorld& world);
};

}  // namespace battle
