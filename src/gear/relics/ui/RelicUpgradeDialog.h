// The relic upgrades: tab 0 levels an active relic, tab 1 raises its star. Each tab shows a
// before/after preview (RelicLvUpgradeItem, RelicStarUpgradeItem), the costs, the requirement
// that blocks the step and the upgrade button. The conversion toggle (per-user "RelicUpgrade")
// lets the level step pay missing materials through the relic material chain; turning it marks
// the relic node changed, so every open relic screen recomputes its costs and red dots. A level
// request plays a short flight of the spent materials from the currency bar.
//
//   hero::OpenDialogAs<gear::IRelicUpgradeView>("RelicUpgradeDialog", [](auto& d) { d.Assgin(301, 0); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace hero {
class UnitStarQuality;
}
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class RelicInfoCell;

// The level preview: the level before and after and the first attribute at both.
class RelicLvUpgradeItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_lvup";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicLvUpgradeItem"; }
  std::string BindClassName() const override { return "RelicLvUpgradeItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assgin(const RelicWrapInfo& data);

  platform::Controller* _state = nullptr;
  platform::GTextField* _txtBeforeGrade = nullptr;
  platform::GTextField* _txtAfterGrade = nullptr;
  platform::GComponent* _camp = nullptr;
  platform::GComponent* _max = nullptr;
};

// The star preview: stars before and after, the first attribute at both and the star addition.
class RelicStarUpgradeItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_starup";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicStarUpgradeItem"; }
  std::string BindClassName() const override { return "RelicStarUpgradeItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assgin(const RelicWrapInfo& data);

  platform::Controller* _state = nullptr;
  hero::UnitStarQuality* _star1 = nullptr;
  hero::UnitStarQuality* _star2 = nullptr;
  platform::GTextField* _title1 = nullptr;
  platform::GTextField* _title2 = nullptr;
  platform::GTextField* _title3 = nullptr;
  platform::GTextField* _txtBeforeValue = nullptr;
  platform::GTextField* _txtAfterValue = nullptr;
  platform::GTextField* _MaxValue = nullptr;
  platform::GTextField* _beforedesc = nullptr;
  platform::GTextField* _afterdesc = nullptr;
  platform::GTextField* _maxdesc = nullptr;
};

class RelicUpgradeDialog : public ui::UIDialog, public IRelicUpgradeView {
 public:
  static constexpr const char* kStorageKey = "RelicUpgrade";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicUpgradeDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assgin(std::int32_t relicId, std::int32_t type) override;
  void Refresh();
  void ShowLvCost();
  void ShowStarCost();
  // The upgrade button.
  void CallSer();
  // The conversion toggle: stores its state and marks the relic node changed.
  void SaveChoose();
  int Tab() const;

  RelicWrapInfo _relicData;
  RelicHelper::ItemCounts needItems;
  bool checkItemsOK = false;
  bool checkOK = false;
  bool checkReason = false;
  std::int32_t curReason = 0;
  std::int32_t _value = 0;
  std::string LvCost;
  // The pairs LvCost names, for the fly-outs of the paid amounts.
  RelicHelper::ItemCounts lvCostItems;

  platform::Controller* _type = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _lock = nullptr;
  platform::Controller* _costnum = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  RelicInfoCell* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _txtCondition = nullptr;
  RelicLvUpgradeItem* _lvup = nullptr;
  RelicStarUpgradeItem* _starup = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _Cost;
  std::shared_ptr<widget::UnitConsumeAsset> _Cost2;
  std::shared_ptr<widget::UnitConsumeAsset> _cositem;
  platform::GButton* _close = nullptr;
  platform::GButton* _Up = nullptr;
  platform::GButton* _chooseBtn = nullptr;

 private:
  int SetConsumeItems();
  void ShowAni();
  void SetUpGrey(bool grey);
};

void RegisterRelicUpgradeWidgets();

}  // namespace gear
