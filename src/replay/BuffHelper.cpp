/*
 * Applies buffs to the units that carry them and takes them off again. The functions keep no state
 * of their own: a buff entity names its owner by uid, the owner is looked up at each call, and a
 * missing owner means the owner's part is skipped. ApplyBuffEffect and RemoveBuffEffect are a
 * pair, and shield changes pass through ApplyBuffValue. An effect shared by a group is counted in
 * the owner's VfxContainer, while other tracked effects are kept by id in the buff itself.
 */
#include "replay/BuffHelper.h"

#include "config/CombatBuff.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/CombatWorld.h"
#include "replay/HUDHelper.h"
#include "replay/ProcessFactory.h"
#include "replay/core/EntityCast.h"

namespace replay {

namespace detail_BuffHelper {

// Asks only for an IModel, so the end and work effects do not need the owner to be a role.
IModel* ModelOf(ICombatWorld& world, std::int32_t uid) { return EntityCast<IModel>(world.UidEntityIndex().GetEntity(uid)); }

// A one-shot effect at the unit's position and scale; not tracked.
std::shared_ptr<battle::IModelObject> PlaceAt(const std::string& res, std::int32_t camp, IModel& at) {
  std::shared_ptr<battle::IModelObject> object = ModelHelper::Create(res, ModelHelper::CampToSkinChannel(camp));
  // Position and scale are copied once, so the effect does not follow a unit that moves on. An
  // object without this view interface is still returned, unplaced.
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(object.get())) {
    const platform::Vector2 p = at.Transform().Position;
    const float s = at.Transform().Scale;
    view->SetPosition(platform::Vector3(p.x, p.y, 0));
    view->SetScale(platform::Vector3(s, s, s));
  }
  return object;
}

}  // namespace detail_BuffHelper

IRole* BuffHelper::Owner(ICombatWorld& world, const BuffEntity& entity) {
  // The cast is needed to call Buff() on a const entity; only OwnerUid is read from it.
  return EntityCast<IRole>(world.UidEntityIndex().GetEntity(const_cast<BuffEntity&>(entity).Buff().OwnerUid));
}

BuffEntity* BuffHelper::CreateBuff(ICombatWorld& world, std::int32_t uid, const config::CombatBuff* config, std::int32_t targetId,
                                   std::int32_t camp, BuffProcess* process, std::unique_ptr<IBuffParams> params) {
  if (!process && config) process = world.ProcessFactory().Get<BuffProcess>(config->Canvas);
  auto* entity = world.Context().CreateEntity<BuffEntity>();
  entity->Identity().SetUid(uid);
  entity->Camp().CampId = camp;
  entity->Buff().Init(targetId, world.Records().Of(config), process, std::move(params));
  // The process is told after uid, camp and buff data are set, so its OnCreate sees a filled
  // entity. This function does not itself enter the buff in the owner's list; ApplyBuffEffect
  // does.
  if (process) process->OnCreate(*entity);
  entity->SetDirty();
  return entity;
}

// Call it once for each buff: a second call would add a second row to the list and count the
// control status twice, while one RemoveBuffEffect takes back only one of each.
void BuffHelper::ApplyBuffEffect(ICombatWorld& world, BuffEntity& entity) {
  IRole* owner = Owner(world, entity);
  if (!owner) return;
  owner->BuffContainer().AddBuff(entity.Identity().Uid, entity.Buff());
  owner->BuffContainer().SetDirty();
  if (entity.Buff().HasTag(config::CombatBuffTag::Control)) {
    // The status is a counter, not a flag. With two control buffs it stands at 2, and after one is
    // removed the owner is still controlled.
    owner->Status().Add(RoleStatusTag::Controlled);
    owner->Status().SetDirty();
  }
  ApplyBuffValue(world, *owner, entity);
}

void BuffHelper::ApplyBuffValue(ICombatWorld& world, IRole& owner, BuffEntity& entity) {
  if (!entity.Buff().HasTag(config::CombatBuffTag::Shield)) return;
  const double change = owner.Shield().Update(entity.Identity().Uid, entity.Buff().Value);
  HUDHelper::ShowShieldNumber(world, owner.Transform().Position, change);
  owner.Shield().SetDirty();
}

