// The HUD items of the camp buildings on the base scene. SLBHudCamp reads the camp's record and
// answers the lock, unlock, red-dot, level-up and wait-queue questions of the item template; one
// subclass per camp kind adds its work display and taps: the town gate, main city, civilian
// residence, march-team barracks, resource and sub-resource buildings, first aid, war college and
// the town gate's flag slots (and the flag of a visited base). Each shows at most one job at a time;
// requests are fire-and-forget and an item changes only when the pushed camp data triggers it.
//
//   camp::RegisterCampHud();      // the component URLs of these classes
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudBuilding.h"
#include "platform/tasks/Task.h"

namespace config {
class Camp;
}
namespace pbproto {
class CampInfo;
class CampCityHouseInfo;
class CampFlagSlotInfo;
}  // namespace pbproto
namespace platform {
class GLoader;
class GLoader3D;
class GProgressBar;
class Transition;
}  // namespace platform

namespace camp {

class ResBar;
class SlgCommonWorkingUnit;
class SlgPromptBubble;
class SlgUIBuildingWorkingItem;
class SlgUIBuildingWorkingItemBuild;

class SLBHudCamp : public SLBHUDItem {
 public:
  // The item's row as a camp row, null for any other row.
  const config::Camp* CampConfig() const;

  void OnInit() override;
  std::int32_t GetLevel() override;
  bool CheckIsLock() override;
  bool CheckCanUnlock() override;
  bool CheckRedpoint() override;
  bool CheckCanUpgrade() override;
  bool CheckInWaitQueue() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  std::string BindClassName() const override { return "SLBHudCamp"; }

  // The camp's record, looked up at each use: a camp push replaces the node's list, and the HUD
  // redraws only the camps the push marked.
  const pbproto::CampInfo* CampInfo() const;

 protected:
  // Can level up and is not waiting for its completion (town gate, barracks, war college).
  bool CanUpgradeNotFinished();
};

// The camp's own upgrade with a countdown unit and a finish bubble (resource, sub-resource and
// first-aid items hold one).
class CampSpeedWork {
 public:
  void Describe(ui::BindFieldList& f);
  // Binds the taps and the unit's hooks for camp `owner`'s building.
  void Construct(SLBHudCamp& owner);
  // The upgrade display; `icon` is the row's SpeedIcon.
  void Show(std::int32_t campId, const std::string* icon);
  // The per-frame step: the display again on a dirty record or help change, then the unit's tick.
  void Tick(core::GameAgentBase& agent, std::int32_t campId, const std::string* icon);

  platform::Controller* _done = nullptr;
  platform::Controller* _working = nullptr;
  platform::GButton* _bubbleFinish = nullptr;
  std::shared_ptr<SlgCommonWorkingUnit> _speedWork;
};

// A camp building that produces into storage and is collected by a bubble tap.
class SLBHudCampRes : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  void ResetAllControllers() override;
  void OnRefresh() override;
  void OnTick() override;
  void SetAwardCallback(ClickAction action) override { SetGetProductsCallback(std::move(action)); }

  std::int32_t ProduceItemID() const override = 0;
  virtual float MaxProduceTime() const = 0;
  virtual void OnBubbleClick() = 0;

  void OnClickPrompt();
  std::int32_t ProducedTime() const;
  void SetGetProductsCallback(ClickAction action) { _onGetAward = std::move(action); }

  platform::GComponent* _rewardTip = nullptr;
  platform::GButton* _promptBubble = nullptr;
  platform::Controller* _hasPrompt = nullptr;
  platform::Controller* _fireTip = nullptr;
  platform::Transition* _showTip = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _isMax = nullptr;
  ClickAction _onGetAward;

 private:
  void ShowProduction();
  void CheckAward();
};

class SlgSubResourceHud : public SLBHudCampRes {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgSubResourceHud"; }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;
  std::int32_t ProduceItemID() const override;
  float MaxProduceTime() const override;
  void OnBubbleClick() override;

