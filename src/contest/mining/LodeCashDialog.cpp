/*
 * Draws the shop's cells and turns a tap on one into a payment, a video claim or a purchase with
 * items. Opening collects the gift ids, Refresh moves those with nothing left to the end, and the
 * list's renderer hands each row to a cell, which fills itself along one of two branches by gift
 * type. Drawing, sorting and tapping share the same purchase counts, read through LodeHelper and
 * not changed here. While the dialog is open, OnUpdate watches four data nodes and redraws the
 * list when one of them reports a change.
 */
#include "contest/mining/LodeCashDialog.h"

#include <algorithm>
#include <cmath>

#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemGiftTable.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_LodeCashDialog {

core::GameAgentBase* CashAgent() { return core::GameAgentBase::Default(); }

const config::PayStore* StoreOf(std::int32_t giftId) { return config::PayStoreTable::Instance().Get(std::to_string(giftId)); }

// The gift's row as the SystemGift table holds it now; none when gone or the table is not loaded.
const config::SystemGift* GiftOf(std::int32_t giftId) {
  const config::SystemGiftTable& table = config::SystemGiftTable::Instance();
  // Id 0 is the value of a cell that was never assigned, so a tap on such a cell finds no row and
  // does nothing.
  return giftId != 0 && table.IsLoaded() ? table.Get(giftId) : nullptr;
}

void PayForGood(const std::string& goodId, pbproto::PayType type) {
  if (core::GameAgentBase* agent = CashAgent()) commerce::PayHelper::MakePay(*agent, goodId, type, "");
}

}  // namespace detail_LodeCashDialog

using detail_LodeCashDialog::CashAgent;

// ---- LodeCashDialogItem ----

void LodeCashDialogItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeCashDialogItem>(); });
}

// Both buttons lead to ClickGet, which decides between paying and watching from the counts at that
// moment, not from which button was tapped.
void LodeCashDialogItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (btnBuy) {
    if (platform::EventListener* click = btnBuy->onClick()) click->Add([this](platform::EventContext&) { ClickGet(); });
  }
  if (btnAd) btnAd->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (list) {
    // Rewards lie flat as pairs, so cell i reads entries 2i and 2i+1: with six entries, cell 2
    // shows entries 4 and 5. A cell index past the last whole pair is left undrawn.
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* unit = dynamic_cast<item::UnitItem*>(cell);
      const auto at = static_cast<std::size_t>(i) * 2;
      if (!unit || i < 0 || at + 1 >= _rewards.size()) return;
      unit->SetInfo(_rewards[at], _rewards[at + 1]);
      unit->SetClickDefault(true);
    });
  }
}

void LodeCashDialogItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("list", list, "GList");
  f.Wrap("btnBuy", btnBuy);
  f.Control("btnAd", btnAd);
  f.Controller("sold", sold);
  f.Controller("adState", adState);
  f.Control("title", title);
  f.Control("costNum", costNum);
}

// The extra is an account-wide addition, so the allowance can exceed the row's AdCount: 2 from the
// row plus an extra of 1.9 allows 3. Without an agent the extra counts as 0.
std::int32_t LodeCashDialogItem::AdAllowance(const config::PayStore& store) {
  core::GameAgentBase* agent = CashAgent();
  const double extra = agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionADExtra, 0) : 0;
  return core::ServerNumber::HeldSum(store.AdCount, core::ServerNumber::Or<std::int32_t>(extra, 0, "extra ads"));
}

// The pairs are stored before the count is set because the renderer reads them from _rewards. An
// odd trailing entry gets no cell: five entries make two cells.
void LodeCashDialogItem::ShowRewards(const std::vector<std::int32_t>& pairs) {
  _rewards = pairs;
  if (list) list->SetNumItems(static_cast<int>(pairs.size() / 2));
}

void LodeCashDialogItem::Assign(const config::SystemGift& gift) {
  if (gift.Type == pbproto::ZoneGiftType::ZoneGiftPayStore) {
    AssignPayStore(gift);
  } else {
    AssignGold(gift);
  }
}

