/*
 * Turns what happens in a replayed fight into what is seen and heard: buffs get effects, bullets
 * move and strike, roles play actions and die, skill casts show effects and sound. The factory at
 * the end builds one object for each class, shared by all entities, so whatever must last between
 * calls is written to the entity's Params, Transform, Model or SkillData. Link effects come in two
 * steps: the view is created first, then a load callback lists it in LineVfxList and draws its
 * ends. Init must run before a process uses World(), which dereferences the stored pointer.
 */
#include "replay/CombatProcesses.h"

#include <cmath>
#include <memory>

#include "config/CombatBullet.h"
#include "config/CombatNpc.h"
#include "config/CombatSkill.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "replay/BuffHelper.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/CombatWorld.h"
#include "replay/HUDHelper.h"
#include "replay/MoveHelper.h"
#include "replay/ProcessFactory.h"
#include "replay/RoleHelper.h"
#include "replay/SkillHelper.h"
#include "replay/UnitHelpers.h"
#include "replay/core/EntityCast.h"

namespace replay {

namespace detail_CombatProcesses {

// A link's effect stands at the world centre's x, midway between its ends less 1.
platform::Vector3 LinkEffectPosition(platform::Vector2 start, platform::Vector2 end) {
  // Ends at y 2 and y 6 give (2 + 6) / 2 - 1 = 3. The x of the ends plays no part in it.
  return platform::Vector3(ModelHelper::WorldCenter().x, (start.y + end.y) / 2 - 1, 0);
}

// Falls back to a default Vector2 when the uid gives no model, so callers cannot tell a missing
// role from one standing at that point.
platform::Vector2 PositionOf(ICombatWorld& world, std::int32_t uid) {
  auto* model = EntityCast<IModel>(world.UidEntityIndex().GetEntity(uid));
  return model ? model->Transform().Position : platform::Vector2{};
}

// Draws the link on every line of the loaded effect's views that still exist.
void DrawLines(const std::vector<std::weak_ptr<battle::IModelObject>>& lines, platform::Vector2 start, platform::Vector2 end) {
  battle::LinkEnds ends;
  ends.startPosition = platform::Vector3(start.x, start.y, 0);
  ends.endPosition = platform::Vector3(end.x, end.y, 0);
  for (const std::weak_ptr<battle::IModelObject>& weak : lines) {
    // lock() holds the object for the length of the call and gives null once the view is gone; the
    // cast of null is null too, so a dead entry is skipped.
    const std::shared_ptr<battle::IModelObject> object = weak.lock();
    if (auto* line = dynamic_cast<battle::IUnitModelView*>(object.get())) line->SetLinkEnds(ends);
  }
}

// The entity object is the one the request was made for and is not dying.
bool StillTheSame(IEntity& entity, std::uint32_t creationIndex, const Identity& identity) {
  // Load callbacks hold the entity as a raw pointer taken before the wait. Being alive is not
  // enough, since a different creation index means the object now serves something else. The check
  // reads the entity itself, so its storage must still exist when the callback runs.
  return entity.Alive() && entity.CreationIndex() == creationIndex && identity.Death == DeathStatus::None;
}

// The data is marked dirty after the clearing, so whoever acts on the mark finds the effects
// already cleared.
void ClearSkillEffects(SkillData& skill) {
  skill.ClearEffect();
  skill.SetDirty();
}

}  // namespace detail_CombatProcesses

using namespace detail_CombatProcesses;

// ---- buffs ----

void BuffProcess::AddVfx(BuffEntity& entity) { BuffHelper::AddVfx(World(), entity, true); }

// A hit whose target is gone or is no role is dropped whole: neither the reaction nor the number
// is shown.
void BuffProcess::OnHit(BuffEntity& entity, const pbproto::CombatEventBuffHitData& hit) {
  auto* role = EntityCast<IRole>(World().UidEntityIndex().GetEntity(hit.TargetUid));
  if (!role) return;
  RoleHelper::OnHit(*role, hit.hitType, hit.Value);
  HUDHelper::ShowHitNumber(World(), *role, entity, hit.hitType, hit.Value);
}

void BuffProcess::OnWork(BuffEntity& entity) { BuffHelper::PlayWorkVfx(World(), entity); }

// Not virtual, so this order holds for all buff classes; a subclass changes the look by overriding
// AddVfx, which is reached by virtual call.
void BuffProcess::OnCreate(BuffEntity& entity) {
  BuffHelper::ApplyBuffEffect(World(), entity);
  AddVfx(entity);
}

// A buff has no dying phase: the flag is ignored and the entity is destroyed in the same call.
// Destroy comes last because both helpers still take the entity.
void BuffProcess::Death(BuffEntity& entity, bool /*beginning*/) {
  BuffHelper::RemoveBuffEffect(World(), entity);
  BuffHelper::PlayEndVfx(World(), entity);
  entity.Destroy();
}

// Creates and places the effect at once, but leaves drawing the line to the load callback, which
// calls Link. If the created object is no unit view, nothing further is set up.
void LinkBuffProcess::AddVfx(BuffEntity& entity) {
  std::shared_ptr<battle::IModelObject> vfx = BuffHelper::AddVfx(World(), entity, false);
  auto* view = dynamic_cast<battle::IUnitModelView*>(vfx.get());
  if (!view) return;
  // Placed where its line is drawn from the start, not only once loaded: the scene camera's
  // culling loads only what stands in its view, and judges the effect where it stands.
  view->SetPosition(LinkEffectPosition(GetStart(entity), GetEnd(entity)));
  if (auto* params = dynamic_cast<LinkBuffParams*>(entity.Buff().Params.get())) params->Vfx = vfx;
  // The waiting callback keeps neither side alive: the entity is held as a pointer with its
  // creation index, the effect as a weak pointer. The captured process must still exist when the
  // load ends.
  const std::uint32_t index = entity.CreationIndex();
  BuffEntity* target = &entity;
  std::weak_ptr<battle::IModelObject> weak = vfx;
  view->WhenLoaded([this, target, index, weak](battle::IUnitModelView& loaded) {
    std::shared_ptr<battle::IModelObject> object = weak.lock();
    // The effect is tested first, so when it is gone the entity pointer is not touched at all.
    if (!object || !StillTheSame(*target, index, target->Identity())) return;
    auto* params = dynamic_cast<LinkBuffParams*>(target->Buff().Params.get());
    if (!params) return;
    (void)loaded;  // the loaded view is the effect object itself
    // assign leaves exactly one entry, so a repeated load cannot list the view twice. It has to
    // come before Link, which returns early on an empty list.
    params->LineVfxList.assign(1, weak);
    Link(*target, *object, true);
  });
}

// The line runs from the role in FromUid to the buff's owner. Placing and drawing both ask these
// two virtual getters, so overriding them is enough to turn the line round.
platform::Vector2 LinkBuffProcess::GetStart(BuffEntity& entity) {
  auto* params = dynamic_cast<LinkBuffParams*>(entity.Buff().Params.get());
  return params ? PositionOf(World(), params->FromUid) : platform::Vector2{};
}

platform::Vector2 LinkBuffProcess::GetEnd(BuffEntity& entity) { return PositionOf(World(), entity.Buff().OwnerUid); }

// Both ends are read anew on each call, so the line joins the places where the roles stand now,
// even if they moved while the effect was loading.
void LinkBuffProcess::Link(BuffEntity& entity, battle::IModelObject& vfx, bool /*update*/) {
  auto* params = dynamic_cast<LinkBuffParams*>(entity.Buff().Params.get());
  if (!params || params->LineVfxList.empty()) return;
  const platform::Vector2 start = GetStart(entity);
  const platform::Vector2 end = GetEnd(entity);
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(&vfx)) view->SetPosition(LinkEffectPosition(start, end));
  // The views redraw their lines at once when given new ends.
  DrawLines(params->LineVfxList, start, end);
}

