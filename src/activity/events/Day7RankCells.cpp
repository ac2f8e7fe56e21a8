/*
 * Draws two kinds of cell for the seven-day rank event and answers their taps: a target pass with
 * a collected and a paid reward row, and a gift box sold for diamonds or through the pay store.
 * Both keep gift IDs and look the config rows up again at each use. Assign fills a cell and draws
 * it; the target pass then redraws from Step when the pay or activity data is dirty. Purchase
 * counts come from PayInfoData for store goods and from ActivityHelper for diamond gifts, and taps
 * end in BuyGiftGoods, an activity gift request or a tip.
 */
#include "activity/events/Day7RankCells.h"

#include <algorithm>

#include "activity/ActivityData.h"
#include "activity/events/EventCellParts.h"
#include "commerce/BattlePassItem.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "config/ActivityTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/SevenRankGift.h"
#include "config/SevenRankGiftTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IdNumItemLists.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_Day7RankCells {

core::GameAgent* Agent() { return core::GameAgent::Default(); }

// The store row of a gift or target row: its ID written as decimal text.
const config::PayStore* StoreOf(const config::SevenRankGift& row) {
  // A gift with ID 1201 is looked up under the key "1201". The result is null while the table is
  // not loaded, so callers test it.
  return config::PayStoreTable::Instance().IsLoaded() ? config::PayStoreTable::Instance().Get(std::to_string(row.ID)) : nullptr;
}

std::int32_t CountOf(const std::string& goods) {
  core::GameAgent* agent = Agent();
  // Without an agent the count is 0, so the goods are drawn as not yet bought.
  return agent ? agent->Get<commerce::PayInfoData>().GetCount(goods) : 0;
}

std::int32_t AdCountOf(const std::string& goods) {
  core::GameAgent* agent = Agent();
  return agent ? agent->Get<commerce::PayInfoData>().GetADCount(goods) : 0;
}

std::int32_t ExtraAdverts() {
  core::GameAgent* agent = Agent();
  return agent ? player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0) : 0;
}

// A reward cell of a pass list: its item, its "state" page and, where it has one, its "lock" page.
void ShowRewardCell(platform::GObject* obj, const item::ItemWrapInfo& info, int state, bool withLock) {
  auto* cell = dynamic_cast<platform::GComponent*>(obj);
  if (!cell) return;
  if (auto* unit = dynamic_cast<item::UnitItem*>(cell->GetChild("item"))) {
    unit->SetInfo(info);
    // The item's own click is turned off because the click handlers of the lists decide what a tap
    // does.
    unit->SetClickDefault(false);
  }
  platform::uitk::SelectPage(cell->GetController("state"), state);
  if (withLock) platform::uitk::SelectPage(cell->GetController("lock"), 0);
}

}  // namespace detail_Day7RankCells

using detail_Day7RankCells::Agent;

// ---- the target pass ----

void Day7RankTargetItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Day7RankTargetItem>(); });
}

void Day7RankTargetItem::ConstructFromResource() {
  // The fields are bound first, since everything below reads them and skips those the resource
  // lacks.
  ui::UIControlBinding::BindFields(this, this);
  _pros.clear();
  // _pros holds plain pointers to the bars that exist. They stay valid because the _pro1 to _pro3
  // fields keep the objects alive.
  for (const auto& pro : {_pro1, _pro2, _pro3}) {
    if (pro) _pros.push_back(pro.get());
  }
  if (_pro2 && _pro2->Content()) _present = _pro2->Content()->GetController("present");
  if (_giftlist2) {
    _giftlist2->SetItemRenderer([this](int index, platform::GObject* cell) { RenderCollected(index, cell); });
    _giftlist2->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for another type instead of throwing. A negative
      // index turns into a huge size_t and fails the range check too.
      if (const int* index = std::any_cast<int>(&ctx.data); index && static_cast<std::size_t>(*index) < itemWraps.size()) {
        TapReward(itemWraps[static_cast<std::size_t>(*index)].ID());
      }
    });
  }
  if (_giftlist) {
    _giftlist->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPaid(index, cell); });
    // A tap on a paid reward only shows its tip; buying goes through _buyBtn.
    _giftlist->OnClickItem().Add([this](platform::EventContext& ctx) {
      core::GameAgent* agent = Agent();
      if (const int* index = std::any_cast<int>(&ctx.data);
          agent && index && static_cast<std::size_t>(*index) < _paidWraps.size()) {
        item::ItemHelper::ShowAwardTip(*agent, _paidWraps[static_cast<std::size_t>(*index)].ID());
      }
    });
  }
  if (_item1 && _item1->Content()) {
    _item1->Content()->OnClick().Add([this](platform::EventContext&) {
      if (!itemWraps.empty()) TapReward(itemWraps.front().ID());
    });
  }
}

