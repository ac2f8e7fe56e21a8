// The entities of the world map's entity-component world, each with its fixed
// components (made once per object, reused through the core's pools), the four
// entity interfaces systems group them by, and the world's shared matchers.
// Init(key) stores an entity's key before it is marked dirty and indexed.
//
//   auto* unit = world.Context().CreateEntity<worldmap::AoiUnitEntity>();
//   unit->Init(tileIndex);
//   unit->SetDirty();                                    // now indexed in AoiUnitsIndex
//   auto& camps = world.Context().GetGroup(worldmap::AoiUnitMatcher::Camp());
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "replay/core/Entity.h"
#include "replay/core/Matcher.h"
#include "worldmap/world/SlgComponents.h"

namespace platform {
// A forward declaration is enough here, as CameraEntity holds no more than a pointer to it.
class Camera;
}

namespace worldmap {

class SlgCastleModel;

// The virtual base gives an entity that implements several of these interfaces one IEntity shared
// among them, so converting it to IEntity through them is not ambiguous.
class IModel : public virtual replay::IEntity {
 public:
  // Inside the class the name Model now means this method, so the component type has to be written
  // with its namespace. The same holds for the other accessors named after their type.
  virtual worldmap::Model& Model() = 0;
  virtual worldmap::Transform& Transform() = 0;
};
class IHud : public virtual replay::IEntity {
 public:
  virtual worldmap::Hud& Hud() = 0;
};
class IOccupant : public virtual replay::IEntity {
 public:
  virtual worldmap::Occupant& Occupant() = 0;
};
class IUnit : public virtual replay::IEntity {
 public:
  virtual worldmap::Unit& Unit() = 0;
};

class AoiEntity final : public replay::Entity {
 public:
  AoiBounds& Bounds() { return _bounds; }
  const AoiBounds& Bounds() const { return _bounds; }
  AoiDetailLevel& DetailLevel() { return _detailLevel; }
  AoiTiles& Tiles() { return _tiles; }

 protected:
  // The list points at members of this object, so the entity owns its components and they live
  // exactly as long as it does. A component member left out of the list would not be reported to
  // the core.
  std::vector<replay::IComponent*> InitComponents() override { return {&_bounds, &_detailLevel, &_tiles}; }

 private:
  AoiBounds _bounds;
  AoiDetailLevel _detailLevel;
  AoiTiles _tiles;
};

// Model, Transform, Hud, Occupant and Unit members for the entity classes below.
#define WORLDMAP_PART(Type, name)                  \
 public:                                           \
  worldmap::Type& Type() override { return name; } \
                                                   \
 private:                                          \
  worldmap::Type name;

// A stationary unit from the area of interest, keyed by tile index. It implements all four
// interfaces, so systems can reach it by model, HUD, occupant or unit as well as by its class.
class AoiUnitEntity final : public replay::Entity, public IModel, public IHud, public IOccupant, public IUnit {
  // WORLDMAP_PART defines an override, so it compiles just for a component whose interface is
  // among the bases. It ends in a private section, which is why public is opened again after the
  // last part.
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Unit, _unit)
  WORLDMAP_PART(Hud, _hud)
  WORLDMAP_PART(Occupant, _occupant)
 public:
  std::int32_t TileIndex = 0;
  void Init(std::int32_t tileIndex) { TileIndex = tileIndex; }
  // The base is cleared first, so whatever that sets off still sees the old TileIndex. The index
  // then returns to 0, its initial value, and a reused object starts like a new one.
  void Clear() override {
    Entity::Clear();
    TileIndex = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_unit, &_hud, &_occupant}; }
};

class BuildingEntity final : public replay::Entity, public IModel {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
 public:
  // Written by hand because BuildingEntity does not derive from IOccupant, so the override in
  // WORLDMAP_PART would not compile. A system that works through IOccupant therefore does not
  // reach buildings.
  worldmap::Occupant& Occupant() { return _occupant; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_occupant}; }

 private:
  worldmap::Occupant _occupant;
};

