// The seven-day sign-in: one reward a day for seven days from the start of the sign-in record,
// each claimable from 00:00 UTC+8 of its day until claimed. Days 1 to 6 sit in a list, day 7 in a
// large final cell; the dialog closes when the player has no seven-day record and redraws in the
// frame the sign-in node changes (the server's answer to a claim).
//
//   ui::UIHelper::OpenDialog<activity::Day7SignInDialog>("Day7SignInDialog").Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class SignIn;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace activity {

class UnitTopupitem;

// One day: 0 not yet open, 1 claimed, 2 claimable.
class UIDay7Item : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr std::int32_t kLocked = 0;
  static constexpr std::int32_t kClaimed = 1;
  static constexpr std::int32_t kClaimable = 2;
  static constexpr const char* kUrl = "ui://Bonus/Unit_ItemSignIn";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UIDay7Item"; }
  const char* TypeName() const override { return "UIDay7Item"; }

  void Assign(int index, const config::SignIn* item);
  void ShowState(std::int32_t rewardState);
  void Click();
  void ClickItem();

  platform::GTextField* _title = nullptr;
  platform::GTextField* _costNum = nullptr;
  UnitTopupitem* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _showtype = nullptr;
  platform::Controller* _finally = nullptr;
  platform::GButton* _click = nullptr;
  platform::GButton* _clickitem = nullptr;
  // The day's sign-in row id (0 for none), looked up when the day is shown or its reward tapped,
  // so a tap after a reload of the sign-in table reads the new load's reward.
  std::int32_t _awardId = 0;
  int _Index = 0;
  // The day's row as the sign-in table holds it now; null when gone.
  const config::SignIn* AwardItem() const;
  std::int32_t _stateInt = kLocked;

 private:
  void Show();
  void SendClaim();
};

class Day7SignInDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7SignInDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Show();

  platform::GList* _award = nullptr;
  UIDay7Item* _finaward = nullptr;
  platform::GButton* _close = nullptr;
  platform::GObject* _vfx = nullptr;
  platform::GComponent* _widget = nullptr;
  std::vector<std::int32_t> _keyLst;
  std::uint32_t _creatTime = 0;
  std::vector<std::int32_t> _getAwardDay;

 private:
  void RenderDay(int index, platform::GObject* cell);
  std::int32_t StateOf(int day) const;
};

}  // namespace activity
