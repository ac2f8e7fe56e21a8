/*
 * Creates the bullets, NPCs and walls of a replay, and looks after the walls' skills and energy.
 * Each creator makes its entity in the world's context, fills in uid, camp and position, sets up
 * the model, syncs it with the transform and marks the entity dirty last. Positions arrive as
 * offsets from the world centre. Bullets and NPCs also get a process, chosen by the canvas of
 * their config row, which is told of the creation; walls have none.
 */
#include "replay/UnitHelpers.h"

#include <algorithm>

#include "config/CombatBullet.h"
#include "config/CombatNpc.h"
#include "config/CombatNpcTable.h"
#include "config/WallSkin.h"
#include "config/WallSkinTable.h"
#include "config/rules/Replay.h"
#include "data/params/ReplayUi.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/CombatWorld.h"
#include "replay/ProcessFactory.h"
#include "replay/SkillHelper.h"

namespace replay {

namespace detail_UnitHelpers {

// With the centre at {0, 1}, an offset of {2, 3} becomes {2, 4}.
platform::Vector2 FromCenter(platform::Vector2 offset) {
  const platform::Vector2 c = ModelHelper::WorldCenter();
  return {offset.x + c.x, offset.y + c.y};
}

void SetDynamicSort(battle::IModelObject* object) {
  // A null object or one that is no unit view is passed over, so callers need not check what they
  // got.
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(object)) view->SetDynamicSortOrderEnable(true);
}

const MapEntity* Map(ICombatWorld& world) {
  // Returns on the first pass: the first map of the group is used, and null means there is none
  // yet.
  for (MapEntity* map : world.Context().GetGroup<MapEntity>().GetEntities()) return map;
  return nullptr;
}

}  // namespace detail_UnitHelpers

using namespace detail_UnitHelpers;

BulletEntity* BulletHelper::CreateBullet(ICombatWorld& world, std::int32_t uid, const config::CombatBullet* config,
                                         platform::Vector2 posOffset, std::int32_t camp, BulletProcess* process,
                                         std::unique_ptr<IBulletParams> bulletParams) {
  // A process handed in by the caller wins. The factory is asked only when there is none and a row
  // can name the canvas.
  if (!process && config) process = world.ProcessFactory().Get<BulletProcess>(config->Canvas);
  auto* entity = world.Context().CreateEntity<BulletEntity>();
  entity->Identity().SetUid(uid);
  entity->Camp().CampId = camp;
  // Without a row the bullet is still created, only with no model resource set. CreateNpc, in
  // contrast, gives up.
  if (config) entity->Model().SetRes(config->Model, ModelHelper::CampToSkinChannel(camp));
  entity->Transform().Position = FromCenter(posOffset);
  entity->Bullet().Init(world.Records().Of(config), process, std::move(bulletParams));
  // Runs before Sync, so a position changed by the process is the one the model is synced with.
  if (process) process->OnCreate(*entity);
  ModelHelper::Sync(entity->Model(), entity->Transform());
  entity->SetDirty();
  return entity;
}

void BulletHelper::ShowHitVFX(IRole& target, BulletEntity& bullet) {
  const config::CombatBullet* row = bullet.Bullet().Config.get();
  if (!row || row->HitVFX.empty()) return;
  // The skin channel follows the bullet's camp, while the place comes from the unit that was hit.
  std::shared_ptr<battle::IModelObject> object =
      ModelHelper::Create(row->HitVFX, ModelHelper::CampToSkinChannel(bullet.Camp().CampId));
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(object.get())) {
    const platform::Vector2 p = target.Transform().Position;
    const platform::Vector2 offset = target.Body().GetHitOffset(row->HitVfxPoint);
    view->SetPosition(platform::Vector3(p.x + offset.x, p.y + offset.y, 0));
  }
}

NpcEntity* NpcHelper::CreateNpc(ICombatWorld& world, std::int32_t uid, std::int32_t npcId, platform::Vector2 posOffset,
                                std::int32_t campId) {
  const config::CombatNpcTable& table = config::CombatNpcTable::Instance();
  const config::CombatNpc* row = table.IsLoaded() ? table.Get(npcId) : nullptr;
  // Checked before the entity is created, so a failed call leaves nothing behind in the world.
  // Callers have to handle null.
  if (!row) return nullptr;
  NpcProcess* process = world.ProcessFactory().Get<NpcProcess>(row->Canvas);
  auto* entity = world.Context().CreateEntity<NpcEntity>();
  entity->Npc().Init(world.Records().Of(row), process);
  entity->Identity().SetUid(uid);
  entity->Camp().CampId = campId;
  // Health starts at 0 of 0, as neither the arguments nor the row supply it here.
  entity->Health().Init(0, 0);
  entity->Transform().Position = FromCenter(posOffset);
  entity->Body().ApplyBodyHeight(row->Body);
  entity->Model().SetRes(row->Model, ModelHelper::CampToSkinChannel(campId));
  entity->Model().SetLayer(row->Layer.empty() ? std::string(CombatLayer::CombatRole) : std::string(row->Layer));
  ModelHelper::Sync(entity->Model(), entity->Transform());
  // Unlike in CreateBullet, the process runs after Sync, so a transform it changes is not synced
  // again in this call.
  if (process) process->OnCreate(*entity);
  entity->SetDirty();
  return entity;
}