void LodeCashDialogItem::AssignPayStore(const config::SystemGift& gift) {
  core::GameAgentBase* agent = CashAgent();
  const config::PayStore* row = detail_LodeCashDialog::StoreOf(gift.ID);
  // The ids are set once both the agent and the store row are found, so the two always name the
  // same gift.
  if (!agent || !row) return;
  giftId = gift.ID;
  goodId = std::to_string(gift.ID);
  const std::int32_t bought = LodeHelper::GetStoreBuyNum(gift.ID);
  const std::int32_t watched = LodeHelper::GetAdBuyNum(gift.ID);
  if (btnBuy) {
    // A price below 1 means free: the button changes mode and shows a word in place of the price.
    btnBuy->SetMode(row->Price < 1);
    if (btnBuy->Content()) {
      platform::uitk::SelectPage(btnBuy->Content()->GetController("money"), 0);
      platform::uitk::SelectPage(btnBuy->Content()->GetController("state"), 0);
    }
    if (row->Price < 1) {
      btnBuy->SetText(player::UITextHelper::GetStr("FreeName"));
    } else {
      btnBuy->Show(row->Price);
    }
  }
  if (costNum) {
    // A limit below 1 has no count to show, so the text is emptied; a reused cell would otherwise
    // keep the number of its previous gift.
    if (row->LimitTimes < 1) {
      costNum->SetText("");
    } else {
      const char* format = row->StoreType == pbproto::PayStoreType::PayStoreActivityDaily ? "Dailyoffer_2" : "Weeklyoffer";
      // Without videos the text is the limit minus the purchases: limit 5 with 2 bought shows 3 of
      // 5. With videos both ways of getting the good are pooled: limit 1, allowance 3, 1 bought
      // and 1 watched shows 2 of 4.
      if (row->AdCount < 1) {
        costNum->SetText(
            player::UITextHelper::GetStr(format, core::ServerNumber::HeldDifference(row->LimitTimes, bought), row->LimitTimes));
      } else {
        // The bought and watched counts are the server's: held at the int's ends.
        const std::int32_t total = core::ServerNumber::HeldSum(row->LimitTimes, AdAllowance(*row));
        const std::int32_t left = core::ServerNumber::HeldDifference(core::ServerNumber::HeldDifference(total, bought), watched);
        costNum->SetText(player::UITextHelper::GetStr(format, left, total));
      }
    }
  }
  if (title) title->SetText(row->Name);
  // Limit 0 means unlimited, which never shows as sold out.
  platform::uitk::SelectPage(sold, row->LimitTimes == 0 ? 0 : (LodeCashDialog::NoBuyNum(gift) ? 1 : 0));
  ShowRewards(row->PayAward);
  // The tests run from the paid state towards the video states, and their order matters. Take
  // AdCount 2, limit 1 and the purchase used up. With 0 watched the page is 2 for a month card
  // holder and 1 otherwise. With 1 or 2 watched, a forever card gives page 3; without it, 1
  // watched gives page 1 and 2 watched gives page 0. At 3 watched both end at page 0.
  int page = 0;
  if (row->AdCount < 1 && row->Price > 0) {
    page = 0;
  } else if (row->LimitTimes >= 0 && (row->AdCount < 1 || bought == 0)) {
    page = 0;
  } else if (watched == 0) {
    page = commerce::MonthCardHelper::InActiveBuyMonthCard(*agent) ? 2 : 1;
  } else if (commerce::MonthCardHelper::InActiveBuyForeverCard(*agent) &&
             watched < core::ServerNumber::HeldSum(row->AdCount, 1)) {
    page = 3;
  } else {
    page = watched < row->AdCount ? 1 : 0;
  }
  platform::uitk::SelectPage(adState, page);
}

