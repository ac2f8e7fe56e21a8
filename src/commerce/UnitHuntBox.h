// The cell of a gift box sold in activity shops and gift pages: title, reward items, a counter
// of purchases left and a buy button that pays money, or, for a free box (price below 1),
// takes the box by a rewarded advert (at once for a holder of the advert-free month card).
//
//   box->Assign(config::PayStoreTable::Instance().Get("hunt_1"), giftRow, true);
//   box->ClickBuyPayStore();     // what a tap on the buy button does
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace config {
class PayStore;
class ActivityGift;
}  // namespace config
namespace widget {
class ButtonWithRedDotCash;
class IdNumItemBoxList;
}  // namespace widget

namespace commerce {

// Buys or takes one gift's goods: paid while purchases are left (always when LimitTimes is 0),
// the tip "NoEnoughBuyNum" when sold out without an advert allowance, otherwise taken by a
// rewarded advert (at once for a holder of the advert-free month card) while the allowance
// lasts. The gift cells share it.
void BuyGiftGoods(const config::PayStore& store);

class UnitHuntBox : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr const char* kUrls[] = {"ui://ActivityCommon/Unit_HuntBox2", "ui://Activity1007_LettersCollection/Unit_HuntBox",
                                          "ui://Common/Unit_HuntBox"};
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitHuntBox"; }
  void InitComponent() override;
  // Keeps both rows and refreshes; nothing when either is missing (showPriceIcon is not used).
  void Assign(const config::PayStore* storeData, const config::ActivityGift* giftData, bool showPriceIcon);
  void Refresh();
  void ClickBuyPayStore();

  std::shared_ptr<widget::IdNumItemBoxList> _list;
  std::shared_ptr<widget::ButtonWithRedDotCash> _btnBuy;
  platform::GButton* _btnAd = nullptr;
  platform::Controller* _sold = nullptr;
  platform::Controller* _adState = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _costNum = nullptr;

  // The store row's goods id; the row is looked up on each use, so a reload of the store table
  // between the drawing and a tap buys the new load's row (and a row it took away buys nothing).
  std::string _goodsId;
  const config::ActivityGift* _gift = nullptr;
  // The box's store row as the table holds it now; none when gone.
  const config::PayStore* Store() const;

 private:
  void ShowItem();
  void ShowTitle();
  void ShowCostNum();
  void ShowBtn();
  // AdCount plus the player's advert addition.
  std::int32_t Allowance() const;
  std::int32_t Count() const;
  std::int32_t AdCount() const;
};

}  // namespace commerce