// The qualified names switch off virtual dispatch. Plain calls to GetEnd and GetStart in these two
// overrides would call each other without end.
platform::Vector2 ReverseLinkBuffProcess::GetStart(BuffEntity& entity) { return LinkBuffProcess::GetEnd(entity); }
platform::Vector2 ReverseLinkBuffProcess::GetEnd(BuffEntity& entity) { return LinkBuffProcess::GetStart(entity); }

// Needs no load callback: position, rotation and scale are set on the view right after it is
// created. The ends are read once, so the sprite does not follow roles that move later.
void StretchLinkBuffProcess::AddVfx(BuffEntity& entity) {
  auto* params = dynamic_cast<LinkBuffParams*>(entity.Buff().Params.get());
  if (!params) return;
  auto* owner = EntityCast<IModel>(World().UidEntityIndex().GetEntity(entity.Buff().OwnerUid));
  auto* far = EntityCast<IModel>(World().UidEntityIndex().GetEntity(params->FromUid));
  if (!owner || !far) return;
  const platform::Vector2 from = owner->Transform().Position;
  const platform::Vector2 d(far->Transform().Position.x - from.x, far->Transform().Position.y - from.y);
  const float length = d.Magnitude();
  // Two roles on one spot give no direction, and the division by length below would be by zero.
  // Testing before AddVfx means no effect is created in that case.
  if (length == 0) return;
  std::shared_ptr<battle::IModelObject> vfx = BuffHelper::AddVfx(World(), entity, false);
  auto* view = dynamic_cast<battle::IUnitModelView*>(vfx.get());
  if (!view) return;
  // With the owner at (1, 1) and the other role at (4, 5), d is (3, 4) and length 5. The sprite
  // starts at (1, 1), points along (0.6, 0.8) and is scaled by 5 along its own x.
  view->SetPosition(platform::Vector3(from.x, from.y, 0));
  view->SetRotationZ(MoveHelper::GetRotationFromRight(platform::Vector3(d.x / length, d.y / length, 0)));
  view->SetScale(platform::Vector3(length, 1, 1));
}