void Day7RankTargetItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_buy", _buy);
  f.Wrap("_item1", _item1);
  f.Control("_giftlist2", _giftlist2, "GList");
  f.Control("_giftlist", _giftlist, "GList");
  f.Control("_limit", _limit, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Wrap("_buyBtn", _buyBtn);
  f.Wrap("_pro1", _pro1);
  f.Wrap("_pro2", _pro2);
  f.Wrap("_pro3", _pro3);
}

void Day7RankTargetItem::Assign(std::vector<const config::SevenRankGift*> pass, const pbproto::ActivityInfo& curInfo,
                                bool isCurIndex) {
  _giftIds.clear();
  // A null row is stored as 0 so that positions hold: a pass of {null, gift 12} becomes {0, 12},
  // and Row(1) still finds the paid gift.
  for (const config::SevenRankGift* gift : pass) _giftIds.push_back(gift ? gift->ID : 0);
  _curInfo = curInfo;
  _isCurIndex = isCurIndex;
  if (_buyBtn && _buyBtn->Content()) {
    // Assign can run again on the same cell, so the old handler is removed first; otherwise one
    // tap would call ClickBuy once for each assignment.
    _buyBtn->Content()->OnClick().Clear();
    _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  }
  Show();
}

const config::PayStore* Day7RankTargetItem::Goods(std::size_t row) const {
  const config::SevenRankGift* gift = Row(row);
  return gift ? detail_Day7RankCells::StoreOf(*gift) : nullptr;
}

const config::SevenRankGift* Day7RankTargetItem::Row(std::size_t row) const {
  // Null for a position past the pass, for a stored 0 and while the gift table is not loaded.
  return row < _giftIds.size() && _giftIds[row] != 0 ? Day7GiftRow(_giftIds[row]) : nullptr;
}

// Gives 0 while the target is not reached, 1 when the reward can be collected and 2 once it has
// been. Collecting is a purchase of row 0's store goods, so a count of 1 or more means collected.
// It reads isFinish, which Show must have set.
std::int32_t Day7RankTargetItem::CollectState() const {
  if (!isFinish) return 0;
  const config::PayStore* goods = Goods(0);
  return goods && detail_Day7RankCells::CountOf(goods->GoodsID) >= 1 ? 2 : 1;
}

void Day7RankTargetItem::Step() {
  core::GameAgent* agent = Agent();
  if (!agent || _giftIds.empty()) return;
  // Nothing is redrawn unless purchases or event progress have changed.
  if (!agent->Get<commerce::PayInfoData>().IsDirty() && !agent->Get<ActivityData>().IsDirty()) return;
  // The event's progress as the node now holds it.
  if (const pbproto::ActivityInfo* info = agent->Get<ActivityData>().Find(_curInfo.ID)) _curInfo = *info;
  Show();
}

