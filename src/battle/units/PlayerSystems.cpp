/*
 * Runs the per-update rules of the wall, its heroes, its pets and the drops flying towards it. The
 * systems work on the shared BattleWorld and pass work on through fields of the wall: levelling
 * raises skillBuildCount, which the card system spends one at a time, and the skill system moves
 * wallSkillIdx, which decides the one wall skill that is enabled. Game-specific decisions come
 * from UnitServices, whose entries may be unset and are tested before use. Callbacks can change
 * the lists being walked, so records are often fetched again by index after one has run.
 */
#include "battle/units/PlayerSystems.h"

#include <cmath>

#include "battle/buff/BuffHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/StatsData.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/UnitRules.h"
#include "battle/units/UnitServices.h"
#include "config/BattleLevel.h"

namespace battle {

namespace detail_PlayerSystems {
// Calls f for the wall skills that have a process. Count is read again on each pass, so a callback
// that shortens the list does not lead to an index past its end.
template <class F>
void EachWallSkill(Actor& wall, F&& f) {
  if (!wall.skilList) return;
  for (int i = 0; i < wall.skilList->Count(); ++i) {
    SkillData& skill = wall.skilList->Ref(i);
    if (HasFlag(skill.tags, config::SkillTag::Wall) && skill.process) f(skill);
  }
}

// `owner()` gives the unit's current record: a skill that makes units (a pet summoning pets) may
// move the list the unit lies in, while its skill list stays where it is.
template <class Owner>
void TickSkillsBackwards(Owner&& owner, float dt) {
  if (!owner().skilList) return;
  auto& skills = *owner().skilList;
  // Going backwards means that when a skill is removed and the last one moves into its place, the
  // moved skill has already had its turn. Skills appended during the walk wait for the next
  // update.
  for (int k = skills.Count() - 1; k >= 0; --k) {
    // A process may remove several skills at once: if the skill at 4 cuts a list of 5 down to 3,
    // place 3 is skipped and the walk goes on at 2.
    if (k >= skills.Count()) continue;
    SkillData& skill = skills.Ref(k);
    if (skill.process) skill.process->OnUpdate(skill, owner(), dt);
  }
}
}  // namespace detail_PlayerSystems

// ---- HP, death and the revive offer -------------------------------------------

void PlayerHPChangeSystem::OnUpdate(float) {
  using detail_PlayerSystems::EachWallSkill;
  BattleWorld& world = *world_;
  PlayerEntity& wall = world.player();
  Actor& actor = wall.actor;
  const UnitServices& services = UnitServices::Installed();
  // Read from the pending change, so it has to come before ApplyChange. OnHurt therefore also runs
  // while hp.val still holds the old value.
  wall.hurt = actor.hp.change < 0;
  if (wall.hurt) {
    EachWallSkill(actor, [&](SkillData& s) { s.process->OnHurt(s, actor); });
    UnitRules::PlaySound(world, wall.hitSfx);
    ModelHelper::PlayHitVFX(world, actor, 0);
  }
  const float before = actor.hp.max > 0 ? static_cast<float>(actor.hp.val / actor.hp.max) : 0.0f;
  const double hpBefore = actor.hp.val;
  actor.hp.ApplyChange();
  // Counts the HP really lost, measured across ApplyChange, and not the size of the requested
  // change.
  if (world.stats && actor.hp.val < hpBefore) world.stats->damageTaken += hpBefore - actor.hp.val;
  ShieldHelper::ApplyShiledTags(actor, true);
  const float after = actor.hp.max > 0 ? static_cast<float>(actor.hp.val / actor.hp.max) : 0.0f;
  ModelHelper::SetWall(world, before, after, actor.model);

  const bool neadDead = services.NeadDead ? services.NeadDead(world) : false;
  // An HP lock can end the update here and so prevent death, but not when the NeadDead service
  // demands it.
  if (actor.hpLockList && actor.hpLockList->Count() > 0 && !neadDead && ActorHelper::SetHPLockPost(world, actor)) return;
  // A true neadDead carries on into death even with HP left.
  if (actor.hp.val > 0 && !neadDead) return;

  UnitRules::MarkDead(actor);
  EachWallSkill(actor, [&](SkillData& s) { s.process->OnDead(s, actor); });
  // Checked again because an OnDead hook may have taken the Dead tag away, in which case the wall
  // lives on and no revive is offered.
  if (actor.status.Get(config::StatusTag::Dead) <= 0) return;

  // Without the service, one remaining ad or item revive is enough.
  const bool canRevive = services.CanRevive ? services.CanRevive(world, wall.reviveAdNum, wall.reviveItemNum)
                                            : (wall.reviveAdNum > 0 || wall.reviveItemNum > 0);
  // The offer is made only while no answer is recorded. Returning from this block holds back the
  // death sound and the buff removal, and a battle that is already paused gets no second pause.
  if (!world.abandon && canRevive && !world.getReviveResult && !neadDead) {
    if (world.IsPause()) return;
    world.Pause();
    world.reviveUIShow = true;
    return;
  }
  UnitRules::PlayRandomSound(world, wall.deadSfx);
  if (services.RemoveBuffOnDead) services.RemoveBuffOnDead(world, actor);
}

// ---- levels -------------------------------------------------------------------------

void PlayerLevelUpSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  if (!TimeLordHelper::IsNull(world.timeLord)) return;
  PlayerEntity& wall = world.player();
  if (wall.level < 1) return;
  // A loop, since one large gain can cover several levels. With exp 250, a cost of 100 and then
  // 120, the wall rises two levels, keeps 30 exp and is owed two card offers. A missing row sets
  // -1, which ends the loop and leaves the remaining exp in place.
  while (wall.upgradeExp > 0 && wall.exp >= static_cast<float>(wall.upgradeExp)) {
    wall.exp -= static_cast<float>(wall.upgradeExp);
    wall.level += 1;
    wall.skillBuildCount += 1;
    const config::BattleLevel* row = world.Tables().GetBattleLevel(wall.level);
    wall.upgradeExp = row ? row->UpgradeExp : -1;
  }
}