// ---- bullets ----

void BulletProcess::Moving(BulletEntity& entity, float deltaTime) {
  // The step comes first because Rotate needs the vector it returns. A bullet without a config row
  // still moves, but is not passed to Rotate.
  const platform::Vector2 v = MoveHelper::Moving(entity, deltaTime);
  const config::CombatBullet* row = entity.Bullet().Config.get();
  if (row) MoveHelper::Rotate(entity, deltaTime, v, row->GetRotationSetting());
}

void BulletProcess::OnHit(BulletEntity& entity, const pbproto::CombatEventBulletHitData& hit) {
  auto* role = EntityCast<IRole>(World().UidEntityIndex().GetEntity(hit.TargetUid));
  if (!role) return;
  RoleHelper::OnHit(*role, hit.hitType, hit.Value);
  BulletHelper::ShowHitVFX(*role, entity);
  // The sound is the one part that this method skips without a config row; the reaction, hit
  // effect and number are still asked for.
  if (const config::CombatBullet* row = entity.Bullet().Config.get()) CombatAudio::PlaySound(row->HitSFX, 0);
  HUDHelper::ShowHitNumber(World(), *role, entity, hit.hitType, hit.Value);
}

// Takes away the model only; the entity is not destroyed here, unlike a buff in its Death.
void BulletProcess::OnFinish(BulletEntity& entity) { entity.Model().Destroy(); }

// Waits for the load as the link buff does, but captures no process: both ends lie in the bullet's
// parameters, so the static Link needs no world.
void LinkBulletProcess::OnCreate(BulletEntity& entity) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(entity.Model().Object.get());
  if (!view) return;
  const std::uint32_t index = entity.CreationIndex();
  BulletEntity* target = &entity;
  std::weak_ptr<battle::IModelObject> weak = entity.Model().Object;
  view->WhenLoaded([target, index, weak](battle::IUnitModelView& loaded) {
    (void)loaded;  // the loaded view is the model object itself
    // expired() is enough here, since the object is not used directly; DrawLines locks the weak
    // pointer again when it draws.
    if (weak.expired() || !StillTheSame(*target, index, target->Identity())) return;
    auto* params = dynamic_cast<LinkBulletParams*>(target->Bullet().Params.get());
    if (!params) return;
    params->LineVfxList.assign(1, weak);
    Link(*target, true);
  });
}

void LinkBulletProcess::Link(BulletEntity& entity, bool /*update*/) {
  auto* params = dynamic_cast<LinkBulletParams*>(entity.Bullet().Params.get());
  if (!params) return;
  // FromPos.y 0 and ToPos.y 10 put the entity at y 4. The transform is written even when no view
  // is listed yet; drawing alone needs the list.
  entity.Transform().Position = {ModelHelper::WorldCenter().x, (params->FromPos.y + params->ToPos.y) / 2 - 1};
  if (params->LineVfxList.empty()) return;
  DrawLines(params->LineVfxList, params->FromPos, params->ToPos);
}