void Day7RankTargetItem::Show() {
  const config::SevenRankGift* first = Row(0);
  // This is set before anything else because CollectState and both cell renderers read it.
  // Reaching the limit exactly counts: progress 100 against DrawLimit 100 is finished.
  isFinish = first && _curInfo.Value() >= first->DrawLimit;
  for (commerce::SeasonRankBpProgress* pro : _pros) pro->ShowState(isFinish ? 1 : 0);
  // The pages run opposite to the progress bars: finished is page 0 here but state 1 on the bars.
  platform::uitk::SelectPage(_state, isFinish ? 0 : 1);
  const config::Activity* activity =
      config::ActivityTable::Instance().IsLoaded() ? config::ActivityTable::Instance().Get(_curInfo.ID) : nullptr;
  const auto rankType = static_cast<pbproto::RankType>(activity ? activity->Param1 : 0);
  if (_pro2 && first) {
    _pro2->ShowAllText(player::UITextHelper::GetMoney(first->DrawLimit));
    _pro2->ShowState2(rankType == pbproto::RankType::RankSevenBeauty ? 0 : 1);
  }
  // The page is selected on each draw, so a cell that was on page 1 returns to 0 when it no longer
  // qualifies.
  platform::uitk::SelectPage(_present, _isCurIndex && rankType == pbproto::RankType::RankSevenStudent ? 1 : 0);
  if (!first) return;

  const std::int32_t collect = CollectState();
  // Award is a flat list of item and amount, so four numbers make two rewards. The wraps must be
  // filled before SetNumItems, because RenderCollected reads them.
  itemWraps = detail_EventCellParts::Pairs(first->Award);
  if (_item1 && !itemWraps.empty()) {
    _item1->SetItem(itemWraps.front());
    _item1->ShowState(collect);
    _item1->ShowLock(false);
  }
  if (_giftlist2) _giftlist2->SetNumItems(static_cast<int>(itemWraps.size()));

  if (const config::SevenRankGift* row = Row(1)) {
    const config::SevenRankGift& paid = *row;
    _paidWraps = detail_EventCellParts::Pairs(paid.Award);
    if (_giftlist) _giftlist->SetNumItems(static_cast<int>(paid.Award.size() / 2));
    if (const config::PayStore* goods = Goods(1)) {
      const std::int32_t count = detail_Day7RankCells::CountOf(goods->GoodsID);
      if (_buyBtn) {
        _buyBtn->Show(goods->Price);
        // The button is only grayed while the target is unreached; ClickBuy makes its own check
        // and answers with the lock tip.
        if (_buyBtn->Content()) _buyBtn->Content()->SetGrayed(!isFinish);
      }
      // Held: the server's purchase count may lie at either end of the int.
      const std::int32_t left = core::ServerNumber::HeldDifference(goods->LimitTimes, count);
      if (_limit) _limit->SetText(player::UITextHelper::GetStr("Dailyoffer_1", left, goods->LimitTimes));
      // With LimitTimes 1, a count of 0 leaves 1 and selects page 0, and a count of 1 leaves 0 and
      // selects page 1. A count beyond the limit also gives page 1.
      platform::uitk::SelectPage(_buy, left < 1 ? 1 : 0);
    }
  }
  // The progress text is left as it was once the target is reached.
  if (_value && !isFinish) _value->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(_curInfo.Value())));
}

void Day7RankTargetItem::RenderCollected(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= itemWraps.size()) return;
  detail_Day7RankCells::ShowRewardCell(cell, itemWraps[static_cast<std::size_t>(index)], CollectState(), true);
}

void Day7RankTargetItem::RenderPaid(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _paidWraps.size()) return;
  const config::PayStore* goods = Goods(1);
  const bool bought = goods && detail_Day7RankCells::CountOf(goods->GoodsID) >= goods->LimitTimes;
  // Page 2 needs both the target reached and the purchases used up; either one missing gives page
  // 0.
  detail_Day7RankCells::ShowRewardCell(cell, _paidWraps[static_cast<std::size_t>(index)], !isFinish || !bought ? 0 : 2, false);
}

// While the reward waits to be collected, a tap on it claims it by buying row 0's goods. Before
// that and afterwards the tap shows the item's tip.
void Day7RankTargetItem::TapReward(std::int32_t itemId) {
  if (CollectState() == 1) {
    if (const config::PayStore* goods = Goods(0)) commerce::BuyGiftGoods(*goods);
    return;
  }
  if (core::GameAgent* agent = Agent()) item::ItemHelper::ShowAwardTip(*agent, itemId);
}

void Day7RankTargetItem::ClickBuy() {
  if (!isFinish) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("GiftLockDesc")).Forget();
    return;
  }
  if (const config::PayStore* goods = Goods(1)) commerce::BuyGiftGoods(*goods);
}

const config::SevenRankGift* Day7GiftRow(std::int32_t id) {
  const config::SevenRankGiftTable& gifts = config::SevenRankGiftTable::Instance();
  return gifts.IsLoaded() ? gifts.Get(id) : nullptr;
}

// ---- the gift box ----

void Day7RankUnitHuntBox::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Day7RankUnitHuntBox>(); });
}

void Day7RankUnitHuntBox::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Both buttons share ClickGet, and the handlers are added once only: they read _giftId at the
  // time of the tap, so a later Assign needs no new handlers.
  if (_btnBuy && _btnBuy->Content()) _btnBuy->Content()->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_btnAd) _btnAd->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
}

void Day7RankUnitHuntBox::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_btnBuy", _btnBuy);
  f.Control("_btnAd", _btnAd, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_sold", _sold);
  f.Controller("_adState", _adState);
  f.Wrap("_list", _list);
}

void Day7RankUnitHuntBox::Assign(const config::SevenRankGift* gift) {
  _giftId = gift ? gift->ID : 0;
  // The key is cleared for every assignment and set again only for store goods, so Store() gives
  // null for a diamond gift even if the cell showed a store gift before.
  _goodId.clear();
  if (!gift) return;
  if (gift->BuyType == pbproto::SevenGiftBuyType::SevenGiftBuyDiamond) {
    RefreshGift();
    return;
  }
  _goodId = std::to_string(gift->ID);
  if (Store()) Refresh();
}

