// Three views of camp buildings: SlgBuildingCoachDialog, the screen of a march-team barracks (level
// area, attributes, destruction, soldiers, the five heroes of the team's plan, the upgrade panel, a
// parts tab from season 5, arrows over the player's barracks and the line-up editor);
// SlgBuildingCoachTips, the popup summary of one march team; SlgBuildingCivilianResidenceTipsDialog,
// the tips of a city house. The dialogs open with the camp id as a boxed int.
//
//   tips->Assign(501);     // the owner then shows it
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace config {
class Camp;
}
namespace pbproto {
class CampInfo;
class CampCoachInfo;
}  // namespace pbproto
namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}  // namespace widget

namespace camp {

class SlgAttrList;
class SlgBuildingMainItem;
class SlgHeroAttrComp;
class UnitSlgLimitItem;

// Opens the march-team line-up editor on team `teamIndex` (from 0) with the plans of
// SlgGroupAndGateMenu, without blocking the caller.
void OpenCoachLineUp(std::int32_t teamIndex);

class SlgBuildingCoachDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingCoachDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void UpdateInfo();
  void Refresh();
  void CheckTabRedDot();
  void OnLeftClick();
  void OnRightClick();
  void Formation();
  void TabRender(int index, platform::GObject* button);
  void RenderHero(int index, platform::GObject* role);

  std::int32_t _campID = 0;
  std::vector<std::int32_t> _campArray;
  int _selectIndex = -1;
  const config::Camp* _config = nullptr;
  // The shown camp's records, looked up at each use: camp and coach pushes replace the nodes' lists.
  const pbproto::CampInfo* Info() const;
  const pbproto::CampCoachInfo* CoachInfo() const;
  hero::HeroRecordList _heroInfos;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _formation = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GTextField* _brokenValue = nullptr;
  platform::GTextField* _numValue = nullptr;
  platform::GTextField* _name = nullptr;
  UnitSlgLimitItem* _limit = nullptr;
  platform::GList* _heroList = nullptr;
  std::shared_ptr<SlgAttrList> _attrList;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
  std::shared_ptr<SlgBuildingMainItem> _topArea;
  platform::GList* _tabLst = nullptr;
  platform::GObject* _part = nullptr;

 private:
  void Step(int by);
};

class SlgBuildingCoachTips : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/SlgBuildingCoachTips";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingCoachTips"; }
  void Assign(std::int32_t campId);
  void ShowDetailAsync();
  void SetItemRenderer(int idx, platform::GObject* hero);

  std::int32_t _campId = 0;
  hero::HeroRecordList heroInfos;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _destruction = nullptr;
  platform::GTextField* _power = nullptr;
  platform::GButton* _showdetail = nullptr;
  platform::GList* heroLst = nullptr;

 private:
  int detailHandler_ = 0;
};

class SlgBuildingCivilianResidenceTipsDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingCivilianResidenceTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override {
    OnCreate(args);
    OnOpen();
  }
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void OnAssistClicked() {}

  std::int32_t _campId = 10201;
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _people = nullptr;
  platform::GTextField* _levelUpTex = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
};

}  // namespace camp
