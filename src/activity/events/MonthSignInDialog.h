// The month sign-in page of the welfare screen: the free track and the two paid tracks on three
// sub-pages, one cell per day. A day is claimable from its 00:00 UTC+8 until it is claimed, so
// missed days can still be taken; a click claims one day, the claim button every claimable day
// in one SignInRequest. The page changes nothing itself: it redraws from the sign-in, pay and
// player-value pushes in their frame. Also the day cell and the sub-page tab button, which other
// screens reuse.
//
//   auto page = co_await ui::UIHelper::OpenDialog<activity::MonthSignInDialog>("MonthSignInDialog");
//   page->Assign(pbproto::SignInAwardType::SignInAwardFree);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace config {
class SignIn;
}

namespace platform {
class Controller;
class GList;
class GLoader;
class GGraph;
class GTextField;
}  // namespace platform

namespace widget {
class CommonCashBuyBtn;
}

namespace activity {

// One day of a track: 0 before its day, 1 claimable, 2 claimed.
class UnitMonthSignInItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitMonthSignInItem"; }
  const char* TypeName() const override { return "UnitMonthSignInItem"; }

  // `locked`: the track is not bought (for the free track: not unlocked).
  void Assign(const config::SignIn* row, std::int32_t state, pbproto::SignInAwardType type, bool locked);
  void ShowVFX(std::int32_t show);
  // The single-day claim of the loader and the click graph: only in state 1.
  void ClickDay();

  platform::GLoader* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _showvfx = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GObject* _click = nullptr;
  platform::GObject* _box = nullptr;

  // The day's sign-in row id (0 for none), looked up on a tap, so a claim after a reload of the
  // sign-in table asks for the new load's day, and a day the reload took away claims nothing.
  std::int32_t _rowId = 0;
  // The day's row as the sign-in table holds it now; null when gone.
  const config::SignIn* Row() const;
  std::int32_t state = 0;
  pbproto::SignInAwardType type = pbproto::SignInAwardType::SignInAwardFree;
};

// A tab button with a colour and a red-dot controller and two titles.
class UnitMonthSignInTab : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitMonthSignInTab"; }
  const char* TypeName() const override { return "UnitMonthSignInTab"; }

  void SetState(std::int32_t state);
  void SetRedDot(std::int32_t value);
  // The button title and both text fields.
  void SetTabText(const std::string& text);
  // Selects the first tab of `menu`; each tab i gets i as its data, colour state i and a click
  // that calls onTab(i).
  static void BindTabs(platform::GList* menu, const std::function<void(int)>& onTab);

  platform::Controller* _color = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _titleUp = nullptr;
  platform::GTextField* _titleDown = nullptr;
};

class MonthSignInDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonthSignInDialog"; }
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(pbproto::SignInAwardType type);
  void Refresh();
  void ClickIndex();
  void ClickGet();
  void ClickPay();
  void DailyGift();
  void ClickRule();

  // The goods of the track shown (the paid track's purchase) and its daily gift.
  std::string TrackGoods() const;
  std::string DailyGoods() const;

  platform::GList* _list = nullptr;
  platform::GList* _menu = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _pay;
  platform::GButton* _get = nullptr;
  platform::GButton* _rule = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _buy = nullptr;
  platform::Controller* _tag = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GTextField* _desc2 = nullptr;
  platform::GTextField* _desc3 = nullptr;
  platform::GObject* _redfree = nullptr;
  platform::GObject* _redpay = nullptr;
  platform::GObject* _redpayhigh = nullptr;
  platform::GLoader* _gift = nullptr;
  platform::GObject* _redgift = nullptr;

  std::optional<std::vector<std::int32_t>> _keyLst;
  pbproto::SignInAwardType _type = pbproto::SignInAwardType::SignInAwardFree;
  std::uint32_t _creatTime = 0;
  std::int32_t _signSeason = 0;
  bool _buyState = false;
  std::vector<std::int32_t> _getAwardDay;
  std::vector<std::int32_t> _canGetDay;
  std::int32_t _pageMenu = 0;

 private:
  void SetData();
  void ShowList();
  void ShowBtn();
  void ShowText();
  void ShowRedDot();
  void ShowVfxState();
  void RenderPassItem(int index, platform::GObject* cell);
  // The highlight keys: A ends with the track's first row id, B with the sign season.
  std::string HighlightKey(std::int64_t suffix) const;
};

}  // namespace activity