const config::SevenRankGift* Day7RankUnitHuntBox::Gift() const { return _giftId != 0 ? Day7GiftRow(_giftId) : nullptr; }

const config::PayStore* Day7RankUnitHuntBox::Store() const {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return !_goodId.empty() && stores.IsLoaded() ? stores.Get(_goodId) : nullptr;
}

void Day7RankUnitHuntBox::RefreshGift() {
  const config::SevenRankGift* row = Gift();
  if (!row) return;
  const config::SevenRankGift& gift = *row;
  core::GameAgent* agent = Agent();
  platform::GButton* button = _btnBuy ? _btnBuy->Content() : nullptr;
  // Cost is a money item ID and an amount. An amount below 1 makes the gift free, and its title
  // then comes from FreeName.
  if (gift.Cost.size() == 2) {
    const bool free = gift.Cost[1] < 1;
    if (_btnBuy) _btnBuy->SetMode(free);
    if (button) {
      if (_btnBuy->_dy && _btnBuy->_dy->PageCount() > 1) _btnBuy->_dy->SetSelectedIndex(1);
      button->SetTitle(free ? player::UITextHelper::GetStr("FreeName") : std::to_string(gift.Cost[1]));
      const bool shortOf = agent && item::BuyHelper::GetMoneyNum(*agent, gift.Cost[0]) < gift.Cost[1];
      // Page 1 marks a balance below the price. Without an agent the balance is unknown and page 0
      // is used.
      platform::uitk::SelectPage(button->GetController("state"), shortOf ? 1 : 0);
      if (const config::Item* money =
              config::ItemTable::Instance().IsLoaded() ? config::ItemTable::Instance().Get(gift.Cost[0]) : nullptr) {
        button->SetIcon(money->Icon);
      }
    }
  }
  const std::int32_t bought = agent ? ActivityHelper::GetGiftBuyNum(*agent, gift.ID) : 0;
  if (_costNum) {
    const char* key = gift.GiftType == pbproto::SevenRankGiftType::SevenRankGiftDay ? "Dailyoffer_2" : "Dailyoffer_1";
    // Held: the server's bought count may lie at either end of the int.
    _costNum->SetText(
        gift.Count < 1 ? std::string()
                       : player::UITextHelper::GetStr(key, core::ServerNumber::HeldDifference(gift.Count, bought), gift.Count));
  }
  if (_title) _title->SetText(gift.Name);
  platform::uitk::SelectPage(_sold, gift.Count != 0 && bought >= gift.Count ? 1 : 0);
  if (_list) {
    _list->Update(gift.Award, true);
    _list->ResizeToFit();
  }
  // Diamond gifts have no adverts, so a page left by a store gift in the same cell is reset.
  platform::uitk::SelectPage(_adState, 0);
}

