// The warnings of marches heading for the player's units, one tab per page (attacks,
// reinforcements, set aside), one SlgWarningItem row per warning: target, arrival countdown,
// leader with clan, heroes and soldiers. Only the list the server sends for the selected tab is
// shown; a late list of another tab is dropped. Setting warnings aside changes nothing locally:
// the warning pushes dirty the node, and the selected tab is asked again.
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgWarningDialog>("SlgWarningDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mapscreens/SlgAssembleCoachItem.h"
#include "net/messages/slgwarning.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}
namespace worldmap {
class SlgWarningData;
}

namespace mapscreens {

class SlgWarningItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgWarningItem"; }
  void InitComponent() override;
  void Update() override;

  void Assign(const pbproto::SlgWarningInfo& info, bool ignore);
  void OnClickLocation();
  void OnClickInfo();

  platform::Controller* _state = nullptr;
  platform::Controller* _ignoreState = nullptr;
  platform::Controller* _investigate = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _unitName = nullptr;
  platform::GRichTextField* _location = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _soldierNum = nullptr;
  platform::GList* _heroList = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _btnIgnore = nullptr;
  platform::GButton* _btnAdd = nullptr;
  std::shared_ptr<const pbproto::SlgWarningInfo> _info;
  std::vector<pbproto::SlgPlanHeroInfo> _heroes;

 private:
};

class SlgWarningDialog : public ui::UIDialog {
 public:
  SlgWarningDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgWarningDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void SelectTab(int index);
  void RequestList();
  void OnListNotify(const pbproto::SlgWarningListNotify& message);
  void OnClickIgnoreAll();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnIgnoreAll = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tab = nullptr;
  worldmap::SlgWarningData* _data = nullptr;
  std::vector<pbproto::SlgWarningInfo> _datas;
  pbproto::SlgWarningPageType _page = pbproto::SlgWarningPageType::SlgPageWarning;

 private:
  std::map<platform::GObject*, std::shared_ptr<SlgWarningItem>> rows_;
  bool subscribed_ = false;
  int selectedTab_ = 0;
};

}  // namespace mapscreens