  CampSpeedWork work;
  std::shared_ptr<SlgPromptBubble> _bubble;
};

class SlgResourceHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgResourceHud"; }
  bool CheckRedpoint() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;

  CampSpeedWork work;
};

class SlgFirstAidHud : public SlgResourceHud {
 public:
  std::string BindClassName() const override { return "SlgFirstAidHud"; }
  bool CheckRedpoint() override;
};

class SLBTownGateHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SLBTownGateHud"; }
  void ResetAllControllers() override;
  bool CheckRedpoint() override;
  bool CheckCanUpgrade() override { return CanUpgradeNotFinished(); }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;

  std::shared_ptr<SlgUIBuildingWorkingItemBuild> _workingBuild;
  platform::GButton* _finBuild = nullptr;
  platform::Controller* _work = nullptr;
};

class SlgMainCoachHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgMainCoachHud"; }
  void OnInit() override;
  bool CheckRedpoint() override;
  bool CheckCanUpgrade() override { return CanUpgradeNotFinished(); }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;

  platform::Controller* _work = nullptr;
  std::shared_ptr<SlgUIBuildingWorkingItemBuild> _upgradeBar;
  platform::GButton* _finish = nullptr;
  platform::GButton* _levelUp = nullptr;
};

class SlgWarCollegeHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgWarCollegeHud"; }
  void ResetAllControllers() override;
  bool CheckCanUpgrade() override { return CanUpgradeNotFinished(); }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;
  void FinishAsync();

  std::shared_ptr<SlgUIBuildingWorkingItem> _working;
  std::shared_ptr<SlgUIBuildingWorkingItemBuild> _workingBuild;
  platform::GButton* _fin = nullptr;
  platform::GButton* _finBuild = nullptr;
  platform::Controller* _work = nullptr;
};

class SlgMainCityHud : public SLBHudCamp {
 public:
  static constexpr const char* PeopleEffect = "SP:slbpeople0101#time:10";

  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgMainCityHud"; }
  void ResetAllControllers() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnBubbleClick();

  platform::Controller* _hasPrompt = nullptr;
  ResBar* _promptBubble = nullptr;
};

class SlgMainCivilianResidenceiHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;
  std::string BindClassName() const override { return "SlgMainCivilianResidenceiHud"; }
  void ResetAllControllers() override;
  void OnInit() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnBubbleClick();
  void CanLevelUp();
  // Opens the town rating toast for a settled population going from `before` to `after`.
  platform::Task<> DisplayTownRatingToast(std::int64_t before, std::int64_t after);

  platform::Controller* _hasPrompt = nullptr;
  ResBar* _promptBubble = nullptr;
  platform::GComponent* _rewardTip = nullptr;
  platform::Transition* _showTip = nullptr;
  platform::Controller* _fireTip = nullptr;
  platform::GButton* _levelUp = nullptr;
  std::int64_t people = 0;
  // The residence's record, looked up at each use (a push replaces the node's list).
  const pbproto::CampCityHouseInfo* CityHouseInfo() const;
};

class SlgFlagHud : public SLBHudCamp {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagHud"; }
  void OnInit() override;
  bool CheckIsLock() override;
  bool CheckCanUnlock() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;
  void OnEntityClick();

  platform::Controller* _flagState = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  std::int32_t _slotId = 0;
  // The item's turn about its vertical axis in degrees: slots from 7 on are mirrored.
  float rotationY = 0;
  // Plays of the planting effect.
  int vfxPlays = 0;

 private:
  const pbproto::CampFlagSlotInfo* Slot() const;
};

class SlgFlagHudVisit : public SLBHudVisit {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagHudVisit"; }
  void Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo) override;
  void Refresh() override;

  platform::Controller* _flagState = nullptr;
  platform::GLoader3D* _loader = nullptr;
  std::int32_t _slotId = 0;
};

// Registers the component URLs of the camp building items.
void RegisterCampHud();

}  // namespace camp