void Day7RankUnitHuntBox::Refresh() {
  const config::SevenRankGift* gift = Gift();
  const config::PayStore* row = Store();
  if (!gift || !row) return;
  const config::PayStore& store = *row;
  platform::GButton* button = _btnBuy ? _btnBuy->Content() : nullptr;
  if (button) {
    // RefreshGift may have moved the dy and state pages when this cell showed a diamond gift, so
    // they go back to 0 before the store price is drawn.
    for (const char* name : {"dy", "money", "state"}) {
      platform::Controller* c = button->GetController(name);
      if (c && c->PageCount() > 0) c->SetSelectedIndex(0);
    }
  }
  if (_btnBuy) {
    _btnBuy->SetMode(store.Price < 1);
    if (store.Price < 1) {
      if (button) button->SetTitle(player::UITextHelper::GetStr("FreeName"));
    } else {
      _btnBuy->Show(store.Price);
    }
  }
  const std::int32_t count = detail_Day7RankCells::CountOf(_goodId);
  const std::int32_t adverts = detail_Day7RankCells::AdCountOf(_goodId);
  const std::int32_t extra = detail_Day7RankCells::ExtraAdverts();
  if (_costNum) {
    if (store.LimitTimes < 1) {
      _costNum->SetText("");
    } else {
      const char* key = store.StoreType == pbproto::PayStoreType::PayStoreSevenRankDay ? "Dailyoffer_2" : "Dailyoffer_1";
      if (store.AdCount < 1) {
        // Held: the server's counts may lie at either end of the int.
        _costNum->SetText(
            player::UITextHelper::GetStr(key, core::ServerNumber::HeldDifference(store.LimitTimes, count), store.LimitTimes));
      } else {
        // Adverts add to the purchases on offer. With AdCount 2, 1 extra and LimitTimes 1 the
        // total is 4; after 1 advert and 1 purchase, 2 are left.
        const std::int32_t total =
            core::ServerNumber::HeldSum(core::ServerNumber::HeldSum(store.AdCount, extra), store.LimitTimes);
        const std::int32_t left = core::ServerNumber::HeldDifference(core::ServerNumber::HeldDifference(total, adverts), count);
        _costNum->SetText(player::UITextHelper::GetStr(key, left, total));
      }
    }
  }
  if (_title) _title->SetText(store.Name);
  // Sold out needs the purchases used up and, where the goods have adverts, those used up as well:
  // in the same example, 1 purchase and 3 adverts. LimitTimes 0 is never sold out.
  const bool sold = store.LimitTimes != 0 && count >= store.LimitTimes &&
                    (store.AdCount < 1 || adverts >= core::ServerNumber::HeldSum(store.AdCount, extra));
  platform::uitk::SelectPage(_sold, sold ? 1 : 0);
  if (_list) _list->Update(gift->Award, true);

  // The order of the cases matters: goods without adverts and goods whose own purchase is still
  // open are settled first as page 0. With AdCount 2, LimitTimes 1 and count 1, no advert watched
  // gives page 1, or 2 when InActiveBuyMonthCard holds. After 2 adverts the page is 0, but 3 when
  // InActiveBuyForeverCard holds, since 2 is below 2 + 1. The page counts are checked because a
  // resource may have fewer pages.
  int adState = 0;
  core::GameAgent* agent = Agent();
  if (store.AdCount < 1 && store.Price > 0) {
    adState = 0;
  } else if ((store.AdCount < 1 && store.Price < 1 && store.LimitTimes >= 0) || (count < 1 && store.LimitTimes >= 0)) {
    adState = 0;
  } else if (adverts < 1) {
    adState = agent && commerce::MonthCardHelper::InActiveBuyMonthCard(*agent) ? 2 : 1;
  } else if (agent && commerce::MonthCardHelper::InActiveBuyForeverCard(*agent) &&
             adverts < core::ServerNumber::HeldSum(store.AdCount, 1)) {
    adState = _adState && _adState->PageCount() >= 4 ? 3 : 0;
  } else if (adverts < store.AdCount) {
    adState = _adState && _adState->PageCount() >= 2 ? 1 : 0;
  }
  platform::uitk::SelectPage(_adState, adState);
}

void Day7RankUnitHuntBox::ClickGet() {
  const config::SevenRankGift* gift = Gift();
  if (!gift) return;
  // Store goods leave through the pay flow, and other gifts go on to the check and confirmation in
  // ClickGetGift.
  if (gift->BuyType == pbproto::SevenGiftBuyType::SevenGiftBuyPayStore) {
    if (const config::PayStore* store = Store()) commerce::BuyGiftGoods(*store);
    return;
  }
  ClickGetGift();
}

void Day7RankUnitHuntBox::ClickGetGift() {
  const config::SevenRankGift* row = Gift();
  if (!row) return;
  const config::SevenRankGift& gift = *row;
  core::GameAgent* agent = Agent();
  if (!agent || gift.Cost.size() != 2) return;
  // Limit and balance are read again at the tap, since they may have changed after the cell was
  // drawn. The limit comes first, so a sold-out gift doesn't send the player to look for money.
  const std::int32_t bought = ActivityHelper::GetGiftBuyNum(*agent, gift.ID);
  if (gift.Count >= 1 && bought >= gift.Count) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::NoEnoughBuyNum);
    return;
  }
  if (item::BuyHelper::GetMoneyNum(*agent, gift.Cost[0]) < gift.Cost[1]) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, gift.Cost[0], 0).Forget();
    return;
  }
  const std::string cost = item::ItemHelper::CalCostItemRictText({{gift.Cost[0], gift.Cost[1]}});
  // The confirmation may come after this cell has been given another gift or destroyed, so the
  // callback holds only the ID and asks for the agent again.
  const std::int32_t id = gift.ID;
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("BuyCommonTitle"),
                              player::UITextHelper::GetStr("BuyCommonTip", cost, gift.Name),
                              [id] {
                                if (core::GameAgent* held = Agent()) ActivityHelper::ActivityGiftReq(*held, id);
                              })
      .Forget();
}

}  // namespace activity