void LodeCashDialogItem::AssignGold(const config::SystemGift& gift) {
  core::GameAgentBase* agent = CashAgent();
  const config::SystemGift* row = detail_LodeCashDialog::GiftOf(gift.ID);
  if (!agent || !row) return;
  giftId = row->ID;
  // An empty goodId makes Store() return null, so a cell that showed a cash gift before does not
  // keep that gift's store row.
  goodId.clear();
  const std::int32_t bought = LodeHelper::GetGiftBuyNum(row->ID);
  // Cost is a pair: the item to pay with, then the amount.
  if (row->Cost.size() >= 2 && btnBuy) {
    const std::int32_t c = row->Cost[1];
    btnBuy->SetText(c < 1 ? player::UITextHelper::GetStr("FreeName") : std::to_string(c));
    btnBuy->SetMode(c < 1);
    if (platform::GComponent* content = btnBuy->Content()) {
      platform::uitk::SelectPage(content->GetController("money"), 1);
      // Page 1 marks a price the player cannot pay yet. The button is not disabled here; ClickGet
      // answers the tap by showing where the item can be obtained.
      platform::uitk::SelectPage(content->GetController("state"), item::BuyHelper::GetMoneyNum(*agent, row->Cost[0]) < c ? 1 : 0);
      if (auto* icon = dynamic_cast<platform::GLoader*>(content->GetChild("icon")))
        icon->SetUrl(item::ItemHelper::GetIcon(row->Cost[0]).value_or(""));
    }
  }
  if (costNum)
    costNum->SetText(row->Count < 1 ? "" : player::UITextHelper::GetStr("Weeklyoffer", row->Count - bought, row->Count));
  if (title) title->SetText(row->Name);
  // Count 0 means unlimited, as LimitTimes 0 does for a cash gift.
  platform::uitk::SelectPage(sold, row->Count == 0 ? 0 : (bought >= row->Count ? 1 : 0));
  ShowRewards(row->Award);
}

const config::SystemGift* LodeCashDialogItem::Gift() const { return detail_LodeCashDialog::GiftOf(giftId); }

const config::PayStore* LodeCashDialogItem::Store() const {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return !goodId.empty() && stores.IsLoaded() ? stores.Get(goodId) : nullptr;
}

// Checks the limits again from current rows and counts, since the cell may have been drawn before
// the latest push. A cash gift tries the purchase first, then the video; an item-priced gift
// checks its limit, then the balance, then asks for confirmation.
void LodeCashDialogItem::ClickGet() {
  core::GameAgentBase* agent = CashAgent();
  const config::SystemGift* payGift = Gift();
  if (!agent || !payGift) return;
  if (payGift->Type == pbproto::ZoneGiftType::ZoneGiftPayStore) {
    const config::PayStore* store = Store();
    if (!store) return;
    const std::int32_t bought = LodeHelper::GetStoreBuyNum(payGift->ID);
    const std::int32_t watched = LodeHelper::GetAdBuyNum(payGift->ID);
    // Purchases go before videos: with limit 2 and 1 bought, a tap pays even if video claims are
    // left. A negative limit fails this test and the next one, so such a good can be claimed by
    // video alone.
    if (store->LimitTimes == 0 || (store->LimitTimes >= 1 && bought < store->LimitTimes)) {
      detail_LodeCashDialog::PayForGood(goodId, pbproto::PayType::PayDefault);
      return;
    }
    if (store->LimitTimes >= 1 && store->AdCount < 1) {
      ui::UIHelper::ShowTipWithKey("NoEnoughBuyNum");
      return;
    }
    // The video path: the server grants and counts the claim of a watched video.
    if (watched >= AdAllowance(*store) || store->AdCount < 1 || store->WxAdUid.empty()) return;
    // At this point a claim is left and the row names an ad unit. A month card holder gets the
    // claim without watching.
    if (commerce::MonthCardHelper::InActiveBuyMonthCard(*agent)) {
      detail_LodeCashDialog::PayForGood(goodId, pbproto::PayType::PayAd);
      return;
    }
    // The callback runs after the video, when the cell may already show another gift or be gone.
    // It therefore holds its own copy of the id and does not capture the cell.
    const std::string good = goodId;
    sdk::VideoAdUtils::ShowAsync(sdk::AdSDK::Instance().videoAd, store->WxAdUid,
                                 [good] { detail_LodeCashDialog::PayForGood(good, pbproto::PayType::PayAd); }, {})
        .Forget();
    return;
  }
  const config::SystemGift& gift = *payGift;
  if (gift.Count >= 1 && LodeHelper::GetGiftBuyNum(gift.ID) >= gift.Count) {
    ui::UIHelper::ShowTipWithKey("NoEnoughBuyNum");
    return;
  }
  if (gift.Cost.size() < 2) return;
  // Too little of the item opens the dialog of its sources in place of the confirmation.
  if (item::BuyHelper::GetMoneyNum(*agent, gift.Cost[0]) < gift.Cost[1]) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, gift.Cost[0], 0).Forget();
    return;
  }
  // The confirmation may be answered much later, so the callback keeps the id and not the row,
  // which a table reload could replace meanwhile.
  const std::int32_t id = gift.ID;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("BuyCommonTitle"),
      player::UITextHelper::GetStr("BuyCommonTip", item::ItemHelper::CalCostItemRictText({{gift.Cost[0], gift.Cost[1]}}),
                                   gift.Name),
      [id] { LodeHelper::BuyGift(id); })
      .Forget();
}

