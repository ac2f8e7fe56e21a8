/*
 * Brings the world map on screen and then acts on it through coroutines that build on each other:
 * Select goes through the index form of MoveTo, that one through the tile form, and both the tile
 * form and Follow through GoToWorld. Only the index form checks the unlock, so a locked map stops
 * Select as well, but not the tile form or Follow.
 */
#include "worldmap/world/SlgWorldHelper.h"

#include "core/GameAgentBase.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/SlgInfoExtension.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

namespace detail_SlgWorldHelper {
constexpr std::int32_t kWorldMapJump = 94;
}

platform::Task<SlgWorld*> SlgWorldHelper::GoToWorld() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) co_return nullptr;
  SlgWorldDriver& driver = agent->Get<SlgWorldDriver>();
  if (!driver.IsEntered()) {
    co_await item::SystemJumpHelper::Jump(*agent, detail_SlgWorldHelper::kWorldMapJump);
    while (!driver.IsEntered()) co_await platform::Yield();
  }
  co_return &driver.GetWorld();
}

platform::Task<SlgWorld*> SlgWorldHelper::MoveTo(std::int32_t tileIndex) {
  if (!SlgDataHelper::IsUnlock()) {
    ui::UIHelper::ShowTipWithKey("SlgWorldLockTips");
    co_return nullptr;
  }
  co_return co_await MoveTo(TilePosHelper::IndexToTile(tileIndex));
}

platform::Task<SlgWorld*> SlgWorldHelper::MoveTo(SlgTilePos tilePos) {
  SlgWorld* world = co_await GoToWorld();
  CameraEntity* camera = world ? world->Camera() : nullptr;
  if (camera) {
    // A camera already placed moves smoothly to the tile; one not yet placed is put there at once.
    if (camera->InitPosAndSize) {
      CameraHelper::MoveTo(camera, tilePos);
    } else {
      CameraHelper::ResetPosAndSize(*camera, TilePosHelper::WorldToView(TilePosHelper::TileToWorld(tilePos)));
    }
  }
  co_return world;
}

platform::Task<SlgWorld*> SlgWorldHelper::Select(std::int32_t tileIndex) {
  SlgWorld* world = co_await MoveTo(tileIndex);
  if (!world) co_return nullptr;
  auto& group = world->Context().GetGroup<SelectedTileEntity>();
  SelectedTileEntity* selected = group.GetSingleEntity();
  // One selection entity is reused, so selecting another tile moves the selection instead of
  // adding a second.
  if (!selected) selected = world->Context().CreateEntity<SelectedTileEntity>();
  selected->TileIndex = tileIndex;
  selected->SetDirty();
  co_return world;
}

// unitInfo is taken by value so that the coroutine keeps the record alive while it waits for the
// world.
platform::Task<SlgWorld*> SlgWorldHelper::Follow(std::shared_ptr<const pbproto::ISlgUnitInfo> unitInfo) {
  if (!unitInfo) co_return nullptr;
  SlgWorld* world = co_await GoToWorld();
  CameraEntity* camera = world ? world->Camera() : nullptr;
  if (!camera) co_return world;
  if (!camera->InitPosAndSize) {
    pbproto::SlgWorldPos pos;
    const std::int64_t nowMs = world->Time().RealTime().ToUnixTimeMilliseconds();
    // With no position for this moment the camera is not placed here, and the follow still starts.
    if (pbproto::SlgInfoExtension::GetWorldPos(unitInfo.get(), nowMs, pos)) {
      CameraHelper::ResetPosAndSize(*camera, TilePosHelper::WorldToView(platform::Vector2(pos.x, pos.y)));
    }
  }
  CameraHelper::Follow(camera, std::move(unitInfo));
  co_return world;
}

}  // namespace worldmap