// ---- card offers ----------------------------------------------------------------------

void PlayerSkillBuildSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  PlayerEntity& wall = world.player();
  // While any of these holds, the count stays as it is, so an owed offer is postponed and not
  // lost.
  if (world.IsPause() || world.time < world.Params().SkillBuildShowDelayTime || !TimeLordHelper::IsNull(world.timeLord) ||
      wall.skillBuildCount < 1) {
    return;
  }
  const UnitServices& services = UnitServices::Installed();
  if (!services.IsBattleDialogVisible || !services.IsBattleDialogVisible(world)) return;
  // Spent only after the dialog check above, and one per update, so several level-ups give
  // separate offers.
  wall.skillBuildCount -= 1;
  wall.skillBuildSum += 1;
  if (services.BuildSkillCards) services.BuildSkillCards(world, false);
}

// ---- drops ------------------------------------------------------------------------------

void PlayerCollectSystem::OnUpdate(float dt) {
  BattleWorld& world = *world_;
  PlayerEntity& wall = world.player();
  const BattleClientParameters& p = world.Params();
  const UnitServices& services = UnitServices::Installed();
  wall.collectTime += dt;
  bool tick = false;
  // One timer serves all drops: tick is true for a single update, and resting drops set off
  // together in it.
  if (wall.collectTime > world.cfgCollectDropInterval) {
    wall.collectTime = 0;
    tick = true;
  }
  const platform::Vector3 point(world.map.collectPos.x, world.map.collectPos.y, 0);
  const float range = p.DefaultPickupRange;
  auto& drops = world.collectionList;
  // No increment here, because RemoveAt puts another drop at place i, which must be looked at
  // before moving on.
  for (int i = 0; i < drops.Count();) {
    NpcEntity& drop = drops.Ref(i);
    Actor& actor = drop.actor;
    if (actor.status.Get(config::StatusTag::Dead) >= 1) {
      if (drop.process) drop.process->OnDestroy(drop);
      drops.RemoveAt(i);
      continue;
    }
    const bool skillCard = HasFlag(actor.tags, config::UnitTag::SkillCard);
    platform::Vector3 target = point;
    // A skill card flies to the hero whose id is in bbValue3. If no such hero is in the list, it
    // goes to the common collect point.
    if (skillCard) {
      for (int h = 0; h < world.heroList.Count(); ++h) {
        const HeroEntity& hero = world.heroList.Ref(h);
        if (hero.heroId > 0 && hero.heroId == drop.bbValue3) {
          target = hero.actor.body.pos;
          break;
        }
      }
    }
    // Compares squares to avoid a root: with range 2, an offset of (1, 1) gives 2 against 4 and is
    // picked up. This comes before any movement, so a drop in range is taken whatever its
    // dropStyle.
    if ((target - actor.body.pos).SqrMagnitude() <= range * range) {
      // Picked up.
      BuffHelper::ProcessBuffCollect(world, wall.actor, drops.Ref(i).uid);
      // Fetched anew by index, so this branch does not rely on a reference taken before the
      // collect buffs ran.
      NpcEntity& picked = drops.Ref(i);
      UnitRules::PlayRandomSound(world, picked.deadSfx);
      if (!skillCard) world.itemCollect += 1;
      if (picked.process) picked.process->OnDestroy(picked);
      drops.RemoveAt(i);
      continue;
    }
    Move& move = actor.move;
    // Style 0 together with a zero direction is what the default case below reads as resting.
    auto comeToRest = [&]() {
      drop.dropStyle = 0;
      move.acceleration = 0;
      move.dir = platform::Vector3::Zero();
      move.distLimit = 0;
      ModelHelper::SetActiveID(actor.model, 1);
    };
    bool synced = true;
    // The Move fields change meaning with the style. In 2, 3 and 4 speed is the time left and
    // acceleration is vertical. In 1 speed is the ground height and acceleration the rebound
    // speed. Otherwise speed is the flight speed towards the target.
    switch (drop.dropStyle) {
      case 2:
      case 3:
      case 4: {
        // Style 4 stays where it is and only lets its time run out.
        if (drop.dropStyle != 4) {
          move.dir.y += move.acceleration * dt;
          actor.body.pos.x += move.dir.x * dt;
          actor.body.pos.y += move.dir.y * dt;
        }
        move.speed -= dt;
        // Holds the shared timer at zero while a drop is still in these styles, so the next tick
        // is delayed for all drops.
        if (p.DropDelayOpen == 1) wall.collectTime = 0;
        if (move.speed > 0) break;
        // The first hop is followed by a second one towards dropFinPos, but only if the service is
        // there to set it up. Otherwise the drop comes to rest at once.
        if (drop.dropStyle == 2 && services.SetJumpStyle2Param) {
          drop.dropStyle = 3;
          services.SetJumpStyle2Param(world, drop, actor.body.pos, drop.dropFinPos, 3);
        } else {
          comeToRest();
          // Leaves about DropDelayWaitTime on the timer when both interval settings agree: 3 minus
          // 0.5 sets 2.5, so the tick comes roughly half a second later.
          if (p.DropDelayOpen == 1) wall.collectTime = p.CollectionInterval - p.DropDelayWaitTime;
        }
        break;
      }
      case 1: {
        const float vy = move.dir.y;
        const float nvy = vy - p.CollectionPopGravity * dt;
        actor.body.pos.x += move.dir.x * dt;
        // Moves by the mean of old and new speed, which is exact under constant gravity: from 4
        // with gravity 10 and dt 0.1, speed falls to 3 and the drop rises 0.35.
        actor.body.pos.y += (vy + nvy) / 2 * dt;
        move.dir.y = nvy;
        if (actor.body.pos.y <= move.speed) {
          actor.body.pos.y = move.speed;
          // Each landing shrinks the rebound: with damping 0.5, a rebound of 4 becomes 2, then 1,
          // until it is below the minimum and the drop rests.
          move.acceleration *= p.CollectionPopDamping;
          move.dir.y = move.acceleration;
          if (move.acceleration < p.CollectionPopVSpeedMin) comeToRest();
        }
        break;
      }
      default: {
        // Chests never fly to the wall: their own process drives them, and the Sync after the
        // switch is left out.
        if (HasFlag(actor.tags, config::UnitTag::Chest)) {
          if (services.SetChestOnGround) services.SetChestOnGround(world, drop);
          if (drop.process) drop.process->OnUpdate(drop, dt);
          synced = false;
          break;
        }
        const bool resting = move.dir == platform::Vector3::Zero();
        // Ordinary drops wait for the tick, while a skill card leaves on its first update at rest.
        if (resting && !tick && !skillCard) break;
        if (resting) {
          // With a positive offset speed the drop first backs away from its target, until
          // CollectionSpeedUp turns the speed positive.
          move.speed = -p.CollectionOffsetSpeed;
          ModelHelper::SetLayerID(actor.model, p.TopEffectLayer);
        }
        const platform::Vector3 d = target - actor.body.pos;
        const float dist = d.Magnitude();
        if (dist > 0) move.dir = d / dist;
        move.distLimit = dist;
        const float endSpeed = move.speed + p.CollectionSpeedUp * dt;
        const float stepSpeed = (move.speed + endSpeed) / 2;
        if (stepSpeed != 0 && (move.dir.x != 0 || move.dir.y != 0)) {
          // The cap at dist prevents overshooting, while negative steps pass through it. From
          // speed -2 with speed-up 10 and dt 0.1, the mean is -1.5 and the drop backs off by 0.15.
          actor.body.pos += move.dir * std::min(stepSpeed * dt, dist);
        }
        move.speed = endSpeed;
        break;
      }
    }
    if (i < drops.Count() && synced) ModelHelper::Sync(world, drops.Ref(i).actor, false);
    ++i;
  }
}

