// Rewards for time online today: rows of online minutes reached one after another (each row's
// countdown starts when the previous row's time is reached), claimed with one click; the server
// marks the claim in the player values, which the dialog polls. Also the small reward cell
// UnitTopupitem that the pop-up gifts and other pages reuse.
//
//   ui::UIHelper::OpenDialog<activity::OnlineRewardsDialog>("OnlineRewardsDialog").Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/OnlineAward.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// A reward cell: an item loader and a state controller.
class UnitTopupitem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTopupitem"; }
  const char* TypeName() const override { return "UnitTopupitem"; }

  void SetItem(const item::ItemWrapInfo& info, bool showNum, bool canClick);
  void SetState(int index);

  platform::GLoader* _item = nullptr;
  platform::Controller* _state = nullptr;
};

// One online row: 0 waiting, 1 counting down, 2 claimed, 3 claimable.
class OnlineRewardsItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr std::int32_t kWaiting = 0;
  static constexpr std::int32_t kCounting = 1;
  static constexpr std::int32_t kClaimed = 2;
  static constexpr std::int32_t kClaimable = 3;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OnlineRewardsItem"; }
  const char* TypeName() const override { return "OnlineRewardsItem"; }

  void Assign(const config::OnlineAward* row, std::int64_t start, std::int64_t end, std::function<void()> callback,
              std::uint64_t claimed);
  void ClickGet();
  // Advances the countdown (the dialog steps its cells each frame).
  void Step();

  UnitTopupitem* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _click = nullptr;
  std::int32_t state = kWaiting;
  // The shown row's id (the row itself may go with a table reload under the open dialog).
  std::optional<std::int32_t> _infoId;
};

class OnlineRewardsDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OnlineRewardsDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  // Row i's start and end (Unix seconds) from today's last login and the seconds credited.
  std::int64_t StartOf(std::size_t i) const;
  std::int64_t EndOf(std::size_t i) const;

  platform::GList* _list = nullptr;
  platform::GButton* _close = nullptr;
  platform::GComponent* _widget = nullptr;
  // Copies of the table's rows, so that a reload under the open dialog leaves them whole.
  std::vector<config::OnlineAward> Awards;

 private:
  void RenderReward(int index, platform::GObject* cell);
};

}  // namespace activity