class CameraEntity final : public replay::Entity {
 public:
  bool InitPosAndSize = false;
  // Not owned: Clear drops the pointer and destroys nothing.
  platform::Camera* Camera = nullptr;
  CameraSize& Size() { return _size; }
  worldmap::Velocity& Velocity() { return _velocity; }
  // A plain accessor, not an override: the camera has a transform but no model, so it does not
  // implement IModel.
  worldmap::Transform& Transform() { return _transform; }
  CameraSmooth& Smooth() { return _smooth; }
  worldmap::Follow& Follow() { return _follow; }
  // Resetting InitPosAndSize together with the pointer keeps a reused entity from carrying over
  // the flag that belonged to the former camera.
  void Clear() override {
    Entity::Clear();
    Camera = nullptr;
    InitPosAndSize = false;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_size, &_velocity, &_transform, &_smooth, &_follow}; }

 private:
  CameraSize _size;
  worldmap::Velocity _velocity;
  worldmap::Transform _transform;
  CameraSmooth _smooth;
  worldmap::Follow _follow;
};

class CastleEntity final : public replay::Entity, public IModel, public IHud, public IOccupant, public IUnit {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Hud, _hud)
  WORLDMAP_PART(Occupant, _occupant)
  WORLDMAP_PART(Unit, _unit)
 public:
  // The id of the castle's row, set before the entity is marked dirty: it keys the castles
  // index whether or not the store holds a model for the castle.
  std::int32_t CastleId() const { return _castleId; }
  // Apart from Clear, this is the one place that changes the id; outside code can read it through
  // CastleId() but not assign it.
  void Init(std::int32_t castleId) { _castleId = castleId; }
  void Clear() override {
    Entity::Clear();
    _castleId = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_hud, &_occupant, &_unit}; }

 private:
  std::int32_t _castleId = 0;
};

class CastleLandEntity final : public replay::Entity, public IModel {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
 public:
  std::int32_t TileIndex = 0;
  std::int32_t CastleID = 0;
  void Clear() override {
    Entity::Clear();
    TileIndex = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform}; }
};

class ClanEntity final : public replay::Entity {
 public:
  std::string ClanUid;
  void Clear() override {
    Entity::Clear();
    ClanUid.clear();
  }

 protected:
  // No components: the entity carries just its plain field, so the list is empty.
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

class CombatShowEntity final : public replay::Entity, public IModel, public IHud {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Hud, _hud)
 public:
  // No interface exposes this part, so a system needs the concrete CombatShowEntity to reach it,
  // while the model and HUD are also available through IModel and IHud.
  worldmap::CombatShow& CombatShow() { return _combatShow; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_hud, &_combatShow}; }

 private:
  worldmap::CombatShow _combatShow;
};

class DecorationEntity final : public replay::Entity, public IModel {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
 public:
  std::int32_t TileIndex = 0;
  void Init(std::int32_t tileIndex) { TileIndex = tileIndex; }
  void Clear() override {
    Entity::Clear();
    TileIndex = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform}; }
};

struct PointerInputData {
  platform::Vector2 Position;
  platform::Vector2 Delta;
};
enum class ZoomType : std::int32_t { Factor = 0, Pixels = 1 };
struct ZoomInputData {
  ZoomType Type = ZoomType::Factor;
  float Value = 0;
};

