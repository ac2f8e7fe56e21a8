// Castles on the map, from the version's castles table and the castle store.
// CastleSystem keeps one entity per castle with a footprint tile inside the
// area of interest (rescanned whenever the area's bounds change) and marks it
// changed when its model updates; CastleLandSystem keeps the protection land
// of every visible castle that protects, scaled to its land size.
//
//   SlgSystems::Place(SlgSystemOrder::CastleSystem, ...);   // done by PlaceWorldSystems
#pragma once

#include <memory>
#include <vector>

#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace config {
class SlgCastlesMap;
}

namespace platform {
struct Vector2;
}

namespace worldmap {

class AoiEntity;
class ISlgWorld;
class SlgCastleModel;
class SlgCastlesStore;

class CastleSystem final : public replay::IUpdateSystem, public replay::IInitializeSystem, public replay::IShutdownSystem {
 public:
  explicit CastleSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void Initialize() override;
  void Shutdown() override;

  void UpdateCastles(AoiEntity& aoi);
  // A footprint tile's centre lies inside the area's bounds.
  static bool IsVisible(const AoiEntity& aoi, const config::SlgCastlesMap& config);
  void TryAddCastle(ISlgWorld& world, const config::SlgCastlesMap& config, std::int32_t tileIndex, platform::Vector2 worldPos);
  static void TryRemoveCastle(ISlgWorld& world, std::int32_t castleId);

 private:
  void OnCastleUpdated(const std::shared_ptr<SlgCastleModel>& model);

  ISlgWorld& _world;
  replay::Group<AoiEntity>& _aoiGroup;
  SlgCastlesStore* _castlesStore = nullptr;
  std::vector<std::shared_ptr<SlgCastleModel>> _updatedCastles;
};

class CastleLandSystem final : public replay::IUpdateSystem, public replay::IInitializeSystem, public replay::IShutdownSystem {
 public:
  explicit CastleLandSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void Initialize() override;
  void Shutdown() override;

  void RefreshLands();
  // Visible as a castle, and its model protects.
  static bool IsVisible(const AoiEntity& aoi, const config::SlgCastlesMap& config, const SlgCastleModel* model);
  static void TryAddLandRes(ISlgWorld& world, const config::SlgCastlesMap& config, platform::Vector2 worldPos);
  static void TryRemoveLand(ISlgWorld& world, std::int32_t castleId);

 private:
  void OnCastleUpdated(const std::shared_ptr<SlgCastleModel>& model);

  ISlgWorld& _world;
  SlgCastlesStore* _castlesStore = nullptr;
  std::vector<std::shared_ptr<SlgCastleModel>> _updatedCastles;
  replay::Group<AoiEntity>& _aoiGroup;
};

}  // namespace worldmap