void DirectionalLinkBulletProcess::Moving(BulletEntity& entity, float /*deltaTime*/) {
  auto* params = dynamic_cast<LinkBulletParams*>(entity.Bullet().Params.get());
  if (!params) return;
  // Position and rotation are rebuilt from the two points on each call instead of being advanced,
  // so the time step does not matter and no rounding error adds up.
  entity.Transform().Position = params->FromPos;
  entity.Transform().Rotation = MoveHelper::GetRotationFromUp(
      platform::Vector3(params->ToPos.x - params->FromPos.x, params->ToPos.y - params->FromPos.y, 0));
  // Has to follow the writes to the transform, or the model would be synced with the old values.
  ModelHelper::Sync(entity);
}

void StretchLinkBulletProcess::OnCreate(BulletEntity& entity) {
  auto* params = dynamic_cast<LinkBulletParams*>(entity.Bullet().Params.get());
  if (!params) return;
  const platform::Vector2 d(params->ToPos.x - params->FromPos.x, params->ToPos.y - params->FromPos.y);
  const float length = d.Magnitude();
  // With both points equal there is no direction to divide out, so the transform stays as it was.
  if (length == 0) return;
  entity.Transform().Position = params->FromPos;
  // The angle is measured from the right, not from up, because the stretch below runs along x.
  // From (0, 2) to (6, 10), d is (6, 8), the length 10, the direction (0.6, 0.8) and the stretch
  // {10, 1}.
  entity.Transform().Rotation = MoveHelper::GetRotationFromRight(platform::Vector3(d.x / length, d.y / length, 0));
  entity.Transform().Stretch = {length, 1};
  ModelHelper::Sync(entity);
}

void SwingBulletProcess::Moving(BulletEntity& entity, float /*deltaTime*/) {
  auto* params = dynamic_cast<SwingBulletParams*>(entity.Bullet().Params.get());
  if (!params) return;
  const float now = World().Time().Time();
  // A call exactly at EndTime still turns the blade; later ones leave the angle alone.
  if (now > params->EndTime) return;
  // The angle comes from the elapsed time, not from the last angle, so uneven frames do not change
  // the sweep. With StartAngle 30, AngleSpeed 90 and 0.5 elapsed it is 30 + 0.5 * 90 = 75.
  entity.Transform().Rotation = params->StartAngle + (now - params->StartTime) * params->AngleSpeed;
  ModelHelper::Sync(entity);
}

// ---- heroes and NPCs ----

void HeroProcess::Death(HeroEntity& entity, bool beginning) {
  // The effect is created on the beginning call alone, so later calls do not repeat it. It is
  // placed at the hero's position rather than attached to the model, which may be destroyed below.
  if (beginning) {
    std::shared_ptr<battle::IModelObject> vfx = ModelHelper::Create(config::ClientParameterTable::CombatHeroDieVFX, 0);
    if (auto* view = dynamic_cast<battle::IUnitModelView*>(vfx.get())) {
      const platform::Vector2 p = entity.Transform().Position;
      view->SetPosition(platform::Vector3(p.x, p.y, 0));
    }
  }
  // Also checked on the beginning call. The hero loses the model but the entity is kept, whereas
  // an NPC's entity is destroyed.
  if (entity.Model().Object && RoleHelper::CheckDeath(World(), entity)) entity.Model().Destroy();
}

void NpcProcess::OnCreate(NpcEntity& entity) { RoleHelper::PlayIdle(World(), entity); }

void NpcProcess::Moving(NpcEntity& entity, float deltaTime) {
  // A unit standing still neither moves nor turns (its facing follows its steps): most units in
  // most frames.
  if (entity.Move().Speed <= 0) return;
  const platform::Vector2 v = MoveHelper::Moving(entity, deltaTime);
  // NPCs are turned in Facing mode whatever their config row says, while a bullet takes its
  // rotation setting from its row.
  MoveHelper::Rotate(entity, deltaTime, v, config::MoveRotationSetting{config::MoveDirectionMode::Facing, 0});
}

void NpcProcess::Death(NpcEntity& entity, bool beginning) {
  if (beginning) {
    // The death action must replace the old ones before PlayNextAction, or a leftover action could
    // play first. Without a row the existing actions stay.
    if (const config::CombatNpc* row = entity.Npc().Config.get()) RoleHelper::ReplaceAction(entity, row->DeathAction);
    RoleHelper::PlayNextAction(World(), entity);
    return;
  }
  // Reached on later calls only, so the death action has been started before the entity can go.
  if (RoleHelper::CheckDeath(World(), entity)) entity.Destroy();
}

// ---- skills ----

