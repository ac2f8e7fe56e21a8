// The panel of the base scene's floating building labels: one HUD item per build id, made from
// the building row's HUD (or, for a visited base, HUDVisit) component once the building's model is
// ready and its loading is on, ticked every frame, and pointed at on request. Taps on an item
// reach the panel's OnClick subscribers as they were when the item was made.
//
//   panel->SetWorld(world);
//   int id = panel->AddOnClick([](camp::SLBHUDBaseItem* item) { ... });
//   panel->Update();                 // from the owning screen's update
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace core {
class GUIPool;
}

namespace camp {

class SLBWorld;
struct BuildingEntity;
class SLBHUDBaseItem;
class SLBHUDItem;

class SLBHudPanel : public platform::GComponent {
 public:
  using ItemAction = std::function<void(SLBHUDBaseItem*)>;

  SLBHudPanel();
  ~SLBHudPanel() override;

  std::shared_ptr<SLBWorld> _world;
  std::map<std::int32_t, std::shared_ptr<SLBHUDBaseItem>> _dict;
  bool IsVisitor = false;
  bool shouldSort = false;
  // The world position the panel stands at and world units per panel unit: items are placed at
  // (x - origin.x) / scale and -(y - origin.y) / scale (UI y grows downwards).
  platform::Vector3 origin;
  float scale = 0.015625f;

  void SetWorld(std::shared_ptr<SLBWorld> world);
  void Reset();
  SLBHUDItem* GetOrCreate(std::int32_t id, bool create);
  SLBHUDBaseItem* GetOrCreate(std::int32_t id, BuildingEntity& entity, bool create);
  void Update();
  void PointBuildID(std::int32_t buildID);
  void Refresh();
  void Dispose() override;

  int AddOnClick(ItemAction action);
  int AddOnGetAward(ItemAction action);
  void RemoveOnClick(int id);
  void RemoveOnGetAward(int id);
  // The subscribers as one action (a snapshot of the list); nothing without subscribers.
  ItemAction OnClick() const { return Snapshot(onClick_); }
  ItemAction OnGetAward() const { return Snapshot(onGetAward_); }

 private:
  using Handlers = std::vector<std::pair<int, ItemAction>>;
  static ItemAction Snapshot(const Handlers& handlers);

  Handlers onClick_;
  Handlers onGetAward_;
  int nextHandler_ = 1;
  std::unique_ptr<core::GUIPool> _pool;
};

}  // namespace camp
