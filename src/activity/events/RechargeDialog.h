// The cumulative recharge screen: seven day cells ("day_1" .. "day_7" of the content) with each
// day's two rewards and claim button, the count of recharge days reached and the countdown to the
// season's end. The day states are RechargeHelper's; claims are the server's, and the next
// TurntablePayNotify refreshes the cells in its frame.
//
//   ui::UIHelper::OpenDialog<activity::RechargeDialog>("RechargeDialog", std::any(ActParam(id))).Forget();
#pragma once

#include <array>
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
class GButton;
class GTextField;
}  // namespace platform

namespace item {
class UnitItem;
}

namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class RechargeButtonItem;

// One day: two rewards, the day's title and the claim button with its state page and dot.
class RechargeItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RechargeItem"; }
  const char* TypeName() const override { return "RechargeItem"; }

  // Two (item id, count) pairs; a missing pair leaves its cell as it was.
  void SetRechargeItem(const std::vector<std::int32_t>& list);
  void RefreshButtonInfo();
  void RefreshTextInfo(std::int32_t day);
  // Claimable: the claim request; locked: the recharge shop; claimed or make-up: nothing (make-ups
  // are taken on the congratulatory gift screens).
  void OnBtnClick();

  item::UnitItem* _item1 = nullptr;
  item::UnitItem* _item2 = nullptr;
  platform::GTextField* _day_text = nullptr;
  std::shared_ptr<RechargeButtonItem> _btn;
  std::int32_t btnState = 0;
};

class RechargeDialog : public ui::UIDialog {
 public:
  static constexpr int kDays = 7;

  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RechargeDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void Assgin();
  void RefreshPageInfo();
  void RefreshDayShow();
  void RefreshCountDownTime();

  std::array<RechargeItem*, kDays> rechargeItems{};
  platform::GButton* _btnClose = nullptr;
  platform::GTextField* _time = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  std::int32_t _seasonId = 0;
  const config::ActivitySeason* table = nullptr;
  ActParam actParam;
};

}  // namespace activity
