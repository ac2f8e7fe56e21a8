// The congratulatory gift: a recharge sign-in page of a season on the cumulative recharge state
// (RechargeData, RechargeHelper): one day cell per day of the event (the last one apart when the
// layout has a final cell), today's progress toward the daily amount, the make-up hint on the
// season's last day and the countdown to its end. Claims and make-ups are the server's. The
// new-year screen is a second skin of the same page.
//
//   ui::UIHelper::OpenDialog<activity::AliceCongratulatoryGiftDialog>("AliceCongratulatoryGiftDialog",
//   std::any(ActParam(id))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// One day: up to three rewards, its title, the day state 0 .. 3 and the final-day look.
class CongratulatoryGiftItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CongratulatoryGiftItem"; }
  const char* TypeName() const override { return "CongratulatoryGiftItem"; }

  void SetRechargeItem(const std::vector<std::int32_t>& list);
  void RefreshButtonInfo();
  void RefreshTextInfo(std::int32_t nowDay);
  void SetFinallyBtn();
  void OnGetClick();

  platform::GComponent* _item1 = nullptr;
  platform::GComponent* _item2 = nullptr;
  platform::GComponent* _item3 = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _finally = nullptr;
  platform::GObject* _click = nullptr;
  std::int32_t btnState = 0;
};

class AliceCongratulatoryGiftDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AliceCongratulatoryGiftDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Assgin();
  void RefreshDayShow();
  void RefreshCountDownTime();
  void RefreshListShow();
  void RefreshSignInShow();
  void RefreshTextShow();
  void RefreshRechargeShow();
  void OnBtnCharge();

  platform::GList* _list = nullptr;
  platform::GButton* _btnClose = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnCharge;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _chargeText = nullptr;
  platform::GTextField* _contentDesc = nullptr;
  platform::GTextField* _rechargeText = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _text = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  CongratulatoryGiftItem* _finalDay = nullptr;
  ActParam actParam;
  std::int32_t _seasonId = 0;
  const config::ActivitySeason* table = nullptr;

 protected:
  // Whether the last day's make-up hint shows (the last-day check is the caller's).
  virtual bool ShowsMakeUpHint() const;

 private:
  void RenderDay(int index, platform::GObject* cell);
  void FillDay(CongratulatoryGiftItem& cell, std::int32_t day, bool final);
};

// The new-year skin: filled once when it opens, not at every showing, and its make-up hint shows
// while day 10 is still locked or claimable.
class NewYearCongratulatoryGiftDialog : public AliceCongratulatoryGiftDialog {
 public:
  std::string BindClassName() const override { return "NewYearCongratulatoryGiftDialog"; }
  void OnOpen() override;
  void OnShow() override;

 protected:
  bool ShowsMakeUpHint() const override;
};

}  // namespace activity
