// The confirmation of a camp building's upgrade (level L against L+1 with its costs; its button
// sends the level-up request and closes), the same content as a panel embedded in a host screen
// (the beast training screen), and the plain component holding an upgrade info list.
//
//   camp::CampDialogs::Open("SlgUpgradeDialog", 10201).Forget();
//   panel->Assign(10501);  panel->ListeningChange();   // from the host's per-frame step
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace camp {

class SlgAttrList;
class SlgBuildingMainItem;
class SlgCostList;
class SlgHeroAttrComp;
class UnitSlgLimitItem;

class SlgUpgradeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgUpgradeDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void InitComponent() override;

  void Show();
  // Sends the level-up request and closes; conditions and costs were checked by the opener.
  void UpGrade();

  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _upGradeBtn = nullptr;
  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SlgAttrList> _attrList;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
  std::shared_ptr<SlgCostList> _costList;
  std::shared_ptr<widget::UnitConsumeAsset> _finishCost;
  platform::GTextField* _finishTime = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _slgBuildingId = 0;
  std::int32_t _curLevel = 0;
};

class SlgUpgradePanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgUpgradePanel"; }
  void InitComponent() override;

  // The host awaits it in its own readiness step.
  static platform::Task<bool> WaitReady();
  void Assign(std::int32_t slgBuildingId);
  void Show();
  // The host's per-frame step: refreshes on camp, help, money, item and builder changes.
  void ListeningChange();
  void SetCloseActionInfo(std::function<void()> action) { _closeActionInfo = std::move(action); }

  platform::GButton* _upGradeBtn = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<SlgAttrList> _attrList;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
  std::shared_ptr<SlgCostList> _costList;
  UnitSlgLimitItem* _limit = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _finishCost;
  platform::GTextField* _finishTime = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GComponent* _widget2 = nullptr;

  std::int32_t _slgBuildingId = 0;
  std::int32_t _curLevel = 0;
  std::function<void()> _closeActionInfo;
};

class UnitSlgBuildingUpgradeInfo : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgBuildingUpgradeInfo"; }

  platform::GList* _list = nullptr;
};

}  // namespace camp