// ---- LodeCashDialog ----

void LodeCashDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("close", close);
  f.Control("list", list, "GList");
  UIDialog::DescribeFields(f);
}

// Cells read both tables, so the two are loaded one after the other before this reports ready.
platform::Task<bool> LodeCashDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  co_await data::TableHelper::LoadTable<config::SystemGiftTable>();
  co_return true;
}

void LodeCashDialog::InitComponent() {
  if (close) close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (list) {
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<LodeCashDialogItem*>(cell);
      if (!item || i < 0 || i >= static_cast<int>(giftIds.size())) return;
      // A gift a reload took away since the list was counted leaves its cell as it is.
      if (const config::SystemGift* gift = detail_LodeCashDialog::GiftOf(giftIds[static_cast<std::size_t>(i)]))
        item->Assign(*gift);
    });
  }
}

void LodeCashDialog::OnOpen() {
  if (core::GameAgentBase* agent = CashAgent()) {
    agent->Get<commerce::PayInfoData>();
    agent->Get<item::ItemData>();
  }
  // The list is rebuilt on each opening, so gifts added or removed since the last one are picked
  // up. Ids are kept, not row pointers, because rows can go away with a reload.
  giftIds.clear();
  for (const config::SystemGift* gift : LodeHelper::AllGifts()) {
    if (gift) giftIds.push_back(gift->ID);
  }
  Refresh();
}

bool LodeCashDialog::NoBuyNum(const config::SystemGift& gift) {
  if (gift.Type != pbproto::ZoneGiftType::ZoneGiftPayStore) {
    return gift.Count != 0 && LodeHelper::GetGiftBuyNum(gift.ID) >= gift.Count;
  }
  const config::PayStore* store = detail_LodeCashDialog::StoreOf(gift.ID);
  // A cash gift without a store row cannot be bought, so it sorts with the sold-out ones.
  if (!store) return true;
  if (store->LimitTimes == 0) return false;
  // Both ways must be used up. With limit 1 and an allowance of 2, a gift with 1 bought and 1
  // watched still has something left; at 2 watched it is sold out.
  return LodeHelper::GetStoreBuyNum(gift.ID) >= store->LimitTimes &&
         (store->AdCount < 1 || LodeHelper::GetAdBuyNum(gift.ID) >= LodeCashDialogItem::AdAllowance(*store));
}

void LodeCashDialog::Refresh() {
  // A gift whose row a reload took away counts as sold out.
  const auto sold = [](std::int32_t id) {
    const config::SystemGift* gift = detail_LodeCashDialog::GiftOf(id);
    return !gift || NoBuyNum(*gift);
  };
  // Ids 4, 7 and 9 with 4 sold out become 7, 9, 4. Equal ids compare false both ways, as the
  // sort's strict ordering requires.
  std::stable_sort(giftIds.begin(), giftIds.end(), [&sold](std::int32_t a, std::int32_t b) {
    const bool soldA = sold(a), soldB = sold(b);
    if (soldA != soldB) return !soldA;
    return a < b;
  });
  if (list) {
    // Between openings the number of gifts stays the same and just their order and counts change,
    // so setting the count is followed by an explicit redraw.
    list->SetNumItems(static_cast<int>(giftIds.size()));
    list->RefreshVirtualList();
  }
}

void LodeCashDialog::OnUpdate() {
  core::GameAgentBase* agent = CashAgent();
  if (!agent) return;
  // The payment and contest nodes move the purchase counts; money and items decide whether a price
  // shows as payable.
  if (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<LodeData>().IsDirty() ||
      agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty()) {
    Refresh();
  }
}

}  // namespace contest
