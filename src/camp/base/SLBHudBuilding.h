// The HUD items of the home buildings on the base scene, on the home rules (HomeBuildingRules):
// SLBHudBuilding (lock, red dot and level-up mark from the player's building record),
// SLBHudBuidlingRes (a producing building's collect bubble and award tip), SLBHudBuildingFriend
// (the help button), SLBHUDBuildingTech (the research building), SLBHUDItemBig and SLBHUDItemMain
// (other layouts of their bases), and SLBHudVisit, the name-only item of a visited base.
//
//   camp::RegisterHomeHud();      // the component URLs of these classes
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "camp/base/SLBHUDItem.h"

namespace config {
class Building;
}
namespace pbproto {
class BuildingInfo;
class ItemShowInfo;
}  // namespace pbproto
namespace platform {
class GLoader;
class GProgressBar;
class Transition;
}  // namespace platform

namespace camp {

class UIBuildingWorkingItem;

class SLBHudBuilding : public SLBHUDItem {
 public:
  // The item's row as a home building row, null for any other row.
  const config::Building* BuildingConfig() const;

  std::int32_t GetLevel() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnInit() override;
  bool CheckRedpoint() override;
  bool CheckCanUpgrade() override;
  bool CheckIsLock() override;
  bool CheckCanUnlock() override;
  std::string BindClassName() const override { return "SLBHudBuilding"; }

  // The building's record, looked up at each use: a building push replaces the node's list, and
  // the HUD redraws only the buildings the push marked.
  const pbproto::BuildingInfo* BuildingInfo() const;
};

class SLBHudBuidlingRes : public SLBHudBuilding {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBHudBuidlingRes"; }
  void ResetAllControllers() override;
  void OnRefresh() override;
  void OnTick() override;
  void SetAwardCallback(ClickAction action) override { SetGetProductsCallback(std::move(action)); }

  void OnClickPrompt();
  // Seconds since the production start, in 32-bit arithmetic.
  std::int32_t ProducedTime() const;
  void SetGetProductsCallback(ClickAction action) { _onGetAward = std::move(action); }

  platform::GComponent* _rewardTip = nullptr;
  platform::GButton* _promptBubble = nullptr;
  platform::Controller* _hasPrompt = nullptr;
  platform::Controller* _fireTip = nullptr;
  platform::Controller* _num = nullptr;
  platform::GTextField* _bubbleNum = nullptr;
  platform::Transition* _showTip = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _isMax = nullptr;
  ClickAction _onGetAward;
  std::int32_t _produceCoef = 0;

 private:
  // The production steps, their maximum and the numbers they show.
  void ShowProduction();
  void CheckAward();
};

class SLBHUDItemMain : public SLBHudBuidlingRes {
 public:
  std::string BindClassName() const override { return "SLBHUDItemMain"; }
};

class SLBHudBuildingFriend : public SLBHudBuilding {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBHudBuildingFriend"; }
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void Finish();

  platform::GButton* _fin = nullptr;
  platform::Controller* _showhelp = nullptr;
};

class SLBHUDBuildingTech : public SLBHudBuilding {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBHUDBuildingTech"; }
  void ResetAllControllers() override;
  bool CheckRedpoint() override;
  bool CheckRefreshDirty(core::GameAgentBase& agent) override;
  void OnRefresh() override;
  void OnTick() override;
  void Finish();

  std::shared_ptr<UIBuildingWorkingItem> _working;
  platform::GButton* _fin = nullptr;
  platform::Controller* _work = nullptr;
};

class SLBHUDItemBig : public SLBHudBuilding {
 public:
  std::string BindClassName() const override { return "SLBHUDItemBig"; }
};

class SLBHudVisit : public SLBHUDBaseItem {
 public:
  std::string BindClassName() const override { return "SLBHudVisit"; }
  void Refresh() override;
};

// The award of a building's products in this frame's reward push (a building or child-factory
// reward): the first entry of the item, and of the camp too when `campId` is set; null without one.
const pbproto::ItemShowInfo* FindProductAward(std::int32_t itemId, const std::int32_t* campId);
// Shows an award tip (children "icon" and "num") for the item and amount.
void ShowAwardTip(platform::GComponent* tip, std::int32_t itemId, std::int64_t num);

// Registers the component URLs of the home building items and of the visit item.
void RegisterHomeHud();

}  // namespace camp
