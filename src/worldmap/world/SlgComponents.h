// The components of the world map's entity-component world: plain data with a
// Clear operation (run whenever an entity object is handed out, destroyed or
// recycled) and dirty tracking. A rule that changes one calls its SetDirty
// where the world's systems say so.
//
//   aoiUnit.Transform().WorldPos = worldmap::TilePosHelper::TileToWorld(x, y);
//   if (aoiUnit.Unit().SetInfo(record)) aoiUnit.Unit().SetDirty();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "net/messages/SlgUnitViews.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "replay/core/Component.h"
#include "worldmap/model/SlgCombatUtil.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/HudPart.h"
#include "worldmap/world/TilePosHelper.h"

namespace pbproto {
class SlgCombatTinyShowInfoNotify;
class SlgMarkInfo;
}  // namespace pbproto

namespace view {
class IModelObject;
}

namespace platform {
class Camera;
class SkeletonAnimation;
}  // namespace platform

namespace worldmap {

using EnumAlignment = pbproto::SlgAlignment;

enum class EnumAoiDetailLevel : std::int32_t { FullDetail = 1, MidDetail = 2, LowDetail = 3, Overview = 4, Global = 5 };
enum class PointerType : std::int32_t { None = 0, Down = 1, Move = 2, Up = 3, Cancel = 4 };

class Alignment : public replay::Component {
 public:
  EnumAlignment Value = EnumAlignment::Neutral;
  void Clear() override { Value = EnumAlignment::Neutral; }
};

class AoiBounds : public replay::Component {
 public:
  SlgRect Value;
  void Clear() override { Value = SlgRect{}; }
  // Minimum edges included, maximum edges excluded.
  bool Contains(platform::Vector2 point) const {
    return point.x >= Value.xMin() && point.x < Value.xMax() && point.y >= Value.yMin() && point.y < Value.yMax();
  }
};

class AoiDetailLevel : public replay::Component {
 public:
  EnumAoiDetailLevel Value = EnumAoiDetailLevel::Global;
  void Clear() override { Value = EnumAoiDetailLevel::Global; }
};

class AoiTiles : public replay::Component {
 public:
  AoiTiles();
  std::unordered_set<std::int32_t> Existing;
  std::vector<std::int32_t> AddedCache;
  std::vector<std::int32_t> RemovedCache;
  void Clear() override {
    Existing.clear();
    AddedCache.clear();
    RemovedCache.clear();
  }
  void ClearCache() {
    AddedCache.clear();
    RemovedCache.clear();
  }
};

class CameraSize : public replay::Component {
 public:
  // Half the visible height in world units.
  float OrthographicSize = 0;
  // The fixed portrait aspect (float bits 0x3EEC4444), whatever the screen.
  float Aspect = 0.46145833f;
  void Clear() override { OrthographicSize = 0; }
  float Height() const { return 2 * OrthographicSize; }
  float Width() const { return 2 * OrthographicSize * Aspect; }
  // World units per screen pixel: the visible height over the screen's height in pixels (0 while
  // the screen reports no height).
  float ScreenRatio() const;
};

class CameraSmooth : public replay::Component {
 public:
  platform::Vector2 TargetPos;
  float TargetSize = 0;
  float Factor = 0;
  void Clear() override {
    TargetPos = platform::Vector2();
    TargetSize = 0;
    Factor = 0;
  }
};

class CombatShow : public replay::Component {
 public:
  std::shared_ptr<const pbproto::SlgCombatTinyShowInfoNotify> Info;
  double CombatEndTime = 0;
  double Dt = 0;
  std::vector<SlgCombatTurnDamageInfo> AtkTurnList;
  std::vector<SlgCombatTurnDamageInfo> DefTurnList;
  // The model's two skeletal animations, found once the model is in; checked handles, since the
  // model object can be unloaded (zooming out) while the show goes on.
  platform::Ref<platform::SkeletonComponent> SpAttacker;
  platform::Ref<platform::SkeletonComponent> SpDefender;
  void Clear() override {
    Info = nullptr;
    CombatEndTime = 0;
    AtkTurnList.clear();
    DefTurnList.clear();
    Dt = 0;
    SpAttacker.Reset();
    SpDefender.Reset();
  }
};

class Follow : public replay::Component {
 public:
  float Factor = 0;
  // Shared: a push replaces a unit's record in the store (a new object for the same unit), and
  // the camera goes on reading the one it follows until it is unfollowed.
  std::shared_ptr<const pbproto::ISlgUnitInfo> UnitInfo;
  void Set(std::shared_ptr<const pbproto::ISlgUnitInfo> unitInfo) { UnitInfo = std::move(unitInfo); }
  void Clear() override {
    UnitInfo = nullptr;
    Factor = 0;
  }
};

class Hud : public replay::Component {
 public:
  static constexpr int MaxPartCount = 5;