// ---- skills of the wall, heroes and pets --------------------------------------------

void RoleSkillSystem::UpdateWallSkillIndex(PlayerEntity& e) {
  if (!e.actor.skilList) return;
  auto& skills = *e.actor.skilList;
  const int count = skills.Count();
  // The turn is held as a place in the list, which a card that replaces a skill changes under it
  // (the last skill moves into the freed place, the new one comes last) and a card that adds the
  // first wall skill leaves at none: a place that holds no wall skill hands the turn to the first
  // wall skill from there on, or else every wall skill would wait for the rest of the battle.
  if (e.wallSkillIdx < 0 || e.wallSkillIdx >= count || !HasFlag(skills.Ref(e.wallSkillIdx).tags, config::SkillTag::Wall)) {
    const int from = e.wallSkillIdx < 0 || e.wallSkillIdx >= count ? 0 : e.wallSkillIdx;
    // Set first, so that a list without any wall skill ends with no turn at all.
    e.wallSkillIdx = -1;
    for (int step = 0; step < count; ++step) {
      const int k = (from + step) % count;
      if (HasFlag(skills.Ref(k).tags, config::SkillTag::Wall)) {
        e.wallSkillIdx = k;
        e.wallSkillCastCount = skills.Ref(k).castCount;
        break;
      }
    }
    // A turn given just now is not checked for passing on until the next update.
    return;
  }
  const SkillData& current = skills.Ref(e.wallSkillIdx);
  // The turn moves on only when the skill has cast since receiving it and is now on cooldown.
  if (current.id < 1 || current.cdRemain <= 0 || current.castCount <= e.wallSkillCastCount) return;
  // Starts at the next place and wraps round without reaching the current one: in a list of 3 with
  // wall skills at 0 and 2, the turn goes from 2 to 0. A single wall skill keeps its turn.
  for (int step = 1; step < count; ++step) {
    const int k = (e.wallSkillIdx + step) % count;
    if (HasFlag(skills.Ref(k).tags, config::SkillTag::Wall)) {
      e.wallSkillIdx = k;
      e.wallSkillCastCount = skills.Ref(k).castCount;
      return;
    }
  }
}

