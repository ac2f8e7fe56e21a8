// The march teams as beast cars: SlgBuildingBeastCampDialog is the barracks' building screen with
// its cars (BeastCampList of BeastCampListItem) and the barracks level tip (SlgBeastCampTip);
// SlgSupplyDialog is the stamina supply of the teams (UnitBeastCar cells): free supplies first, then
// supplies paid with the supply item, and the countdown to the next server midnight.
//
//   ui::UIHelper::OpenDialog<camp::SlgSupplyDialog>("SlgSupplyDialog").Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgUpgradeDialog2.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

// The supply item of the march teams' stamina.
constexpr std::int32_t kCoachStaminaCanItem = 936;

class BeastCampListItem : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeastCampListItem"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId, std::function<void(std::int32_t)> action);
  // An unlocked car shows its team; a locked one the unlock tip.
  void OnClickCar();

  platform::GLoader* _carIcon = nullptr;
  platform::GTextField* _carName = nullptr;
  platform::Controller* _lock = nullptr;
  std::int32_t _slgBuildingId = 0;
  std::function<void(std::int32_t)> _action;
};

class BeastCampList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "BeastCampList"; }
  void Init(std::function<void(std::int32_t)> show) { _show = std::move(show); }
  // The march-team camps of CoachPlansByCampId, by camp id.
  void Assign();
  void RenderCoachPlan(int index, platform::GObject* item);

  std::vector<std::int32_t> _coachPlans;
  std::function<void(std::int32_t)> _show;

 private:
  std::map<platform::GObject*, std::shared_ptr<BeastCampListItem>> cells_;
};

// The barracks levels of BeastCampEagleTipId with the current one marked.
class SlgBeastCampTip : public widget::PopupWindow, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBeastCampTip"; }
  void Assign();
  void RenderAttr(int index, platform::GObject* item);

  platform::GList* _attrList = nullptr;
  std::int32_t _selectIndex = -1;
};

class SlgBuildingBeastCampDialog : public SlgUpgradeDialog2 {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingBeastCampDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void ShowMainCityTip();
  void ShowBeastTip(std::int32_t campId);

  std::shared_ptr<BeastCampList> _beastCampList;
  platform::GObject* _beastTip = nullptr;
  SlgBeastCampTip* _beastCampTip = nullptr;
  std::function<void(std::int32_t)> _showBeastTip;
};

// One march team in the supply list: its stamina and the free, paid or full supply button.
class UnitBeastCar : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeastCar"; }
  void InitComponent() override;
  void Assign(const pbproto::CampCoachInfo& camp);
  void ShowCost();
  void OnGetClicked();

  platform::GObject* _bar = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _addText = nullptr;
  platform::GTextField* _limit = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GButton* _btnDetail = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _costText = nullptr;
  platform::GLoader* _item = nullptr;
  std::int32_t beastId = 0;
  bool isFreeNow = false;
  // The fill shown on the bar (also when the bar is no team tab).
  float barFill = 0;
};

class SlgSupplyDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSupplyDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Show();
  void OnBeastCarRender(int index, platform::GObject* item);
  void ShowBeastTips(std::int32_t id);

  platform::GObject* _item = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _btnDetail = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _freeTimes = nullptr;
  platform::GList* _list = nullptr;
  platform::GObject* _beastTips = nullptr;
  std::vector<pbproto::CampCoachInfo> infos;

 private:
  std::map<platform::GObject*, std::shared_ptr<UnitBeastCar>> cars_;
};

}  // namespace camp
