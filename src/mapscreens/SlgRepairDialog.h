// The repair of one castle: its prosperity figures (defence bonuses, recovery, current against
// maximum) and its repair quests, one SlgRepairTaskItem row each. A row's button sends a
// contribution or leads to where the deed is done (closing the screen; gathering and beating
// monsters open the unit search). The figures follow the castle's model while the screen is open.
//
//   worldmap::SlgViewHelper::OpenCastleRepairDialog(castleDetail);   // opens it and calls Assign
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ObservableBinder.h"
#include "mapscreens/SlgAssembleCoachItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace config {
class SlgCastleQuest;
}
namespace pbproto {
class ProsperityQuestInfo;
}
namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}
namespace worldmap {
class SlgCastleModel;
class SlgData;
}  // namespace worldmap

namespace mapscreens {

class SlgRepairTaskItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgRepairTaskItem"; }
  void InitComponent() override;

  // `onLeave` closes the repair screen for the quests done elsewhere.
  void Assign(const config::SlgCastleQuest& data, std::int32_t castleID, std::function<void()> onLeave);
  void RefreshItem();
  void OnClickGo();

  platform::GTextField* _title = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GTextField* _taskTitle = nullptr;
  platform::GTextField* _taskAttr = nullptr;
  platform::GTextField* _taskReward = nullptr;
  platform::GButton* _btnDonate = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::Controller* _state = nullptr;
  std::int32_t _castleID = 0;
  // The quest row's id; the row is looked up on each use, so a reload of the version's quest table
  // between the drawing and a tap is read afresh.
  std::int32_t _questId = 0;
  // The cell's quest row as the version's table holds it now; none when gone.
  const config::SlgCastleQuest* Quest() const;

 private:
  std::function<void()> onLeave_;
};

class SlgRepairDialog : public ui::UIDialog, public worldmap::ISlgRepairDialogView {
 public:
  SlgRepairDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgRepairDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify>& castleInfo) override;
  void RefreshView();
  // The help of the dialog row's HelpKey + "_" + the button's data value.
  void OnClickHelp(const platform::GObject& button);

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnQuestion = nullptr;
  platform::GButton* _btnHelp1 = nullptr;
  platform::GButton* _btnHelp2 = nullptr;
  platform::GButton* _btnHelp3 = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GTextField* _value1 = nullptr;
  platform::GTextField* _value2 = nullptr;
  platform::GTextField* _value3 = nullptr;
  platform::GTextField* _valueMain = nullptr;
  platform::GProgressBar* _bar = nullptr;
  core::ObservableBinder _binder;
  std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> _castleInfo;
  // The castle's quest ids in table order; the list looks each row up when it draws it.
  std::vector<std::int32_t> _listTask;
  std::shared_ptr<worldmap::SlgCastleModel> _castleModel;
  worldmap::SlgData* _slgData = nullptr;

 private:
  void RefreshFigures();
  void RefreshList();
  std::int32_t CastleId() const;
  std::map<platform::GObject*, std::shared_ptr<SlgRepairTaskItem>> rows_;
};

}  // namespace mapscreens
