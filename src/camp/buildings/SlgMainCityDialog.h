// The main city's screen: the city's level and production, its population against what the next
// level needs, the efficiency rows and the camp's build queues (SlgBuildingUnlockList of
// SlgBuildingUnlockItem cells), through which a locked queue is unlocked by season, purchase or
// war-college research. Opened by class with an optional boxed camp id (the main city's by default).
//
//   ui::UIHelper::OpenDialog<camp::SlgMainCityDialog>("SlgMainCityDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GGraph;
}  // namespace platform
namespace pbproto {
class CampBuilderInfo;
}
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class SlgAttrList;
class SlgBuildingMainItem;
class SlgHeroAttrComp;

// One build queue of the main city: locked, idle, building in its level-up time or waiting.
class SlgBuildingUnlockItem : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_MainCity/Unit_RoleCamp2";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingUnlockItem"; }

  void Assign(std::int32_t queueId);
  // An idle queue's tip, a busy one's queue dialog, a locked one's research, purchase or item source.
  void OnItemClick();
  // Steps the level-up countdown.
  void Step();

  platform::Controller* _state = nullptr;
  platform::Controller* _redot = nullptr;
  platform::GLoader* _iconUnlock = nullptr;
  platform::GTextField* _unlock = nullptr;
  platform::GTextField* _name = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  // The queue drawn; its builder record is looked up again when read, since a builder push
  // replaces the node's list while the cell goes on showing.
  std::int32_t _buildId = 0;

 private:
  bool clickWired_ = false;
};

// The build queues of the main city: SlgMainCityQueueCount cells, queue i + 1 in cell i, drawn
// anew in every frame in which the builder queues changed.
class SlgBuildingUnlockList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgBuildingUnlockList"; }
  void InitComponent() override;
  void Assign(std::int32_t campId);
  void Update() override;

  std::int32_t _campId = 0;
};

class SlgMainCityDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMainCityDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Show();
  void RenderAdd(int index, platform::GObject* row);
  void ShowDetail();
  void TipClose();
  // The next level's season, then the population, then the upgrade confirmation.
  void UpGrade();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _upGradeBtn = nullptr;
  platform::GButton* _detailBtn = nullptr;
  platform::GGraph* _backClick = nullptr;
  platform::GList* _addList = nullptr;
  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  std::shared_ptr<SlgBuildingUnlockList> _list;
  std::shared_ptr<SlgAttrList> _attrList;
  std::shared_ptr<SlgHeroAttrComp> _heroAttrComp;
  platform::GTextField* _campProPre = nullptr;
  platform::GTextField* _humanResPre = nullptr;
  platform::GTextField* _curRes = nullptr;
  platform::GTextField* _curRes2 = nullptr;
  platform::GTextField* _addRes = nullptr;
  platform::GTextField* _totalRes = nullptr;
  platform::GProgressBar* _resBar = nullptr;
  platform::Controller* _levelState = nullptr;
  platform::Controller* _resState = nullptr;
  platform::Controller* _getState = nullptr;
  platform::Controller* _tips = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

  std::int32_t _campId = 0;
};

}  // namespace camp
