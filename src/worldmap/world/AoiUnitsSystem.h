// The systems that mirror the world-map model's tile records as entities.
// AoiUnitsSystem (area units) and MarkSystem (clan map marks) buffer their
// store's changes inside the store events and apply them in their update,
// together with the tiles that entered or left the area of interest this
// frame; changes for tiles outside the area are dropped and read again from
// the store when the tile enters. DecorationSystem follows the area's tiles
// and the version's decoration table; OverviewUintSystem rebuilds the owner
// camps (and the player's own) from the Overview level on; DestroyTilesSystem
// drops tiles nobody stands on; ClanSystem keeps the world's clan entity,
// dirty for one frame whenever the player's clan changes.
//
//   SlgSystems::Place(SlgSystemOrder::AoiUnitsSystem, ...);   // done by PlaceWorldSystems
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/model/SlgUnitsStore.h"
#include "worldmap/world/SlgSystems.h"

namespace pbproto {
class ISlgAoiUnitInfo;
class SlgMarkInfo;
class SlgOwnerCampTinyInfoNotify;
class IOverviewUnitInfo;
}  // namespace pbproto

namespace clan {
class ClanData;
}

namespace worldmap {

class AoiEntity;
class ClanEntity;
class ISlgWorld;
class SlgData;
class TileEntity;
class TinyUintEntity;

class ClanSystem final : public replay::IInitializeSystem, public IEnterWorldSystem, public replay::IUpdateSystem {
 public:
  explicit ClanSystem(ISlgWorld& world);
  void Initialize() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void Update(float deltaTime) override;

 private:
  std::string CurrentUid() const;

  ISlgWorld& _world;
  replay::Group<ClanEntity>& _clanGroup;
  clan::ClanData* _clanData = nullptr;
};

class AoiUnitsSystem final : public replay::IUpdateSystem, public replay::IShutdownSystem, public replay::IInitializeSystem {
 public:
  explicit AoiUnitsSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void Shutdown() override;
  void Initialize() override;

  static void RemoveUnit(ISlgWorld& world, std::int32_t tileIndex);
  static void AddOrUpdateUnit(ISlgWorld& world, const std::shared_ptr<pbproto::ISlgAoiUnitInfo>& info);

 private:
  using Info = std::shared_ptr<pbproto::ISlgAoiUnitInfo>;
  void OnUnitsAddedOrUpdated(const Info& info);
  void OnUnitsRemoved(const Info& info);

  ISlgWorld& _world;
  replay::Group<AoiEntity>& _aoiGroup;
  SlgData* _slgData = nullptr;
  SlgUnitsStore<std::int32_t, pbproto::ISlgAoiUnitInfo>* _unitsStore = nullptr;
  std::vector<Info> _unitsAddedOrUpdated;
  std::vector<std::int32_t> _unitsRemoved;
};

class MarkSystem final : public replay::IInitializeSystem, public replay::IShutdownSystem, public replay::IUpdateSystem {
 public:
  explicit MarkSystem(ISlgWorld& world);
  void Initialize() override;
  void Shutdown() override;
  void Update(float deltaTime) override;

  static void RemoveUnit(ISlgWorld& world, std::int32_t tileIndex);
  static void AddOrUpdateUnit(ISlgWorld& world, const std::shared_ptr<pbproto::SlgMarkInfo>& markInfo);

 private:
  using Info = std::shared_ptr<pbproto::SlgMarkInfo>;
  void OnDataAddedOrUpdated(const Info& info);
  void OnDataRemoved(const Info& info);

  ISlgWorld& _world;
  SlgUnitsStore<std::int32_t, pbproto::SlgMarkInfo>* _store = nullptr;
  std::vector<Info> _dataAddedOrUpdated;
  std::vector<std::int32_t> _dataRemoved;
};

class DecorationSystem final : public replay::IUpdateSystem {
 public:
  explicit DecorationSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void TryAddDecoration(std::int32_t tileIndex);
  void TryRemoveDecoration(std::int32_t tileIndex);

 private:
  ISlgWorld& _world;
  replay::Group<AoiEntity>& _aoiGroup;
};

class OverviewUintSystem final : public replay::IUpdateSystem, public replay::IShutdownSystem, public replay::IInitializeSystem {
 public:
  explicit OverviewUintSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void Shutdown() override;
  void Initialize() override;
  void OnDataChange() { _dataDirty = true; }
  void CreateAll();
  void DestroyAll();
  void AddOrUpdate(const std::shared_ptr<const pbproto::IOverviewUnitInfo>& info);

 private:
  ISlgWorld& _world;
  replay::Group<AoiEntity>& _aoiGroup;
  replay::Group<TinyUintEntity>& _unitGroup;
  std::vector<TinyUintEntity*> _toDestroy;
  SlgData* _slgData = nullptr;
  SlgUnitsStore<std::int32_t, pbproto::SlgOwnerCampTinyInfoNotify>* _unitsStore = nullptr;
  bool _dataDirty = false;
};

class DestroyTilesSystem final : public replay::IUpdateSystem {
 public:
  explicit DestroyTilesSystem(ISlgWorld& world);
  void Update(float deltaTime) override;

 private:
  ISlgWorld& _world;
  replay::Group<TileEntity>& _tilesGroup;
  std::vector<TileEntity*> _toDestroy;
};

}  // namespace worldmap
