/*
 * Carries out the component operations that need more than resetting plain fields: reserving tile
 * buffers, keeping a HUD's parts in fixed slots, destroying a model's display objects and working
 * out covered tiles. The HUD methods that take an index go through a slot lookup that answers null
 * when it is out of range. Parts handed to a HUD are released by it on removal, replacement or
 * clearing, but not when the slots are merely forgotten.
 */
#include "worldmap/world/SlgComponents.h"

#include <string>

#include "core/ThrowHelper.h"
#include "data/params/WorldmapWorld.h"
#include "platform/engine/Screen.h"
#include "worldmap/world/ModelHelper.h"

namespace worldmap {

AoiTiles::AoiTiles() {
  // A negative setting would turn into a huge size_t and make reserve fail, so it is raised to 0
  // first.
  const auto capacity = static_cast<std::size_t>(std::max(0, data::ClientParameterFields::SlgAoiTilesCapacity));
  Existing.reserve(capacity);
  AddedCache.reserve(capacity);
  RemovedCache.reserve(capacity);
}

float CameraSize::ScreenRatio() const {
  const int height = platform::Screen::Height();
  return height > 0 ? Height() / static_cast<float>(height) : 0.0f;
}

HudPart* const* Hud::Slot(HudPartIndex index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < _parts.size() ? &_parts[i] : nullptr;
}

HudPart** Hud::Slot(HudPartIndex index) {
  const auto i = static_cast<std::size_t>(index);
  return i < _parts.size() ? &_parts[i] : nullptr;
}

void Hud::AddPart(HudPart* part, HudPartIndex index) {
  HudPart** slot = Slot(index);
  if (!slot) {
    core::ThrowHelper::Throw("HudPart index " + std::to_string(static_cast<int>(index)) + " is out of range");
    if (part) part->Release();
    return;
  }
  if (*slot) {
    core::ThrowHelper::Throw("HudPart already exist at index " + std::to_string(static_cast<int>(index)));
    (*slot)->Release();
    *slot = nullptr;
  }
  *slot = part;
  if (part) part->SetScale(_scale, _scale);
}

bool Hud::RemovePart(HudPartIndex index) {
  HudPart** slot = Slot(index);
  if (!slot || !*slot) return false;
  (*slot)->Release();
  *slot = nullptr;
  return true;
}

void Hud::SetScale(float scale) {
  _scale = scale;
  for (HudPart* part : _parts) {
    if (!part) continue;
    // Keeps just the signs of the part's present scale: at a new scale of 2, a part at (-1, 1)
    // becomes (-2, 2).
    const platform::Vector2 s = part->Scale();
    part->SetScale(s.x > 0 ? scale : -scale, s.y > 0 ? scale : -scale);
  }
}

void Hud::Clear() {
  Init = false;
  _scale = 0;
  for (HudPart*& part : _parts) {
    if (part) part->Release();
    part = nullptr;
  }
}

void Hud::Forget() {
  Init = false;
  _scale = 0;
  _parts.fill(nullptr);
}

void Model::Unload() {
  ModelHelper::Destroy(Object);
  ModelHelper::Destroy(VfxObject);
  Object = nullptr;
  VfxObject = nullptr;
}

void Model::Clear() {
  Unload();
  Res.clear();
  Vfx.clear();
  LayerName.clear();
  DisplayLevel = EnumAoiDetailLevel::LowDetail;
}

void Occupant::Update(std::int32_t tileIndex, SlgTilePos size, SlgTilePos extendSize) {
  TileIndex = tileIndex;
  Size = size;
  ExtendSize = extendSize;
  // The extension is added before collecting: a size of 2 by 2 extended by 1 by 0 is collected as
  // 3 by 2.
  TilePosHelper::CollectTiles(TilePosHelper::IndexToTile(tileIndex), SlgTilePos{size.x + extendSize.x, size.y + extendSize.y},
                              Tiles);
}

}  // namespace worldmap
