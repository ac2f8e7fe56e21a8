// The pop-up gifts: the live gift instances of the purchase node grouped into pages (one page per
// gift type and group, at most one instance of each gift per page, a second instance opening a
// further page), a button per gift of the page, its rewards, discount texts and countdown, and
// the cash purchase of the picked instance. It closes when no live gift remains or when the
// shown gift runs out. Also the button whose title counts down to an end time.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<activity::PopGiftDialog>("PopGiftDialog");
//   dialog->Assgin(instanceId);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commerce/TimeGiftData.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class PayStore;
}

namespace platform {
class Controller;
class GList;
class GTextField;
}  // namespace platform

namespace widget {
class CommonCashBuyBtn;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class PopGiftDialog : public ui::UIDialog, public commerce::IPopGiftDialog {
 public:
  // One page: its key and its gifts in order.
  using Page = std::pair<std::string, std::vector<pbproto::PopPayInfo>>;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PopGiftDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assgin(const std::string& id) override;
  void Assgin2(pbproto::PopGiftType type) override;
  void Refresh();
  void ClickLeft();
  void ClickRight();
  void ClickGift(int index);
  void ClickPay();

  // The instances of the purchase node grouped into pages, in the order of first appearance;
  // every instance walked is marked shown.
  std::vector<Page> SetInfoData();

  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GList* _btnlist = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _pay;
  platform::GButton* _close = nullptr;
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _tab = nullptr;
  platform::Controller* _arrow = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _title2 = nullptr;
  platform::GTextField* _dishow1 = nullptr;
  platform::GTextField* _dishow2 = nullptr;
  platform::GTextField* _dishow3 = nullptr;
  platform::GTextField* _dishow4 = nullptr;
  platform::Controller* _style = nullptr;
  platform::GTextField* _addCount = nullptr;

  std::vector<Page> _showInfos;
  std::map<std::int32_t, std::int32_t> _infoCount;
  std::string _curType;
  int _curIndex = -1;
  int _curMenu = 0;
  std::vector<pbproto::PopPayInfo> _curInfos;
  // The store row of the chosen gift's goods as the tables hold them now (its PopGift row names
  // the goods); null when either row is gone. Looked up on each use, so a tap after a reload pays
  // for the new load's goods.
  const config::PayStore* Goods() const;
  std::vector<item::ItemWrapInfo> _itemWrapInfos;
  std::string showId;
  pbproto::PopGiftType _showType{};

 private:
  // False when no page is left (the dialog closes).
  bool SetData();
  void Deduplicate();
  void SetController();
  void ShowList();
  void ShowInfo();
  void RenderReward(int index, platform::GObject* cell);
};

}  // namespace activity
