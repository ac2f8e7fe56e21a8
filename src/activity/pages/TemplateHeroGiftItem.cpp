/*
 * Shows one group of gift rows in a cell: after sorting by Index, row 0 is the free gift and row 1
 * the paid one. Assign stores and sorts the rows, hooks up the buy button and draws; Update draws
 * again when the pay data is dirty. Show has to call ShowProList first, because it sets isFinish,
 * which decides the free gift's state, the greyed button and the sold-out look of the paid items.
 * A claim and a buy both go through ClickGetPayStore, and neither marks anything as taken here:
 * the next draw reads the count from PayInfoData.
 */
#include "activity/pages/TemplateHeroGiftItem.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "commerce/BattlePassItem.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ListTool.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_TemplateHeroGiftItem {

void ShowTip(std::int32_t itemId) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::ItemHelper::ShowAwardTip(*agent, itemId);
}

// The list item's own cell "item", showing one item with its tip or not.
void ShowCell(platform::GObject* listItem, const item::ItemWrapInfo& info, bool tip) {
  auto* com = listItem ? listItem->AsCom() : nullptr;
  auto* cell = dynamic_cast<item::IItemCell*>(com ? com->GetChild("item") : nullptr);
  if (!cell) return;
  cell->SetInfo(info);
  cell->SetClickDefault(tip);
}

}  // namespace detail_TemplateHeroGiftItem

namespace dthg = detail_TemplateHeroGiftItem;

void TemplateHeroGiftItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_buy", _buy);
  f.Wrap("_item1", _item1);
  f.Control("_giftlist", _giftlist);
  f.Control("_giftlist2", _giftlist2);
  f.Control("_limit", _limit);
  f.Wrap("_buyBtn", _buyBtn);
  f.Wrap("_pro1", _pro1);
  f.Wrap("_pro2", _pro2);
  f.Wrap("_pro3", _pro3);
}

void TemplateHeroGiftItem::InitComponent() {
  if (_giftlist) _giftlist->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderItem(i, item); });
  if (_giftlist2) _giftlist2->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderItem2(i, item); });
}

void TemplateHeroGiftItem::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<commerce::PayInfoData>().IsDirty()) Show();
}

const config::PayStore* TemplateHeroGiftItem::StoreOf(const config::ActivityHeroGift& row) {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return stores.IsLoaded() ? stores.Get(std::to_string(row.ID)) : nullptr;
}

// A missing store row or agent also counts as 0, so FreeState can give 1 for a free gift without
// goods; the tap handlers therefore check the store again before buying.
std::int32_t TemplateHeroGiftItem::CountOf(const config::PayStore* store) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && store ? agent->Get<commerce::PayInfoData>().GetCount(store->GoodsID) : 0;
}

void TemplateHeroGiftItem::ClickGetPayStore(const config::PayStore& store) { commerce::BuyGiftGoods(store); }

void TemplateHeroGiftItem::Assign(std::vector<config::ActivityHeroGift> rows) {
  _activityHeroGift = std::move(rows);
  Init();
  Show();
}

void TemplateHeroGiftItem::Init() {
  // Borrowed pointers into the three shared members, null where a part was not bound, which is why
  // ShowProList tests each one.
  _pros = {_pro1.get(), _pro2.get(), _pro3.get()};
  // Rows given as 902 (Index 2), 901 (Index 1) become 901, 902; the fixed uses of rows 0 and 1
  // below rest on this order.
  std::stable_sort(_activityHeroGift.begin(), _activityHeroGift.end(),
                   [](const config::ActivityHeroGift& a, const config::ActivityHeroGift& b) { return a.Index < b.Index; });
  if (_buyBtn && _buyBtn->Content()) {
    // Assign may run again on the same cell; without the clear, one tap would then call ClickBuy
    // twice.
    _buyBtn->Content()->OnClick().Clear();
    _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  }
}

void TemplateHeroGiftItem::Show() {
  ShowProList();
  ShowPro2();
  ShowItem();
  ShowList2();
  ShowGiftList();
}

void TemplateHeroGiftItem::ShowProList() {
  // Reset before the empty check, so that a group without rows counts as below the level.
  isFinish = false;
  if (_activityHeroGift.empty()) return;
  // Row 0's level stands for both gifts. With HeroStar 5, a value of 4 stays locked and 5 unlocks.
  isFinish = ActivityTemplateHelper::GetValue2(0) >= _activityHeroGift[0].HeroStar;
  for (commerce::BpProgress* pro : _pros) {
    if (pro) pro->ShowState(isFinish ? 1 : 0);
  }
  // The page numbers run opposite to ShowState above: here 0 is reached and 1 is below.
  platform::uitk::SelectPage(_state, isFinish ? 0 : 1);
}

void TemplateHeroGiftItem::ShowPro2() {
  if (_activityHeroGift.empty() || !_pro2) return;
  _pro2->ShowText(player::UITextHelper::GetStr("XStar", _activityHeroGift[0].HeroStar));
}

int TemplateHeroGiftItem::FreeState() const {
  if (!isFinish || _activityHeroGift.empty()) return 0;
  // One recorded claim is enough for "taken"; the goods' LimitTimes is not read here.
  return CountOf(StoreOf(_activityHeroGift[0])) < 1 ? 1 : 2;
}

