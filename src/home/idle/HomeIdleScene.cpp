/*
 * Turns the seat-based calls of the line-up screens into calls on IdleHelper, always for the
 * default agent. It keeps no state, so a world rebuilt between two calls is picked up by the next
 * one. Callers wait for WaitWorld first, but that wait also ends when the start gave up, so the
 * later calls still have to cope with a missing world.
 */
#include "home/idle/HomeIdleScene.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/ModelHelper.h"
#include "home/idle/IdleHelper.h"

namespace home {

platform::Task<> HomeIdleScene::WaitWorld() { co_await IdleHelper::WaitWorld(); }

// No value means there is no camera, which keeps that case apart from a camera standing at the
// origin.
std::optional<platform::Vector3> HomeIdleScene::CameraPosition() {
  auto camera = IdleHelper::GetCamera(nullptr);
  if (!camera) return std::nullopt;
  return camera->position;
}

void HomeIdleScene::SetCameraPosition(const platform::Vector3& position) {
  if (auto camera = IdleHelper::GetCamera(nullptr)) camera->position = position;
}

void HomeIdleScene::ClearEnemies() { IdleHelper::RemoveEnemyAndBullets(nullptr); }

void HomeIdleScene::RemoveAllHero() { IdleHelper::RemoveAllHero(); }

void HomeIdleScene::ResetMapRes(const std::string& bgRes) { IdleHelper::ResetMapRes(nullptr, bgRes); }

void HomeIdleScene::SetCollectorVisible(bool visible) { IdleHelper::SetCollectorVisible(nullptr, visible); }

void HomeIdleScene::SetGameVisible(std::int32_t tag, bool on) {
  IdleHelper::SetGameVisible(nullptr, static_cast<IdleVisibleTag>(tag), on);
}

platform::Vector3 HomeIdleScene::GetHeroPos(std::int32_t seat) {
  const platform::Vector2 pos = IdleHelper::GetHeroPos(nullptr, seat);
  return {pos.x, pos.y, 0};
}

void HomeIdleScene::CreateHero(const modes::HeroRef& hero, std::int32_t seat) {
  IdleHelper::CreateHero(nullptr, hero.get(), seat);
}

void HomeIdleScene::RemoveHero(std::int32_t seat) { IdleHelper::RemoveHero(nullptr, seat); }

bool HomeIdleScene::HasModel(std::int32_t seat) { return IdleHelper::GetHeroModel(nullptr, seat) != nullptr; }

void HomeIdleScene::PlayIdle(std::int32_t seat) {
  IdleNode* node = IdleHelper::Node(nullptr);
  battle::BattleWorld* world = node ? node->world : nullptr;
  // Seats count from 1 and the list from 0, so seat 1 reads entry 0.
  if (!world || seat < 1 || seat > world->heroList.Count()) return;
  battle::ModelHelper::PlayAnim(world->heroList.Ref(seat - 1).actor.model, battle::AnimDefine::Idle, true, battle::AniMode::None);
}

// The seat's hero model follows the line-up cell (and is drawn above the others while dragged).
void HomeIdleScene::PlaceModel(std::int32_t seat, const platform::Vector3& pos, int sortOrder) {
  // Held for the whole call, since the view below is only a raw pointer into this object.
  std::shared_ptr<battle::IModelObject> model = IdleHelper::GetHeroModel(nullptr, seat);
  // The cast of a null pointer is null, so the one check below covers a missing world, a seat
  // without a model and a model of another kind.
  auto* view = dynamic_cast<battle::IUnitModelView*>(model.get());
  if (!view) return;
  view->SetPosition(pos);
  view->SetCustomSortOrder(sortOrder);
}

void HomeIdleScene::Refresh(std::int32_t battleType, std::int32_t mapId, std::int32_t wallSkin) {
  IdleHelper::Refresh(battleType, mapId, wallSkin);
}

}  // namespace home
