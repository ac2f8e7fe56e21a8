// The pawn shop's round: the player opens the shop from its season entry, switches the automatic
// stamina on (confirmed), and taps start with no stamina, which uses a pot of tea first; the local
// server's answer (testdata/server/trade-screens.json) brings the spent tabloid and the day's new
// one, which opens the newspaper by itself, and a sailor's trinket with three offers. The best offer
// closes the deal (its dialog closed by a tap beside it), the end page's button sends the end, and
// the next seller brings two blind boxes: the first is picked and bought, and the figure inside
// shows in the settlement, closed by a tap beside it once its result is shown.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopDialogs.h"
#include "activity/events/PawnShopMainDialog.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptPawnShop {

const activity::PawnShopData* Data() { return activity::PawnShopHelper::Data(); }

// The stage page of the shop's counter: 0 waiting, 1 a trinket's offers, 2 blind boxes, 3 the end.
int Stage(const activity::PawnShopMainDialog& shop) { return detail_DemoScript::PageOf(shop._stage); }

// How many of the pawn shop's stamina item the player holds.
std::int64_t StaminaItemsHeld() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::ItemInfo* held = agent ? item::ItemHelper::GetInfo(*agent, activity::PawnShopHelper::StaminaItemID()) : nullptr;
  return held ? held->Num : 0;
}

}  // namespace detail_DemoScriptPawnShop

