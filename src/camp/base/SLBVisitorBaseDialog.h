// The screen base that builds a second base world in the base scene and shows it: another
// player's base (SLBVisitorDialog) or the player's own base as the skin select screen previews
// it. A subclass says which records the buildings get (GetBuildingInfo, GetCampInfo), may adjust
// the copies of the table rows before they are placed, and refreshes its own controls in
// OnRefresh. The world has id 1; the player's own base (SLBDialog, id 0) gets the scene back when
// it is shown again.
//
//   co_await WaitGrid();       // in the subclass's WaitReady
//   Init();                    // once the subclass has its data
//   Refresh();
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace config {
class Building;
class Camp;
}  // namespace config
namespace pbproto {
class BuildingInfo;
class CampInfo;
}  // namespace pbproto

namespace camp {

class SLBManager;
class SLBHudPanel;
class SLBWorld;

class SLBVisitorBaseDialog : public ui::UIDialog {
 public:
  SLBVisitorBaseDialog();
  ~SLBVisitorBaseDialog() override;

  // How long a failed load of "data_SlbMap" waits before it is tried again.
  static inline float GridRetryDelay = 0.5f;

  // The scene's manager, which a scene unload destroys under the open screen.
  platform::Ref<SLBManager> _mgr;
  std::shared_ptr<SLBHudPanel> _panel;
  std::shared_ptr<SLBWorld> _world;
  std::int32_t _pointToCampID = -1;
  std::vector<std::uint8_t> _gridBytes;

  virtual void InitHudPanel();
  virtual void OnRefresh() = 0;
  virtual void RefreshToTrueWorld() {}
  virtual void RefreshWorld() {}
  virtual bool HasInfo() const = 0;
  virtual const pbproto::CampInfo* GetCampInfo(std::int32_t id) = 0;
  virtual const pbproto::BuildingInfo* GetBuildingInfo(std::int32_t id) = 0;
  // The shown base has a camp record of the id; a subclass whose GetCampInfo copies may answer
  // without copying.
  virtual bool HasCampInfo(std::int32_t id) { return GetCampInfo(id) != nullptr; }
  // Whether the world built is the player's own base seen through this screen (a skin preview)
  // rather than another player's: decides SLBWorld::ownBase.
  virtual bool ShowsOwnBase() const { return true; }
  virtual void HandleConfigOnCreate_Building(config::Building& config) {}
  virtual void HandleConfigOnCreate_Camp(config::Camp& config) {}

  void ReOpen(const Args& args) override;
  void Update() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;

  // Completes once the map file has loaded; a failed load is tried again after GridRetryDelay.
  platform::Task<> WaitGrid();
  void Init();
  void InitWorld(SLBWorld& world);
  void SetSLGBound(bool slg);
  // The strategy layer is open for the player and the shown base has a main city record.
  bool IsSlgOpened();
  void PointToID(std::int32_t buildID);
  void Refresh();

 protected:
  void MoveCameraHome(bool initPos);

 private:
  // The copies of the table rows the world points at: changes per screen never touch the tables.
  std::vector<std::unique_ptr<config::Building>> buildingRows_;
  std::vector<std::unique_ptr<config::Camp>> campRows_;
};

}  // namespace camp
