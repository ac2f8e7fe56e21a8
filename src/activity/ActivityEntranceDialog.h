// The season hub: a page with a model, a countdown, the currency bar and a fixed set of button
// slots laid out in its component (children named "funcBtn" followed by a sub id), one per
// sub-activity of the season. Each slot (BtnItem) is bound to the handler of the season's
// SubMain row of its sub id and opens that row's page; between the end of play and the close a
// slot with an OutTimeMain + ShowTime row of its sub id opens that claim-only page instead.
//
//   ui::UIHelper::OpenDialog<ActivityEntranceDialog>("ActivityEntranceDialog", std::any(ActParam(11)));
//   ActivityTemplateHelper::SetBtn(actParam, "TemplateQuest", btnItem);   // a hub button elsewhere
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "ui/UIDialog.h"
#include "widget/SysFuncButton.h"

namespace config {
class ActivitySystemUnlock;
}

namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class BtnItem : public widget::SysFuncButton, public ui::IBindable {
 public:
  // Makes the class the component class of the package item.
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BtnItem"; }
  const char* TypeName() const override { return "BtnItem"; }

  // Page `state` of _state when it is one of its pages.
  void SetState(std::int32_t state);
  void SetEndTime(std::int64_t endtime, std::function<void()> callback);
  void SetDesc(const std::string& desc);
  // The hub row the slot is bound to: its season's unlock table and the row's name in it.
  void SetUnlockCfg(std::int32_t tableSeason, const config::ActivitySystemUnlock& row);
  void SetActArg(ActParam param) { _param = param; }
  void OnUpdate() override;
  void OnClicked() override;

  const ActParam& Param() const { return _param; }
  // The bound row as its table holds it now; none when unbound or when a reload took it away.
  const config::ActivitySystemUnlock* UnlockCfg() const;

  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _desc = nullptr;
  std::int32_t btnSudID = 0;

 private:
  // The bound row's season (whose unlock table holds it) and name, looked up on each tap so a
  // reload between the drawing and the tap is read afresh; an empty name: no row bound.
  std::int32_t _unlockSeason = -1;
  std::string _unlockName;
  ActParam _param;
};

class ActivityEntranceDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActivityEntranceDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;

  void OnClickHelp();
  // Closes the hub, then lets go of assets no longer used (ActivityUnloadForce as the force).
  void DoClose();

  const std::vector<std::shared_ptr<BtnItem>>& Items() const { return _items; }
  const ActParam& actParam() const { return _actParam; }

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _help = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GLoader3D* model = nullptr;

 private:
  std::vector<std::shared_ptr<BtnItem>> _items;
  ActParam _actParam;
};

}  // namespace activity
