// The markers under a temporary camp being placed: on the placement model,
// every frame, one marker per footprint tile of the single BuildingEntity,
// red where the camp may not stand (a unit on the tile, the land of the
// castle that owns it, off the map, or ground no known castle owns) and
// green elsewhere. The controller sits on the placement model's template, so
// it copies itself into each shown instance of it (its markers start empty).
//
//   model->AddComponent<worldmap::SlgBuildingTempCampCtrl>();
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace worldmap {

class ISlgWorld;

class SlgBuildingTempCampCtrl : public platform::Component {
 public:
  enum class Marker : std::int32_t { None, Green, Red };
  // The marker of each footprint slot, in the order of the footprint's tiles.
  const std::vector<Marker>& Markers() const { return _markers; }
  // Whether a camp may not stand on the tile.
  static bool IsRed(ISlgWorld& world, std::int32_t tileIndex);
  // One frame's markers (the engine runs it every frame).
  void Refresh();
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Update() override { Refresh(); }

 private:
  std::vector<Marker> _markers;
};

}  // namespace worldmap
