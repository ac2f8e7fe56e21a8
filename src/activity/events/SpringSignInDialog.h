// The spring sign-in: one reward row per day of the season on the collection event's sign-in
// (ParadiseSignInData, ParadiseHelper), a day strip to pick a day, the picked day's title and
// rewards, and the countdown to the season's end. A day is claimable from its 00:00 UTC+8 and
// stays so; a click on a claimable day claims it, on any other day shows it.
//
//   ui::UIHelper::OpenDialog<activity::SpringSignInDialog>("SpringSignInDialog", std::any(ActParam(id))).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// One day of the strip: 0 claimed, 1 claimable, 2 still ahead; selected and last-day pages.
class SpringSignInItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SpringSignInItem"; }
  const char* TypeName() const override { return "SpringSignInItem"; }

  void Assign(std::int32_t season, std::int32_t day, std::int32_t state, std::int32_t today, std::int32_t totalDay);
  void OnClick();

  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _special = nullptr;
  platform::GTextField* _title = nullptr;
  std::int32_t _season = 0;
  std::int32_t _day = 0;
  std::int32_t _stateValue = 2;
  std::function<void(std::int32_t)> _jumpDay;
};

class SpringSignInDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SpringSignInDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign();
  void JumpDay(std::int32_t day);
  // The state of day n: 0 claimed, 1 claimable, 2 still ahead.
  std::int32_t DayState(std::int32_t day) const;

  std::int32_t _today = 1;
  std::int32_t _totalDay = 10;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _timeLabel;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GList* _dayList = nullptr;
  platform::GTextField* _title = nullptr;
  std::int64_t _creatTime = 0;
  std::int32_t _seasonId = 0;
  std::vector<item::ItemWrapInfo> _reward;

 private:
  void RendererDay(int index, platform::GObject* cell);
};

}  // namespace activity
