// The screen of the player's own base, laid over the base scene: it waits for its tables, the
// map grid "data_SlbMap" and the home scene, builds the SLBWorld from the home and camp buildings,
// hands it to the scene's SLBManager and keeps it in step with the player's data every frame.
// A building's tap reaches JumpToDialog, which opens what that building needs; other features
// centre the camera on a building through PointToID or JumpIndex.
//
//   auto base = co_await ui::UIHelper::OpenDialog<camp::SLBDialog>("SLBDialog");
//   base->PointToID(10101);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/scene/SLBWorld.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GObject;
class GComponent;
class GLoader3D;
class GTweener;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class SysFuncButton;
class SystemFuncList;
}  // namespace widget

namespace camp {

class SLBManager;
class SlgPlayerWidget;
class SLBHudPanel;
class SLBDialogOpArea;
class SLBHUDBaseItem;
class SLBHUDItem;
class SlgChapterPanel;

// The build confirmation and the home building details, opened by their row names.
class IBuildConfirmDialog {
 public:
  virtual ~IBuildConfirmDialog() = default;
  virtual void Assign(std::int32_t id, bool isBuilding) = 0;
};
class IBuildingDetailDialog {
 public:
  virtual ~IBuildingDetailDialog() = default;
  virtual void Assign(std::int32_t buildID, const std::vector<std::int32_t>& activeIDs) = 0;
};

class SLBDialog : public ui::UIDialog, public item::IJumpIndexDialog, public IBuildingPointer {
 public:
  SLBDialog();
  ~SLBDialog() override;

  // How often and how far apart "data_SlbMap" is asked for before the screen gives up.
  static inline int GridLoadAttempts = 3;
  static inline float GridRetryDelay = 0.5f;

  // The scene's manager, which a scene unload destroys under the open screen.
  platform::Ref<SLBManager> _mgr;
  std::shared_ptr<SLBHudPanel> _panel;
  // The work column over the map: queues, research lines, training, march teams.
  std::unique_ptr<SLBDialogOpArea> _opArea;
  std::shared_ptr<SLBWorld> _world;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SlgPlayerWidget> _player;
  // The feature buttons: the top list (group 1), the side lists (groups 11 and 12) with their
  // backgrounds, the fixed bag and hero buttons; the lobby chat ticker.
  std::shared_ptr<widget::SystemFuncList> _btnListTop;
  std::shared_ptr<widget::SystemFuncList> _btnList1;
  std::shared_ptr<widget::SystemFuncList> _btnList2;
  widget::SysFuncButton* _fixBtn1 = nullptr;
  widget::SysFuncButton* _fixBtn2 = nullptr;
  platform::GObject* _btnListBg1 = nullptr;
  platform::GObject* _btnListBg2 = nullptr;
  platform::GObject* _chatItem = nullptr;
  platform::GLoader3D* _vfxUnlock = nullptr;
  // The chapter progress panel: shown while the chapters are unlocked and not all passed.
  SlgChapterPanel* _slgChapter = nullptr;
  platform::Controller* showBag = nullptr;
  platform::Controller* _disableSlg = nullptr;
  std::int32_t _pointToCampID = -1;
  bool _inGuideToSlg = false;
  bool _isMainCityUpgrade = false;
  BuildingEntity _mainCity;
  std::vector<std::uint8_t> _gridBytes;
  // Products flying to the bag button, and those arrived.
  std::int32_t AllFlyCount = 0;
  std::int32_t FlyEndCount = 0;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnShow() override;
  void Update() override;
  void OnHide() override;
  void OnClose() override;
  void DescribeFields(ui::BindFieldList& fields) override;
  std::string BindClassName() const override { return "SLBDialog"; }

  void PointToID(std::int32_t buildID) override;
  SLBHUDItem* GetOrCreateHudItem(std::int32_t buildID, bool create);
  void OnClicked(SLBHUDBaseItem* item);
  void OnGetProducts(SLBHUDBaseItem* item);
  // Flies BuildingFlyCount icons of the product from a screen position to the currency bar when
  // it shows that money, else to the bag button.
  void FlyProducts(std::int32_t itemID, platform::Vector2 globalPos);
  void OnRefreshBtn(widget::SystemFuncList& list);
  void JumpToDialog(std::int32_t ID, bool isBuilding);
  void JumpIndex(const std::string& campId) override;
  platform::Task<> OpenBuildDialog(std::int32_t id, bool isBuilding);
  platform::Task<> OpenDetailDialog(std::int32_t buildID);
  static const pbproto::CampInfo* GetCampInfo(std::int32_t id);
  void Refresh();
  void RefreshBuildingUpGrade();
  void RefreshSlgChapter();
  void PlayLevelUpVFX(platform::Vector3 pos, float scale);
  void PlayElseLevelUpVFX(platform::Vector3 pos, float scale);
  void PlayMainCityLevelUpVFX();
  void ToSlgGuideStart();
  void ToSlgGuideEnd();
  void GuideCloudOpen();
  void ShowGuide();
  void SetSLGBound(bool slg);
  void CheckPopulationGrowth();

  // The effect names of the last level-up effects, oldest first (what the loader was given).
  const std::vector<std::string>& PlayedEffects() const { return playedEffects_; }

 private:
  platform::Task<bool> WaitGrid();
  platform::Task<> CheckPopulationGrowthImpl();
  void Init();
  void InitWorld();
  void InitHudPanel();
  void ShowMoneyList(bool slg);
  // The world keeps copies of the records, so that a push that changes a record in place still
  // shows as a change (of level, of skin) against what the world holds.
  const pbproto::BuildingInfo* CloneHome(std::int32_t id);
  const pbproto::CampInfo* CloneCamp(std::int32_t id);
  platform::Vector2 WidgetLocal(platform::Vector3 worldPos) const;

  std::map<std::int32_t, std::unique_ptr<pbproto::BuildingInfo>> homeCopies_;
  std::map<std::int32_t, std::unique_ptr<pbproto::CampInfo>> campCopies_;
  std::vector<std::string> playedEffects_;
  int onClickHandler_ = 0;
  int onAwardHandler_ = 0;
  std::shared_ptr<platform::GTweener> vfxFollow_;
  std::shared_ptr<platform::GTweener> guideMove_;
  std::shared_ptr<platform::GTweener> guideEnd_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace camp
