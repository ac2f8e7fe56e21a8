/*
 * Gives a pooled widget its world and pool for one use, places it around the world centre, and
 * hands it back exactly once per Init.
 */
#include "worldmap/world/HudPart.h"

#include "core/SinglePkgGUIPool.h"
#include "core/ThrowHelper.h"
#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

void HudPart::Init(ISlgWorld* world, core::SinglePkgGUIPool* pool) {
  World = world;
  if (_pool) core::ThrowHelper::Throw("HudPart already inited");
  _pool = pool;
  _released = false;
}

void HudPart::Release() {
  _released = true;
  core::SinglePkgGUIPool* pool = _pool;
  if (!pool) return;
  // Forgetting the pool before the calls below makes a repeated or nested Release return early.
  _pool = nullptr;
  Clear();
  pool->Release(std::static_pointer_cast<platform::GComponent>(shared_from_this()));
}

void HudPart::SetWorldPos(platform::Vector2 worldPos) {
  const platform::Vector2 local = worldPos - TilePosHelper::WorldCenter();
  SetXY(local.x, local.y);
}

}  // namespace worldmap
