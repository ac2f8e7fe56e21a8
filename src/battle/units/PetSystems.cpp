/*
 * Steps the pets in world.petList each frame. One pass runs each pet's process, counts down its
 * duration and moves it; another applies pending HP changes and handles death; the last hands the
 * list to NpcHelper::ProcessNpcDeath. The first two only mark a pet dead, then tell its process
 * and the optional RemoveBuffOnDead service. Those calls may change the list, so pets are looked
 * up again afterwards.
 */
#include "battle/units/PetSystems.h"

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/core/ShieldHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/UnitRules.h"
#include "battle/units/UnitServices.h"

namespace battle {

void PetProcessSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  const UnitServices& services = UnitServices::Installed();
  for (int i = 0; i < world.petList.Count(); ++i) {
    NpcEntity& pet = world.petList.Ref(i);
    ModelHelper::SetModelHide(world, pet.actor, UnitRules::VfxLordHides(world, pet));
    // A blocked pet is frozen for the frame: run time, process, duration and movement all wait,
    // while its hidden state above still updates.
    if (UnitRules::LordBlocks(world, pet)) continue;
    pet.runTime += deltaTime;
    if (pet.process) pet.process->OnUpdate(pet, deltaTime);
    if (i >= world.petList.Count()) break;
    NpcEntity& p = world.petList.Ref(i);
    // Zero or less means no countdown, so expiry fires only on the crossing: 0.01 left minus a
    // 0.016 step gives -0.006, and the next frame stops here.
    if (p.duration <= 0) continue;
    p.duration -= deltaTime;
    if (p.duration <= 0) {
      // Also for a pet already dead of its HP and waiting for its removal: it
      // dies again and its process hears OnDead a second time.
      UnitRules::MarkDead(p.actor);
      if (p.process) p.process->OnDead(p);
      if (i >= world.petList.Count()) break;
      if (services.RemoveBuffOnDead) services.RemoveBuffOnDead(world, world.petList.Ref(i).actor);
    }
    Actor& actor = world.petList.Ref(i).actor;
    if (actor.moveTo.method == MoveToMethod::None || actor.moveTo.arrive) continue;
    if (!MoveHelper::MoveToStep(world, actor, deltaTime)) continue;
    ModelHelper::Sync(world, actor, true);
  }
}

void PetHPChangeSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  const UnitServices& services = UnitServices::Installed();
  for (int i = 0; i < world.petList.Count(); ++i) {
    NpcEntity& pet = world.petList.Ref(i);
    Actor& actor = pet.actor;
    if (actor.status.IsDead()) continue;
    // Read before ApplyChange, while the change is still pending; only a loss gives hit feedback.
    if (actor.hp.change < 0) {
      UnitRules::PlaySound(world, pet.hitSFX);
      ModelHelper::PlayHitVFX(world, actor, 1);
    }
    actor.hp.ApplyChange();
    ShieldHelper::ApplyShiledTags(actor, false);
    // A lock that takes hold ends the pass: later pets apply their change next frame.
    if (actor.hpLockList && actor.hpLockList->Count() > 0 && ActorHelper::SetHPLockPost(world, actor)) return;
    if (actor.hp.val > 0) continue;
    UnitRules::MarkDead(actor);
    // Copied because the pet reference may not survive ProcessOnDead; the lookups below go by uid,
    // and a zero uid there means the pet is gone.
    const UID uid = pet.uid;
    // Held: a process may replace the unit's skill list while the walk runs.
    const std::shared_ptr<SkillHelper::SkillList> skills = actor.skilList;
    SkillHelper::ProcessOnDead(skills.get(), actor);
    NpcEntity& dead = world.GetEntity<NpcEntity>(uid);
    if (dead.uid.value == 0) continue;
    UnitRules::PlayRandomSound(world, dead.deadSfx);
    if (dead.process) dead.process->OnDead(dead);
    if (services.RemoveBuffOnDead) services.RemoveBuffOnDead(world, world.GetActor(uid));
  }
}

void PetDeathSystem::OnUpdate(float deltaTime) { NpcHelper::ProcessNpcDeath(world_->petList, deltaTime, *world_); }

}  // namespace battle