void BuffHelper::RemoveBuffEffect(ICombatWorld& world, BuffEntity& entity) {
  IRole* owner = Owner(world, entity);
  if (!owner) return;
  const config::CombatBuff* row = entity.Buff().Config.get();
  // Gives back one count of the group's shared effect. An ungrouped effect is not touched here;
  // its id stays in the buff until Buff::Clear destroys it.
  if (row && row->VfxGroup > 0) owner->VfxContainer().RemoveCount(row->VfxGroup);
  owner->BuffContainer().RemoveBuff(entity.Identity().Uid);
  owner->BuffContainer().SetDirty();
  if (entity.Buff().HasTag(config::CombatBuffTag::Control)) {
    owner->Status().Remove(RoleStatusTag::Controlled);
    owner->Status().SetDirty();
  }
  // A value of 0 makes Shield::Update erase this buff's entry, so a buff that held 300 reports a
  // change of -300.
  entity.Buff().Value = 0;
  ApplyBuffValue(world, *owner, entity);
}

// The count lives both in the buff and in the copy made by AddBuff, so both are written. Without
// an owner only the buff is updated.
void BuffHelper::ApplyBuffCount(ICombatWorld& world, BuffEntity& entity, std::int32_t count) {
  entity.Buff().Count = count;
  entity.Buff().SetDirty();
  if (IRole* owner = Owner(world, entity)) {
    owner->BuffContainer().UpdateCount(entity.Identity().Uid, count);
    owner->BuffContainer().SetDirty();
  }
}

void BuffHelper::UpdateBuffValue(ICombatWorld& world, BuffEntity& entity, double value) {
  IRole* owner = Owner(world, entity);
  if (!owner) return;
  entity.Buff().Value = value;
  entity.Buff().SetDirty();
  ApplyBuffValue(world, *owner, entity);
}

// A null result is not always a failure: it also comes back when the group's effect is already
// showing and only its count was raised.
std::shared_ptr<battle::IModelObject> BuffHelper::AddVfx(ICombatWorld& world, BuffEntity& entity, bool attach) {
  const config::CombatBuff* row = entity.Buff().Config.get();
  IRole* owner = Owner(world, entity);
  if (!row || row->VFX.empty() || !owner) return nullptr;
  if (row->VfxGroup > 0 && owner->VfxContainer().Contains(row->VfxGroup)) {
    owner->VfxContainer().AddCount(row->VfxGroup);
    return nullptr;
  }
  std::shared_ptr<battle::IModelObject> object =
      attach ? ModelHelper::SetAttachModel(owner->Model(), std::string(row->VFX))
             : ModelHelper::Create(row->VFX, ModelHelper::CampToSkinChannel(entity.Camp().CampId));
  if (!object) return nullptr;
  if (row->VfxGroup < 1) {
    entity.Buff().VFX = object->ID();
  } else {
    owner->VfxContainer().Add(row->VfxGroup, object->ID());
  }
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(object.get())) {
    const platform::Vector2 offset = owner->Body().GetHitOffset(row->VfxPoint);
    view->SetOffsetPosition(platform::Vector3(offset.x, offset.y, 0));
    if (row->VfxScale > 0) {
      // The scale is relative to body height: a VfxScale of 0.5 on a body with Upper 2 and Lower 1
      // gives 1.5. At 0 or below the object keeps the scale it has.
      const float s = row->VfxScale * (owner->Body().Upper + owner->Body().Lower);
      view->SetScale(platform::Vector3(s, s, s));
    }
  }
  return object;
}

void BuffHelper::PlayEndVfx(ICombatWorld& world, BuffEntity& entity) {
  const config::CombatBuff* row = entity.Buff().Config.get();
  if (!row || row->EndVFX.empty()) return;
  if (IModel* owner = detail_BuffHelper::ModelOf(world, entity.Buff().OwnerUid)) {
    detail_BuffHelper::PlaceAt(row->EndVFX, entity.Camp().CampId, *owner);
  }
}

void BuffHelper::PlayWorkVfx(ICombatWorld& world, BuffEntity& entity) {
  const config::CombatBuff* row = entity.Buff().Config.get();
  if (!row || row->WorkVFX.empty()) return;
  IModel* owner = detail_BuffHelper::ModelOf(world, entity.Buff().OwnerUid);
  if (!owner) return;
  // The previous work effect goes first, so a buff tracks at most one. If the new one cannot be
  // made, the id stays 0.
  entity.Buff().ClearWorkVFX();
  std::shared_ptr<battle::IModelObject> object = detail_BuffHelper::PlaceAt(row->WorkVFX, entity.Camp().CampId, *owner);
  if (object) entity.Buff().WorkVFX = object->ID();
}

}  // namespace replay
