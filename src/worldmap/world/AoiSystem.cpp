/*
 * Turns the camera's position and size into a rectangle and a set of tiles, and reports the area
 * to the server. The two systems never call each other: AoiSystem writes the world's AoiEntity,
 * and ReportAoiSystem reads it and watches its dirty state. Each keeps its own pending mark across
 * frames, so a change held back by an interval is handled later and not lost. Both intervals run
 * on world time.
 */
#include "worldmap/world/AoiSystem.h"

#include <vector>

#include "core/EventManager.h"
#include "data/params/Bench.h"
#include "data/params/WorldmapWorld.h"
#include "net/LoginSuccessEvent.h"
#include "net/NetClientNode.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/LogHelper.h"
#include "worldmap/world/SlgWorld.h"

namespace worldmap {

// ---- AoiSystem ----

AoiSystem::AoiSystem(ISlgWorld& world) : _world(world) {}

void AoiSystem::Initialize() {
  // One interval in the past, so the first collection is not held back: at time 0 the test in
  // Update compares 0 with 0 and passes.
  _lastTime = -data::ClientParameterFields::SlgAoiInterval;
  AoiEntity* aoi = _world.Aoi();
  if (!aoi) aoi = _world.Context().CreateEntity<AoiEntity>();
  aoi->SetDirty();
}

void AoiSystem::Update(float) {
  CameraEntity* camera = _world.Camera();
  AoiEntity* aoi = _world.Aoi();
  if (!camera || !aoi) return;
  // A move made while the interval is still running is remembered here, so the tiles catch up even
  // if the camera has stopped by then.
  if (camera->Transform().isDirty() || camera->Size().isDirty()) _posOrSizeDirty = true;
  // Done ahead of the interval test, so the level can change some frames before the tiles do.
  if (camera->Size().isDirty()) UpdateDetailLevel(*aoi, camera->Size().OrthographicSize);
  if (!_posOrSizeDirty) return;
  if (_world.Time().Time() < _lastTime + data::ClientParameterFields::SlgAoiInterval) return;
  CollectInterestedTiles(*aoi, *camera);
}

void AoiSystem::Cleanup(float) {
  // The entered and left tiles last until this call, so whatever reads them has to run between
  // Update and Cleanup.
  if (AoiEntity* aoi = _world.Aoi()) aoi->Tiles().ClearCache();
}

void AoiSystem::UpdateDetailLevel(AoiEntity& aoi, float orthographicSize) {
  const EnumAoiDetailLevel level = CameraHelper::GetAoiDetailLevel(orthographicSize);
  if (level == aoi.DetailLevel().Value) return;
  aoi.DetailLevel().Value = level;
  aoi.DetailLevel().SetDirty();
}

void AoiSystem::CollectInterestedTiles(AoiEntity& aoi, CameraEntity& camera) {
  _posOrSizeDirty = false;
  _lastDetailLevel = aoi.DetailLevel().Value;
  _lastTime = _world.Time().Time();

  const std::vector<float>& buffer = data::ClientParameterFields::SlgAoiBuffer;
  if (buffer.size() < 2 && !_bufferLogged) {
    LogHelper::Warn("SlgAoiBuffer has " + std::to_string(buffer.size()) + " entries, needs 2: the missing margins are 0");
    _bufferLogged = true;
  }
  const float bx = buffer.size() > 0 ? buffer[0] : 0.0f, by = buffer.size() > 1 ? buffer[1] : 0.0f;
  // The margin is added after halving, so it counts in full on each side: a view 20 wide with a
  // buffer of 1 reaches 10 plus one TileWidth left and right of the centre.
  const platform::Vector2 half = platform::Vector2(camera.Size().Width(), camera.Size().Height()) * 0.5f +
                                 platform::Vector2(bx * TilePosHelper::TileWidth, by * TilePosHelper::TileHeight);
  const platform::Vector2 min = camera.Transform().WorldPos - half;
  const platform::Vector2 max = camera.Transform().WorldPos + half;
  aoi.Bounds().Value = SlgRect{min.x, min.y, max.x - min.x, max.y - min.y};
  aoi.Bounds().SetDirty();

  AoiTiles& tiles = aoi.Tiles();
  const bool detailed = static_cast<int>(_lastDetailLevel) <= static_cast<int>(EnumAoiDetailLevel::LowDetail);
  // Tiles are gathered first and erased in a second loop, because erasing during the walk would
  // invalidate the iterator. When the level is past LowDetail, detailed is false and every tile
  // leaves.
  for (const std::int32_t t : tiles.Existing) {
    const platform::Vector2 c = TilePosHelper::TileToWorld(t);
    if (!(detailed && min.y <= c.y && c.y <= max.y && min.x <= c.x && c.x <= max.x)) tiles.RemovedCache.push_back(t);
  }
  for (const std::int32_t t : tiles.RemovedCache) tiles.Existing.erase(t);
  if (detailed) {
    for (float x = min.x; x <= max.x; x += TilePosHelper::HalfTileWidth) {
      for (float y = min.y; y <= max.y; y += TilePosHelper::HalfTileHeight) {
        const std::int32_t index = TilePosHelper::TileToIndex(TilePosHelper::WorldToTile(x, y));
        // Half-tile steps can land on one tile several times. The insert succeeds only for an
        // index not yet in Existing, so repeats and tiles kept from the last collection are not
        // added again.
        if (tiles.Existing.insert(index).second) tiles.AddedCache.push_back(index);
      }
    }
  }
  // The rectangle is marked dirty at each collection, the tiles only when one entered or left.
  if (!tiles.AddedCache.empty() || !tiles.RemovedCache.empty()) tiles.SetDirty();
}

// ---- ReportAoiSystem ----

ReportAoiSystem::ReportAoiSystem(ISlgWorld& world) : _world(world) {}

ReportAoiSystem::~ReportAoiSystem() {
  if (_subscribed) {
    // The handler is bound to this object, so it has to be removed before the object goes, or a
    // later login would call into freed memory.
    core::EventManager::UnSubscribe(core::EventHandler<net::LoginSuccessEvent>::Bind<&ReportAoiSystem::OnLoginSuccess>(this));
  }
}

void ReportAoiSystem::Initialize() {
  _reportedEmpty = false;
  // Lets the first report go out without waiting for an interval.
  _lastReportTime = -data::ClientParameterFields::SlgAoiReportInterval;
  // Logins are heard for the world's whole life, shown or not: one made while the map is off
  // screen makes the next showing ask for the snapshot again.
  if (!_subscribed) {
    _subscribed =
        core::EventManager::Subscribe(core::EventHandler<net::LoginSuccessEvent>::Bind<&ReportAoiSystem::OnLoginSuccess>(this));
  }
}

void ReportAoiSystem::OnEnterWorld(SlgViewReference*) {
  net::NetClientNode::SetMainHandleCount(data::ClientParameterFields::HandlePacketCountPerFrame);
  // Later showings skip the request, unless a login made off screen has cleared the mark.
  if (!_initData) {
    SlgDataHelper::EnterWorld();
    _initData = true;
  }
  // Leaving sent the empty report, so the area has to be reported again on return even if the
  // camera has not moved.
  _reportDirty = true;
  _entered = true;
  if (!_subscribed) {
    _subscribed =
        core::EventManager::Subscribe(core::EventHandler<net::LoginSuccessEvent>::Bind<&ReportAoiSystem::OnLoginSuccess>(this));
  }
}

void ReportAoiSystem::OnExitWorld() {
  _entered = false;
  // Null takes the empty branch of Report, which sends nothing if the last report was already
  // empty, as after zooming out.
  Report(nullptr);
  net::NetClientNode::SetMainHandleCount(0);
}

void ReportAoiSystem::OnLoginSuccess(const net::LoginSuccessEvent&) {
  // The new session knows nothing of what the last one was sent: shown, the world asks for its
  // snapshot and reports its area at once; off screen, the next showing asks.
  if (!_entered) {
    _initData = false;
    return;
  }
  SlgDataHelper::EnterWorld();
  _initData = true;
  // Called directly, so neither the interval nor a moving camera delays it.
  Report(_world.Aoi());
}

void ReportAoiSystem::Update(float) {
  AoiEntity* aoi = _world.Aoi();
  if (!aoi) return;
  if (aoi->isDirty()) {
    _reportDirty = true;
  } else if (!_reportDirty) {
    return;
  }
  // No camera entity yet: nothing tells whether the view is at rest, so the frame reports nothing
  // (the area stays marked and goes out once the camera exists and rests).
  CameraEntity* camera = _world.Camera();
  if (!camera) return;
  // A moving camera holds the report back until it rests. A camera following a unit may not rest
  // for long, so there only the interval limits the reports. In both cases _reportDirty stays set
  // until Report runs.
  if ((camera->Transform().isDirty() || camera->Size().isDirty()) && !camera->Follow().UnitInfo) return;
  if (_world.Time().Time() - _lastReportTime < data::ClientParameterFields::SlgAoiReportInterval) return;
  Report(aoi);
}

void ReportAoiSystem::Report(AoiEntity* aoi) {
  if (aoi && static_cast<int>(aoi->DetailLevel().Value) < static_cast<int>(EnumAoiDetailLevel::Overview)) {
    SlgDataHelper::ReportAoi(*aoi);
    // Arms the empty report again, so the next zoom-out or exit sends one.
    _reportedEmpty = false;
  } else if (!_reportedEmpty) {
    SlgDataHelper::ReportEmptyAoi();
    _reportedEmpty = true;
  }
  // Also reached when nothing was sent: the change counts as handled and the interval starts anew.
  _reportDirty = false;
  _lastReportTime = _world.Time().Time();
}

}  // namespace worldmap