platform::Task<bool> DemoScript::TradeAtPawnShop() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptPawnShop::Data;
  using detail_DemoScriptPawnShop::Stage;
  using detail_DemoScriptPawnShop::StaminaItemsHeld;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::ActivityPawnShopPlay, "the pawn shop's entry");
  if (!entry) co_return false;
  const std::int32_t season = entry->Impl()->Config()->Param.empty()
                                  ? 0
                                  : activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
  if (!TapButton(entry, "the pawn shop's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::PawnShopMainDialog> shop;
  auto counter = [&] {
    shop = Visible<activity::PawnShopMainDialog>("PawnShopMainDialog");
    return shop && shop->_btnStart && shop->_btnStart->IsOnStageVisible() && Stage(*shop) == 0;
  };
  if (!co_await WaitFor(counter, "the pawn shop's counter with its start button", {})) co_return false;
  // The player has no stamina yet: the automatic stamina switch, once confirmed, makes the start use
  // one pot of tea first, and the start follows the stamina the server gives back for it.
  if (!TapButton(shop->_btnAuto, "the pawn shop's automatic stamina switch")) co_return false;
  if (!co_await detail_DemoScript::ConfirmBox("MsgDialog", "the automatic stamina question")) co_return false;
  const std::int64_t staminaBefore = Data() ? Data()->Stamina : -1;
  const std::int64_t itemsBefore = StaminaItemsHeld();
  if (!TapButton(shop->_btnStart, "the pawn shop's start button")) co_return false;
  auto state = [&] {
    const activity::PawnShopData* data = Data();
    return "counter page " + std::to_string(shop ? Stage(*shop) : -1) + ", " + std::to_string(data ? data->CurGoods.size() : 0) +
           " goods; dialog stack:" + DialogStack();
  };

  // The new tabloid after the spent one opens the newspaper.
  std::shared_ptr<activity::PawnShopNewspaperDialog> news;
  auto newsShown = [&] {
    news = Visible<activity::PawnShopNewspaperDialog>("PawnShopNewspaperDialog");
    return news != nullptr;
  };
  if (!co_await WaitFor(newsShown, "the newspaper of the day's new tabloid", state)) co_return false;
  const std::int64_t itemsAfter = StaminaItemsHeld();
  if (itemsAfter != itemsBefore - 1) {
    core::Log::Error("[Demo] the pawn shop's start held " + std::to_string(itemsBefore) + " stamina items before and " +
                     std::to_string(itemsAfter) + " after: the automatic stamina use did not run");
    co_return false;
  }
  const activity::PawnShopData* data = Data();
  const std::int32_t tabloid = data && data->TabloidInfo ? data->TabloidInfo->TabloidConfId() : 0;
  const std::int32_t boosts = data && data->TabloidInfo ? data->TabloidInfo->RemainingBoostTimes() : 0;
  if (!detail_DemoScript::TapMaskUnder(*news, "the newspaper")) co_return false;
  news.reset();

  // The sailor's offers slide in; the best one closes the deal.
  int best = -1;
  auto offers = [&] {
    if (ui::UIDialogManager::Instance().GetDialog("PawnShopNewspaperDialog")) return false;
    if (!shop || Stage(*shop) != 1 || !shop->_list || shop->_list->NumChildren() < 3) return false;
    best = -1;
    for (std::size_t i = 0; i < shop->_options.size(); ++i) {
      if (shop->_options[i].ID == 3) best = static_cast<int>(i);
    }
    platform::GObject* cell = best >= 0 && best < shop->_list->NumChildren() ? shop->_list->GetChildAt(best) : nullptr;
    return cell && cell->X() == 0;
  };
  if (!co_await WaitFor(offers, "the sailor's offers on the counter", state)) co_return false;
  platform::GObject* offer = shop->_list->GetChildAt(best);
  core::Log::Info("[Demo] tap the pawn shop's best offer");
  offer->TouchBegin(0);
  offer->TouchEnd(0);
  offer = nullptr;
  std::shared_ptr<activity::PawnShopDealDialog> deal;
  auto dealt = [&] {
    deal = Visible<activity::PawnShopDealDialog>("PawnShopDealDialog");
    return deal && Stage(*shop) == 3;
  };
  if (!co_await WaitFor(dealt, "the deal dialog of the trinket bought", state)) co_return false;
  if (!detail_DemoScript::TapMaskUnder(*deal, "the deal dialog")) co_return false;
  deal.reset();
  auto endPage = [&] { return !ui::UIDialogManager::Instance().GetDialog("PawnShopDealDialog") && Stage(*shop) == 3; };
  if (!co_await WaitFor(endPage, "the counter's end page", state)) co_return false;
  if (!TapButton(shop->_btnAccept2, "the end page's next button")) co_return false;

  // The next seller's blind boxes: the first one picked and bought.
  auto boxes = [&] {
    const activity::PawnShopData* held = Data();
    return Stage(*shop) == 2 && held && held->CurGoods.size() == 2;
  };
  if (!co_await WaitFor(boxes, "the seller's two blind boxes", state)) co_return false;
  if (!detail_DemoScript::TapControl(shop->_goods2, "the first blind box")) co_return false;
  auto picked = [&] { return shop->_btnAccept && shop->_btnAccept->Visible(); };
  if (!co_await WaitFor(picked, "the buy button of the picked box", state)) co_return false;
  if (!TapButton(shop->_btnAccept, "the blind box's buy button")) co_return false;
  std::shared_ptr<activity::PawnShopSettlementDialog> settled;
  auto opened = [&] {
    settled = Visible<activity::PawnShopSettlementDialog>("PawnShopSettlementDialog");
    return settled && settled->_canClose;
  };
  if (!co_await WaitFor(opened, "the settlement of the blind box's figure", state)) co_return false;
  const std::string figure = settled->_name ? settled->_name->Text() : std::string();
  if (!detail_DemoScript::TapMaskUnder(*settled, "the settlement")) co_return false;
  settled.reset();
  auto gone = [] { return !ui::UIDialogManager::Instance().GetDialog("PawnShopSettlementDialog"); };
  if (!co_await WaitFor(gone, "the settlement to close", state)) co_return false;
  core::Log::Info("[Demo] reach: the pawn shop's start with the automatic stamina switch on used a stamina item at stamina " +
                  std::to_string(staminaBefore) + " (" + std::to_string(itemsAfter) +
                  " left), and the start followed its stamina");
  core::Log::Info("[Demo] reach: the pawn shop's round: the spent tabloid and the new tabloid " + std::to_string(tabloid) +
                  " opened the newspaper (" + std::to_string(boosts) +
                  " boosts), the best offer closed the sailor's deal, the next seller's first blind box was bought and held " +
                  (figure.empty() ? std::string("a figure") : figure));
  shop.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"PawnShopMainDialog"}, "the pawn shop", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
