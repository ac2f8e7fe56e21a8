// The seven-day goal: one day button per event day (a later day locked until it comes), the
// day's normal and challenge quests, its discounted gift (diamonds through the seven-day buy
// request, cash through a purchase) with its limit, the shared point-chest bar, the countdowns to
// the event's end and to the end of the selected day's challenge, and the red dots. It draws from
// the quest, player-value, seven-day and purchase nodes in the frame one of them changes.
//
//   ui::UIHelper::OpenDialog<activity::Day7GoalDialog>("Day7GoalDialog").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace item {
class UnitItem;
}
namespace quest {
class QuestTopBar;
}
namespace widget {
class ButtonWithRedDot;
class CommonCashBuyBtn;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// A day button: 0 open, 1 every quest of the day claimed, 2 locked; and its red dot.
class DailyBtn : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Day7Goal/Btn_Daily";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyBtn"; }
  const char* TypeName() const override { return "DailyBtn"; }

  void SetState(int n);
  void SetredMod(int n);

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
};

class Day7GoalDialog : public ui::UIDialog {
 public:
  static constexpr int kPageNormal = 0;
  static constexpr int kPageChallenge = 1;
  static constexpr int kPageGift = 2;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7GoalDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Show();
  // A tap on the button of `day` (from 1): the lock tip for a day not yet come, else selects it.
  void ClickDay(std::int32_t day);
  // Either buy button: the cash purchase or the shared buy dialog of the diamond gift.
  void BugGift();

  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _dailyBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _weeklyBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _achievementBtn;
  platform::Controller* _gifttype = nullptr;
  platform::Controller* _buy = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _get;
  platform::GButton* _diamondGet = nullptr;
  std::shared_ptr<quest::QuestTopBar> _bar;
  platform::GList* _daylist = nullptr;
  platform::GList* _questlist = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _daytime = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _daytime2;
  platform::GTextField* _limit = nullptr;
  platform::GTextField* _giftname = nullptr;
  platform::GTextField* _discount = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  item::UnitItem* _item = nullptr;
  platform::GButton* _close = nullptr;
  platform::GComponent* _widget = nullptr;

  std::vector<pbproto::QuestInfo> _questList;
  std::int32_t _curDay = 1;
  std::int32_t _realDay = 0;
  bool _canBuy = false;

 private:
  void ShowGift();
  void ShowDays();
  void RenderQuest(int index, platform::GObject* cell);
  DailyBtn* DayButton(int index) const;
};

}  // namespace activity