WallEntity* WallHelper::CreateWall(ICombatWorld& world, const pbproto::CombatWall& wall) {
  // A skin without a row does not stop the wall: it is created with empty model names.
  const std::optional<std::vector<std::string>> res = GetWallRes(world, wall.SkinID);
  auto* entity = world.Context().CreateEntity<WallEntity>();
  entity->Camp().CampId = wall.Camp;
  entity->Identity().SetUid(wall.Uid);
  entity->Transform().Position = FromCenter(GetWallPos(world, wall.Camp));
  entity->Energy().Max = config::ParameterTable::CombatWallEnergyMax;
  entity->Energy().Value = 0;
  // In 64 bits: the server's camp may lie at either end of the int's range.
  auto resAt = [&res](std::int64_t i) -> std::string {
    // The sign is tested before the cast to unsigned. A camp of 0 asks for entry -1 and gets an
    // empty name, as does an index past the end.
    return res && i >= 0 && static_cast<std::uint64_t>(i) < res->size() ? (*res)[static_cast<std::size_t>(i)] : std::string();
  };
  // The list holds the walls first and their grounds after them: camp 1 uses entries 0 and 2, camp
  // 2 entries 1 and 3.
  entity->Model().SetRes(resAt(std::int64_t{wall.Camp} - 1), 0);
  entity->Model().SetLayer(CombatLayer::CombatRole);
  SetDynamicSort(entity->Model().Object.get());
  std::shared_ptr<battle::IModelObject> ground = ModelHelper::SetAttachModel(entity->Model(), resAt(std::int64_t{wall.Camp} + 1));
  ModelHelper::SetLayer(ground.get(), CombatLayer::Ground2);
  SetDynamicSort(ground.get());
  ModelHelper::PlayAnim(entity->Model().Object.get(), "idle01", true, battle::AniMode::None);
  InitWallSkills(world, entity->Skills(), wall.Skills);
  ModelHelper::Sync(entity->Model(), entity->Transform());
  entity->SetDirty();
  return entity;
}

std::optional<std::vector<std::string>> WallHelper::GetWallRes(ICombatWorld& /*world*/, std::int32_t skinID) {
  // Skin id 0 selects the default wall.
  const std::int32_t id = skinID == 0 ? config::ClientParameterTable::CombatDefaultWallId : skinID;
  const config::WallSkinTable& table = config::WallSkinTable::Instance();
  const config::WallSkin* row = table.IsLoaded() ? table.Get(id) : nullptr;
  if (!row) return std::nullopt;
  // The names are copied out, so the result stays valid whatever happens to the table.
  return std::vector<std::string>(row->CombatModel.begin(), row->CombatModel.end());
}

platform::Vector2 WallHelper::GetWallPos(ICombatWorld& world, std::int32_t camp) {
  const MapEntity* map = Map(world);
  if (!map) return {};
  const auto& list = map->WallPosOffsetList();
  const std::int64_t i = std::int64_t{camp} - 1;  // a server camp may be the int's least
  // Camps count from 1, so camp 1 reads entry 0. With no entry, as with no map, the offset is zero
  // and CreateWall puts the wall at the world centre.
  return i >= 0 && static_cast<std::uint64_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : platform::Vector2{};
}

void WallHelper::InitWallSkills(ICombatWorld& world, Skills& skills, const std::vector<pbproto::CombatWallSkill>& list) {
  for (const pbproto::CombatWallSkill& s : list) {
    // Skills without a table row are skipped. An id listed twice shares one record, and the later
    // cost stays.
    if (SkillData* skill = SkillHelper::GetOrCreateSkill(world, skills, s.SkillId)) skill->Cost = s.energyCost;
  }
}

void WallHelper::SetWallEnergy(ICombatWorld& /*world*/, Energy& energy, std::int32_t value) {
  // std::clamp needs an upper bound no lower than the lower one, so a negative Max is raised to 0
  // first.
  energy.Value = std::clamp(static_cast<double>(value), 0.0, std::max(energy.Max, 0.0));
  energy.SetDirty();
}

void WallHelper::IncreaseWallEnergy(ICombatWorld& /*world*/, Energy& energy, float deltaTime) {
  // The rate is per second and deltaTime is in milliseconds: at a rate of 2, a step of 500 adds 2
  // * 500 / 1000 = 1.
  const double next = energy.Value + config::ParameterTable::CombatWallEnergyPerSecond * deltaTime / 1000.0;
  energy.Value = std::clamp(next, 0.0, std::max(energy.Max, 0.0));
  energy.SetDirty();
}

}  // namespace replay
