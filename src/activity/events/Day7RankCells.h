// The cells of the seven-day rank screen's target and gift pages. A target pass belongs to one
// progress threshold: once the event's progress reaches it, its first reward can be collected and
// its second bought. A gift box is a gift sold for diamonds (the seven-day gift request) or for
// cash (a store purchase, some also by rewarded adverts). Every outcome is the server's.
//
//   cell->Assign(targetRows, currentEvent, /*isCurIndex=*/true);
//   box->Assign(giftRow);   box->ClickGet();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/activity.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace config {
class PayStore;
class SevenRankGift;
}  // namespace config
namespace commerce {
class BpUnitItem;
class SeasonRankBpProgress;
}  // namespace commerce
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDotCash;
class CommonCashBuyBtn;
class IdNumItemBoxList;
}  // namespace widget

namespace activity {

// The seven-day gift table's row of that id as the table holds it now; none when gone. The screen
// and its cells keep gift ids and look their rows up here on each use.
const config::SevenRankGift* Day7GiftRow(std::int32_t id);

class Day7RankTargetItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Day7Rank/Unit_NINIPass_List";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7RankTargetItem"; }
  const char* TypeName() const override { return "Day7RankTargetItem"; }

  // Rows of one draw limit in table order (row 0 collected, row 1 bought), the current event.
  void Assign(std::vector<const config::SevenRankGift*> pass, const pbproto::ActivityInfo& curInfo, bool isCurIndex);
  void Show();
  // Redraws in a frame in which the purchase or event node changed (the screen steps its cells).
  void Step();
  void ClickBuy();

  // The ids of the pass's rows (row 0 collected, row 1 bought), looked up on each use so a reload
  // of the gift table between the drawing and a tap is read afresh.
  std::vector<std::int32_t> _giftIds;
  pbproto::ActivityInfo _curInfo;
  bool _isCurIndex = false;
  bool isFinish = false;
  std::vector<item::ItemWrapInfo> itemWraps;
  platform::Controller* _state = nullptr;
  platform::Controller* _buy = nullptr;
  platform::Controller* _present = nullptr;
  std::shared_ptr<commerce::BpUnitItem> _item1;
  platform::GList* _giftlist2 = nullptr;
  platform::GList* _giftlist = nullptr;
  platform::GTextField* _limit = nullptr;
  platform::GTextField* _value = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  std::shared_ptr<commerce::SeasonRankBpProgress> _pro1;
  std::shared_ptr<commerce::SeasonRankBpProgress> _pro2;
  std::shared_ptr<commerce::SeasonRankBpProgress> _pro3;
  std::vector<commerce::SeasonRankBpProgress*> _pros;

 private:
  // The collected reward's state: 0 below the target, 1 collectable, 2 collected.
  std::int32_t CollectState() const;
  void TapReward(std::int32_t itemId);
  void RenderCollected(int index, platform::GObject* cell);
  void RenderPaid(int index, platform::GObject* cell);
  const config::PayStore* Goods(std::size_t row) const;
  // The pass's row at that place as the gift table holds it now; none when gone.
  const config::SevenRankGift* Row(std::size_t row) const;
  std::vector<item::ItemWrapInfo> _paidWraps;
};

class Day7RankUnitHuntBox : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Day7Rank/Unit_HuntBox2";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7RankUnitHuntBox"; }
  const char* TypeName() const override { return "Day7RankUnitHuntBox"; }

  void Assign(const config::SevenRankGift* gift);
  // Either button: the cash purchase rule for a store row, the diamond purchase otherwise.
  void ClickGet();

  // The gift row's id and, for a cash gift, its store row's goods id ("" for a diamond gift). The
  // rows themselves are looked up on each use, so a reload of either table between the drawing
  // and a tap is read afresh.
  std::int32_t _giftId = 0;
  std::string _goodId;
  // The gift's row and its store row as the tables hold them now; none when gone.
  const config::SevenRankGift* Gift() const;
  const config::PayStore* Store() const;
  std::shared_ptr<widget::ButtonWithRedDotCash> _btnBuy;
  platform::GButton* _btnAd = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _sold = nullptr;
  platform::Controller* _adState = nullptr;
  std::shared_ptr<widget::IdNumItemBoxList> _list;

 private:
  void RefreshGift();
  void Refresh();
  void ClickGetGift();
};

}  // namespace activity