class InputEntity final : public replay::Entity {
 public:
  // The member bears the name of its type, so the type is spelled with its namespace; unqualified,
  // the name would change its meaning within the class.
  worldmap::PointerType PointerType = worldmap::PointerType::None;
  worldmap::PointerInputData PointerInputData;
  ZoomInputData Zoom;
  // The input record lives in plain fields rather than components, so each one is put back to its
  // default here. A field added to this entity needs its own reset.
  void Clear() override {
    Entity::Clear();
    PointerType = worldmap::PointerType::None;
    PointerInputData = {};
    Zoom = {};
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

// Has a Unit component but does not implement IUnit, so it is not reached through that interface;
// RenderLineSystem groups lines by this class instead.
class LineEntity final : public replay::Entity {
 public:
  std::string Id;
  // The id is taken by value and moved into place, so a caller passing a temporary pays for no
  // copy.
  void Init(std::string id) { Id = std::move(id); }
  worldmap::Line& Line() { return _line; }
  worldmap::Unit& Unit() { return _unit; }
  worldmap::Alignment& Alignment() { return _alignment; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_line, &_unit, &_alignment}; }

 private:
  worldmap::Line _line;
  worldmap::Unit _unit;
  worldmap::Alignment _alignment;
};

class MarkEntity final : public replay::Entity, public IModel, public IHud {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Hud, _hud)
 public:
  std::int32_t TileIndex = 0;
  void Init(std::int32_t tileIndex) { TileIndex = tileIndex; }
  // Reached through the concrete class, as none of the four interfaces covers it.
  worldmap::Mark& Mark() { return _mark; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_hud, &_mark}; }

 private:
  worldmap::Mark _mark;
};

// Keyed by a string id instead of a tile index, since its place changes: a march pushed with the
// id "own-1" is looked up in the movable units index by that same string. It does not implement
// IOccupant, unlike AoiUnitEntity and CastleEntity.
class MovableUnitEntity final : public replay::Entity, public IModel, public IUnit, public IHud {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Unit, _unit)
  WORLDMAP_PART(Hud, _hud)
 public:
  std::string Id;
  void Init(std::string id) { Id = std::move(id); }
  void Clear() override {
    Entity::Clear();
    Id.clear();
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_unit, &_hud}; }
};

class SelectedTileEntity final : public replay::Entity, public IModel {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
 public:
  // There is no Init, so the code that creates the selection writes the index directly.
  std::int32_t TileIndex = 0;
  void Clear() override {
    Entity::Clear();
    TileIndex = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform}; }
};

class TileEntity final : public replay::Entity {
 public:
  std::int32_t TileIndex = 0;
  SlgTilePos TilePos;
  UnitsContainer& Units() { return _units; }
  // Needed by TileMatcher::Empty(), whose predicate receives a const TileEntity.
  const UnitsContainer& Units() const { return _units; }
  // TilePos is derived from the index, and the two must agree. Change the tile through Init, as
  // assigning TileIndex alone would leave TilePos at the former tile.
  void Init(std::int32_t tileIndex) {
    TileIndex = tileIndex;
    TilePos = TilePosHelper::IndexToTile(tileIndex);
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_units}; }

 private:
  UnitsContainer _units;
};

// Offers model, HUD and unit but not IOccupant, so code working through occupants does not see it.
class TinyUintEntity final : public replay::Entity, public IModel, public IHud, public IUnit {
  WORLDMAP_PART(Model, _model)
  WORLDMAP_PART(Transform, _transform)
  WORLDMAP_PART(Unit, _unit)
  WORLDMAP_PART(Hud, _hud)
 public:
  std::int32_t TileIndex = 0;
  void Init(std::int32_t tileIndex) { TileIndex = tileIndex; }
  void Clear() override {
    Entity::Clear();
    TileIndex = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&_model, &_transform, &_unit, &_hud}; }
};

#undef WORLDMAP_PART

// The world's shared matchers: one object each, so every system asking for the
// group of the same matcher shares it.
struct AoiUnitMatcher {
  // A player camp's record.
  static const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& Camp();
  // A temporary camp's record.
  static const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& TempCamp();
};
// The test looks at the tile's unit list alone: an empty list matches, and a single entry is
// enough to fail.
struct TileMatcher {
  // A tile nobody occupies.
  static const std::shared_ptr<const replay::Matcher<TileEntity>>& Empty();
};

}  // namespace worldmap
