/*
 * Draws a gift box cell and carries out its purchase. Assign keeps the goods id and the gift row,
 * and Refresh redraws the parts from the store row as it is looked up at that moment. A price
 * below 1 makes the box free, and its counter and sold page then follow adverts instead of
 * purchases. A tap goes to BuyGiftGoods, which works out the limits again by itself and does not
 * rely on what the cell shows.
 */
#include "commerce/UnitHuntBox.h"

#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityGift.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "platform/uitk/ControllerPage.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IdNumItemLists.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_UnitHuntBox {}  // namespace detail_UnitHuntBox

void UnitHuntBox::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_list", _list);
  f.Wrap("_btnBuy", _btnBuy);
  f.Control("_btnAd", _btnAd);
  f.Controller("_sold", _sold);
  f.Controller("_adState", _adState);
  f.Control("_title", _title);
  f.Control("_costNum", _costNum);
}

void UnitHuntBox::InitComponent() {
  if (_btnBuy && _btnBuy->onClick()) _btnBuy->onClick()->Add([this](platform::EventContext&) { ClickBuyPayStore(); });
}

// When either row is missing the cell keeps its former goods. The gift row is held by pointer, so
// it must stay alive while the cell can refresh.
void UnitHuntBox::Assign(const config::PayStore* storeData, const config::ActivityGift* giftData, bool) {
  if (!storeData || !giftData) return;
  _goodsId = storeData->GoodsID;
  _gift = giftData;
  Refresh();
}

const config::PayStore* UnitHuntBox::Store() const {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return !_goodsId.empty() && stores.IsLoaded() ? stores.Get(_goodsId) : nullptr;
}

void UnitHuntBox::Refresh() {
  if (!Store() || !_gift) return;
  ShowItem();
  ShowTitle();
  ShowCostNum();
  ShowBtn();
}

// Purchases made of the goods; 0 without an agent or before Assign.
std::int32_t UnitHuntBox::Count() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && !_goodsId.empty() ? agent->Get<PayInfoData>().GetCount(_goodsId) : 0;
}

std::int32_t UnitHuntBox::AdCount() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && !_goodsId.empty() ? agent->Get<PayInfoData>().GetADCount(_goodsId) : 0;
}

// An addition that does not fit an int counts as 0, and the sum is held at the int's ends: AdCount
// 3 gives 4 with an addition of 1, and still 3 with 1e300.
std::int32_t UnitHuntBox::Allowance() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const double extra = agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionADExtra, 0) : 0;
  const config::PayStore* store = Store();
  return core::ServerNumber::HeldSum(store ? store->AdCount : 0,
                                     core::ServerNumber::Or<std::int32_t>(extra, 0, "advert addition"));
}

// Reads _gift without a test, so it must be reached through Refresh, which checks it.
void UnitHuntBox::ShowItem() {
  if (_list) _list->Update(_gift->Award, true);
}

void UnitHuntBox::ShowTitle() {
  const config::PayStore* store = Store();
  if (_title && store) _title->SetText(store->Name);
}

void UnitHuntBox::ShowCostNum() {
  const config::PayStore* store = Store();
  if (!_costNum || !store) return;
  const std::string format = player::UITextHelper::GetStr(config::SystemTipID::Dailyoffer_2);
  // A free box counts adverts: with an allowance of 4 and 4 taken it shows "0/4". A paid box with
  // a limit of 2 and none bought shows "2/2".
  if (store->Price < 1) {
    const std::int32_t allowance = Allowance();
    _costNum->SetText(core::CompositeFormat::Format(format, core::ServerNumber::HeldDifference(allowance, AdCount()), allowance));
  } else {
    _costNum->SetText(
        core::CompositeFormat::Format(format, core::ServerNumber::HeldDifference(store->LimitTimes, Count()), store->LimitTimes));
  }
}

// The sold page is first set from purchases; for a free box the last line sets it again from
// adverts, so that order matters.
void UnitHuntBox::ShowBtn() {
  const config::PayStore* store = Store();
  if (!store) return;
  const bool free = store->Price < 1;
  if (_btnBuy) {
    if (free)
      _btnBuy->SetText(player::UITextHelper::GetStr(config::SystemTipID::FreeName));
    else
      _btnBuy->Show(store->Price);
  }
  // An unlimited box (LimitTimes 0 or less) is never sold out by its purchases.
  platform::uitk::SelectPage(_sold, store->LimitTimes >= 1 && Count() >= store->LimitTimes ? 1 : 0);
  if (!free) return;
  // A cell whose controller lacks a second page is left as it is.
  if (_adState && _adState->PageCount() > 1) _adState->SetSelectedIndex(1);
  const bool left = AdCount() < Allowance();
  if (_btnBuy) _btnBuy->SetMode(left);
  platform::uitk::SelectPage(_sold, left ? 0 : 1);
}

void UnitHuntBox::ClickBuyPayStore() {
  if (const config::PayStore* store = Store()) BuyGiftGoods(*store);
}

// Purchases come first. With LimitTimes 2 and 1 bought it pays; with 2 bought it shows the tip
// when AdCount is 0, and otherwise goes on to the advert. LimitTimes 0 pays each time, while a
// negative one goes straight to the advert part.
void BuyGiftGoods(const config::PayStore& store) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const PayInfoData& pays = agent->Get<PayInfoData>();
  // The id is copied because the advert callback can run after the store row is gone.
  const std::string goods = store.GoodsID;
  const std::int32_t count = pays.GetCount(goods);
  if (store.LimitTimes >= 1) {
    if (count < store.LimitTimes) {
      PayHelper::MakePay(*agent, goods, pbproto::PayType::PayDefault, "");
      return;
    }
    if (store.AdCount <= 0) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::NoEnoughBuyNum);
      return;
    }
  } else if (store.LimitTimes == 0) {
    PayHelper::MakePay(*agent, goods, pbproto::PayType::PayDefault, "");
    return;
  }
  const double extra = player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  const std::int32_t allowance =
      core::ServerNumber::HeldSum(store.AdCount, core::ServerNumber::Or<std::int32_t>(extra, 0, "advert addition"));
  // These cases end without a tip: the allowance used up, no adverts on the row itself, or no
  // advert id. An addition alone does not open adverts for a row with AdCount 0.
  if (pays.GetADCount(goods) >= allowance || store.AdCount < 1 || store.WxAdUid.empty()) return;
  if (MonthCardHelper::InActiveBuyMonthCard(*agent)) {
    PayHelper::MakePay(*agent, goods, pbproto::PayType::PayAd, "");
    return;
  }
  core::GameAgentBase* held = agent;
  // The pay request is sent from the callback, so starting the video alone takes nothing.
  sdk::VideoAdUtils::ShowAsync(sdk::AdSDK::Instance().videoAd, store.WxAdUid,
                               [held, goods] { PayHelper::MakePay(*held, goods, pbproto::PayType::PayAd, ""); }, {})
      .Forget();
}

}  // namespace commerce