  HudProcess* Process = nullptr;
  bool Init = false;

  const std::array<HudPart*, MaxPartCount>& Parts() const { return _parts; }
  // An occupied slot logs "HudPart already exist at index {0}" and its part is released first.
  void AddPart(HudPart* part, HudPartIndex index);
  bool HasPart(HudPartIndex index) const { return Slot(index) && *Slot(index); }
  HudPart* GetPart(HudPartIndex index) const { return Slot(index) ? *Slot(index) : nullptr; }
  bool RemovePart(HudPartIndex index);
  template <class T>
  bool RemovePart(HudPartIndex index) {
    HudPart* part = GetPart(index);
    if (!part || !dynamic_cast<T*>(part)) return false;
    return RemovePart(index);
  }
  // Each part takes the scale; a mirrored one stays mirrored.
  void SetScale(float scale);
  float GetScale() const { return _scale; }
  // Every part released; Process kept.
  void Clear() override;
  // The slots emptied without a word to their parts, as Clear otherwise: for when the HUD root that
  // held the parts was disposed with the view and the parts went with it.
  void Forget();

 private:
  HudPart* const* Slot(HudPartIndex index) const;
  HudPart** Slot(HudPartIndex index);

  std::array<HudPart*, MaxPartCount> _parts{};
  float _scale = 0;
};

class Line : public replay::Component {
 public:
  platform::Vector2 Start, End;
  void Clear() override { Start = End = platform::Vector2(); }
};

class Mark : public replay::Component {
 public:
  std::shared_ptr<const pbproto::SlgMarkInfo> MarkInfo;
  // True when it is another object.
  bool SetInfo(std::shared_ptr<const pbproto::SlgMarkInfo> info) {
    const bool changed = info != MarkInfo;
    MarkInfo = std::move(info);
    return changed;
  }
  void Clear() override { MarkInfo = nullptr; }
};

class Model : public replay::Component {
 public:
  std::string Res;
  std::string Vfx;
  std::string LayerName;
  EnumAoiDetailLevel DisplayLevel = EnumAoiDetailLevel::LowDetail;
  std::shared_ptr<view::IModelObject> Object;
  std::shared_ptr<view::IModelObject> VfxObject;
  // Destroys both display objects through the world's model helper.
  void Unload();
  void Clear() override;
};

class Occupant : public replay::Component {
 public:
  std::int32_t TileIndex = 0;
  SlgTilePos Size;
  SlgTilePos ExtendSize;
  std::vector<std::int32_t> Tiles;
  void Update(std::int32_t tileIndex, SlgTilePos size) { Update(tileIndex, size, SlgTilePos{}); }
  // Refills Tiles with the covered rectangle around the anchor; not marked dirty.
  void Update(std::int32_t tileIndex, SlgTilePos size, SlgTilePos extendSize);
  void Clear() override {
    Size = SlgTilePos{};
    Tiles.clear();
  }
  std::vector<std::int32_t>::const_iterator begin() const { return Tiles.begin(); }
  std::vector<std::int32_t>::const_iterator end() const { return Tiles.end(); }
};

class Transform : public replay::Component {
 public:
  platform::Vector2 WorldPos;
  float Scale = 1;
  std::int32_t Facing = 0;  // -1 left, 0 none, 1 right
  SlgTilePos TilePos() const { return TilePosHelper::WorldToTile(WorldPos.x, WorldPos.y); }
  std::int32_t TileIndex() const { return TilePosHelper::TileToIndex(TilePos()); }
  void Clear() override {
    WorldPos = platform::Vector2();
    Scale = 1;
    Facing = 0;
  }
};

class Unit : public replay::Component {
 public:
  std::shared_ptr<const pbproto::ISlgUnitInfo> Info;
  // True when it is another object.
  bool SetInfo(std::shared_ptr<const pbproto::ISlgUnitInfo> info) {
    const bool changed = info != Info;
    Info = std::move(info);
    return changed;
  }
  // The info stays until the next SetInfo.
  void Clear() override {}
};

class UnitsContainer : public replay::Component {
 public:
  std::vector<std::uint32_t> List;
  void Clear() override { List.clear(); }
};

class Velocity : public replay::Component {
 public:
  platform::Vector2 Value;
  void Clear() override { Value = platform::Vector2(); }
};

}  // namespace worldmap
