/*
 * Supplies the steps that unit systems share, together with the table of services those steps
 * call. The table comes into being on the first call of Installed() and stays one object, so a
 * slot replaced later takes effect at the next call. TickBuffs works through that table, sounds go
 * to the world's audio, and StartBullet runs a bullet's processes while finding its record again
 * after each start hook. The lord checks just compare units and change nothing.
 */
#include "battle/units/UnitRules.h"
#include "battle/bullet/BulletHelper.h"

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/graph/BattleGraphEvents.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/loot/InstallLoot.h"
#include "battle/result/InstallResult.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {

namespace detail_UnitRules {

// The services the battle library itself provides: the buff rules and the
// graph starts of skills and buffs.
UnitServices WithBuffRules() {
  UnitServices services;
  services.StartSkillGraph = [](BattleWorld&, SkillData& skill, Actor&, GameSkillEvent event) {
    SkillHelper::PostEvent(skill, event);
  };
  services.StartBuffGraph = [](BattleWorld&, BuffData& buff, Actor&, GameBuffEvent event) {
    FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(event), buff);
  };
  services.UpdateBuffs = &BuffHelper::ProcessBuffUpdate;
  services.RemoveBuffOnDead = &BuffHelper::RemoveBuffOnDead;
  services.AddBuffs = [](BattleWorld& world, Actor& owner, const std::vector<std::int32_t>& ids, float duration) {
    BuffHelper::AddBuff(world, owner, &ids, 0, nullptr, duration);
  };
  // Both take the local table because Installed() is still initialising here; a call back into it
  // from these would re-enter that initialisation, which the language leaves undefined.
  InstallLootServices(services);
  InstallResultServices(services);
  return services;
}

}  // namespace detail_UnitRules

// Building the table on first use lets start-up code in other source files fill slots without
// depending on the order of static initialisation.
UnitServices& UnitServices::Installed() {
  static UnitServices installed = detail_UnitRules::WithBuffRules();
  return installed;
}

void UnitRules::TickBuffs(BattleWorld& world, Actor& owner, float deltaTime, bool runAll, bool showVfx) {
  // No buffs, nothing to step (for either way of stepping them below).
  if (!owner.buffList || owner.buffList->Count() == 0) return;
  const UnitServices& services = UnitServices::Installed();
  if (services.UpdateBuffs) {
    // The slot's flags say what is held back, so both are inverted: runAll = false becomes
    // timeLord = true, and showVfx = false becomes vfxLord = true.
    services.UpdateBuffs(world, owner, deltaTime, !runAll, !showVfx);
    return;
  }
  auto& buffs = *owner.buffList;
  // The count is read anew each turn because a step can shorten the list. With buffs A, B, C,
  // removing A at index 0 leaves C, B, and index 0 is visited again for C.
  for (int i = 0; i < buffs.Count();) {
    BuffData& buff = buffs.Ref(i);
    // Visibility is set before the RealTime test, so a buff that is held back this frame is still
    // shown or hidden.
    if (services.SetBuffVfxVisible) services.SetBuffVfxVisible(buff, showVfx);
    if (!runAll && !HasFlag(buff.tags, config::BuffTag::RealTime)) {
      ++i;
      continue;
    }
    // A removed buff's place is taken by the list's last one, which is stepped next.
    if (services.StepBuff && services.StepBuff(world, owner, i, deltaTime)) continue;
    ++i;
  }
}

void UnitRules::PlaySound(BattleWorld& world, const std::string& sound) {
  if (sound.empty()) return;
  if (IBattleAudio* audio = world.Audio()) audio->PlaySound(sound, AudioType::Sound, 0);
}

void UnitRules::PlayRandomSound(BattleWorld& world, const std::vector<std::string>& sounds) {
  if (sounds.empty()) return;
  // The draw happens before the audio is looked up, so a battle without audio advances the
  // generator as one with audio does. An empty list draws nothing.
  const std::int32_t k = world.EngineRandom().Next(0, static_cast<std::int32_t>(sounds.size()));
  if (k >= 0 && k < static_cast<std::int32_t>(sounds.size())) PlaySound(world, sounds[static_cast<std::size_t>(k)]);
}

// The world's own copy of the row (the bullet helper's cache), so that changes made during the battle
// never reach the table.
const config::Bullet* UnitRules::BulletConfig(BattleWorld& world, int id) { return BulletHelper::GetCachedConfig(world, id); }

BulletEntity& UnitRules::StartBullet(BattleWorld& world, BulletEntity& held, bool dryRunModels) {
  return StartBullet(world, held, dryRunModels, BulletConfig(world, held.id));
}

BulletEntity& UnitRules::StartBullet(BattleWorld& world, BulletEntity& held, bool dryRunModels, const config::Bullet* row) {
  // Copied before a hook runs: OnStart may move the bullet list, and the held record can't be read
  // for its uid after that.
  const UID uid = held.uid;
  BulletEntity* bullet = &held;
  for (std::size_t k = 0; k < bullet->processList.size(); ++k) {
    BulletProcess* p = bullet->processList[k];
    if (!p) continue;
    // The row's values are written ahead of OnStart so that the hook finds them in place; without
    // a row the process starts with what it has.
    if (row) p->GenConfigBlackboard(*bullet, *row);
    p->OnStart(*bullet);
    bullet = &BulletAgain(world, held, uid);
  }
  if (dryRunModels) {
    // The mask drops every world flag but DryRun, so a world without that flag gives the bullet 0.
    bullet->actor.model.InitFlag =
        static_cast<ModelInitFlag>(static_cast<std::int32_t>(world.ModelInitFlag) & FlagValue(ModelInitFlag::DryRun));
  }
  BulletHelper::CreateModel(world, *bullet, row);
  return *bullet;
}

// Uids of other kinds are not looked up. A found record whose uid is 0 counts as no match, and
// held answers instead.
BulletEntity& UnitRules::BulletAgain(BattleWorld& world, BulletEntity& held, UID uid) {
  const IDType kind = uid.GetIDType();
  if (kind != IDType::HeroBullet && kind != IDType::EnemyBullet) return held;
  BulletEntity& found = world.GetBullet(uid);
  return found.uid.value != 0 ? found : held;
}

void UnitRules::MarkDead(Actor& actor) { actor.status.Add(config::StatusTag::Dead, 1); }

bool UnitRules::LordBlocks(const BattleWorld& world, UID uid) {
  return !TimeLordHelper::IsNull(world.timeLord) && !ActorHelper::IsActorEqual(world.timeLord.uid, uid);
}

bool UnitRules::VfxLordHides(const BattleWorld& world, UID uid) {
  return !VfxLordHelper::IsNull(world.vfxLord) && !ActorHelper::IsActorEqual(world.vfxLord.uid, uid);
}

// A pet is blocked when neither it nor its caster is the lord's unit. With hero H as time lord, a
// pet cast by H fails the second test and goes on; caster 0 leaves the pet's own uid to decide.
bool UnitRules::LordBlocks(const BattleWorld& world, const NpcEntity& pet) {
  return LordBlocks(world, pet.uid) && (pet.caster == 0 || LordBlocks(world, pet.caster));
}

bool UnitRules::VfxLordHides(const BattleWorld& world, const NpcEntity& pet) {
  return VfxLordHides(world, pet.uid) && (pet.caster == 0 || VfxLordHides(world, pet.caster));
}

}  // namespace battle
