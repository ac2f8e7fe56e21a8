// The process classes that hand a unit's battle calls to its behaviour graph:
// on configuration the unit gets the owner of the graph its row's Blueprint
// names, and each call the battle makes on the process becomes a graph event
// (skipped when the graph has no state for it).
//
//   registry.Set<battle::FSMBuff>("FSMBuff");
//   // FSMBuff.OnStart(buff, owner) → the buff's graph at GameBuffEvent.Begin
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/ProcessOf.h"

namespace battle {

struct FSMBulletData final : IProcessConfig {
  // Raise the bullet's Update event, every `Frame` battle frames from its
  // creation (0: only on the creation frame, -1: every frame).
  bool OnUpdate = false;
  std::int32_t Frame = DefaultFrame();
  static std::int32_t DefaultFrame();
};

struct FSMNpcData final : IProcessConfig {
  bool OnUpdate = false;
};

struct FSMShootData final : IProcessConfig {
  // Raise the skill's Update event every frame.
  bool OnUpdate = false;
  bool CheckPreviousInCD = false;
};

struct FSMShootBoard final : IProcessBlackboard {
  // A card change waiting for the skill's graph to have been started.
  bool delayCardChange = false;
};

struct FSMSkillPassiveData final : IProcessConfig {
  struct Attr {
    std::string name;
    float value = 0;
  };
  struct Var {
    std::string name;
    float value = 0;
  };
  std::vector<Attr> attrs;
  std::vector<Var> vars;
};

void from_json(const nlohmann::json& j, FSMBulletData& d);
void from_json(const nlohmann::json& j, FSMNpcData& d);
void from_json(const nlohmann::json& j, FSMShootData& d);
void from_json(const nlohmann::json& j, FSMSkillPassiveData& d);

class FSMBuff final : public BuffProcess {
 public:
  using BuffProcess::BuffProcess;
  void GenConfigBlackboard(BuffData& buff, const config::Buff& config) override;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
  void OnInterval(BuffData& buff, Actor& owner) override;
  void OnCasterAtk(BuffData& buff, Actor& caster, Actor& target) override;
  void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) override;
  void OnPostRevive(BuffData& buff, Actor& owner) override;
  void OnPostPush(BuffData& buff, Actor& owner) override;
  void OnPostShield(BuffData& buff, Actor& owner) override;
};

class FSMBullet final : public BulletProcessOf<FSMBulletData> {
 public:
  using BulletProcessOf::BulletProcessOf;
  void GenConfigBlackboard(BulletEntity& bullet, const config::Bullet& config) override;
  void OnStart(BulletEntity& bullet) override;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
  void OnDead(BulletEntity& bullet) override;
  void OnHit(BulletEntity& bullet, Actor& target) override;
  void OnInterval(BulletEntity& bullet) override;
};

class FSMNpc final : public NpcProcessOf<FSMNpcData> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void GenConfigBlackboard(NpcEntity& npc, const config::Npc& config) override;
  void OnStart(NpcEntity& npc) override;
  void OnUpdate(NpcEntity& npc, float deltaTime) override;
  void OnDead(NpcEntity& npc) override;
};

// A graph-driven shooting skill: its events, and the cast cycle (cooldown,
// wind-up, shot, cast and uncast phases, charges) that decides when Search,
// Shoot and PostShoot are raised; what a shot does is up to the graph.
class FSMSkillShoot : public SkillProcessOf<FSMShootData, FSMShootBoard> {
 public:
  using SkillProcessOf::SkillProcessOf;
  void GenConfigBlackboard(SkillData& skill, const config::Skill& config) override;
  void OnStart(SkillData& skill, Actor& owner) override;
  // The cast cycle, one frame.
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override;
  void OnDead(SkillData& skill, Actor& owner) override;
  void OnHurt(SkillData& skill, Actor& owner) override;
  void OnCardChange(SkillData& skill, Actor& owner) override;
  void OnRevivie(SkillData& skill, Actor& owner) override;
  void OnShield(SkillData& skill, Actor& owner) override;

  // Raises Search (the skill's graph looks for its aim).
  virtual void SearchPhase(SkillData& skill, Actor& owner);
  // The wind-up began / ended.
  virtual void OnRockStart(SkillData& skill, Actor& owner) {}
  virtual void OnRockEnd(SkillData& skill, Actor& owner) {}
  // Camera shake, the vfx attached to the owner (not with flag bit 2), the sound.
  virtual void PlayShootFX(SkillData& skill, Actor& owner, std::int32_t flag);
  // Raises Shoot; true.
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t count);
  // Raises PostShoot (the cast phase ended).
  void PostShoot(SkillData& skill, Actor& owner);
  // The per-frame part: a waiting card change, then Update when configured.
  void OnUpdateCall(SkillData& skill, Actor& owner, float deltaTime);

  // ---- services of the graph's skill tasks ---------------------------------
  // charge 0, the full cooldown, rock state None, a manual skill back to Wait.
  static void ResetCD(SkillData& skill, Actor& owner);
  // Ultimates only: every other skill of the owner disabled or enabled again.
  static void EnableOtherSkills(SkillData& skill, Actor& owner, bool enable);
  // A shot fired from the graph: Shoot, the statistics, effects, energy, charges.
  static void PostUseSkill(BattleWorld& world, SkillData& skill, Actor& owner, std::int32_t flag);
  // A skill in its cast phase ends it on the next frame.
  static void Uncasting(SkillData& skill, Actor& owner);
  // After shot `chargeUseID` of a series: the next after the interval, or the cooldown.
  static void ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t chargeUseID, std::int32_t count);
};

// An enemy's graph skill: it aims at the wall once the wall is in range and
// stands still while it winds up.
class FSMEnemySkill final : public FSMSkillShoot {
 public:
  using FSMSkillShoot::FSMSkillShoot;
  void SearchPhase(SkillData& skill, Actor& owner) override;
  void OnRockStart(SkillData& skill, Actor& owner) override;
  void OnRockEnd(SkillData& skill, Actor& owner) override;
};

// An aura: the skill aims at its own owner.
class FSMSkillAura final : public FSMSkillShoot {
 public:
  using FSMSkillShoot::FSMSkillShoot;
  void SearchPhase(SkillData& skill, Actor& owner) override;
};

class FSMSkillPassive final : public SkillProcessOf<FSMSkillPassiveData> {
 public:
  using SkillProcessOf::SkillProcessOf;
  // Adds every `attrs` value to the owner's attribute of that name (unknown
  // names and types of 64 or more ignored), then every `vars` value to the
  // named float of the base skill's (row BaseID) value store.
  void OnStart(SkillData& skill, Actor& owner) override;
};

// Registers the graph-driven process classes.
void InstallGraphProcesses(class ProcessRegistry& registry);

}  // namespace battle
