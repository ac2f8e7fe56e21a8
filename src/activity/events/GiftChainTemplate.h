// The gift chain's season page: the season's gifts in order, each locked, open or taken, with
// its awards, price or free mark and the arrow that leads the eye to the next one; the page can
// page between the running seasons of the same activity. A free gift is claimed with a plain
// request, a paid one bought with cash; the taken state comes back as a push.
//
//   ui::UIHelper::OpenDialog<activity::GiftChainTemplate>("GiftChainTemplate", std::any(ActParam(seasonId))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityLinkGift;
}

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace widget {
class CommonCashBuyBtn;
class IdNumItemList;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

enum class ArrowState : std::int32_t { Empty = 0, Right = 1, Down = 2, Left = 3 };

class GiftChainItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GiftChainItem"; }
  const char* TypeName() const override { return "GiftChainItem"; }
  void Assign(const config::ActivityLinkGift* data, std::int32_t activitySeasonId, bool isMax);
  void SetArrowState();
  void ShowPrice();
  void OnBuy();
  void OnLockTip();

  std::shared_ptr<widget::IdNumItemList> _itemList;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GButton* _lockBtn = nullptr;
  platform::GObject* _click = nullptr;
  platform::Controller* _arrowState = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isFree = nullptr;
  ArrowState _arrowStateE = ArrowState::Empty;
  // The gift's id and its season (0 for none): the gift row is looked up when it is shown or
  // tapped, so a tap after a reload of the chain reads the new load's row, and a gift the reload
  // took away does nothing.
  std::int32_t _giftId = 0;
  std::int32_t _seasonId = 0;
  // The gift's row as its season's chain holds it now; null when gone.
  const config::ActivityLinkGift* Gift() const;
  std::int32_t _turn = 0;
  std::int32_t _activityId = 0;
  bool _isMax = false;
};

class GiftChainTemplate : public TemplateDialog {
 public:
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GiftChainTemplate"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Close() override;
  void InitUI(TemplateBgItem& bgItem);
  void RefreshTitle();
  void Show();
  void Refresh();
  void RefreshList();
  void RefreshBtnState();
  void Left();
  void Right();
  void RenderGiftList(int index, platform::GObject* item);

  platform::GTextField* _title = nullptr;
  platform::GList* _giftList = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;
  platform::GObject* _leftBtn = nullptr;
  platform::GObject* _rightBtn = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  std::int32_t _activitySeasonId = 0;
  std::vector<std::int32_t> _seasonIds;
  // The ids of the shown season's gifts in file order, made on each showing; the list looks each
  // row up when it draws it.
  std::vector<std::int32_t> _ids;

 private:
  // The position of the shown season among the activity's seasons (the last match; 0 when absent).
  int Position() const;
};

}  // namespace activity