void RoleSkillSystem::UpdatePlayerSkill(PlayerEntity& e, float deltaTime) {
  EnergyHelper::Update(e.actor, deltaTime);
  UpdateWallSkillIndex(e);
  if (!e.actor.skilList) return;
  auto& skills = *e.actor.skilList;
  // All flags are set before any process runs, so no skill acts on last update's turn. Disabled
  // wall skills are still updated below.
  for (int k = 0; k < skills.Count(); ++k) {
    SkillData& skill = skills.Ref(k);
    if (HasFlag(skill.tags, config::SkillTag::Wall)) skill.disable = k != e.wallSkillIdx;
  }
  for (int k = 0; k < skills.Count(); ++k) {
    SkillData& skill = skills.Ref(k);
    if (HasFlag(skill.tags, config::SkillTag::Wall) && skill.process) skill.process->OnUpdate(skill, e.actor, deltaTime);
  }
}

void RoleSkillSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  UpdatePlayerSkill(world.player(), deltaTime);
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    EnergyHelper::Update(hero.actor, deltaTime);
    ModelHelper::SetModelHide(world, hero.actor, UnitRules::VfxLordHides(world, hero.uid));
    // A blocked hero has already had its energy and visibility updated, but gets no skill update,
    // Sync or movement.
    if (UnitRules::LordBlocks(world, hero.uid)) continue;
    detail_PlayerSystems::TickSkillsBackwards([&]() -> Actor& { return world.heroList.Ref(i).actor; }, deltaTime);
    // Fetched again, as the skills may have moved the hero list and left the earlier reference
    // stale.
    HeroEntity& h = world.heroList.Ref(i);
    ModelHelper::Sync(world, h.actor, false);
    MoveHelper::MoveToStep(world, h.actor, deltaTime);
  }
  for (int i = 0; i < world.petList.Count(); ++i) {
    NpcEntity& pet = world.petList.Ref(i);
    ModelHelper::SetModelHide(world, pet.actor, UnitRules::VfxLordHides(world, pet));
    if (UnitRules::LordBlocks(world, pet)) continue;
    detail_PlayerSystems::TickSkillsBackwards([&]() -> Actor& { return world.petList.Ref(i).actor; }, deltaTime);
    // The bound is tested again because a pet's own skills may have shortened the list. Pets get
    // no energy update or movement step here.
    if (i < world.petList.Count()) ModelHelper::Sync(world, world.petList.Ref(i).actor, false);
  }
}

}  // namespace battle
