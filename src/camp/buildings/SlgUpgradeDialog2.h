// The base of the camp building screens (resource, sub-resource, town gate, first aid, hospital,
// beast camp, war college): the building's head item, its attribute rows, its master attribute
// panel and the upgrade limit widget, refreshed whenever the camp, help, money, item or builder
// data change. Opened by the Camp row's dialog name with the camp id as a boxed int.
//
//   class SlgFirstAidDialog : public camp::SlgUpgradeDialog2 { ... };
//   camp::CampDialogs::Open("SlgFirstAidDialog", 11201).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace core {
class GameAgentBase;
}

namespace camp {

// What makes a camp building screen refresh: the help node changed in this frame (through
// CampServices), and the money, items or builder queues the limit widget reads changed.
bool CampHelpChanged();
bool CampLimitDataChanged(core::GameAgentBase& agent);

class SlgAttrList;
class SlgBuildingMainItem;
class SlgHeroAttrComp;
class UnitSlgLimitItem;

class SlgUpgradeDialog2 : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgUpgradeDialog2"; }
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void OnClickMask() override { Close(); }
  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;

  // Fills every part from the building's current level; can run again at any time.
  void Show();
  // A child factory's help is its main factory's.
  void OnShowHelp();

  platform::GTextField* _name = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SlgAttrList> _attrList;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
  UnitSlgLimitItem* _limit = nullptr;

  std::int32_t SlgBuildingId = 0;
  std::int32_t CurLevel = 0;
};

}  // namespace camp
