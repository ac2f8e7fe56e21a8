/*
 * Lists the process classes a table row can name and pairs them with the factories that build
 * them. Setup runs in two stages: GameClasses copies a constant table into a registry whose
 * entries have no factory, then Installed hands that registry to InstallBuiltInProcesses to attach
 * them. Add matches on short name plus namespace, SetFactory on the short name alone, and Find on
 * either the short or the full name. All three scan the same vector in listing order, so the first
 * match wins.
 */
#include "battle/core/ProcessRegistry.h"

#include <stdexcept>

#include "battle/core/ProcessBase.h"

namespace battle {

namespace detail_ProcessRegistry {
// FullName puts the dot between namespace and class name, so these strings end without one.
constexpr const char* kBattle = "Game.Battle";
constexpr const char* kProcess = "Game.Battle.Process";

// A literal-only form of ProcessClass: plain pointers to string literals let the table below be
// constexpr, which the std::string and std::function members of ProcessClass would not.
struct ClassName {
  const char* name;
  const char* space;
  ProcessFamily family;
};

// The concrete process classes of the game, by family, each under the
// namespace it lives in (114 in all).
constexpr ClassName kGameClasses[] = {
    {"Buff6005", kBattle, ProcessFamily::Buff},
    {"Buff6006", kBattle, ProcessFamily::Buff},
    {"FSMBuff", kBattle, ProcessFamily::Buff},
    {"Buff13002", kProcess, ProcessFamily::Buff},
    {"Buff16102", kProcess, ProcessFamily::Buff},
    {"Buff16110", kProcess, ProcessFamily::Buff},
    {"Buff16135", kProcess, ProcessFamily::Buff},
    {"Buff2108", kProcess, ProcessFamily::Buff},
    {"Buff22004", kProcess, ProcessFamily::Buff},
    {"Buff24008", kProcess, ProcessFamily::Buff},
    {"Buff91000", kProcess, ProcessFamily::Buff},
    {"BuffAddShield", kProcess, ProcessFamily::Buff},
    {"BuffBurning", kProcess, ProcessFamily::Buff},
    {"BuffCastBulletOnMaxCount", kProcess, ProcessFamily::Buff},
    {"BuffChangeOnDead", kProcess, ProcessFamily::Buff},
    {"BuffChangeOnMaxCount", kProcess, ProcessFamily::Buff},
    {"BuffDamageHPMaxPctOnInterval", kProcess, ProcessFamily::Buff},
    {"BuffDamageOnInterval", kProcess, ProcessFamily::Buff},
    {"BuffShieldMonitor", kProcess, ProcessFamily::Buff},
    {"BuffTauntByBullet", kProcess, ProcessFamily::Buff},
    {"BuffXBubble", kProcess, ProcessFamily::Buff},
    {"BuffXShootAgain", kProcess, ProcessFamily::Buff},
    {"BuffXSunflower", kProcess, ProcessFamily::Buff},
    {"StaticBuffProcess", kProcess, ProcessFamily::Buff},
    {"Bullet15102", kBattle, ProcessFamily::Bullet},
    {"Bullet15107", kBattle, ProcessFamily::Bullet},
    {"Bullet15108", kBattle, ProcessFamily::Bullet},
    {"Bullet15135", kBattle, ProcessFamily::Bullet},
    {"Bullet2102", kBattle, ProcessFamily::Bullet},
    {"Bullet3006", kBattle, ProcessFamily::Bullet},
    {"BulletBoomerang", kBattle, ProcessFamily::Bullet},
    {"BulletBounceOnEdge", kBattle, ProcessFamily::Bullet},
    {"BulletBounceOnEdgeWithCount", kBattle, ProcessFamily::Bullet},
    {"BulletBounceOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletDamageOnDead", kBattle, ProcessFamily::Bullet},
    {"BulletDamageOnDead_HitVFXPosOnBullet", kBattle, ProcessFamily::Bullet},
    {"BulletDamageOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletDamageOnHitDontCastDeBuff", kBattle, ProcessFamily::Bullet},
    {"BulletDamageOnHitSingle", kBattle, ProcessFamily::Bullet},
    {"BulletFollowTarget", kBattle, ProcessFamily::Bullet},
    {"BulletFollowTargetWithScaleX", kBattle, ProcessFamily::Bullet},
    {"BulletHitOnlyTarget", kBattle, ProcessFamily::Bullet},
    {"BulletModOnFirstHit", kBattle, ProcessFamily::Bullet},
    {"BulletModOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletPullOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletSectorOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletSectorOnHit2", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnDead", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnDead360", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnFirstHit", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnFirstHit360", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnHit", kBattle, ProcessFamily::Bullet},
    {"BulletSplitChildOnHit360", kBattle, ProcessFamily::Bullet},
    {"BulletSummonPet", kBattle, ProcessFamily::Bullet},
    {"BulletSummonPetRandom", kBattle, ProcessFamily::Bullet},
    {"BulletSummonPetWithSkills", kBattle, ProcessFamily::Bullet},
    {"BulletXBubble", kBattle, ProcessFamily::Bullet},
    {"BulletXChannelTarget", kBattle, ProcessFamily::Bullet},
    {"FSMBullet", kBattle, ProcessFamily::Bullet},
    {"FSMEnemySkill", kBattle, ProcessFamily::Skill},
    {"FSMSkillAura", kBattle, ProcessFamily::Skill},
    {"FSMSkillPassive", kBattle, ProcessFamily::Skill},
    {"FSMSkillShoot", kBattle, ProcessFamily::Skill},
    {"Skill12004", kBattle, ProcessFamily::Skill},
    {"Skill24004", kBattle, ProcessFamily::Skill},
    {"Skill24008", kBattle, ProcessFamily::Skill},
    {"Skill5000", kBattle, ProcessFamily::Skill},
    {"Skill5001", kBattle, ProcessFamily::Skill},
    {"SkillCastChannel", kBattle, ProcessFamily::Skill},
    {"SkillCastChannel6000", kBattle, ProcessFamily::Skill},
    {"SkillCastInstant", kBattle, ProcessFamily::Skill},
    {"SkillCastInstantOnBuffDestroy", kBattle, ProcessFamily::Skill},
    {"SkillCollisionHasRockProcess", kBattle, ProcessFamily::Skill},
    {"SkillCollisionProcess", kBattle, ProcessFamily::Skill},
    {"SkillPassiveProcess", kBattle, ProcessFamily::Skill},
    {"SkillPercentageDamageCollisionProcess", kBattle, ProcessFamily::Skill},
    {"SkillShootAirDrop", kBattle, ProcessFamily::Skill},
    {"SkillShootAround", kBattle, ProcessFamily::Skill},
    {"SkillShootAt2", kBattle, ProcessFamily::Skill},
    {"SkillShootAtProcess", kBattle, ProcessFamily::Skill},
    {"SkillShootAtWithLimitCount", kBattle, ProcessFamily::Skill},
    {"SkillShootBottomUp6008", kBattle, ProcessFamily::Skill},
    {"SkillShootBottomUpProcess", kBattle, ProcessFamily::Skill},
    {"SkillShootDirectionProcess", kBattle, ProcessFamily::Skill},
    {"SkillShootHorizontal", kBattle, ProcessFamily::Skill},
    {"SkillShootProcess", kBattle, ProcessFamily::Skill},
    {"SkillSummonNpcProcess", kBattle, ProcessFamily::Skill},
    {"SkillTopDownMeleeEnemyProcess", kBattle, ProcessFamily::Skill},
    {"SkillAddGoldProcess", kProcess, ProcessFamily::Skill},
    {"SkillAddHpPctProcess", kProcess, ProcessFamily::Skill},
    {"FSMNpc", kBattle, ProcessFamily::Npc},
    {"GuideHeroAppear", kProcess, ProcessFamily::Npc},
    {"GuideHeroTalk", kProcess, ProcessFamily::Npc},
    {"GuideOpenKunUI", kProcess, ProcessFamily::Npc},
    {"ItemChestProcess", kProcess, ProcessFamily::Npc},
    {"ItemCollect2Process", kProcess, ProcessFamily::Npc},
    {"ItemCollectProcess", kProcess, ProcessFamily::Npc},
    {"ItemExpProcess", kProcess, ProcessFamily::Npc},
    {"ItemGoldProcess", kProcess, ProcessFamily::Npc},
    {"ItemSkillCardProcess", kProcess, ProcessFamily::Npc},
    {"NpcSetupSkillProcess", kProcess, ProcessFamily::Npc},
    {"NpcSummonOneNpcProcess", kProcess, ProcessFamily::Npc},
    {"Global14013", kBattle, ProcessFamily::Global},
    {"Global14103", kBattle, ProcessFamily::Global},
    {"Global16013", kBattle, ProcessFamily::Global},
    {"Global22014", kBattle, ProcessFamily::Global},
    {"Global22103", kBattle, ProcessFamily::Global},
    {"Global22107", kBattle, ProcessFamily::Global},
    {"Global22125", kBattle, ProcessFamily::Global},
    {"Global3012", kBattle, ProcessFamily::Global},
    {"Global3013", kBattle, ProcessFamily::Global},
    {"Global3015", kBattle, ProcessFamily::Global},
    {"Global4107", kBattle, ProcessFamily::Global},
    {"Global4108", kBattle, ProcessFamily::Global},
};
}  // namespace detail_ProcessRegistry

// Returns a separate registry by value on each call, so attaching factories to one result leaves
// the others untouched.
ProcessRegistry ProcessRegistry::GameClasses() {
  ProcessRegistry registry;
  // No factory is passed, so make takes its empty default and the class is listed but cannot be
  // instantiated yet.
  for (const auto& c : detail_ProcessRegistry::kGameClasses) registry.Add(c.name, c.space, c.family);
  return registry;
}

// The function-local static runs its lambda once, on the first call, even if several threads
// arrive together. Callers share one mutable object through the reference, so a factory attached
// later is seen by everyone who reads the registry afterwards.
ProcessRegistry& ProcessRegistry::Installed() {
  static ProcessRegistry installed = [] {
    ProcessRegistry r = GameClasses();
    // The names have to be listed before this call, because SetFactory throws for a name it cannot
    // find. The installer must work on the registry it is given: calling Installed() from inside
    // it would re-enter the static's own initialization, which is undefined behaviour.
    InstallBuiltInProcesses(r);
    return r;
  }();
  return installed;
}

// The key is the pair of short name and namespace. Adding "Buff6005" under "Game.Battle" again
// updates the entry in place and keeps its position, while "Buff6005" under "Game.Battle.Process"
// would become a second entry.
void ProcessRegistry::Add(std::string name, std::string space, ProcessFamily family,
                          std::function<std::unique_ptr<ProcessBase>(BattleWorld&)> make) {
  for (ProcessClass& c : classes_) {
    if (c.name == name && c.space == space) {
      c.family = family;
      // The factory is overwritten even when make is empty, so re-adding a listed class without a
      // factory detaches the one it had.
      c.make = std::move(make);
      return;
    }
  }
  // Growing the vector can move its elements, so pointers from Find and references into Classes()
  // must not be kept across an Add that appends.
  classes_.push_back({std::move(name), std::move(space), family, std::move(make)});
}

// Namespace and family are not compared. If two entries share a short name, only the one listed
// first receives the factory; use Add with the namespace to reach the other.
void ProcessRegistry::SetFactory(std::string_view name, std::function<std::unique_ptr<ProcessBase>(BattleWorld&)> make) {
  for (ProcessClass& c : classes_) {
    if (c.name == name) {
      c.make = std::move(make);
      return;
    }
  }
  // Throwing makes a misspelled or unlisted name show up at the call that attaches it, rather than
  // later as a row that yields no process.
  throw std::logic_error("ProcessRegistry: no process class named " + std::string(name));
}

// Both "BuffBurning" and "Game.Battle.Process.BuffBurning" lead to the same entry. The full form
// is the one that tells apart equal short names in different namespaces. The result is null for an
// unknown name, and a found entry may still have an empty make, so callers have to test both.
const ProcessClass* ProcessRegistry::Find(std::string_view name) const {
  for (const ProcessClass& c : classes_) {
    // The short name is compared first because FullName builds a new string on each call.
    if (c.name == name || c.FullName() == name) return &c;
  }
  return nullptr;
}

}  // namespace battle