void TemplateHeroGiftItem::ShowItem() {
  if (_activityHeroGift.empty()) return;
  const std::vector<item::ItemWrapInfo> items = item::ListTool::GetItemList(_activityHeroGift[0].Award);
  if (items.empty() || !_item1) return;
  _item1->SetItem(items[0]);
  const int state = FreeState();
  _item1->ShowState(state);
  _item1->ShowLock(false);
  platform::GComponent* cell = _item1->Content();
  if (!cell) return;
  const std::int32_t itemId = items[0].ID();
  // Each Show comes through here, so the old handler, with the state captured at the previous
  // draw, must go before the new one is added.
  cell->OnClick().Clear();
  // The handler keeps its own copy of the free row: the store row is looked up at the tap.
  cell->OnClick().Add([free = _activityHeroGift[0], state, itemId](platform::EventContext&) {
    const config::PayStore* store = StoreOf(free);
    if (state == 1) {
      if (store) ClickGetPayStore(*store);
    } else {
      dthg::ShowTip(itemId);
    }
  });
}

void TemplateHeroGiftItem::ShowList2() {
  if (_activityHeroGift.empty()) return;
  // Filled before the count is set, because OnRenderItem2 takes its items from itemWraps by index.
  itemWraps = item::ListTool::GetItemList(_activityHeroGift[0].Award);
  if (!itemWraps.empty() && _giftlist2) _giftlist2->SetNumItems(static_cast<int>(itemWraps.size()));
}

void TemplateHeroGiftItem::OnRenderItem2(int index, platform::GObject* item) {
  if (!item || index < 0 || static_cast<std::size_t>(index) >= itemWraps.size() || _activityHeroGift.empty()) return;
  // The cell's default tip is off because the click handler set below chooses between claim and
  // tip itself.
  dthg::ShowCell(item, itemWraps[static_cast<std::size_t>(index)], false);
  platform::GComponent* com = item->AsCom();
  if (!com) return;
  const int state = FreeState();
  platform::Controller* stateController = com->GetController("state");
  platform::uitk::SelectPage(stateController, state);
  platform::uitk::SelectPage(com->GetController("lock"), 0);
  platform::GObject* child = com->GetChild("item");
  if (!child) return;
  // Read back from the controller, so an item without a "state" controller gives its tip instead
  // of claiming.
  const bool claimable = stateController && stateController->SelectedIndex() == 1;
  const std::int32_t itemId = itemWraps[static_cast<std::size_t>(index)].ID();
  child->OnClick().Clear();
  child->OnClick().Add([free = _activityHeroGift[0], claimable, itemId](platform::EventContext&) {
    const config::PayStore* store = StoreOf(free);
    if (claimable) {
      if (store) ClickGetPayStore(*store);
    } else {
      dthg::ShowTip(itemId);
    }
  });
}

void TemplateHeroGiftItem::ShowGiftList() {
  if (_activityHeroGift.size() < 2) return;
  const config::ActivityHeroGift& paid = _activityHeroGift[1];
  // Award is a flat list with two numbers per item: "2001,3,2002,4" has four numbers and gives two
  // list items.
  if (_giftlist) _giftlist->SetNumItems(static_cast<int>(paid.Award.size() / 2));
  const config::PayStore* store = StoreOf(paid);
  if (_buyBtn) {
    if (store) _buyBtn->Show(store->Price);
    // Greyed is a look here, not a block: ClickBuy still gets the tap and explains the lock.
    if (_buyBtn->Content()) _buyBtn->Content()->SetGrayed(!isFinish);
  }
  const std::int32_t count = CountOf(store);
  const std::int32_t limit = store ? store->LimitTimes : 0;
  if (_limit) {
    _limit->SetText(
        core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::Dailyoffer_1), limit - count, limit));
  }
  // With a limit of 3, a count of 2 leaves 1 and page 0, a count of 3 leaves 0 and page 1. Without
  // a store row both numbers are 0, which also selects page 1.
  platform::uitk::SelectPage(_buy, limit - count < 1 ? 1 : 0);
}

void TemplateHeroGiftItem::OnRenderItem(int index, platform::GObject* item) {
  if (!item || index < 0 || _activityHeroGift.size() < 2) return;
  const config::ActivityHeroGift& paid = _activityHeroGift[1];
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  // Index 1 reads entries 2 and 3; an odd number left over at the end of Award is never shown.
  if (at + 1 >= paid.Award.size()) return;
  dthg::ShowCell(item, item::ItemWrapInfo(paid.Award[at], paid.Award[at + 1]), true);
  const config::PayStore* store = StoreOf(paid);
  const bool soldOut = store && CountOf(store) >= store->LimitTimes;
  if (platform::GComponent* com = item->AsCom())
    platform::uitk::SelectPage(com->GetController("state"), isFinish && soldOut ? 2 : 0);
}

void TemplateHeroGiftItem::ClickBuy() {
  if (!isFinish) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("GiftLockDesc")).Forget();
    return;
  }
  if (_activityHeroGift.size() < 2) return;
  // The limit is not checked here; a tap on a sold-out gift still goes to BuyGiftGoods, which
  // answers it.
  if (const config::PayStore* store = StoreOf(_activityHeroGift[1])) ClickGetPayStore(*store);
}

}  // namespace activity