void SkillProcess::Cast(ICaster& caster, SkillData& skill, int facing) {
  const config::CombatSkill* row = skill.Config.get();
  // A caster that is no role skips facing and actions, but its effects and sound still follow.
  if (auto* role = EntityCast<IRole>(&caster)) {
    ModelHelper::SetFacing(role->Model(), facing);
    // Old actions are cleared first so that the skill's own action is the next to play instead of
    // waiting behind them.
    role->Action().Clear();
    if (row) RoleHelper::AddAction(*role, row->Action);
    RoleHelper::PlayNextAction(World(), *role);
  }
  // Comes before the row check, so an earlier cast's effects are cleared even without a config
  // row, and before the new ids are stored, which it would otherwise clear.
  skill.ClearEffect();
  if (!row) return;
  if (!row->VFX.empty()) {
    std::shared_ptr<battle::IModelObject> vfx = ModelHelper::SetAttachModel(caster.Model(), std::string(row->VFX));
    if (vfx) {
      if (auto* view = dynamic_cast<battle::IUnitModelView*>(vfx.get())) {
        const float s = caster.Transform().Scale;
        view->SetScale(platform::Vector3(s, s, s));
      }
      // Only the id is kept, so the skill data does not hold the effect object alive.
      skill.VFX = vfx->ID();
    }
  }
  if (!row->FullscreenVFX.empty()) {
    std::shared_ptr<battle::IModelObject> full =
        ModelHelper::CreateFullscreenVfx(World(), std::string(row->FullscreenVFX), caster.Camp().CampId);
    if (full) skill.FullscreenVFX = full->ID();
  }
  // A Precast of 250 is passed as 0.25; dividing as float keeps the fraction.
  CombatAudio::PlaySound(row->ShootSFX, static_cast<float>(row->Precast) / 1000.0f);
}

// After the clearing a role goes on to its next action; the longer skill's OnFinish leaves the
// actions alone.
void ContinuousSkillProcess::OnFinish(ICaster& caster, SkillData& skillData) {
  ClearSkillEffects(skillData);
  if (auto* role = EntityCast<IRole>(&caster)) RoleHelper::PlayNextAction(World(), *role);
}

void LongerSkillProcess::Update(ICaster& caster, SkillData& skillData, float /*deltaTime*/) {
  // A skill without a positive duration is not ended by time here.
  if (skillData.Duration <= 0) return;
  // StartTime 12 and Duration 3 finish on the first update at time 15 or later.
  if (World().Time().Time() >= skillData.StartTime + skillData.Duration) SkillHelper::CastFinish(World(), &caster, &skillData);
}

void LongerSkillProcess::OnFinish(ICaster& /*caster*/, SkillData& skillData) { ClearSkillEffects(skillData); }

// ---- the factory ----

namespace detail_CombatProcesses {

// Init runs before the process enters the lookup, so one found by name already has its world. The
// key is the simple class name, which must be unique: emplace on a standard map keeps the first
// entry.
template <class T, class Lookup>
void AddProcess(Lookup& lookup, ICombatWorld& world) {
  auto process = std::make_unique<T>();
  process->Init(world);
  lookup.emplace(std::string(ProcessFactory::SimpleName<T>()), std::move(process));
}

}  // namespace detail_CombatProcesses

// A class is found by name only if it has a line here, so a new process needs one too. Each
// process keeps a pointer to the world, which must outlive their use.
ProcessFactory::ProcessFactory(ICombatWorld& world) {
  _lookup.reserve(128);
  AddProcess<BuffProcess>(_lookup, world);
  AddProcess<LinkBuffProcess>(_lookup, world);
  AddProcess<ReverseLinkBuffProcess>(_lookup, world);
  AddProcess<StretchLinkBuffProcess>(_lookup, world);
  AddProcess<BulletProcess>(_lookup, world);
  AddProcess<LinkBulletProcess>(_lookup, world);
  AddProcess<DirectionalLinkBulletProcess>(_lookup, world);
  AddProcess<StretchLinkBulletProcess>(_lookup, world);
  AddProcess<SwingBulletProcess>(_lookup, world);
  AddProcess<HeroProcess>(_lookup, world);
  AddProcess<NpcProcess>(_lookup, world);
  AddProcess<SkillProcess>(_lookup, world);
  AddProcess<ContinuousSkillProcess>(_lookup, world);
  AddProcess<LongerSkillProcess>(_lookup, world);
}

ProcessFactory::~ProcessFactory() = default;

}  // namespace replay
